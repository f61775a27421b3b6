/*
 * Closes the essential part of the tutorial with two steps: one has the player collect a stall's
 * takings, the other gives the final words. Both mark themselves complete before they speak, and
 * do their real handover in OnLeave, which starts the stalls' generators. What follows in other
 * lessons depends on it: the quests button waits for the completion of the final explanation.
 */
#include "city/generators/timed_generator_model.h"
#include "city/map/map_model.h"
#include "cityview/generators/timed_generator_view.h"
#include "cityview/scene/map_view.h"
#include "offers/placements/ad_placements_manager.h"
#include "progression/tutorial/tutorial_pointers.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

/// Shows the stall whose takings are collected with a tap. It counts as done from its start.
class TimedGeneratorTutorialStep final : public EssentialTutorialStep
{
public:
    static void Describe(auto& fields, auto& self) { fields("pointer", self.pointer); }

private:
    static constexpr Vector3 PointerOffset{0, 11, 0};

    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialStandReward(); }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        Complete();
        SayBig("Main/tutorial_timedgenerator_1", [this] { ShowSecondSpeech(); });
    }

    void ShowSecondSpeech()
    {
        // The first model and the first view are taken to be the same stall, so both lists must be
        // in the same order and hold at least one entry.
        TimedGeneratorModel& generator = *World->CityMap().TimedGenerators().at(0);
        const TimedGeneratorView& view = *World->CityView().TimedGenerators.at(0);
        CenterCamera(view.GetNode().Position(), true);
        generator.EnableReward();
        pointer->PlacePointer(view.UIPivot().Position() + PointerOffset);
        pointer->Show();
        // The tap on the stall ends the step, not the speech below, which has no continuation.
        Once(generator.OnRewardCollected, [this] { End(); });
        SayBig("Main/tutorial_timedgenerator_2");
    }

    void OnLeave() override
    {
        // Starts every stall, not just the one that was shown. Without a ready city there are no
        // generators to reach.
        if (ReadyCity())
            for (TimedGeneratorModel* generator : World->CityMap().TimedGenerators())
                generator->Start(true);
    }

    Handle<TutorialWorldSpacePointer> pointer;
};

/// The last of the essential steps. Leaving it starts the offers and the stalls, and brings the HUD's buttons out.
class FinalExplanationTutorialStep final : public EssentialTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialEndCore(); }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        Complete();
        SayBig("Main/tutorial_finalexplanation_1", [this] { End(); });
    }

    void OnLeave() override
    {
        // Set ahead of the city check because the tag belongs to the UI and must change even when
        // no city is ready.
        World->UI().TagManager.SetTagActive(UITag::EssentialTutorialDisabled, true);
        if (!ReadyCity())
            return;
        World->AdPlacements().Initialize();
        for (TimedGeneratorModel* generator : World->CityMap().TimedGenerators())
            generator->Start(false);
    }
};

REGISTER_COMPONENT(TimedGeneratorTutorialStep);
REGISTER_COMPONENT(FinalExplanationTutorialStep);

}
