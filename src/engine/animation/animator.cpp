/*
 * Plays the states of a controller, each through Begin of the base class. When a clip ends, the
 * state named by its Next follows; without one, the current clip and state stay set for those who
 * ask.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Engine
{

REGISTER_COMPONENT(Animator);

void Animator::Play(std::string_view name, int layer, float normalizedTime)
{
    const AnimationClip* clip = controller.Find(name);
    if (!clip || layer > 0)
        return Log::Warning("[Animator] {} has no state \"{}\" on layer {}.", GetNode().Path(), name, layer);
    state = name;
    Begin(*clip, normalizedTime);
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (state != trigger || !playing)
        Play(trigger);
}

void Animator::SetController(const AnimatorController& states)
{
    controller = states;
    Reset();
    if (controller.Find(defaultState))
        Play(defaultState);
}

void Animator::WhenEnabled()
{
    ClipPlayer::WhenEnabled();
    // The current clip survives switching off the component alone, so the default state starts
    // only after a Reset or at first.
    if (!current && !defaultState.empty())
        Play(defaultState, 0, StartShare());
}

void Animator::WhenDisabled()
{
    if (!GetNode().IsActiveInHierarchy())
        Reset();
}

void Animator::WhenClipEnded()
{
    // A looping clip that names a next state leaves at the end of a round.
    if (const std::string next = current.Data->Next; !next.empty())
        Play(next);
}

void Animator::Reset()
{
    current = {};
    state.clear();
    playing = false;
}

} // namespace Engine
