#pragma once

#include "city/guests/ai_behaviour.h"
#include "city/guests/guest.h"
#include "city/guests/guest_reaction_model.h"
#include "city/movement/agent_mover.h"

#include <memory>

namespace Fennowick
{

/// One guest of the open city. It joins the behaviour that chooses where to go, the mover that walks there and the
/// model that decides on bubbles. While the guest is in a queue or a venue, that place steers it instead of the
/// behaviour.
class GuestModel final : public IGuestModel
{
public:
    /// Raised at the end of every walk, after the guest has decided what comes next.
    Event<> OnDestinationReached;

    GuestModel(int id, const GuestData& data, Owned<AgentMover> mover, std::unique_ptr<IAIBehaviour> behaviour,
               IRandomProvider& random);

    GuestState State() const override { return state; }
    bool InsideAttraction() const override { return insideAttraction; }
    int Id() const override { return id; }
    bool HasEntranceRetryAvailable() const override { return data.EntranceAttempts > 0; }
    void Initialize(GuestInitializeState initializeState, Vector3 startingPosition) override;
    bool Placed() const override { return placed; }

    bool HasReachedDestination() const override { return hasReachedDestination; }
    void OnEnterQueue() override {}
    void FollowPath(std::span<const Vector3> path, int queuePriority) override;
    void SetPosition(Vector3 position) override { mover->SetPositionAndClearPath(position); }
    void OnLeaveQueue() override { mover->Disable(); }

    Vector3 Position() const override { return mover->Position(); }
    Quaternion Rotation() const override { return mover->Rotation(); }
    void SetTransform(Node& body) override { mover->SetTransform(body); }

    void LeaveEntrance(Vector3 exitPosition) override;
    void LeaveAttraction(std::span<const Vector3> exitPath) override;
    void OnAttractionRoundStart(IMapAttractionModel& attraction) override;
    void OnEnterAttraction() override;
    void OnGrandstandReposition(const GrandstandSeat* seat) override { OnGrandstandSeatChange.Raise(seat); }

    void SetRotation(Quaternion rotation) { mover->SetRotation(rotation); }
    float MoveSpeed() const { return mover->MoveSpeed(); }
    AgentPath GetPathTo(Vector3 position) { return behaviour->GetPathTo(position); }

private:
    using Continuation = void (GuestModel::*)();

    void WhenDisposed() override;
    void SetState(GuestState newState);

    void MoveTo(const AgentPath& path, Continuation then);
    void EnableMover();
    void PauseMover(float duration);
    void HandleDestinationReached();

    void FollowAIPath();
    void OnAIDestinationReached();
    void HandleQueuePathEnd();
    void HandleExitLineEnd();

    int id;
    GuestData data;
    std::unique_ptr<IAIBehaviour> behaviour;
    Owned<AgentMover> mover;
    GuestReactionModel reactionModel;
    GuestState state = GuestState::Idle;
    Continuation moveToCallback = nullptr;
    bool insideAttraction = false;
    bool hasReachedDestination = false;
    bool placed = false;
};

}
