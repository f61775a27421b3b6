/*
 * Feeds a path to the updater corner by corner; the updater keeps position, target, rotation,
 * speed and pause under the mover's `index`. `Setup` copies the path and sets the first target,
 * `Enable` lets the agent move, and the updater calls `Update` on arrival until the corners run
 * out and the callback runs. Disposal gives the slot back, so nothing that goes through `index`
 * may be called afterwards.
 */
#include "city/movement/agent_mover.h"

#include "city/movement/agent_updater.h"
#include "economy/boosts/timed_boost_handler.h"
#include "foundation/util/mathp.h"

#include <utility>

namespace Fennowick
{

namespace
{

constexpr float SkipCornersWithin = 0.1f; // world units

}

AgentMover::AgentMover(float baseMoveSpeed, float baseRotationSpeed, AgentUpdater& updater)
    : updater(updater), baseMoveSpeed(baseMoveSpeed), baseRotationSpeed(baseRotationSpeed)
{
    index = updater.Register(*this);
    updater.SetMoveSpeed(index, baseMoveSpeed);
}

void AgentMover::WhenDisposed()
{
    enabled = false;
    // The index is cleared only after this call, so the updater can still read it from the mover.
    updater.Unregister(*this);
    index = NoSlot;
}

Vector3 AgentMover::Position() const
{
    return updater.GetPosition(index);
}

Vector3 AgentMover::TargetPosition() const
{
    return updater.GetTargetPosition(index);
}

Quaternion AgentMover::Rotation() const
{
    return updater.GetRotation(index);
}

float AgentMover::MoveSpeed() const
{
    return updater.GetMoveSpeed(index);
}

bool AgentMover::Paused() const
{
    return updater.GetPauseDuration(index) > 0;
}

void AgentMover::SetRotation(Quaternion rotation)
{
    updater.SetRotation(index, rotation);
    OnRotationSet.Raise(rotation);
}

void AgentMover::SetMoveSpeedMultiplier(float multiplier)
{
    moveSpeedMultiplier = multiplier;
    // Worked out from the base speed each time, so factors replace one another: a base of 2 with
    // 1.5 and then 2 gives 3 and then 4.
    updater.SetMoveSpeed(index, baseMoveSpeed * multiplier);
    OnMoveSpeedMultiplierChange.Raise(multiplier);
}

void AgentMover::SetTransform(Node& body)
{
    updater.SetTransform(index, body);
}

void AgentMover::SetPositionAndClearPath(Vector3 position)
{
    Disable();
    corners.clear();
    updater.SetPosition(index, position);
    updater.SetTargetPosition(index, position);
    OnPositionSet.Raise(position);
}

void AgentMover::Setup(const AgentPath& path, std::function<void()> destinationReached)
{
    if (path.Status() == NavPathStatus::PathInvalid)
        return;

    corners.assign(path.begin(), path.end());
    nextCorner = 0;
    destinationReachedCallback = std::move(destinationReached);
    pathStatus = path.Status();

    const Vector3 position = Position();
    // With no corners the agent's own place becomes the target, so an arrival there ends the walk
    // and runs the callback.
    if (corners.empty())
    {
        updater.SetTargetPosition(index, position);
        return;
    }

    // The first corner is aimed at in any case, then those close to the agent are passed over.
    // With corners 0, 0.05 and 3 units away, the second becomes the target and the third waits for
    // `Update`. The bound keeps the last corner as a target even when it is close.
    do
        AimAtNextCorner();
    while (nextCorner < corners.size() && glm::distance(corners[nextCorner], position) < SkipCornersWithin);
}

void AgentMover::AimAtNextCorner()
{
    updater.SetTargetPosition(index, corners[nextCorner++]);
}

void AgentMover::Enable()
{
    updater.EnableUpdate(*this);
    enabled = true;
}

void AgentMover::Disable()
{
    updater.DisableUpdate(*this);
    enabled = false;
}

void AgentMover::Pause(float duration)
{
    updater.SetPauseDuration(index, duration);
    // `Unpause` leaves this flag set, so the next `Update` raises `OnPauseEnd` after an early end
    // too.
    wasPaused = true;
}

void AgentMover::Unpause()
{
    updater.SetPauseDuration(index, 0);
}

void AgentMover::Update(bool reached)
{
    if (std::exchange(wasPaused, false))
        OnPauseEnd.Raise();
    if (!reached)
        return;

    if (nextCorner < corners.size())
    {
        AimAtNextCorner();
        return;
    }

    // Both steps come before the callback: done after it, they would stop the walk that it has
    // just started and empty its corners.
    Disable();
    corners.clear();
    // A copy, because the callback usually starts the next walk and so replaces itself.
    if (const auto callback = destinationReachedCallback)
        callback();
}

GuestMover::GuestMover(float baseMoveSpeed, float baseRotationSpeed, AgentUpdater& updater,
                       ILocalTimedBoostHandler& movespeedBoost)
    : AgentMover(baseMoveSpeed, baseRotationSpeed, updater), movespeedBoost(movespeedBoost)
{
    subscriptions += movespeedBoost.OnBoostActivated.Subscribe([this] { Recombine(); });
    subscriptions += movespeedBoost.OnBoostExpired.Subscribe([this] { Recombine(); });
    // Takes in a boost that was already running when the guest was made.
    Recombine();
}

void GuestMover::SetMoveSpeedMultiplier(float multiplier)
{
    ownMultiplier = multiplier;
    Recombine();
}

void GuestMover::Recombine()
{
    // The call names the base class, because a plain one would come back to the override and
    // recurse without end. The guest's own factor is kept apart, so it survives when a boost
    // expires.
    AgentMover::SetMoveSpeedMultiplier(Mathp::SumMultipliers(movespeedBoost.TotalMultiplier(), ownMultiplier));
}

}
