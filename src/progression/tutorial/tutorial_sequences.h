#pragma once

#include "foundation/pools/resources_database.h"
#include "progression/tutorial/tutorial_data.h"
#include "progression/tutorial/tutorial_settings.h"

namespace Fennowick
{

class ITutorialWorld;
class TutorialCompanionManager;
class TutorialModel;
class TutorialStep;

/// Which steps there are.
struct TutorialConfig : ResourcesDatabase<TutorialConfig>
{
    /// The ten main steps in the order of their ids, on which the save relies.
    std::vector<TutorialStepId> StepSequences;
    std::vector<TutorialStepId> DynamicSteps;

    static void Describe(auto& fields, auto& self)
    {
        fields("mainSequence", self.StepSequences)("dynamicSteps", self.DynamicSteps);
    }
};

class ITutorialSequence
{
public:
    Event<> OnSequenceComplete;

    virtual ~ITutorialSequence() = default;

    virtual bool Completed() const = 0;
    virtual bool WasStepTriggered(TutorialStepId id) const = 0;
    virtual bool IsStepComplete(TutorialStepId id) const = 0;
    virtual bool IsStepInProgress(TutorialStepId id) const = 0;
};

/// Makes steps from their templates, skips those that the remote settings name, and destroys each when it ends.
class BaseTutorialSequence : public Disposable, public ITutorialSequence
{
public:
    static constexpr std::string_view ROOT = "TutorialSteps/";

    /// When a step ends, which may be well after its record was marked.
    Event<TutorialStepId> OnStepCompleted;

    BaseTutorialSequence(ITutorialWorld& world, TutorialModel& tutorial, ITutorialSettings& settings,
                         const TutorialConfig& config, TutorialCompanionManager& companionManager);

    virtual bool SkipStep(TutorialStepId id) = 0;
    bool ShouldSkipStep(TutorialStepId stepId) const;

protected:
    void CreateStep(TutorialStepId id, TutorialStepData& record);
    /// After the step that ended has been destroyed.
    virtual void WhenStepEnded() {}

    ITutorialWorld& world;
    /// Which the steps ask about each other.
    TutorialModel& tutorial;
    const TutorialConfig& config;
    /// Oldest first.
    std::vector<Handle<TutorialStep>> activeSteps;

private:
    void WhenDisposed() override;

    void OnSettingsUpdate();
    void OnStepEnd(TutorialStep& step);
    void DestroyStep(TutorialStep& step);

    ITutorialSettings& settings;
    TutorialCompanionManager& companionManager;
};

/// The ten steps that lead through the first session, one at a time.
class TutorialSequence final : public BaseTutorialSequence
{
public:
    TutorialSequence(TutorialSequenceData& data, ITutorialWorld& world, TutorialModel& tutorial,
                     ITutorialSettings& settings, const TutorialConfig& config,
                     TutorialCompanionManager& companionManager);

    void Initialize();
    /// `Invalid` while no step is alive.
    TutorialStepId ActiveStepId() const;

    bool Completed() const override { return data.Completed; }
    bool WasStepTriggered(TutorialStepId id) const override { return IsStepComplete(id) || IsStepInProgress(id); }
    bool IsStepComplete(TutorialStepId id) const override;
    bool IsStepInProgress(TutorialStepId id) const override;
    /// Throws for a main step: only the remote settings skip those.
    bool SkipStep(TutorialStepId id) override;

private:
    void WhenStepEnded() override;

    std::optional<int> IndexOf(TutorialStepId id) const;
    void CreateActiveStep();
    void Advance();

    TutorialSequenceData& data;
};

/// The lessons. All that are not completed are alive at once, and each waits for its own moment.
class TutorialSequenceDynamic final : public BaseTutorialSequence
{
public:
    TutorialSequenceDynamic(TutorialDynamicData& data, ITutorialWorld& world, TutorialModel& tutorial,
                            ITutorialSettings& settings, const TutorialConfig& config,
                            TutorialCompanionManager& companionManager);

    void Initialize();

    bool Completed() const override { return activeSteps.empty(); }
    bool WasStepTriggered(TutorialStepId id) const override { return IsStepComplete(id) || IsStepInProgress(id); }
    bool IsStepComplete(TutorialStepId id) const override;
    bool IsStepInProgress(TutorialStepId id) const override { return StartedLesson(id) != nullptr; }
    /// False unless the lesson is in progress.
    bool SkipStep(TutorialStepId id) override;

private:
    TutorialStepData& GetOrCreateStepData(TutorialStepId id);
    TutorialStep* StartedLesson(TutorialStepId id) const;

    TutorialDynamicData& data;
};

}
