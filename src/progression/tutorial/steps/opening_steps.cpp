/*
 * Stages the first minutes of play by taking hold of the camera, the guest generator and the first
 * venue's view. Each step sets its scene in OnStartInGameContext, chains speeches, timers and city
 * events through callbacks, and calls End() from the last of them. OnLeave puts things back and
 * has to work from whatever point was reached, even with a city that is not ready. Some switches
 * span steps: the welcome step stops guest generation and locks the buildings, StartTutorialStep
 * starts the generation again, and FirstGuestsTutorialStep unlocks the buildings.
 */
#include "city/entrance/entrance.h"
#include "city/guests/guest_generator_model.h"
#include "city/guests/guest_interactable.h"
#include "city/map/map_model.h"
#include "city/rounds/round_runner.h"
#include "city/venues/attraction.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/guests/guest_view.h"
#include "cityview/scene/map_view.h"
#include "cityview/scene/prestige_animation_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "economy/boosts/timed_boost_manager.h"
#include "engine/scene/scene.h"
#include "foundation/providers/random_provider.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "services/consent/app_tracking_transparency_model_interface.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"
#include "ui/hud/persistent_ui.h"
#include "ui/popups/privacy_consent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

namespace
{

constexpr WorkstationId FirstVenue = WorkstationId::Workstation1;

/// Makes the camera follow the guest who has been in the city longest, if there is any.
void FollowFirstGuest(CameraDrag& camera)
{
    constexpr float SmoothSeconds = 0.3f;
    // The lowest id wins among active guests at the root of the persistent scene. With ids 7, 4
    // and 9 the camera takes 4, or 7 if guest 4 is inactive.
    GuestView* first = nullptr;
    for (const Node* node : Scenes::Persistent().Roots())
        if (auto* guest = node->GetComponent<GuestView>();
            guest && node->IsActive() && (!first || guest->Id() < first->Id()))
            first = guest;
    if (first)
        camera.FollowTarget(first->GetNode(), SmoothSeconds);
}

}

/// The flight over the city, Ovric's greeting, and the first venue going up. That venue is built already; only its view
/// is held back.
class WelcomeTutorialStep final : public EssentialTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialWelcome(); }

    MapAttractionView& FirstWorkstation() const { return World->CityView().Attraction(FirstVenue); }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        SetEntitiesClickable(false);
        FirstWorkstation().SetLineAndGrandstandActive(false);
        Hud().TopBar->SetActive(false);
        World->CityMap().GuestGenerator().StopGuestGeneration();
        FirstWorkstation().Hide();
        StartCoroutine(PrestigeAnimation());
        PrivacyConsentUI::Show();
    }

    Routine PrestigeAnimation()
    {
        flight = PrestigeAnimationViewFactory::Create();
        co_yield flight->PlayRoutine(ActiveCamera(), *World->UI().FullscreenRaycastBlocker);

        // Consent is asked for only after the flight, and polled once a frame. If it is defined
        // already, the loop is skipped and the greeting follows at once.
        auto& consent = World->Consent();
        consent.Initialize();
        while (!consent.IsConsentDefined())
            co_yield NextFrame();

        SayBig("Main/tutorial_welcome_1", [this] { StartCoroutine(BuildFirstWorkstation()); });
        PrivacyConsentUI::Hide();
    }

    Routine BuildFirstWorkstation()
    {
        MapAttractionView& venue = FirstWorkstation();
        co_yield ActiveCamera().AnimateToPositionRoutine(venue.Position(), std::nullopt, false, CameraMoveSeconds);
        // Show() brings the venue back, but the match and the waiting line stay off until the
        // build animation is over; ShowFirstWorkstation() then turns them on.
        venue.Show();
        venue.StopMatchAnimation();
        venue.SetLineAndGrandstandActive(false);
        co_yield venue.PlayBuildAnimation();
        ShowFirstWorkstation();
        Complete();
        SayBig("Main/tutorial_welcome_2", [this] { End(); });
    }

    void ShowFirstWorkstation()
    {
        FirstWorkstation().Show();
        FirstWorkstation().SetLineAndGrandstandActive(true);
        FirstWorkstation().PlayMatchAnimation();
    }

    void OnLeave() override
    {
        // The handle is still empty if the step leaves before the coroutine has created the
        // flight.
        if (flight)
            flight->GetNode().Destroy();
        PrivacyConsentUI::Hide();
        Hud().TopBar->SetActive(true);
        // The move to the venue did not go through CenterCamera, so no arrival time is recorded
        // and this simply enables dragging.
        SetCameraDragActive(true);
        // Repeats what the build sequence does at its end, so that a step left halfway does not
        // leave the venue hidden.
        if (ReadyCity())
            ShowFirstWorkstation();
    }

    Handle<PrestigeAnimationView> flight;
};

/// Two guests arrive, and the camera follows the first to the entrance.
class StartTutorialStep final : public EssentialTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialStart(); }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        HoldCompanion([this] {
            SetEntitiesClickable(false);
            World->CityMap().GuestGenerator().StopGuestGeneration();
            // The step has two ways to end, a guest consumed by the entrance or the second speech
            // heard to its end, and the first to happen counts.
            Once(World->CityMap().Entrance().OnGuestConsumed, [this] { End(); });
            SayBig("Main/tutorial_start_1", [this] { ShowSecondSpeech(); });
        });
    }

    void ShowSecondSpeech()
    {
        SpawnGuest();
        After(1, [this] { SpawnGuest(); });
        // Runs through a coroutine, ahead of the second guest's one-second timer. The search is
        // made once: if no active guest view is found, the camera stays where it is.
        After(0, [this] { FollowFirstGuest(ActiveCamera()); });
        SayBig("Main/tutorial_start_2", [this] { End(); });
    }

    void SpawnGuest()
    {
        // Called once for each axis, so the guests get separate random offsets between -1 and 1
        // and do not appear on the same spot.
        const auto offset = [] { return RandomProvider::Instance().Range(-1.0f, 1.0f); };
        World->CityMap().GuestGenerator().TrySpawnGuest(GuestInitializeState::Tutorial,
                                                        Vector3{offset(), offset(), offset()});
    }

    void OnLeave() override
    {
        if (!ReadyCity())
            return;
        ActiveCamera().StopAnimating(true);
        // Undoes the stop made when the step began; without it no further guests would be
        // generated on a regular basis.
        World->CityMap().GuestGenerator().StartGuestSpawningRoutine();
    }
};

/// The first match, sped up a little. Ends when the match is over and Ovric has been heard out, in either order.
class FirstGuestsTutorialStep final : public EssentialTutorialStep
{
    // One id serves both the walking boost and the round boost, and ClearBoost needs the same id
    // to find what was activated.
    static constexpr std::string_view BOOST_ID = "FirstGuestsTutorialStep_BOOST";
    static constexpr float WalkingMultiplier = 1.5f;
    static constexpr float WalkingSeconds = 60;
    static constexpr float RoundMultiplier = 2;

    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialFirstMatch(); }

    ITimedBoostProvider& WalkingBoosts() const { return World->TimedBoosts().GuestMoveSpeedBoosts(); }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        HoldCompanion([this] { FollowToTheMatch(); });
    }

    void FollowToTheMatch()
    {
        SetEntitiesClickable(false);
        FollowFirstGuest(ActiveCamera());

        IMapAttractionModel& venue = Venue(FirstVenue);
        Once(venue.GuestInteractionManager().OnGuestInteracted, [this] {
            SayBig("Main/tutorial_firstguests_2", [this] {
                speechComplete = true;
                EndWhenBothAreOver();
            });
        });
        Once(venue.RoundRunner().OnRoundReadyToStart, [this] {
            // The duration is read before the boost takes effect. At double speed a round of 20
            // seconds needs 10, so half the duration covers the whole round.
            World->Modifiers().RoundTimeBoost.ActivateLocalBoost(BOOST_ID, RoundMultiplier,
                                                                 Venue(FirstVenue).RoundDuration() / 2, MapId::Map0);
        });
        Once(venue.RoundRunner().OnRoundStarted, [this] {
            // The walk is over once the round starts, so the boost goes now instead of running out
            // its 60 seconds.
            WalkingBoosts().ClearBoost(BOOST_ID);
            CenterCamera(World->CityView().Attraction(FirstVenue).Position(), false);
        });
        Once(venue.RoundRunner().OnRoundEnded, [this] {
            roundEnded = true;
            EndWhenBothAreOver();
        });

        WalkingBoosts().ActivateGlobalBoost(BOOST_ID, WalkingMultiplier, WalkingSeconds);
        SayBig("Main/tutorial_firstguests_1");
    }

    void EndWhenBothAreOver()
    {
        // Called from both handlers. If the round ends during the speech, the first call finds
        // speechComplete still false and does nothing; the call after the speech then ends the
        // step.
        if (speechComplete && roundEnded)
            End();
    }

    void OnLeave() override
    {
        // Comes before the city check, so the boost is also removed when the step leaves while the
        // city is not ready.
        WalkingBoosts().ClearBoost(BOOST_ID);
        if (!ReadyCity())
            return;
        ActiveCamera().StopAnimating(true);
        SetEntitiesClickable(true);
    }

    bool speechComplete = false;
    bool roundEnded = false;
};

REGISTER_COMPONENT(WelcomeTutorialStep);
REGISTER_COMPONENT(StartTutorialStep);
REGISTER_COMPONENT(FirstGuestsTutorialStep);

}
