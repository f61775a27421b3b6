#pragma once

#include "engine/animation/track.h"
#include "engine/core/record.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

struct ClipEvent
{
    float Time = 0; ///< seconds
    std::string Name;
};

/// What a clip's file says; every player of the clip shares it.
struct ClipData
{
    std::string Name;
    std::string Next; ///< the animator state that follows it
    float Length = 0;
    bool Loops = false;
    std::vector<Track> Tracks;
    std::vector<ClipEvent> Events;
};

/// A change of some nodes over time; see docs/animation.md. As an authored
/// field it is a path under assets/clips/ or the clip itself, and the nodes
/// that it drives are checked to exist.
struct AnimationClip
{
    /// Its own `name`, or else the name under which its player lists it.
    std::string Name;
    std::shared_ptr<const ClipData> Data;

    /// Throws `ContentError`.
    static AnimationClip Load(const std::string& path);

    explicit operator bool() const { return Data != nullptr; }
    /// Seconds, at normal speed.
    float Length() const { return Data ? Data->Length : 0; }
};

DECLARE_CODEC(AnimationClip);

/// A set of clips under the names of the states that play them.
struct AnimatorController
{
    std::vector<std::string> States;
    /// One for each state.
    std::vector<AnimationClip> Clips;

    /// Null if there is no such state.
    const AnimationClip* Find(std::string_view state) const;
};

DECLARE_CODEC(AnimatorController);

} // namespace Engine
