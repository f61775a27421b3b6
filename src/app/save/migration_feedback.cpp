/*
 * Shows the player a popup for each notice that the feedback model holds. The manager hands the
 * model and a lazily made view to a controller, which starts at once or after the welcome-back
 * popup closes. From then on each confirmation closes the notice and asks the model for the next,
 * until none is left.
 */
#include "app/save/migration_feedback.h"

#include "app/save/migration_feedback_model.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "foundation/localization/localized_text.h"
#include "offers/placements/ad_placements_manager.h"
#include "offers/welcomeback/idle_reward_ui_controller.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(MigrationFeedbackView);

void MigrationFeedbackView::WhenCreated()
{
    CloseableUI::WhenCreated();
    subscriptions += confirmButton->OnDelayedClick.Subscribe([this] { OnConfirmButtonClick.Raise(); });
}

MigrationFeedbackView& MigrationFeedbackViewFactory::Create(Node& parent)
{
    return Template("MigrationFeedbackView").Instantiate<MigrationFeedbackView>(&parent);
}

LazyView<MigrationFeedbackView> MigrationFeedbackViewFactory::LazyCreate(Handle<Node> parent)
{
    // The handle is copied into the lambda and followed only when the view is first needed.
    return LazyView<MigrationFeedbackView>([parent] { return Handle(Create(*parent)); });
}

void MigrationFeedbackController::Initialize(Event<>* welcomeBackClosed)
{
    if (!welcomeBackClosed)
        return ShowNextNotice();
    welcomeBack = welcomeBackClosed->Subscribe([this] {
        // Only the first closing counts; a later one would otherwise take another notice from the
        // queue.
        welcomeBack.Unsubscribe();
        ShowNextNotice();
    });
}

void MigrationFeedbackController::ShowNextNotice()
{
    const std::optional<std::string> term = model.GetSpeechTerm();
    if (!term)
        return;

    // The view is reused, so the button is wired just once. A second subscription would make one
    // click take two terms and pass over a notice.
    if (!view.IsValueCreated())
    {
        view.Value()->CloseEverythingOnTop = false;
        subscriptions += view.Value()->OnConfirmButtonClick.Subscribe([this] {
            CloseNotice();
            ShowNextNotice();
        });
    }
    MigrationFeedbackView& notice = *view.Value();
    notice.SetCanClose(false);
    notice.SetText(LocalizedText(*term).Value());
    notice.SetActive(true);
}

void MigrationFeedbackController::CloseNotice()
{
    // ShowNextNotice locked the view against closing, so it is unlocked first.
    view.Value()->SetCanClose(true);
    view.Value()->Close();
}

void MigrationFeedbackController::WhenDisposed()
{
    welcomeBack = {};
    // The view outlives the city, and without this controller nothing could close it any more.
    if (MigrationFeedbackView* notice = Existing(view))
    {
        notice->SetCanClose(true);
        notice->GetNode().Destroy();
    }
}

void MigrationFeedbackManager::Initialize(GameSession& session)
{
    const Handle<Node> popups = session.UIManager->PersistentUIView->PopupsContainer;
    auto& controller = Own<MigrationFeedbackController>(*session.MigrationFeedbackModel,
                                                        MigrationFeedbackViewFactory::LazyCreate(popups));
    IdleRewardUIController& welcomeBack = *session.ActiveContext->AdPlacementsManager->IdleRewardUIController;
    // With the popup not open there is no closing to wait for, and null lets the notices begin at
    // once.
    controller.Initialize(welcomeBack.IsOpen() ? &welcomeBack.OnViewClosed : nullptr);
}

}
