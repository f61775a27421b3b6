/*
 * Asks in the game's own words whether reminders are welcome, and passes a yes on to the incentive
 * model. The view only turns button clicks into events; the controller chooses the texts and
 * decides what each tap does. A request from the model starts it all, and the lazy view gets its
 * listeners on the first opening.
 */
#include "services/notifications/notification_permission_popup.h"

#include "engine/resources/localization.h"
#include "services/notifications/notification_incentive_model.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/kept_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(AskForNotificationPermissionPopupUIView);

void AskForNotificationPermissionPopupUIView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += acceptButton->OnDelayedClick.Subscribe([this] { OnAcceptClick.Raise(); });
    subscriptions += rejectButton->OnDelayedClick.Subscribe([this] { OnRejectClick.Raise(); });
}

namespace AskForNotificationPermissionViewFactory
{

AskForNotificationPermissionPopupUIView& CreateUI(Node& container)
{
    return KeptView<AskForNotificationPermissionPopupUIView>("AskForNotificationPermissionPopupUIView", container);
}

LazyView<AskForNotificationPermissionPopupUIView> LazyCreateUI(Node& container)
{
    return LazyCall(CreateUI, container);
}

}

AskForNotificationPermissionPopupUIController::AskForNotificationPermissionPopupUIController(
    NotificationIncentiveModel& model, LazyView<AskForNotificationPermissionPopupUIView> view,
    ISoundEffectsModel& audioModel)
    : model(model), view(std::move(view)), audioModel(audioModel)
{
    subscriptions += model.OnPermissionPopupRequested.Subscribe([this] { Open(); });
}

void AskForNotificationPermissionPopupUIController::Open()
{
    // Has to be asked before `view.Value()` below, which creates the view. A second opening finds
    // it created and skips this; otherwise each opening would add listeners, and one tap on accept
    // would ask several times.
    if (!view.IsValueCreated())
        AddViewListeners();

    AskForNotificationPermissionPopupUIView& popup = *view.Value();
    const bool isFirst = model.IsFirstNotificationPrompt();
    popup.SetTitle(Localization::Translate(isFirst ? "Main/ios_notification_popup_title"
                                                   : "Generic/generic_ios_notification_popup_title"));
    popup.SetDescription(Localization::Translate(isFirst ? "Main/ios_notification_popup_description"
                                                         : "Generic/generic_ios_notification_popup_description"));
    // With a single option only the accept button is left, and a tap beside the popup does not
    // close it either.
    popup.SetRejectButtonActive(!model.SingleOptionPopup());
    popup.Open();
    audioModel.PlayEntityUI();
}

void AskForNotificationPermissionPopupUIController::AddViewListeners()
{
    AskForNotificationPermissionPopupUIView& popup = *view.Value();
    subscriptions += popup.OnAcceptClick.Subscribe([this] {
        model.AskForPermission();
        view.Value()->Close();
    });
    subscriptions += popup.OnRejectClick.Subscribe([this] { view.Value()->Close(); });
    // Tied to closing rather than to the buttons, so that the sound comes once, however the popup
    // was closed.
    subscriptions += popup.OnClose.Subscribe([this] { audioModel.PlayEntityUI(); });
}

}
