/*
 * Walks guests in straight lines towards their targets and turns them as they go. A coroutine
 * calls Step once a frame: it moves the active agents that have a body, notes the slots with
 * something to tell, and only then calls the movers back. Movers reach their agent by slot number,
 * through Find, Get and Set, so the array may grow between calls. Register hands out a slot,
 * EnableUpdate sets it going, and Unregister empties it for reuse.
 */
#include "city/movement/agent_updater.h"

#include "city/movement/agent_mover.h"
#include "economy/balance/balance_data.h"
#include "engine/core/clock.h"

#include <cmath>
#include <utility>

namespace Fennowick
{

namespace
{

constexpr float SlotsPerOrdinaryGuest = 1.1f;
// Squared to spare a root: a guest counts as arrived within about 0.032 units on the ground.
constexpr float ReachedDistanceSquared = 0.001f;
constexpr float NearlySameRotation = 0.9995f;

/// The turn about the vertical that faces a step on the ground. The step is not zero.
Quaternion Facing(float x, float z)
{
    // Halfway between straight ahead and the step lies the half angle that a quaternion needs.
    const float length = std::sqrt(x * x + z * z);
    // The sum of straight ahead (0, length) and the step (x, z) is (x, length + z). A step of (1,
    // 0) gives w = 1 and x = 1, scaled to 0.707 each: a quarter turn.
    const float w = length + z;
    // A step straight back makes the sum vanish and leaves nothing to scale, so the half turn is
    // written out.
    if (w <= length * 1e-6f)
        return {0, 0, 1, 0};
    const float scale = 1 / std::sqrt(w * w + x * x);
    return {w * scale, 0, x * scale, 0};
}

Quaternion TurnTowards(Quaternion from, Quaternion to, float share)
{
    // A quaternion and its negative are the same rotation. Without the copied sign, a closeness of
    // -1 and a share of 0.5 would cancel to zero, which cannot be normalized.
    const float closeness = glm::dot(from, to);
    if (std::abs(closeness) < NearlySameRotation)
        return glm::normalize(glm::slerp(from, to, share));
    return glm::normalize(from * (1 - share) + to * std::copysign(share, closeness));
}

}

AgentUpdater::AgentUpdater(const MapGuestSettingsData& settings, ICoroutineRunner& runner) : moveRoutine(runner)
{
    // A cap of 100 reserves 110 slots; this is room, not a limit. A negative cap counts as 0,
    // since a negative float does not convert to size_t.
    const auto slots = static_cast<size_t>(static_cast<float>(std::max(settings.MaxGuests, 0)) * SlotsPerOrdinaryGuest);
    agents.reserve(slots);
    freeSlots.reserve(slots);
    slotsToReport.reserve(slots);
    moveRoutine.Start(MoveRoutine());
}

void AgentUpdater::WhenDisposed()
{
    // slotsToReport is left alone, because a callback may dispose the updater while Step is still
    // looping over it.
    moveRoutine.Stop();
    agents.clear();
    freeSlots.clear();
}

Routine AgentUpdater::MoveRoutine()
{
    for (;;)
    {
        co_yield NextFrame();
        Step(Time::DeltaTime());
    }
}

void AgentUpdater::Step(float deltaTime)
{
    slotsToReport.clear();
    for (Agent& agent : agents)
    {
        if (!agent.Active || !agent.Body)
            continue;
        Move(agent, deltaTime);
        // Slots are kept rather than pointers, because a callback that registers a mover can move
        // the whole array.
        if (agent.Reached || agent.PauseToReport)
            slotsToReport.push_back(static_cast<int>(&agent - agents.data()));
    }

    for (const int slot : slotsToReport)
        if (!IsDisposed())
            Report(slot);
}

void AgentUpdater::Move(Agent& agent, float deltaTime)
{
    // Worked out anew in each step, so an active agent that stays at its target reports again
    // every frame.
    agent.Reached = false;
    if (agent.PauseDuration > 0)
    {
        // A pause of 1 s with frames of 0.4 s goes 0.6, 0.2, -0.2 and is reported in that third
        // step. Walking resumes in the next one; the overshoot is not made up.
        agent.PauseDuration -= deltaTime;
        return;
    }

    const Vector3 way = agent.Target - agent.Position;
    // Height is left out, so a target straight above or below counts as reached. Beyond this check
    // the ground step is never zero, as Facing requires.
    const float groundDistanceSquared = way.x * way.x + way.z * way.z;
    if (groundDistanceSquared <= ReachedDistanceSquared)
    {
        agent.Reached = true;
        return;
    }

    const float step = agent.MoveSpeed * deltaTime;
    if (step <= 0)
        return;

    // Height counts here, so slopes do not speed anyone up: 3 along and 4 up is a distance of 5,
    // and a step of 1 covers 0.6 of ground.
    const float distance = std::sqrt(groundDistanceSquared + way.y * way.y);
    // Landing on the target is noticed by the next step's distance check, so arrival is reported a
    // frame later.
    agent.Position = step >= distance ? agent.Target : agent.Position + way * (step / distance);
    // The share applies to the turn that is left, so turning slows towards the end. Capped at 1, a
    // long frame cannot swing past the goal.
    agent.Rotation = TurnTowards(agent.Rotation, Facing(way.x, way.z), std::min(deltaTime * agent.RotationSpeed, 1.0f));
    agent.Body->SetPosition(agent.Position);
    agent.Body->SetRotation(agent.Rotation);
}

void AgentUpdater::Report(int slot)
{
    // An earlier guest's arrival may have stopped this one, sent it elsewhere or given its slot away.
    Agent& agent = agents[slot];
    if (!agent.Active || agent.PauseDuration > 0 || !(agent.Reached || agent.PauseToReport))
        return;

    // Cleared before the callback, so that a pause set from inside it still gets its own report.
    agent.PauseToReport = false;
    Log::Guard([&] { agent.Mover->Update(agent.Reached); });
}

int AgentUpdater::Register(AgentMover& mover)
{
    // The array grows only when no slot is free. After disposal it stays empty and the caller gets
    // NoSlot.
    if (!IsDisposed() && freeSlots.empty())
    {
        freeSlots.push_back(static_cast<int>(agents.size()));
        agents.emplace_back();
    }

    const int slot = freeSlots.empty() ? AgentMover::NoSlot : freeSlots.back();
    if (Agent* agent = Find(slot, "Register"))
    {
        freeSlots.pop_back();
        // The pointer is used by Report until Unregister, so the mover must stay alive and in
        // place until then. The new agent is inactive and has no body yet.
        agent->Mover = &mover;
        agent->RotationSpeed = mover.RotationSpeed();
    }
    return slot;
}

void AgentUpdater::Unregister(const AgentMover& mover)
{
    if (Agent* agent = Find(mover.Index(), "Unregister"))
    {
        *agent = {};
        freeSlots.push_back(mover.Index());
    }
}

const AgentUpdater::Agent* AgentUpdater::Find(int slot, std::string_view operation) const
{
    // Comes first, because the array is empty after disposal and at() would throw for any slot.
    if (IsDisposed())
    {
        Log::Exception(InvalidOperationError(fmt::format("{} called on disposed AgentUpdater", operation)));
        return nullptr;
    }
    return slot == AgentMover::NoSlot ? nullptr : &agents.at(slot);
}

AgentUpdater::Agent* AgentUpdater::Find(int slot, std::string_view operation)
{
    return std::as_const(*this).Find(slot, operation) ? &agents[slot] : nullptr;
}

template <typename T>
T AgentUpdater::Get(int slot, T Agent::*field) const
{
    // Without an agent the answer is a fresh agent's value: zeros, or the identity rotation.
    const Agent* agent = Find(slot, "Get");
    return agent ? agent->*field : Agent{}.*field;
}

template <typename T>
void AgentUpdater::Set(int slot, T Agent::*field, T value)
{
    if (Agent* agent = Find(slot, "Set"))
        agent->*field = value;
}

void AgentUpdater::EnableUpdate(const AgentMover& mover)
{
    Set(mover.Index(), &Agent::Active, true);
}

void AgentUpdater::DisableUpdate(const AgentMover& mover)
{
    Set(mover.Index(), &Agent::Active, false);
}

float AgentUpdater::GetMoveSpeed(int slot) const
{
    return Get(slot, &Agent::MoveSpeed);
}

Vector3 AgentUpdater::GetTargetPosition(int slot) const
{
    return Get(slot, &Agent::Target);
}

Vector3 AgentUpdater::GetPosition(int slot) const
{
    return Get(slot, &Agent::Position);
}

Quaternion AgentUpdater::GetRotation(int slot) const
{
    return Get(slot, &Agent::Rotation);
}

float AgentUpdater::GetPauseDuration(int slot) const
{
    return Get(slot, &Agent::PauseDuration);
}

void AgentUpdater::SetMoveSpeed(int slot, float speed)
{
    Set(slot, &Agent::MoveSpeed, speed);
}

void AgentUpdater::SetTargetPosition(int slot, Vector3 target)
{
    if (Agent* agent = Find(slot, "Set"))
    {
        agent->Target = target;
        // Drops an arrival noted in this step but not yet reported, which belonged to the old
        // target.
        agent->Reached = false;
    }
}

void AgentUpdater::SetPosition(int slot, Vector3 position)
{
    Set(slot, &Agent::Position, position);
}

void AgentUpdater::SetRotation(int slot, Quaternion rotation)
{
    Set(slot, &Agent::Rotation, rotation);
}

void AgentUpdater::SetPauseDuration(int slot, float seconds)
{
    if (Agent* agent = Find(slot, "Set"))
    {
        agent->PauseDuration = seconds;
        // Set for a pause of 0 as well, which is then reported in the next step if the agent is
        // active and has a body.
        agent->PauseToReport = true;
    }
}

void AgentUpdater::SetTransform(int slot, Node& body)
{
    if (Agent* agent = Find(slot, "SetTransform"))
        agent->Body = Handle<Node>(&body);
}

}
