/*
 * Decides what an advertisement button says and whether it can be pressed, from the services of
 * the current `UIManager`. `EvaluateState` picks between available and unavailable, and all three
 * states end in `Show`, which applies them to the widgets. While it follows, each change of the
 * advertisements or the connection evaluates again. The free state is only set from outside, and a
 * later evaluation replaces it.
 */
#include "ui/widgets/ad_button_ui.h"

#include "foundation/notifiers/connection_verifier.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(AdButtonUI);

namespace
{

const WidgetServices& Services()
{
    // An empty set to refer to when there is no manager, so that callers test only the single
    // pointers for null.
    static const WidgetServices none;
    const UIManager* ui = UIManager::Current();
    return ui ? ui->Services() : none;
}

bool IsConnected()
{
    IConnectionVerifier* connection = Services().Connection;
    return connection && connection->HasConnection();
}

}

void AdButtonUI::Setup()
{
    initialText.reset();
    EvaluateState();
}

void AdButtonUI::Setup(std::string availableText)
{
    initialText = std::move(availableText);
    EvaluateState();
}

bool AdButtonUI::IsAvailable() const
{
    IAdManager* ads = Services().Advertisements;
    return ads && ads->IsReady(type) && IsConnected();
}

void AdButtonUI::EvaluateState()
{
    IsAvailable() ? SetAvailableState() : SetUnavailableState();
}

void AdButtonUI::SetAvailableState()
{
    Show(initialText ? *initialText : Localization::Translate("Generic/generic_watch"), false, true);
}

void AdButtonUI::SetUnavailableState()
{
    // Without a connection the label says so. With one, the advertisement itself is what is
    // lacking, and the label says loading.
    Show(Localization::Translate(IsConnected() ? "Generic/generic_loading_game" : "Generic/generic_no_internet"), false,
         false);
}

void AdButtonUI::SetFreeState()
{
    Show(OverrideFreeText ? *OverrideFreeText : Localization::Translate("Generic/generic_get_reward"), true, true);
}

void AdButtonUI::SetAutoUpdate(bool value)
{
    // `exchange` returns the old value, so setting the same value twice neither subscribes nor
    // evaluates again.
    if (std::exchange(autoUpdate, value) == value)
        return;
    value ? Follow() : following.Clear();
}

void AdButtonUI::WhenEnabled()
{
    if (autoUpdate)
        Follow();
}

void AdButtonUI::Follow()
{
    // Both `SetAutoUpdate` and `WhenEnabled` lead here. Without clearing, a second call would
    // double the subscriptions.
    following.Clear();
    if (IAdManager* ads = Services().Advertisements)
        following += ads->OnAvailabilityChanged.Subscribe([this] { EvaluateState(); });
    if (IConnectionVerifier* connection = Services().Connection)
        following += connection->OnConnectionStatusChanged.Subscribe([this] { EvaluateState(); });
    // Catches up with whatever changed while nothing was subscribed.
    EvaluateState();
}

void AdButtonUI::Show(std::string label, bool isFree, bool interactable)
{
    if (!IsAlive())
        return;
    Text().SetText(std::move(label));
    adIcon->GetNode().SetActive(!isFree);
    SetButtonColor(isFree ? ButtonColors::LightBlue : ButtonColors::Green);
    SetInteractable(interactable);

    const Node* parent = GetNode().Parent();
    if (IgnoreSibling || !parent || parent->Children().size() < 2)
        return;
    const auto index = static_cast<size_t>(GetNode().SiblingIndex());
    // The neighbour is the previous sibling, or the next one for the first child: index 0 takes 1,
    // index 2 takes 1.
    parent->Children()[index == 0 ? 1 : index - 1]->SetActive(!isFree);
}

}
