/*
 * Carries a guest through its visit as a chain of walks, each with a continuation that runs on
 * arrival. On its own, the guest walks to the destination its behaviour chose, interacts there,
 * and either sets off again or is taken over by a queue. In a queue, FollowPath steers it until
 * LeaveEntrance or LeaveAttraction sends it down the exit line. The end of that line hands it back
 * to the behaviour.
 */
#include "city/guests/guest_model.h"

#include <utility>

namespace Fennowick
{

namespace
{

// Those at the front of a queue walk a little faster, so that it stretches instead of bunching.
constexpr float SpeedPerQueuePriority = 0.012f;

}

// The reaction model keeps references, so it is given the members and not the parameters: the data
// parameter may end with the call, and the behaviour parameter has been moved from. This needs
// data and behaviour to be declared before reactionModel.
GuestModel::GuestModel(int id, const GuestData& data, Owned<AgentMover> mover, std::unique_ptr<IAIBehaviour> behaviour,
                       IRandomProvider& random)
    : id(id), data(data), behaviour(std::move(behaviour)), mover(std::move(mover)),
      reactionModel(this->data, this->behaviour->Data(), random)
{
    this->behaviour->SetEntity(*this);
    subscriptions += this->mover->OnPauseEnd.Subscribe([this] { EnableMover(); });
    subscriptions += this->mover->OnPositionSet.Subscribe([this](Vector3 position) { OnPositionSet.Raise(position); });
    subscriptions +=
        this->mover->OnRotationSet.Subscribe([this](Quaternion rotation) { OnRotationSet.Raise(rotation); });
    subscriptions +=
        reactionModel.OnReaction.Subscribe([this](GuestReaction reaction) { OnReaction.Raise(*this, reaction); });
}

void GuestModel::WhenDisposed()
{
    mover->Dispose();
    OnDisposedSelf.Raise(*this);
    OnDisposed.Raise();
}

void GuestModel::Initialize(GuestInitializeState initializeState, Vector3 startingPosition)
{
    // Set before the switch, so that it already holds when the steps below raise events.
    placed = initializeState == GuestInitializeState::QueueEntrance ||
             initializeState == GuestInitializeState::QueueAttraction ||
             initializeState == GuestInitializeState::RandomLocation;
    switch (initializeState)
    {
    // No walk and no choice of destination: the guest stands on its spot and counts as arrived at
    // once.
    case GuestInitializeState::QueueEntrance:
        SetPosition(startingPosition);
        HandleQueuePathEnd();
        return;
    case GuestInitializeState::QueueAttraction:
        SetPosition(startingPosition);
        behaviour->Initialize(initializeState);
        HandleQueuePathEnd();
        return;
    case GuestInitializeState::Entrance:
    case GuestInitializeState::EntranceExpress:
    case GuestInitializeState::Tutorial: SetPosition(behaviour->GetValidPosition(startingPosition)); break;
    case GuestInitializeState::Attraction: SetPosition(startingPosition); break;
    case GuestInitializeState::RandomLocation: SetPosition(behaviour->GetRandomMapPosition()); break;
    }
    behaviour->Initialize(initializeState);
    FollowAIPath();
}

// A priority of 10 gives a speed of 1.12 times the normal one. The arrival flag is not cleared
// here, so a guest who once reached its spot keeps it while moving up.
void GuestModel::FollowPath(std::span<const Vector3> path, int queuePriority)
{
    mover->SetMoveSpeedMultiplier(1 + SpeedPerQueuePriority * static_cast<float>(queuePriority));
    MoveTo(AgentPath(path), &GuestModel::HandleQueuePathEnd);
}

void GuestModel::LeaveEntrance(Vector3 exitPosition)
{
    hasReachedDestination = false;
    // Comes before the path is asked for, so that the guest stands on a valid position by then.
    SetPosition(behaviour->GetValidPosition(Position()));
    MoveTo(behaviour->GetPathTo(exitPosition), &GuestModel::HandleExitLineEnd);
}

void GuestModel::LeaveAttraction(std::span<const Vector3> exitPath)
{
    const AgentPath path(exitPath);
    // Both flags change before OnAttractionLeft, so its listeners see a guest who is outside.
    insideAttraction = false;
    hasReachedDestination = false;
    SetPosition(path[0]);
    reactionModel.OnLeaveAttraction();
    OnAttractionLeft.Raise();
    MoveTo(path, &GuestModel::HandleExitLineEnd);
}

void GuestModel::OnAttractionRoundStart(IMapAttractionModel& attraction)
{
    reactionModel.OnRoundStartWhileInQueue(attraction, state);
}

void GuestModel::OnEnterAttraction()
{
    // Listeners to the state change still find InsideAttraction false; those of OnAttractionEnter
    // find it true.
    SetState(GuestState::Cheering);
    insideAttraction = true;
    reactionModel.OnEnterAttraction();
    OnAttractionEnter.Raise();
}

void GuestModel::SetState(GuestState newState)
{
    state = newState;
    OnGuestStateChange.Raise(newState);
}

void GuestModel::MoveTo(const AgentPath& path, Continuation then)
{
    moveToCallback = then;
    mover->Setup(path, [this] { HandleDestinationReached(); });
    EnableMover();
}

void GuestModel::EnableMover()
{
    // A paused guest keeps its state and its path. OnPauseEnd calls this method again.
    if (mover->Paused())
        return;
    SetState(GuestState::Moving);
    mover->Enable();
}

void GuestModel::PauseMover(float duration)
{
    mover->Pause(duration);
    // A cheering guest goes on cheering through the pause.
    if (state != GuestState::Cheering)
        SetState(GuestState::Idle);
}

void GuestModel::HandleDestinationReached()
{
    // Copied first, because a listener to the state change, or the continuation itself, may start
    // a new walk and overwrite the member.
    const Continuation then = moveToCallback;
    // Idle must come before the continuation: a walk started there sets Moving, which would
    // otherwise be lost.
    SetState(GuestState::Idle);
    (this->*then)();
    OnDestinationReached.Raise();
}

void GuestModel::FollowAIPath()
{
    MoveTo(behaviour->PathToDestination(), &GuestModel::OnAIDestinationReached);
}

void GuestModel::OnAIDestinationReached()
{
    // The path ended short of the destination, so the guest walks on without interacting.
    if (mover->PathStatus() == NavPathStatus::PathPartial)
    {
        behaviour->ContinuePartialPath();
        FollowAIPath();
        return;
    }

    const GuestInteractionResult result = behaviour->Destination()->Interact(*this);
    // With one attempt, the first full entrance leads to a silent retry and leaves 0; the second
    // falls through to the complaint below.
    if (result == GuestInteractionResult::FailedEntrance && HasEntranceRetryAvailable())
    {
        --data.EntranceAttempts;
        behaviour->RetryEnterMap();
        FollowAIPath();
        return;
    }

    reactionModel.OnAttractionInteraction(result);
    // A queue has taken over, or the guest is gone.
    if (result == GuestInteractionResult::Success || result == GuestInteractionResult::Exit)
        return;

    behaviour->OnDestinationReached(result);
    FollowAIPath();
    // Pausing after the new path is set leaves the guest Idle, and the end of the pause sends it
    // along that path.
    if (result == GuestInteractionResult::QueueFullMovement)
        PauseMover(data.PauseAfterQueueFullDuration);
}

void GuestModel::HandleQueuePathEnd()
{
    // Ends the extra speed of the queue, which would otherwise carry over into later walks.
    mover->SetMoveSpeedMultiplier(1);
    hasReachedDestination = true;
    OnQueueDestinationReached.Raise(*this);
}

void GuestModel::HandleExitLineEnd()
{
    // The visit counts as a success only now, when the guest is clear of the entrance or venue.
    behaviour->OnDestinationReached(GuestInteractionResult::Success);
    FollowAIPath();
    OnExitLineLeave.Raise();
}

}
