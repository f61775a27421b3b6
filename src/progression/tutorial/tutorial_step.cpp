/*
 * Carries a step from its start through completion to its end, and shares one companion among
 * steps. Completing marks the saved record; ending raises the event on which the sequence calls
 * Leave and destroys the step. Speeches are queued as requests and run when the companion is this
 * step's, so their callbacks may come much later.
 */
#include "progression/tutorial/tutorial_step.h"

#include "progression/tutorial/tutorial_model.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

void TutorialStep::Setup(TutorialStepData& record, ITutorialWorld& world, TutorialModel& tutorial,
                         TutorialCompanionManager& companionManager)
{
    data = &record;
    stepId = record.StepId;
    World = world;
    Tutorial = tutorial;
    CompanionManager = companionManager;
}

void TutorialStep::OnStart()
{
    GetNode().KeepAcrossScenes();
    stepStarted = true;
}

void TutorialStep::Skip()
{
    if (!std::exchange(skipped, true))
        OnSkip();
}

void TutorialStep::OnSkip()
{
    // First, or hiding the bubble would run its callback, and the step would go on to its next speech.
    FallSilent();
    if (TutorialCompanion* companion = CompanionManager->TryGetOwnedInstance(*this))
        companion->Hide(*this, true);
    if (!ended)
        End();
}

void TutorialStep::Leave()
{
    FallSilent();
    // An exception from a step's own clean-up is logged and goes no further, or FreeCompanion
    // would not run and those waiting would not get the companion.
    try
    {
        OnLeave();
    }
    catch (...)
    {
        Log::Error("Exception while leaving tutorial step. {}", EnumName(stepId));
        Log::Exception(std::current_exception());
    }
    FreeCompanion();
}

void TutorialStep::Complete()
{
    if (data->Completed)
    {
        Log::Error("{}: multiple complete attempts denied", ShortTypeName(typeid(*this)));
        return;
    }
    // The main sequence reuses this record, so the next step relies on finding zero here. Both
    // fields are set before the raise, so that listeners see the final state.
    data->Substep = 0;
    data->Completed = true;
    OnComplete.Raise(*this);
}

void TutorialStep::End()
{
    // Set before Complete raises its event, so a listener that calls End again is turned away.
    if (std::exchange(ended, true))
    {
        Log::Error("{}: multiple end attempts denied", ShortTypeName(typeid(*this)));
        return;
    }
    if (!data->Completed)
        Complete();
    // Nothing may touch the step after this raise.
    OnEnd.Raise(*this);
}

void TutorialStep::HoldCompanion(Action action)
{
    if (IsAlive())
        CompanionManager->ScheduleExecution(
            *this, [run = Guarded(std::move(action))](TutorialCompanion&) { run(); }, true);
}

void TutorialStep::SayBig(std::string_view speechTerm, Action onEnd)
{
    // The term is a view and the request may wait, so its characters must outlive the wait, as
    // those of a literal do. The instance needs no null check, because the action runs only once
    // the companion is this step's.
    HoldCompanion([this, speechTerm, onEnd] {
        CompanionManager->TryGetOwnedInstance(*this)->ShowBig(stepId, speechTerm, Guarded(onEnd));
    });
}

void TutorialStep::SaySmall(std::string_view speechTerm, Action onEnd)
{
    HoldCompanion([this, speechTerm, onEnd] {
        CompanionManager->TryGetOwnedInstance(*this)->ShowSmall(stepId, CompanionAnchor::BotLeft, speechTerm,
                                                                Guarded(onEnd));
    });
}

void TutorialStep::SayLocked()
{
    // Captures the id and not the step, which may be gone when the request's turn comes.
    const auto speak = [id = stepId](TutorialCompanion& companion) {
        companion.ShowSmall(id, CompanionAnchor::BotLeft, LockedSpeech);
    };
    // A step that already holds the companion asks to keep him, so that answering a padlock does
    // not take him away from it.
    CompanionManager->ScheduleExecution(*this, speak, OwnsCompanion());
}

void GameContextTutorialStep::InEveryCity(Action action)
{
    Whenever(World->OnCityOpened(), action);
    action();
}

void GameContextTutorialStep::OnStart()
{
    TutorialStep::OnStart();
    StartWhenCityIsReady();
}

void GameContextTutorialStep::StartWhenCityIsReady()
{
    if (ReadyCity())
        OnStartInGameContext();
    else
        Once(World->OnCityOpened(), [this] { OnStartInGameContext(); });
}

void DynamicGameContextTutorialStep::OnStart()
{
    TutorialStep::OnStart(); // NOLINT(bugprone-parent-virtual-call): the city may be ready, and the lesson due at once
    // Must come before the call below: if the city is ready, the lesson may call StartStep in
    // there, and a later reset would undo it.
    stepStarted = false;
    StartWhenCityIsReady();
}

void EssentialTutorialStep::OnStartInGameContext()
{
    // Done at the start of each such step, so a session resumed at a later one hides the buttons
    // as well. An override has to call this version to keep that.
    World->UI().TagManager.SetTagActive(UITag::EssentialTutorialDisabled, false);
}

}
