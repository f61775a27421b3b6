/*
 * Runs tutorial steps against their saved records: the main ones in turn, the lessons side by
 * side. CreateStep instantiates a step, listens to it and starts it. When it ends, OnStepEnd
 * reports it, destroys it and lets the sequence react, which for the main one means moving its
 * single record on to the next step. A step can end inside the very call that creates it, so
 * activeSteps may change during such calls.
 */
#include "progression/tutorial/tutorial_sequences.h"

#include "foundation/timers/coroutine_runner.h"
#include "progression/tutorial/tutorial_step.h"
#include "progression/tutorial/tutorial_world.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(TutorialConfig);

BaseTutorialSequence::BaseTutorialSequence(ITutorialWorld& world, TutorialModel& tutorial, ITutorialSettings& settings,
                                           const TutorialConfig& config, TutorialCompanionManager& companionManager)
    : world(world), tutorial(tutorial), config(config), settings(settings), companionManager(companionManager)
{
    subscriptions += settings.OnUpdate.Subscribe([this] { OnSettingsUpdate(); });
}

bool BaseTutorialSequence::ShouldSkipStep(TutorialStepId stepId) const
{
    const std::optional<TutorialStepSettings> entry = settings->Find(stepId);
    return entry && entry->Skip;
}

void BaseTutorialSequence::CreateStep(TutorialStepId id, TutorialStepData& record)
{
    const Handle<TutorialStep> step = Resources::Instantiate<TutorialStep>(std::string(ROOT) + EnumName(id));
    activeSteps.push_back(step);
    subscriptions += step->OnComplete.Subscribe([](TutorialStep& completed) { completed.EndStepAnalytics(); });
    // Subscribed before OnStart, since a step may complete and end while it starts, and its end
    // would otherwise go unnoticed.
    subscriptions += step->OnEnd.Subscribe([this](TutorialStep& ended) { OnStepEnd(ended); });
    step->Setup(record, world, tutorial, companionManager);
    step->OnStart();
    // The handle is tested because the step may have ended in OnStart and been destroyed with its
    // node.
    if (step && ShouldSkipStep(id))
        step->Skip();
}

void BaseTutorialSequence::OnSettingsUpdate()
{
    // Works on a copy, because a skipped step is erased from activeSteps and its successor may be
    // added during the loop. That successor checks the settings itself in CreateStep.
    for (const Handle<TutorialStep>& step : std::vector(activeSteps))
        if (step && ShouldSkipStep(step->StepId()))
            step->Skip();
}

void BaseTutorialSequence::OnStepEnd(TutorialStep& step)
{
    // Raised while the step is still in activeSteps, so listeners can still look it up; the next
    // step does not exist yet.
    OnStepCompleted.Raise(step.StepId());
    DestroyStep(step);
    WhenStepEnded();
}

void BaseTutorialSequence::DestroyStep(TutorialStep& step)
{
    // On disposal a step may leave without having ended. With its listeners gone, nothing that
    // happens while it leaves can lead back into OnStepEnd.
    step.OnComplete.Clear();
    step.OnEnd.Clear();
    std::erase(activeSteps, &step);
    // Leaving runs the requests of those who waited for the companion, and one of them may fail.
    Log::Guard([&step] { step.Leave(); });
    step.GetNode().Destroy();
}

void BaseTutorialSequence::WhenDisposed()
{
    // A copy again, since DestroyStep erases from activeSteps. The newest step goes first. Records
    // are not marked here, so an unfinished step is created again from the same record next time.
    const std::vector<Handle<TutorialStep>> steps = activeSteps;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (*step)
            DestroyStep(**step);
}

TutorialSequence::TutorialSequence(TutorialSequenceData& data, ITutorialWorld& world, TutorialModel& tutorial,
                                   ITutorialSettings& settings, const TutorialConfig& config,
                                   TutorialCompanionManager& companionManager)
    : BaseTutorialSequence(world, tutorial, settings, config, companionManager), data(data)
{
}

void TutorialSequence::Initialize()
{
    if (data.Completed)
        return;
    // A save can name a step that the configured list does not have. The index is checked before
    // anything uses it to read the list. A record marked completed belongs to a step that was done
    // but had not ended, so the sequence moves past it instead of repeating it.
    if (const int index = data.ActiveStep.StepIndex; index < 0 || index >= std::ssize(config.StepSequences))
    {
        Log::Error("The saved tutorial step {} does not exist. The tutorial counts as completed.", index);
        data.Completed = true;
    }
    else if (data.ActiveStep.Completed)
        Advance();
    else
        CreateActiveStep();
}

TutorialStepId TutorialSequence::ActiveStepId() const
{
    return activeSteps.empty() ? TutorialStepId::Invalid : activeSteps.front()->StepId();
}

std::optional<int> TutorialSequence::IndexOf(TutorialStepId id) const
{
    const auto found = std::ranges::find(config.StepSequences, id);
    if (found == config.StepSequences.end())
        return std::nullopt;
    return static_cast<int>(found - config.StepSequences.begin());
}

bool TutorialSequence::IsStepComplete(TutorialStepId id) const
{
    const std::optional<int> index = IndexOf(id);
    // Goes by position and not by the record's own flag: with StepIndex 3, steps 0 to 2 are
    // complete, while step 3 stays in progress until Advance, even if its record is already
    // marked.
    return index && (data.Completed || *index < data.ActiveStep.StepIndex);
}

bool TutorialSequence::IsStepInProgress(TutorialStepId id) const
{
    // An id outside the main sequence gives an empty optional, which equals no index.
    return !data.Completed && IndexOf(id) == data.ActiveStep.StepIndex;
}

bool TutorialSequence::SkipStep(TutorialStepId id)
{
    if (IndexOf(id))
        throw NotSupportedError("A main step of the tutorial cannot be skipped on request.");
    return false;
}

void TutorialSequence::CreateActiveStep()
{
    CreateStep(config.StepSequences[data.ActiveStep.StepIndex], data.ActiveStep);
}

void TutorialSequence::WhenStepEnded()
{
    // A city that is loading asks, in some frame soon, whether to start its guests and its offers. A step that was
    // skipped before it could start them must count as complete by then.
    if (!world.IsCityOpen())
        return Advance();
    // The sequence may be gone when the frame has passed, hence the handle. Until then StepIndex
    // still names the step that ended, although no step is alive.
    BehaviourExtensions::DelayCallByFrames(world.Coroutines(), 1, [self = Handle(*this)] {
        if (self)
            self->Advance();
    });
}

void TutorialSequence::Advance()
{
    SequenceTutorialStepData& step = data.ActiveStep;
    // With ten steps, index 9 gives 10 >= 10: the sequence completes and StepIndex stays at 9.
    if (step.StepIndex + 1 >= std::ssize(config.StepSequences))
    {
        data.Completed = true;
        OnSequenceComplete.Raise();
        return;
    }
    // Both fields are set before the step is created, because Setup copies its id from the record.
    step.StepId = config.StepSequences[++step.StepIndex];
    step.Completed = false;
    // Comes last: if the settings skip the new step while no city is open, its end calls Advance
    // again before this returns, and the record has then moved on.
    CreateActiveStep();
}

TutorialSequenceDynamic::TutorialSequenceDynamic(TutorialDynamicData& data, ITutorialWorld& world,
                                                 TutorialModel& tutorial, ITutorialSettings& settings,
                                                 const TutorialConfig& config,
                                                 TutorialCompanionManager& companionManager)
    : BaseTutorialSequence(world, tutorial, settings, config, companionManager), data(data)
{
}

void TutorialSequenceDynamic::Initialize()
{
    for (const TutorialStepId id : config.DynamicSteps)
        if (TutorialStepData& record = GetOrCreateStepData(id); !record.Completed)
            CreateStep(id, record);
}

TutorialStepData& TutorialSequenceDynamic::GetOrCreateStepData(TutorialStepId id)
{
    const auto found = std::ranges::find(data.Steps, id, &TutorialStepData::StepId);
    return found != data.Steps.end() ? *found : data.Steps.emplace_back(TutorialStepData{id});
}

TutorialStep* TutorialSequenceDynamic::StartedLesson(TutorialStepId id) const
{
    for (const Handle<TutorialStep>& lesson : activeSteps)
        if (lesson && lesson->StepId() == id && lesson->StepStarted())
            return lesson.Get();
    return nullptr;
}

bool TutorialSequenceDynamic::IsStepComplete(TutorialStepId id) const
{
    const auto found = std::ranges::find(data.Steps, id, &TutorialStepData::StepId);
    // A lesson without a record counts as not completed. One that was marked but still has
    // something to show is both complete and in progress.
    return found != data.Steps.end() && found->Completed;
}

bool TutorialSequenceDynamic::SkipStep(TutorialStepId id)
{
    TutorialStep* lesson = StartedLesson(id);
    if (lesson)
        lesson->Skip();
    // Skipping may have destroyed the lesson, so the pointer is only compared, not followed.
    return lesson != nullptr;
}

}
