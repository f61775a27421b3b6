/*
 * Supplies the consent package with what it needs from the game: a popup component, a factory that
 * instantiates it on demand, and translated text. `Create` hands these to the manager together
 * with the remote settings and the analytics singleton. The popup turns its button's delayed click
 * into the `OnClick` that the controller listens to.
 */
#include "engine/canvas/text.h"
#include "engine/resources/resources.h"
#include "services/analytics/analytics_manager.h"
#include "services/consent/tracking_manager.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"
#include "ui/widgets/button_behaviour_ui.h"

// The game's side of the consent package: its popup and its texts.
namespace Fennowick
{
namespace
{
class AppTrackingTransparencyView final : public CloseableUI, public ATT::IAppTrackingTransparencyView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        // The base describes its own fields first; leaving this out would lose them for this
        // component.
        CloseableUI::Describe(fields, self);
        fields("description", self.descriptionText)("button", self.button);
    }

    Event<>& ClosedEvent() override { return OnClose; }
    void SetActive(bool active) override { GetNode().SetActive(active); }
    void SetText(const std::string& text) override { descriptionText->SetText(text); }
    // The qualified name picks the base's method. A plain `Close()` would call this override again
    // without end.
    void Close() override { CloseableUI::Close(); }

private:
    void WhenCreated() override
    {
        // The base's own setup still has to run, since this override replaces it.
        CloseableUI::WhenCreated();
        subscriptions += button->OnDelayedClick.Subscribe([this] { OnClick.Raise(); });
    }

    Handle<Text> descriptionText;
    Handle<ButtonBehaviourUI> button;
};

REGISTER_COMPONENT(AppTrackingTransparencyView);

class AppTrackingTransparencyViewFactory final : public ATT::IAppTrackingTransparencyViewFactory
{
public:
    ATT::LazyTrackingView LazyCreatePopup(Handle<Node> popups) const override
    {
        // The lambda keeps its own handle to the container, because it runs only when the popup is
        // first needed, after this method has returned.
        return ATT::LazyTrackingView([popups]() -> Handle<ATT::IAppTrackingTransparencyView> {
            return Resources::Instantiate<AppTrackingTransparencyView>("AppTrackingTransparencyUIView", popups.Get());
        });
    }
};

ATT::AppTrackingTransparencyPopupText TranslatePopupText()
{
    const auto part = [](int number) {
        return Localization::Translate(fmt::format("Generic/ad_tracking_popup_description_{}", number));
    };
    // The numbers are parts of translation keys, not positions: the second paragraph comes from
    // `Generic/ad_tracking_popup_description_6`. Their order here is the order on screen.
    return {Localization::Translate("Main/game_name"), {part(1), part(6), part(7), part(9)}};
}
}

Owned<ATT::AppTrackingTransparencyManager> AppTrackingTransparencyManagerFactory::Create()
{
    return MakeOwned<ATT::AppTrackingTransparencyManager>(
        TranslatePopupText, RemoteAppTrackingTransparencySettings::Instance(), AnalyticsManager::Instance(),
        std::make_unique<AppTrackingTransparencyViewFactory>());
}
}
