#pragma once

#include "city/movement/agent_path.h"
#include "foundation/prelude.h"

#include <functional>
#include <vector>

namespace Fennowick
{

class AgentUpdater;
class ILocalTimedBoostHandler;

/// One walker's path. The city's `AgentUpdater` does the moving; the mover hands it one corner after another and tells
/// its owner when the walk is over.
class AgentMover : public Disposable
{
public:
    static constexpr int NoSlot = -1;

    /// Raised when the agent is placed or turned by hand, not while it walks.
    Event<Vector3> OnPositionSet;
    Event<Quaternion> OnRotationSet;
    Event<> OnPauseEnd;
    Event<float> OnMoveSpeedMultiplierChange;

    AgentMover(float baseMoveSpeed, float baseRotationSpeed, AgentUpdater& updater);

    NavPathStatus PathStatus() const { return pathStatus; }
    Vector3 Position() const;
    Vector3 TargetPosition() const;
    Quaternion Rotation() const;
    float MoveSpeed() const;
    float RotationSpeed() const { return baseRotationSpeed; }
    float MoveSpeedMultiplier() const { return moveSpeedMultiplier; }
    bool Paused() const;
    bool Enabled() const { return enabled; }
    int Index() const { return index; }

    void SetRotation(Quaternion rotation);
    virtual void SetMoveSpeedMultiplier(float multiplier);
    void SetTransform(Node& body);
    void SetPositionAndClearPath(Vector3 position);

    /// Takes a copy of the path. An invalid one is ignored, and the previous walk goes on.
    void Setup(const AgentPath& path, std::function<void()> destinationReached);
    void Enable();
    void Disable();

    /// A pause only runs down while the mover is enabled.
    void Pause(float duration);
    void Unpause();

    /// Called by the updater after a step in which the target was reached or a pause ran out.
    void Update(bool reached);

protected:
    void WhenDisposed() override;

private:
    void AimAtNextCorner();

    AgentUpdater& updater;
    float baseMoveSpeed;
    float baseRotationSpeed;
    float moveSpeedMultiplier = 1;
    std::vector<Vector3> corners;
    size_t nextCorner = 0;
    std::function<void()> destinationReachedCallback;
    NavPathStatus pathStatus = NavPathStatus::PathComplete;
    bool wasPaused = false;
    bool enabled = false;
    int index = NoSlot;
};

/// A guest's mover: its own speed factor adds up with the city's speed boosts.
class GuestMover final : public AgentMover
{
public:
    GuestMover(float baseMoveSpeed, float baseRotationSpeed, AgentUpdater& updater,
               ILocalTimedBoostHandler& movespeedBoost);

    void SetMoveSpeedMultiplier(float multiplier) override;

private:
    void Recombine();

    ILocalTimedBoostHandler& movespeedBoost;
    float ownMultiplier = 1;
};

}
