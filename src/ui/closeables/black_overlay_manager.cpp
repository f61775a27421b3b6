/*
 * Moves a single dim overlay button among the open popups so that it lies right below the newest
 * one. Popups are kept in a list in order of opening, its last entry being the one that has the
 * overlay. Closing a popup removes its entry and moves the overlay to the entry that is then last,
 * or hides it when none is left.
 */
#include "ui/closeables/black_overlay_manager.h"

#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(BlackOverlayManager);

Button& BlackOverlayManager::Overlay()
{
    if (!overlay)
    {
        overlay = overlayTemplate.Instantiate<Button>(&GetNode());
        subscriptions += overlay->OnClick.Subscribe([] {
            if (const UIManager* ui = UIManager::Current())
                ui->Closeables->Close();
        });
    }
    return *overlay;
}

void BlackOverlayManager::EnableOverlay(OverlayedCloseableUI& overlayed, bool enableCloseButton)
{
    // A popup opened again moves to the end instead of being listed twice.
    Forget(overlayed);
    Subscription closing = overlayed.ICloseable::OnClose.Subscribe([this](ICloseable& closed) {
        // One that was opened again from its own close keeps the overlay.
        if (!closed.IsOpen())
            DisableOverlay(closed);
    });
    closeables.push_back({overlayed, enableCloseButton, std::move(closing)});
    PlaceUnder(closeables.back());
}

void BlackOverlayManager::DisableOverlay(const ICloseable& closeable)
{
    Forget(closeable);
    if (!closeables.empty())
    {
        Entry& top = closeables.back();
        // Can only turn from true to false: a popup opened without overlay closing does not gain
        // it when it comes back on top.
        top.OverlayCloses = top.OverlayCloses && top.Popup->EnableOverlayClose();
        PlaceUnder(top);
    }
    else if (overlay)
    {
        overlay->GetNode().SetActive(false);
        // Back under the manager's own node, so that it no longer depends on the popups'
        // container.
        overlay->GetNode().SetParent(&GetNode());
    }
}

const Node* BlackOverlayManager::OverlayUnder(const ICloseable& popup) const
{
    if (!overlay || !overlay->GetNode().IsActive() || closeables.empty())
        return nullptr;
    const ICloseable* top = closeables.back().Popup.Get();
    return top == &popup ? &overlay->GetNode() : nullptr;
}

void BlackOverlayManager::WhenDestroyed()
{
    closeables.clear();
}

void BlackOverlayManager::Forget(const ICloseable& closeable)
{
    // Also sweeps out popups that no longer exist, so the last entry can be used right after this
    // call.
    closeables.remove_if([&closeable](const Entry& entry) { return !entry.Popup || entry.Popup.Get() == &closeable; });
}

void BlackOverlayManager::PlaceUnder(const Entry& entry)
{
    const Node& popup = entry.Popup->GetNode();
    Node& node = Overlay().GetNode();
    if (node.Parent() != popup.Parent())
        node.SetParent(popup.Parent());
    // Moving it last first makes the index come out right. With the overlay at 0 and the popup at
    // 1, taking index 1 directly would put the overlay above; from the end, the popup is at 0, and
    // taking that index pushes it up to 1.
    node.SetAsLastSibling();
    node.SetSiblingIndex(popup.SiblingIndex());
    node.SetActive(true);
    SetCloseButtonInteractable(entry.OverlayCloses);
}

}
