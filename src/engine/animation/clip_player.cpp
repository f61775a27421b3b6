/*
 * Moves the clips of enabled players on once a frame. WhenEnabled puts a player on a shared list,
 * AdvanceAll walks it, and Advance moves the time, shows the pose, raises the events passed and
 * then reports the end. Hooks run along the way may call Begin, so Advance compares clipsBegun to
 * notice that its clip has been replaced.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/clip_pose.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <cmath>

namespace Engine
{
namespace
{

std::vector<Handle<ClipPlayer>> players;

} // namespace

Value Codec<StartPhase>::Write(const StartPhase& phase, const WriteOptions&)
{
    return phase.Random ? Value("random") : Value(phase.Share);
}

void Codec<StartPhase>::Read(const Value& value, StartPhase& phase, const ReadOptions&)
{
    phase.Random = value.AsText() == "random";
    phase.Share = phase.Random ? 0 : value.AsFloat();
}

ClipPlayer::ClipPlayer() : pose(std::make_unique<ClipPose>()) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::WhenEnabled()
{
    static const Subscription everyFrame = Frame::Join(Frame::Phase::Animation, &AdvanceAll);
    // A player switched off and on between two sweeps is still on the list; a second entry would
    // advance it twice a frame.
    if (!std::exchange(onList, true))
        players.emplace_back(this);
}

void ClipPlayer::AdvanceAll()
{
    // By index: a clip that switches a node on adds that node's players.
    for (size_t index = 0; index < players.size(); ++index)
    {
        if (ClipPlayer* player = players[index].Get(); player && player->playing && player->IsActiveAndEnabled())
            Log::Guard([player] { player->Advance(); });
    }
    std::erase_if(players, [](const Handle<ClipPlayer>& player) {
        // The assignment is meant: onList follows what happens to the entry, so a player dropped
        // here can join again.
        return !player || !(player->onList = player->IsActiveAndEnabled());
    });
}

void ClipPlayer::Begin(AnimationClip next, float normalizedTime)
{
    current = std::move(next);
    time = normalizedTime * current.Length();
    playing = true;
    advanced = false;
    ++clipsBegun;
    if (IsActiveAndEnabled())
        Sample();
}

float ClipPlayer::StartShare() const
{
    return phase.Random ? Random::Value() : phase.Share;
}

void ClipPlayer::Sample()
{
    if (!current || !IsAlive())
        return;
    pose->Bind(GetNode(), current.Data);
    pose->Apply(time);
}

void ClipPlayer::Advance()
{
    // This copy keeps the events alive while they are looped over, even if a handler replaces the
    // current clip.
    const std::shared_ptr<const ClipData> clip = current.Data;
    const double from = time;
    const bool isFirstStep = !std::exchange(advanced, true);
    time += Speed * (realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    if (!clip->Loops)
        time = std::min<double>(time, clip->Length);
    const double to = time;
    // With a length of 2, a step from 3.5 to 4.25 touches rounds 1 and 2, and an event at 0.25 is
    // raised once, at 4.25. ReadClip refuses a looping clip without a length, which the division
    // needs.
    const auto firstRound = clip->Loops ? static_cast<long>(from / clip->Length) : 0;
    const auto lastRound = clip->Loops ? static_cast<long>(to / clip->Length) : 0;

    // Whatever the pose or an event sets off may end this player or give it
    // another clip.
    const auto isCurrent = [this, begun = clipsBegun] { return IsAlive() && playing && clipsBegun == begun; };
    Sample();
    for (long round = firstRound; round <= lastRound; ++round)
    {
        for (const ClipEvent& event : clip->Events)
        {
            const double at = static_cast<double>(round) * clip->Length + event.Time;
            // An event exactly at the start belongs to the first step; later on, the step before
            // has already raised it.
            if ((at > from || (at == from && isFirstStep)) && at <= to && isCurrent())
                OnEvent.Raise(event.Name);
        }
    }
    if (isCurrent() && (clip->Loops ? lastRound > firstRound : to >= clip->Length))
    {
        // Set before the hook, which may begin another clip and so turn it on again.
        playing = clip->Loops;
        WhenClipEnded();
    }
}

} // namespace Engine
