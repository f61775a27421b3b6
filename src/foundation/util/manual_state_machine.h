#pragma once

#include "engine/scene/node.h"
#include "foundation/errors.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace Velmora
{
/// Shows one of a widget's alternative children at a time. Each state is a
/// component derived from `TBase` on a node of its own, and is addressed by its
/// concrete type. The states belong to the widget that owns the machine.
template <class TBase>
class ManualStateMachine
{
public:
    ManualStateMachine() = default;
    explicit ManualStateMachine(Node& parent) { Setup(parent); }
    explicit ManualStateMachine(Component& parent) { Setup(parent); }

    bool Initialized() const { return initialized; }
    /// Null while nothing is shown.
    TBase* ActiveState() const { return activeState; }
    const std::vector<TBase*>& States() const { return states; }

    /// Registers and hides every state on and below `parent`. Two of one type
    /// throw DuplicateKeyError.
    void Setup(Node& parent)
    {
        states.clear();
        for (TBase* state : parent.GetComponentsInChildren<TBase>(Search::IncludeInactive))
        {
            if (Find(typeid(*state)))
                throw DuplicateKeyError("There are two states of type " + ShortTypeName(typeid(*state)) + ".");
            states.push_back(state);
            state->GetNode().SetActive(false);
        }
        initialized = true;
    }

    void Setup(Component& parent) { Setup(parent.GetNode()); }

    /// Throws KeyNotFoundError for a type that was not registered, as does
    /// `ChangeState`.
    template <std::derived_from<TBase> T>
    T& GetState() const
    {
        return static_cast<T&>(Require(typeid(T)));
    }

    template <std::derived_from<TBase> T>
    T& ChangeState()
    {
        return static_cast<T&>(ChangeState(typeid(T)));
    }

    TBase& ChangeState(const std::type_info& type)
    {
        TBase& state = Require(type);
        if (&state != activeState)
        {
            if (activeState)
                activeState->GetNode().SetActive(false);
            activeState = &state;
            state.GetNode().SetActive(true);
        }
        return state;
    }

    /// Shows the first state that the selector accepts. If there is none, nothing
    /// changes and the result is null.
    template <std::predicate<TBase&> Selector>
    TBase* ChangeState(Selector selector)
    {
        for (TBase* state : states)
            if (selector(*state))
                return &ChangeState(typeid(*state));
        return nullptr;
    }

    void DisableAll()
    {
        activeState = nullptr;
        for (TBase* state : states)
            state->GetNode().SetActive(false);
    }

private:
    TBase* Find(const std::type_info& type) const
    {
        const auto found = std::ranges::find_if(states, [&type](TBase* state) { return typeid(*state) == type; });
        return found == states.end() ? nullptr : *found;
    }

    TBase& Require(const std::type_info& type) const
    {
        if (TBase* state = Find(type))
            return *state;
        throw KeyNotFoundError("There is no state of type " + ShortTypeName(type) + ".");
    }

    std::vector<TBase*> states;
    TBase* activeState = nullptr;
    bool initialized = false;
};
} // namespace Velmora
