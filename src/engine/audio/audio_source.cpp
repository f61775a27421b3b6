/*
 * Plays clips from a node and keeps a list of the shots still running. PlayOneShot starts a shot,
 * and LateUpdate drops those that have ended and passes the current volume and position on for the
 * rest. Without an output, or when no voice was free, a shot is timed by the clock instead, so
 * callers see it last as long as it would have sounded.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <map>

namespace Engine
{

REGISTER_COMPONENT(AudioListener);
REGISTER_COMPONENT(AudioSource);

namespace
{

// Shared by all sources; a parameter that was never set reads as 1, which leaves a pitch
// unchanged.
std::map<std::string, float> mixerParameters;
Handle<AudioListener> listener;

} // namespace

void AudioMixer::SetFloat(const std::string& parameter, float value)
{
    mixerParameters[parameter] = value;
}

float AudioMixer::GetFloat(const std::string& parameter)
{
    const auto found = mixerParameters.find(parameter);
    return found == mixerParameters.end() ? 1 : found->second;
}

AudioListener* AudioListener::Current()
{
    // Only the listener enabled last is considered: if it is disabled, an earlier one does not
    // take over.
    return listener && listener->IsActiveAndEnabled() ? listener.Get() : nullptr;
}

void AudioListener::WhenEnabled()
{
    listener = this;
}

Event<const AudioClip&, float, float>& AudioSource::OnPlayed()
{
    // One event for all sources, made on first use.
    static Event<const AudioClip&, float, float> event;
    return event;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // The pitch is fixed here for the whole shot; later changes to Pitch or the mixer affect only
    // new shots.
    Shot shot{.VolumeScale = volumeScale, .Pitch = Pitch * AudioMixer::GetFloat(PitchParameter)};
    // Pitch scales the duration: a clip of 3 seconds at pitch 1.5 ends after 2.
    shot.EndsAt = Time::RealTime() + clip.Length() / shot.Pitch;
    if (AudioOutput* output = AudioOutput::Current())
        shot.Voice = output->Start(clip.Wave(), SettingsOf(shot));
    shots.push_back(shot);
    // Raised even if no voice was free or there is no output.
    OnPlayed().Raise(clip, Volume * volumeScale, shot.Pitch);
}

void AudioSource::Stop()
{
    if (AudioOutput* output = AudioOutput::Current())
    {
        for (const Shot& shot : shots)
            output->Stop(shot.Voice);
    }
    shots.clear();
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(shots, &Shot::IsPlaying);
}

bool AudioSource::Shot::IsPlaying() const
{
    const AudioOutput* output = AudioOutput::Current();
    return output && Voice != 0 ? output->IsSounding(Voice) : Time::RealTime() < EndsAt;
}

void AudioSource::LateUpdate()
{
    // Ended shots go first, so only running ones are adjusted. A shot without a voice has id 0,
    // which Adjust ignores.
    std::erase_if(shots, [](const Shot& shot) { return !shot.IsPlaying(); });
    if (AudioOutput* output = AudioOutput::Current())
    {
        for (const Shot& shot : shots)
            output->Adjust(shot.Voice, SettingsOf(shot));
    }
}

VoiceSettings AudioSource::SettingsOf(const Shot& shot) const
{
    VoiceSettings settings{.Volume = Volume * shot.VolumeScale, .Pitch = shot.Pitch, .NearDistance = NearDistance};
    // Without an active listener a positional source is heard as an ordinary one.
    if (const AudioListener* ear = AudioListener::Current(); ear && Positional)
    {
        const Node& head = ear->GetNode();
        settings.Positional = true;
        // Undoes the listener's place, then its rotation: with an unturned head at x = 2, a source
        // at x = 5 lies at x = 3.
        settings.Position = glm::inverse(head.Rotation()) * (GetNode().Position() - head.Position());
    }
    return settings;
}

} // namespace Engine
