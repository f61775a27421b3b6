#pragma once

#include "engine/core/math.h"

#include <cstddef>
#include <memory>

namespace Engine
{

struct WaveFile;

/// How a voice is heard at the moment.
struct VoiceSettings
{
    float Volume = 1;
    float Pitch = 1;
    bool Positional = false;
    Vector3 Position{0};    ///< in the listener's own space
    float NearDistance = 1; ///< no quieter up to here; half as loud at twice that
};

/// The sound device. The window's main loop opens one; without it, or without a
/// sound card, sources keep time as usual and nothing is heard.
class AudioOutput
{
public:
    /// Names one sounding clip. Ids are never reused, so one that has ended is
    /// harmless; 0 is none.
    using VoiceId = unsigned long;
    /// How many clips can sound at once.
    static constexpr std::size_t VoiceCount = 48;

    AudioOutput();
    ~AudioOutput();

    /// Null while nothing can be heard.
    static AudioOutput* Current();

    /// Gives 0 when every voice is busy: that sound is dropped.
    VoiceId Start(const std::shared_ptr<const WaveFile>& wave, const VoiceSettings& settings);
    void Adjust(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    bool IsSounding(VoiceId voice) const;

    /// Holds every voice where it is, for as long as the game is in the
    /// background.
    void SetPaused(bool paused);

private:
    struct Device;
    std::unique_ptr<Device> device;
};

} // namespace Engine
