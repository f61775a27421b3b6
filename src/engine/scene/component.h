#pragma once

#include "engine/core/object.h"
#include "engine/core/record.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Engine
{

class Node;

/// A piece of behaviour or data on a node, which owns it. Its authored fields are listed in `Describe`, like a
/// record's; a `Handle` field is authored as the name of a node of the same template.
///
/// A failure in a hook is logged, and everything else goes on.
class Component : public Object, public ICoroutineRunner
{
public:
    ~Component() override;

    static void Describe(auto&, auto&) {}

    /// Not to be used in the constructor.
    Node& GetNode() const { return *node; }

    /// A disabled component gets no updates, but its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Ends this component at once and leaves its node. `GetNode().Destroy()` ends both.
    void Destroy();

    /// Routines end when the node is deactivated or destroyed, and an inactive node starts none.
    RoutineHandle StartCoroutine(Routine routine) override;
    void StopCoroutine(const RoutineHandle& handle) override;
    void StopAllCoroutines() override;
    std::string RunnerName() const override;

protected:
    /// Once, when the node first becomes active: inside the call that instantiates or activates it, after every
    /// authored field of the template has been set.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first update.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only if `WhenCreated` ran.
    virtual void WhenDestroyed() {}

    /// Unlike the other hooks, these run on inactive nodes too. The first is called when this node or one above it has
    /// got a new parent, the second when a child was added, removed, reordered, activated or deactivated.
    virtual void WhenParentChanged() {}
    virtual void WhenChildrenChanged() {}

private:
    friend class Node;
    friend class Updates;

    // A component that does not override these leaves the lists after its first frame.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    void Create();
    /// Runs the enable or the disable hook if the node's state calls for it.
    void Reconcile();
    void Finish();

    Node* node = nullptr;
    RoutineHost routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroying = false;
    bool listed = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

/// What a template needs to know to make a component from its name.
struct ComponentType
{
    std::unique_ptr<Component> (*Make)();
    void (*Read)(const Value& fields, Component& component, const ReadOptions& options);

    static bool Register(const std::type_info& type, ComponentType functions);
    static const ComponentType* Find(std::string_view name);

    template <class T>
    static bool Register()
    {
        return Register(typeid(T), {[] { return std::unique_ptr<Component>(static_cast<Component*>(new T)); },
                                    [](const Value& fields, Component& component, const ReadOptions& options) {
                                        Detail::FieldReader reader(fields, options);
                                        T::Describe(reader, static_cast<T&>(component));
                                        reader.Finish();
                                    }});
    }
};

/// Lets templates use a component by its class name. Put it in the component's source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool registeredComponent##Type = ::Engine::ComponentType::Register<Type>()

}
