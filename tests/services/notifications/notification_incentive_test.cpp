/*
 * Checks when the game invites the player to allow notifications, and the popup that does so. The
 * first test drives the model with a stand-alone phone object and reads the flags it records in
 * its data, without any popup. The second launches the game, builds a manager on the session's own
 * services and follows one request from the model's event to the opened popup and its button.
 */
#include "app/session/game_session.h"
#include "city/management/management_center.h"
#include "engine/canvas/text.h"
#include "offers/offers_test.h"
#include "services/notifications/local_notification_manager.h"
#include "services/notifications/notification_incentive_data.h"
#include "services/notifications/notification_incentive_manager.h"
#include "services/notifications/notification_incentive_model.h"
#include "services/notifications/notification_permission_popup.h"
#include "services/notifications/sports_local_notification.h"
#include "support/game_test.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick::OfferTests
{
namespace
{

/// A phone that shows no notifications until it is asked.
class AskingPhone final : public Notifications::ILocalNotificationManager
{
public:
    bool Allowed = false;

    bool HasPermissions() const override { return Allowed; }
    Notifications::IPlatformNotificationManager& PlatformNotificationManager() const override
    {
        // The interface demands a reference and there is none to give, so a model that reaches
        // past the permission fails loudly.
        throw NotSupportedError("It only answers for the permission.");
    }
    void Initialize(Notifications::LocalNotifiables) override {}
    void ScheduleAll() override {}
    void SetNotificationActive(bool) override {}
};

using NotificationInvitations = OffersTest;

TEST_F(NotificationInvitations, AreRecordedOnlyWithoutPermissionAndRepeatedOnlyWhenTheSettingsSaySo)
{
    Give(1e6);
    StepSeconds(1);
    struct Case
    {
        bool Allowed, Repeat;
        bool AfterTutorial, AtSecondVenue, FirstWording, SingleOption;
    };
    // With permission nothing is recorded and the first wording stays. Without it, the finished
    // tutorial is recorded and a single option offered. Repeating adds the second venue's request,
    // and that is the one case in which the wording is no longer the first.
    for (const Case& each : {
             Case{true, true, false, false, true, false},
             {false, false, true, false, true, true},
             {false, true, true, true, false, true},
         })
    {
        SCOPED_TRACE(fmt::format("allowed {}, repeat {}", each.Allowed, each.Repeat));
        // New for each case, because the recorded flags would otherwise carry over. It is declared
        // before the model that writes to it, and so outlives it.
        NotificationIncentiveData data;
        const auto phone = MakeOwned<AskingPhone>();
        phone->Allowed = each.Allowed;
        INotificationIncentiveSettings settings{NotificationIncentiveSettings{each.Repeat}};
        const auto model = MakeOwned<NotificationIncentiveModel>(data, tutorial, *city->Center, *phone, settings);
        model->Initialize();
        // This step is the only event raised by hand. No venue is opened inside the loop, so the
        // second request in the last case has to come from the city as it already stands.
        tutorial.OnStepCompleted.Raise(TutorialStepId::FinalExplanation);

        EXPECT_EQ(data.AskedTutorial, each.AfterTutorial);
        EXPECT_EQ(data.AskedFirstStadiumReady, each.AtSecondVenue);
        EXPECT_FALSE(data.AskedRacingStadiumReady);
        EXPECT_EQ(model->IsFirstNotificationPrompt(), each.FirstWording);
        EXPECT_EQ(model->SingleOptionPopup(), each.SingleOption);
    }
}

using NotificationInvitationPopup = GameTest;

TEST_F(NotificationInvitationPopup, OpensOnRequestAndClosesWhenAccepted)
{
    Launch();
    NotificationIncentiveData data;
    const GameSession& session = *GameSession::Current();
    const auto manager = MakeOwned<NotificationIncentiveManager>(
        data, session.TutorialState(), *session.ManagementCenterWrapper->Current(),
        session.LocalNotification->LocalNotificationManager(), session.AudioModel->SFX(),
        session.UIManager->PersistentUIView->PopupsContainer);
    manager->Model().OnPermissionPopupRequested.Raise();

    // The test reaches the popup through the factory, with the same container that the manager was
    // given.
    auto& popup =
        AskForNotificationPermissionViewFactory::CreateUI(*UIManager::Current()->PersistentUIView->PopupsContainer);
    ASSERT_TRUE(popup.IsOpen());
    // A single button also guarantees that the one raised below is the one that accepts.
    EXPECT_EQ(popup.GetNode().GetComponentsInChildren<ButtonBehaviourUI>().size(), 1u);
    for (Text* label : popup.GetNode().GetComponentsInChildren<Text>())
        EXPECT_EQ(label->PlainText().find("notification_popup"), std::string::npos);
    // The button is heard once its feedback has played.
    popup.GetNode().GetComponentInChildren<ButtonBehaviourUI>()->OnClick.Raise();
    StepSeconds(1);
    EXPECT_FALSE(popup.IsOpen());
}

}
}
