#pragma once

#include "progression/tutorial/tutorial_actor.h"
#include "progression/tutorial/tutorial_data.h"

namespace Fennowick
{

/// One step or lesson, made by its sequence from the template "TutorialSteps/<id>". It is completed when the save
/// should count it as done, which may be well before its last speech, and it ends when there is nothing left to show.
///
/// Only the step that owns the companion locks input. That is what keeps two guides from locking each other's way out.
class TutorialStep : public TutorialActor
{
public:
    Event<TutorialStep&> OnComplete;
    /// The sequence destroys the step inside this raise.
    Event<TutorialStep&> OnEnd;

    void Setup(TutorialStepData& record, ITutorialWorld& world, TutorialModel& tutorial,
               TutorialCompanionManager& companionManager);
    TutorialStepId StepId() const { return stepId; }
    bool StepStarted() const { return stepStarted; }

    virtual void OnStart();
    virtual void EndStepAnalytics() = 0;
    /// Only the first call counts.
    void Skip();
    /// Silences the step, lets it undo its locks, and only then passes the companion on to whoever waits to lock next.
    void Leave();

protected:
    virtual void OnSkip();
    /// Undoes whatever the step may have done, however far it came.
    virtual void OnLeave() {}

    void Complete();
    /// Completes the step first, if it has not been.
    void End();

    /// Saved progress inside the step.
    int Substep() const { return data->Substep; }
    void SetSubstep(int value) { data->Substep = value; }

    /// Runs the action as soon as the companion is this step's, and keeps him until `FreeCompanion` or the end.
    void HoldCompanion(Action action);
    void FreeCompanion() { CompanionManager->FreeInstance(*this); }
    bool OwnsCompanion() const { return CompanionManager->TryGetOwnedInstance(*this) != nullptr; }
    /// Both hold the companion. The small bubble stands at the bottom left.
    void SayBig(std::string_view speechTerm, Action onEnd = {});
    void SaySmall(std::string_view speechTerm, Action onEnd = {});

    /// Answers a tap on a padlock when the companion is free, and does not keep him.
    void SayLocked();

    bool stepStarted = false;

private:
    TutorialStepData* data = nullptr;
    /// Its own copy: the main sequence rewrites its one record for the next step.
    TutorialStepId stepId = TutorialStepId::Invalid;
    bool skipped = false;
    bool ended = false;
};

/// A step whose real start waits until the open city is ready.
class GameContextTutorialStep : public TutorialStep
{
public:
    void OnStart() override;

protected:
    virtual void OnStartInGameContext() {}
    void StartWhenCityIsReady();
    /// Now, and again whenever another city has opened.
    void InEveryCity(Action action);
};

/// A lesson. It is alive from the start of the session, but counts as started only once its feature is due.
class DynamicGameContextTutorialStep : public GameContextTutorialStep
{
public:
    void OnStart() override;

protected:
    void StartStep() { stepStarted = true; }
};

/// One of the first seven steps, during which the HUD's feature buttons are hidden.
class EssentialTutorialStep : public GameContextTutorialStep
{
protected:
    void OnStartInGameContext() override;
};

}
