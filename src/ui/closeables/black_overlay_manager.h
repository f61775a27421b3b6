#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/closeables/closeable_ui.h"

#include <list>

namespace Fennowick
{

/// Keeps the one dim overlay directly below the newest overlaid popup. A tap on it acts like the back key.
class BlackOverlayManager : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("overlay", self.overlayTemplate); }

    /// Until the popup closes or `DisableOverlay` is called for it.
    void EnableOverlay(OverlayedCloseableUI& overlayed, bool enableCloseButton);
    void DisableOverlay(const ICloseable& closeable);

    /// The overlay while it lies beneath `popup`, or null. It lies among the popups, which may be drawn lower than the
    /// popup itself.
    const Node* OverlayUnder(const ICloseable& popup) const;

    bool CloseButtonInteractable() { return Overlay().Interactable(); }
    void SetCloseButtonInteractable(bool value) { Overlay().SetInteractable(value); }

protected:
    void WhenDestroyed() override;

private:
    struct Entry
    {
        Handle<OverlayedCloseableUI> Popup;
        bool OverlayCloses = false;
        Subscription Closing;
    };

    /// It lives among the popups, so it goes with their container, and is then made again.
    Button& Overlay();
    void Forget(const ICloseable& closeable);
    void PlaceUnder(const Entry& entry);

    Template overlayTemplate;
    Handle<Button> overlay;
    /// In the order they were opened.
    std::list<Entry> closeables;
};

}
