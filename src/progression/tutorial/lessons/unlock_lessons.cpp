/*
 * Introduces features of the game one by one, each when its condition is met, and explains a jam
 * at the entrance. The steps that guard a button put a padlock on it, check whether their
 * condition already holds, and otherwise subscribe to the event that can fulfil it, so they also
 * work in a game that is further on. UnlockTutorialStep carries the common part for three of them:
 * Lock, then Unlock, then a speech at the first tap, which ends the step. The step for the cities
 * button follows the same pattern on a different base class and goes on until its screen is
 * closed.
 */
#include "city/entrance/entrance.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "cityview/entrance/entrance_bottleneck_badge.h"
#include "cityview/panels/cities/city_management_ui_view.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "events/calendar/sports_calendar_data.h"
#include "progression/quests/open_quests_button_ui_controller.h"
#include "progression/quests/quest_manager.h"
#include "progression/tutorial/tutorial_model.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/review/review_manager.h"

namespace Fennowick
{

/// Explains the jam at the entrance when its badge is tapped, on the first two occasions.
class EntranceBottleneckTutorialStep final : public DynamicGameContextTutorialStep
{
    static constexpr int AFTER_FIRST_NOTIFICATION = 1;

    void EndStepAnalytics() override { AnalyticsManager::Instance().EntranceBottleneck(); }

    void OnStartInGameContext() override
    {
        InEveryCity([this] {
            Whenever(World->CityMap().Entrance().OnBottleneckDetected, [this] {
                // Each detection replaces the previous subscription, so one tap is handled once,
                // however often the jam has been reported. If the badge does not exist, this
                // detection goes without an explanation.
                if (auto* badge = FindInHud<EntranceBottleneckBadgeUIView>())
                    badgeTapped = When(badge->OnClick, [this] { HandleNotificationClick(); });
            });
        });
    }

    void HandleNotificationClick()
    {
        badgeTapped = {};
        HoldCompanion([this] {
            StartStep();
            SaySmall("Main/tutorial_helper_bottleneck_entrance");
            // The first tap finds substep 0, stores 1 and frees the companion, and the step lives
            // on until the next detection. The second tap finds 1 and ends it.
            if (Substep() == AFTER_FIRST_NOTIFICATION)
                return End();
            SetSubstep(AFTER_FIRST_NOTIFICATION);
            FreeCompanion();
        });
    }

    Subscription badgeTapped;
};

/// Keeps a button of the bottom bar under a padlock until its feature is due. The button then glows, and Ovric explains
/// the feature when it is first opened.
class UnlockTutorialStep : public DynamicGameContextTutorialStep
{
protected:
    virtual LockableBottomBarButton& Button() const = 0;

    void Lock()
    {
        Button().SetLockedState();
        Whenever(Button().OnPadlockClick, [this] { SayLocked(); });
    }

    // Callers may come here repeatedly, for example once per city, and stepStarted lets the first
    // one through. The speech is kept as a view until the button is tapped, so its characters must
    // live that long; the callers pass string literals.
    void Unlock(std::string_view speech)
    {
        if (stepStarted)
            return;
        StartStep();
        Button().SetGlowEnabled(true);
        Button().SetUnlockedState();
        Once(Button().OnClick, [this, speech] { SaySmall(speech, [this] { End(); }); });
    }

    CalendarModel& Calendar() const { return World->Calendar(); }

    void OnLeave() override
    {
        // The tap does not stop the glow, so it lasts until the step is left. A step left before
        // Unlock still has its padlock on, and the button would stay shut without the next line.
        Button().SetGlowEnabled(false);
        Button().SetUnlockedState();
    }
};

class QuestsUnlockTutorialStep final : public UnlockTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().IntroduceQuests(); }
    LockableBottomBarButton& Button() const override { return *Hud().OpenQuestsButton; }

    void OnStartInGameContext() override
    {
        Lock();
        TutorialModel& tutorial = *Tutorial;
        // The earlier step may have been completed before this one starts, in which case its event
        // will not come any more.
        if (tutorial.IsStepComplete(TutorialStepId::FinalExplanation))
            return OnStepStart();
        // The subscription lives in a member because dropping it would end the listening.
        stepCompleted =
            tutorial.OnStepCompleted.Subscribe([start = Guarded([this] { OnStepStart(); })](TutorialStepId step) {
                if (step == TutorialStepId::FinalExplanation)
                    start();
            });
    }

    void OnStepStart()
    {
        Unlock("Main/tutorial_helper_quests");
        // Deferred, so the city is tested when the call is due and not when it is requested.
        After(0, [this] {
            if (ReadyCity())
                World->Quests().OpenQuestsButtonController->EvaluateNotification();
        });
    }

    Subscription stepCompleted;
};

/// Hands out the calendar's first schedule with the second venue. Only the first city teaches it.
class ScheduleUnlockTutorialStep final : public UnlockTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().IntroduceSchedule(); }
    LockableBottomBarButton& Button() const override { return *Hud().OpenCalendarButton; }

    void OnStartInGameContext() override
    {
        // Ends before Lock, so in later cities the calendar button gets no padlock from this step.
        if (World->CityId() > MapId::Map0)
            return End();
        Lock();
        // With 2 venues standing, the lesson starts at once; with 1, the next thing built starts
        // it.
        if (World->ManagementCenter().TotalAttractionsBuilt() > 1)
            OnStepStart();
        else
            Once(World->ManagementCenter().OnEntityBuilt, [this] { OnStepStart(); });
    }

    void OnStepStart()
    {
        Unlock("Main/tutorial_helper_schedule");
        // A resumed step may find the tutorial schedule already running, and that one is kept.
        // With no schedule, or a regular one, the tutorial schedule is created.
        if (const CalendarScheduleModel* schedule = Calendar().ActiveSchedule(); !schedule || !schedule->IsTutorial())
            Calendar().CreateTutorialSchedule();
    }

    /// Without the lesson, the calendar goes straight to its regular schedules.
    void OnSkip() override
    {
        UnlockTutorialStep::OnSkip();
        // Stored before Initialize and even when no city is ready, because the flag belongs to the
        // saved calendar, while the running one can be set up again only in a ready city.
        World->SavedCalendar().WasTutorialScheduleTriggered = true;
        if (ReadyCity())
            Calendar().Initialize();
    }
};

/// Due a little after the calendar's first event has been started.
class AdvertisementCampaignUnlockTutorialStep final : public UnlockTutorialStep
{
    static constexpr float DELAY_AFTER_TRIGGER = 10;

    void EndStepAnalytics() override { AnalyticsManager::Instance().IntroduceAdCampaign(); }
    LockableBottomBarButton& Button() const override { return *Hud().OpenProductionMultiplierButton; }

    void OnStartInGameContext() override
    {
        Lock();
        InEveryCity([this] {
            // A regular schedule means that the tutorial's event is no longer to be waited for, so
            // the button is unlocked without the delay.
            if (const CalendarScheduleModel* schedule = Calendar().ActiveSchedule();
                schedule && !schedule->IsTutorial())
                return OnStepStart();
            const Action startSoon = Guarded([this] { After(DELAY_AFTER_TRIGGER, [this] { OnStepStart(); }); });
            // Assigned anew in every city, which drops the listener on the previous calendar.
            // Several tutorial events may each set off a start; Unlock ignores all but the first.
            eventTriggered = Calendar().OnEventTriggered.Subscribe([startSoon](CalendarEventModel& event) {
                if (event.IsTutorialEvent())
                    startSoon();
            });
        });
    }

    void OnStepStart() { Unlock("Main/tutorial_helper_ad_campaign"); }

    Subscription eventTriggered;
};

/// Unlocks the cities button with the fourth venue, and asks for a review afterwards. It counts as started from its
/// creation, so that the step for the second city can skip it at any time.
class CityManagementUnlockTutorialStep final : public GameContextTutorialStep
{
    static constexpr int VenuesBefore = 3;

    void EndStepAnalytics() override
    {
        AnalyticsManager::Instance().EndFeatures();
        AnalyticsManager::Instance().TutorialCompleted();
    }

    LockableBottomBarButton& Button() const { return *Hud().OpenCityManagementButton; }
    // Strictly more than VenuesBefore: 3 venues are not enough, the fourth makes it true.
    bool IsDue() const { return World->ManagementCenter().TotalAttractionsBuilt() > VenuesBefore; }

    void OnStartInGameContext() override
    {
        Button().SetLockedState();
        Whenever(Button().OnPadlockClick, [this] {
            const auto speak = [](TutorialCompanion& companion) {
                companion.ShowCustomOvricSmall(CompanionAnchor::BotLeft, LockedSpeech);
            };
            CompanionManager->ScheduleExecution(*this, speak, false);
        });
        if (IsDue())
            return OnStepStart();
        // Stays subscribed through buildings that come too early, and is cleared by hand once the
        // condition holds, so that later ones do not start the step again.
        entityBuilt = When(World->ManagementCenter().OnEntityBuilt, [this] {
            if (!IsDue())
                return;
            AnalyticsManager::Instance().ThirdStadiumBuilt();
            entityBuilt = {};
            OnStepStart();
        });
    }

    void OnStepStart()
    {
        Button().SetUnlockedState();
        Button().SetGlowEnabled(true);
        Once(Button().OnClick, [this] {
            Button().SetGlowEnabled(false);
            SaySmall("Main/tutorial_helper_cities_screen", [this] { AwaitClose(); });
        });
    }

    void AwaitClose()
    {
        // Reached from a tap on the cities button, which is why the screen is expected to exist.
        // The companion is freed while the player looks around, and the step ends on closing,
        // after the review popup has been requested.
        Once(FindInHud<CityManagementUIView>()->OnClose, [this] {
            World->Reviews().ShowReviewPopup(AskForReviewSource::Tutorial);
            End();
        });
        FreeCompanion();
    }

    void OnLeave() override
    {
        // FirstPrestigeTutorialStep skips this step when a new map is available, possibly with the
        // padlock still on, and then points at this very button.
        Button().SetUnlockedState();
        Button().SetGlowEnabled(false);
    }

    Subscription entityBuilt;
};

REGISTER_COMPONENT(EntranceBottleneckTutorialStep);
REGISTER_COMPONENT(QuestsUnlockTutorialStep);
REGISTER_COMPONENT(ScheduleUnlockTutorialStep);
REGISTER_COMPONENT(AdvertisementCampaignUnlockTutorialStep);
REGISTER_COMPONENT(CityManagementUnlockTutorialStep);

}
