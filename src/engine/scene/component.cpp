/*
 * Takes components through creation, enabling, updates and destruction, and keeps the registry
 * that finds component types by name. `Reconcile` compares the wanted state with `running` and
 * calls the enable or disable hook on a change; enabling also lists the component for updates. The
 * frame's update and late update phases then walk that list.
 */
#include "engine/scene/component.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <map>

namespace Engine
{

/// The running components that have a start hook or updates to come, in the order in which they were enabled.
class Updates
{
public:
    static void Add(Component& component)
    {
        // The flag keeps a component from being listed twice when it is disabled and enabled again
        // within a frame.
        if (!std::exchange(component.listed, true))
            Listed().emplace_back(component);
    }

    static void RunUpdates()
    {
        // The only place that removes entries, and it runs no hooks, so indices stay valid during
        // `Run`. The predicate also clears `listed`, so that a dropped component can be added
        // again.
        std::erase_if(Listed(), [](const Handle<Component>& entry) {
            return !entry || !(entry->listed = entry->running && (entry->wantsUpdate || entry->wantsLateUpdate));
        });
        Run(&Component::wantsUpdate, &Component::Update);
    }

    static void RunLateUpdates() { Run(&Component::wantsLateUpdate, &Component::LateUpdate); }

private:
    static std::vector<Handle<Component>>& Listed()
    {
        static std::vector<Handle<Component>> listed;
        return listed;
    }

    static void Run(bool Component::*wanted, void (Component::*hook)())
    {
        // By index, because hooks enable further components.
        auto& listed = Listed();
        for (size_t i = 0; i < listed.size(); ++i)
            if (Component* component = listed[i].Get(); component && component->running && !component->started)
            {
                // Set before the hook, so that a failing one is not repeated each frame.
                component->started = true;
                Log::Guard([&] { component->WhenStarted(); });
            }
        // A component enabled by one of these hooks has not started yet, so it waits for the next
        // run.
        for (size_t i = 0; i < listed.size(); ++i)
            if (Component* component = listed[i].Get();
                component && component->running && component->started && component->*wanted)
                Log::Guard([&] { (component->*hook)(); });
    }
};

namespace
{

const Subscription updates = Frame::Join(Frame::Phase::Update, Updates::RunUpdates);
const Subscription lateUpdates = Frame::Join(Frame::Phase::LateUpdate, Updates::RunLateUpdates);

std::map<std::string, ComponentType, std::less<>>& Types()
{
    // Created on first use, because components register during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

}

Component::~Component() = default;

void Component::SetEnabled(bool value)
{
    enabled = value;
    // Before creation only the flag is kept; `Reconcile` reads it later.
    if (node && created)
        Reconcile();
}

void Component::Create()
{
    if (!created && !destroying && node->IsActiveInHierarchy())
    {
        created = true;
        Log::Guard([this] { WhenCreated(); });
    }
}

void Component::Reconcile()
{
    const bool shouldRun = created && enabled && !destroying && node->IsActiveInHierarchy();
    // `running` changes before the hook, so a hook that calls `SetEnabled` sees the new state.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (running)
        Updates::Add(*this);
    Log::Guard([this] { running ? WhenEnabled() : WhenDisabled(); });
}

void Component::Finish()
{
    // With this set, `Reconcile` can only disable, and no new routine starts.
    if (std::exchange(destroying, true))
        return;
    routines.StopAll();
    Reconcile();
    if (created)
        Log::Guard([this] { WhenDestroyed(); });
    End();
}

void Component::Destroy()
{
    if (destroying)
        return;
    Finish();
    // The memory lives until the end of the frame, so a component may destroy itself from its own
    // hook.
    node->Detach(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    if (node->IsActiveInHierarchy() && !destroying)
        return routines.Start(std::move(routine));
    // While a tree is being torn down nobody misses the routine.
    if (!destroying && !node->IsBeingDestroyed())
        Log::Error("A routine cannot start on {}, which is inactive.", RunnerName());
    return {};
}

void Component::StopCoroutine(const RoutineHandle& handle)
{
    handle.Stop();
}

void Component::StopAllCoroutines()
{
    routines.StopAll();
}

std::string Component::RunnerName() const
{
    return fmt::format("{} ({})", node ? node->Name() : "", ShortTypeName(typeid(*this)));
}

bool ComponentType::Register(const std::type_info& type, ComponentType functions)
{
    if (!Types().emplace(ShortTypeName(type), functions).second)
        throw InvalidOperationError("Two components are named " + ShortTypeName(type));
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name)
{
    // Entries are never removed, so the pointer stays valid.
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

}
