/*
 * Plays clips by name, with a queue of names to follow. Starting goes through Start, which finds
 * the clip and hands it to Begin; the base class moves it on and calls WhenClipEnded.
 */
#include "engine/animation/animation.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Engine
{

REGISTER_COMPONENT(Animation);

void Animation::Play(std::string_view name)
{
    queue.clear();
    if (name.empty())
        name = defaultClip || clips.States.empty() ? defaultClip.Name : clips.States.front();
    if (!playing || currentName != name)
        Start(name);
}

void Animation::PlayQueued(std::string_view name)
{
    if (playing)
        queue.emplace_back(name);
    else
        Start(name);
}

bool Animation::IsPlaying(std::string_view name) const
{
    return playing && (name.empty() || name == currentName);
}

void Animation::Stop(std::string_view name)
{
    if (!IsPlaying(name))
        return;
    playing = false;
    queue.clear();
}

void Animation::Rewind(std::string_view name)
{
    if (IsPlaying(name))
        time = 0;
}

void Animation::WhenEnabled()
{
    ClipPlayer::WhenEnabled();
    if (playAutomatically && defaultClip && !playing)
        Start(defaultClip.Name, StartShare());
}

void Animation::WhenDisabled()
{
    // If only the component is switched off, the clip stays marked as playing and goes on from the
    // same time later.
    if (!GetNode().IsActiveInHierarchy())
        Stop();
}

void Animation::WhenClipEnded()
{
    // A looping clip gets here after a round too, so a queued clip takes over at the end of that
    // round.
    if (queue.empty())
        return;
    const std::string next = std::move(queue.front());
    queue.erase(queue.begin());
    Start(next);
}

void Animation::Start(std::string_view name, float normalizedTime)
{
    // The default clip wins over a listed one of the same name.
    const AnimationClip* clip = defaultClip && name == defaultClip.Name ? &defaultClip : clips.Find(name);
    if (!clip)
        return Log::Warning("[Animation] {} has no clip \"{}\".", GetNode().Path(), name);
    currentName = name;
    Begin(*clip, normalizedTime);
}

} // namespace Engine
