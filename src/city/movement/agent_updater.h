#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"
#include "foundation/timers/unique_coroutine.h"

#include <string_view>
#include <vector>

namespace Fennowick
{

class AgentMover;
struct MapGuestSettingsData;

/// Moves all guests of a city, once a frame, in one pass over one array. Each mover has a slot in that array.
/// A mover is only called back when it has reached its target or its pause has run out, and only after everyone has
/// moved, so enabling, disabling and registering from a callback take effect with the next step.
class AgentUpdater : public Disposable
{
public:
    AgentUpdater(const MapGuestSettingsData& settings, ICoroutineRunner& runner);

    /// Returns the mover's slot. There is always one: bus guests ignore the city's cap, so the array grows.
    int Register(AgentMover& mover);
    void Unregister(const AgentMover& mover);
    void EnableUpdate(const AgentMover& mover);
    void DisableUpdate(const AgentMover& mover);

    float GetMoveSpeed(int slot) const;
    Vector3 GetTargetPosition(int slot) const;
    Vector3 GetPosition(int slot) const;
    Quaternion GetRotation(int slot) const;
    float GetPauseDuration(int slot) const;

    void SetMoveSpeed(int slot, float speed);
    void SetTargetPosition(int slot, Vector3 target);
    void SetPosition(int slot, Vector3 position);
    void SetRotation(int slot, Quaternion rotation);
    void SetPauseDuration(int slot, float seconds);
    /// An agent without a body does not move.
    void SetTransform(int slot, Node& body);

    /// One frame's movement. The updater's own routine calls it.
    void Step(float deltaTime);

private:
    struct Agent
    {
        Vector3 Position{};
        Vector3 Target{};
        Quaternion Rotation{1, 0, 0, 0};
        float MoveSpeed = 0;
        float RotationSpeed = 0;
        float PauseDuration = 0;
        bool Active = false;
        bool Reached = false;
        bool PauseToReport = false;
        Handle<Node> Body;
        AgentMover* Mover = nullptr;
    };

    void WhenDisposed() override;
    Routine MoveRoutine();
    static void Move(Agent& agent, float deltaTime);
    void Report(int slot);

    /// Null for a mover that has left, and after disposal, which is logged under the operation's name.
    const Agent* Find(int slot, std::string_view operation) const;
    Agent* Find(int slot, std::string_view operation);
    template <typename T>
    T Get(int slot, T Agent::*field) const;
    template <typename T>
    void Set(int slot, T Agent::*field, T value);

    std::vector<Agent> agents;
    std::vector<int> freeSlots;
    std::vector<int> slotsToReport;
    UniqueCoroutine moveRoutine;
};

}
