#pragma once

#include "engine/animation/clip_player.h"

#include <string>
#include <string_view>

namespace Engine
{

/// Plays one named state at a time, on a single layer. See docs/animation.md.
class Animator : public ClipPlayer
{
public:
    static void Describe(auto& fields, auto& self)
    {
        ClipPlayer::Describe(fields, self);
        fields("default", self.defaultState)("states", self.controller);
    }

    /// Starts the state over, or from a share of its length. An unknown state, or
    /// a layer above 0, is a warning.
    void Play(std::string_view name, int layer = 0, float normalizedTime = 0);
    /// Plays the state of that name, unless it is playing already.
    void SetTrigger(std::string_view trigger);

    /// Empty before the first state.
    const std::string& CurrentState() const { return state; }
    /// The clip of the current state, also after it has ended; null if there is
    /// none on that layer.
    const AnimationClip* CurrentClip(int layer = 0) const { return layer == 0 && current ? &current : nullptr; }

    const AnimatorController& Controller() const { return controller; }
    /// Swaps the set of states. Nothing plays until the next `Play`, unless the
    /// new set has the default state.
    void SetController(const AnimatorController& states);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void WhenClipEnded() override;
    void Reset();

    AnimatorController controller;
    std::string defaultState;
    std::string state;
};

} // namespace Engine
