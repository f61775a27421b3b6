#pragma once

#include "engine/animation/clip_player.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Plays plain clips by name, one at a time. The default clip is `clip`, or
/// else the first of `clips`; `clip` starts by itself whenever the node becomes
/// active. See docs/animation.md.
class Animation : public ClipPlayer
{
public:
    static void Describe(auto& fields, auto& self)
    {
        ClipPlayer::Describe(fields, self);
        fields("clip", self.defaultClip)("clips", self.clips)("playAutomatically", self.playAutomatically);
    }

    /// Starts the clip (without a name, the default one) and forgets the queue; a
    /// clip that is playing already just goes on. An unknown name is a warning.
    void Play(std::string_view name = {});
    /// Plays the clip when those before it have ended, or now if nothing plays.
    void PlayQueued(std::string_view name);

    /// These three mean whichever clip plays, or only the named one.
    bool IsPlaying(std::string_view name = {}) const;
    void Stop(std::string_view name = {});
    void Rewind(std::string_view name = {});

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void WhenClipEnded() override;
    void Start(std::string_view name, float normalizedTime = 0);

    AnimationClip defaultClip;
    AnimatorController clips;
    bool playAutomatically = true;
    std::string currentName;
    std::vector<std::string> queue;
};

} // namespace Engine
