#pragma once

#include "economy/ids/tutorial_step_state_provider.h"
#include "progression/tutorial/companion/companion_manager.h"
#include "progression/tutorial/tutorial_sequences.h"
#include "progression/tutorial/tutorial_world.h"

namespace Fennowick
{

/// The tutorial of one loaded save: the main sequence that leads through the first session, the lessons that wait for
/// their features, and Ovric, through whom they all speak. Steps write straight into the saved record. It owns the
/// world that its steps reach, which the composition root makes.
class TutorialModel final : public Disposable, public ITutorialStepStateProvider, public ITutorialSettingsProvider
{
public:
    TutorialCompanionManager& CompanionManager;

    TutorialModel(Owned<ITutorialWorld> tutorialWorld, TutorialData& data, ITutorialSettings& settings,
                  const TutorialConfig& config);

    /// Creates the current main step, and then the lessons.
    void Initialize();
    /// Of the main sequence.
    bool Completed() const { return mainSequence.Completed(); }

    bool WasStepTriggered(TutorialStepId id) const override
    {
        return mainSequence.WasStepTriggered(id) || dynamic.WasStepTriggered(id);
    }
    bool IsStepInProgress(TutorialStepId id) const override
    {
        return mainSequence.IsStepInProgress(id) || dynamic.IsStepInProgress(id);
    }
    bool IsStepComplete(TutorialStepId id) const override
    {
        return mainSequence.IsStepComplete(id) || dynamic.IsStepComplete(id);
    }
    /// For a lesson in progress; false for any other. Throws for a main step.
    bool SkipStep(TutorialStepId id) { return dynamic.SkipStep(id) || mainSequence.SkipStep(id); }
    std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId step) const override
    {
        return settings->Find(step);
    }

private:
    void WhenDisposed() override;

    void UpdateCrashlyticsMetadata() const;

    Owned<ITutorialWorld> world;
    ITutorialSettings& settings;
    TutorialSequence& mainSequence;
    TutorialSequenceDynamic& dynamic;
};

}
