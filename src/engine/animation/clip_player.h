#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Engine
{

class ClipPose;

/// How far into its first clip a player starts, as a share of the length.
/// Content may also say "random".
struct StartPhase
{
    float Share = 0;
    bool Random = false;
};

DECLARE_CODEC(StartPhase);

/// What `Animator` and `Animation` share: one clip at a time, moved on once a
/// frame while the component is enabled. When it is disabled, or the clip has
/// ended, the nodes keep their pose.
class ClipPlayer : public Component
{
public:
    /// The clip has passed one of its named events.
    Event<const std::string&> OnEvent;

    float Speed = 1;

    static void Describe(auto& fields, auto& self)
    {
        fields("speed", self.Speed)("phase", self.phase)("realTime", self.realTime);
    }

    ClipPlayer();
    ~ClipPlayer() override;

    /// Puts the nodes into the pose of the current moment at once.
    void Sample();

protected:
    void WhenEnabled() override;

    /// Shows the first pose inside this call, if the player is active and
    /// enabled.
    void Begin(AnimationClip next, float normalizedTime = 0);
    float StartShare() const;
    /// The clip has reached its end; a looping one, the end of a round.
    virtual void WhenClipEnded() = 0;

    AnimationClip current;
    double time = 0; ///< seconds since the clip began, over all its rounds
    bool playing = false;

private:
    static void AdvanceAll();
    void Advance();

    std::unique_ptr<ClipPose> pose;
    StartPhase phase;
    bool realTime = false;
    bool advanced = false; ///< whether the current clip has had its first step
    bool onList = false;
    unsigned clipsBegun = 0;
};

} // namespace Engine
