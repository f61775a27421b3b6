#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Engine
{

struct VoiceSettings;

/// Named numbers that sources listen to.
namespace AudioMixer
{
void SetFloat(const std::string& parameter, float value);
/// 1 until it has been set.
float GetFloat(const std::string& parameter);
} // namespace AudioMixer

/// The ear: positional sources are heard from the place of the listener that
/// was enabled last.
class AudioListener : public Component
{
public:
    static AudioListener* Current();

protected:
    void WhenEnabled() override;
};

/// Plays clips, any number at once. They stop when it is disabled or destroyed.
class AudioSource : public Component
{
public:
    float Volume = 1;
    float Pitch = 1;
    /// A mixer parameter that multiplies the pitch of each clip as it starts.
    std::string PitchParameter;
    /// Heard from its node's direction, and quieter beyond `NearDistance`. Only
    /// mono clips can be placed.
    bool Positional = false;
    float NearDistance = 60;

    static void Describe(auto& fields, auto& self)
    {
        fields("volume", self.Volume)("pitch", self.Pitch)("pitchParameter", self.PitchParameter);
        fields("positional", self.Positional)("nearDistance", self.NearDistance);
    }

    /// Raised for every clip that any source starts, with its volume and pitch,
    /// heard or not.
    static Event<const AudioClip&, float, float>& OnPlayed();

    /// Overlaps whatever this source already plays. A source that is not active
    /// and enabled plays nothing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

protected:
    void WhenDisabled() override { Stop(); }

private:
    struct Shot
    {
        unsigned long Voice = 0; ///< 0 when nothing is heard: then it lasts until `EndsAt`
        double EndsAt = 0;       ///< real seconds
        float VolumeScale = 1;
        float Pitch = 1;

        bool IsPlaying() const;
    };

    void LateUpdate() override;
    VoiceSettings SettingsOf(const Shot& shot) const;

    std::vector<Shot> shots;
};

} // namespace Engine
