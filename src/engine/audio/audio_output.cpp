#include "engine/audio/audio_output.h"

#include "engine/audio/wave_file.h"
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine
{
namespace
{

constexpr size_t VoiceCount = 48;

AudioOutput* current = nullptr;

struct Voice
{
    ALuint Source = 0;
    AudioOutput::VoiceId Id = 0;

    bool IsSounding() const
    {
        ALint state = AL_STOPPED;
        alGetSourcei(Source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void Apply(const VoiceSettings& settings) const
    {
        const Vector3 position = settings.Positional ? settings.Position : Vector3(0);
        alSourcef(Source, AL_GAIN, settings.Volume);
        alSourcef(Source, AL_PITCH, settings.Pitch);
        alSourcef(Source, AL_REFERENCE_DISTANCE, settings.NearDistance);
        alSource3f(Source, AL_POSITION, position.x, position.y,
                   -position.z); // OpenAL looks down -z
    }
};

} // namespace

struct AudioOutput::Device
{
    ALCdevice* Card = nullptr;
    ALCcontext* Context = nullptr;
    std::array<Voice, VoiceCount> Voices;
    std::map<std::shared_ptr<const WaveFile>, ALuint> Buffers;
    VoiceId LastId = 0;

    const Voice* Find(VoiceId id) const
    {
        const auto found = std::ranges::find(Voices, id, &Voice::Id);
        return id == 0 || found == Voices.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const std::shared_ptr<const WaveFile>& wave)
    {
        ALuint& buffer = Buffers[wave];
        if (buffer == 0)
        {
            const std::vector<int16_t> samples = wave->ReadSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, wave->Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(int16_t)), wave->SampleRate);
        }
        return buffer;
    }
};

AudioOutput::AudioOutput() : device(std::make_unique<Device>())
{
    device->Card = alcOpenDevice(nullptr);
    if (device->Card)
        device->Context = alcCreateContext(device->Card, nullptr);
    if (!device->Context || !alcMakeContextCurrent(device->Context))
    {
        Log::Info("[Audio] No sound device: playing silently.");
        return;
    }
    for (Voice& voice : device->Voices)
        alGenSources(1, &voice.Source);
    current = this;
}

AudioOutput::~AudioOutput()
{
    if (current == this)
    {
        current = nullptr;
        for (const Voice& voice : device->Voices)
            alDeleteSources(1, &voice.Source);
        for (const auto& [wave, buffer] : device->Buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }
    if (device->Context)
        alcDestroyContext(device->Context);
    if (device->Card)
        alcCloseDevice(device->Card);
}

AudioOutput* AudioOutput::Current()
{
    return current;
}

AudioOutput::VoiceId AudioOutput::Start(const std::shared_ptr<const WaveFile>& wave, const VoiceSettings& settings)
{
    const auto voice = std::ranges::find_if_not(device->Voices, &Voice::IsSounding);
    if (voice == device->Voices.end())
        return 0;
    alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(device->BufferOf(wave)));
    voice->Apply(settings);
    alSourcePlay(voice->Source);
    return voice->Id = ++device->LastId;
}

void AudioOutput::Adjust(VoiceId voice, const VoiceSettings& settings)
{
    if (const Voice* found = device->Find(voice))
        found->Apply(settings);
}

void AudioOutput::Stop(VoiceId voice)
{
    if (const Voice* found = device->Find(voice))
        alSourceStop(found->Source);
}

bool AudioOutput::IsSounding(VoiceId voice) const
{
    const Voice* found = device->Find(voice);
    return found && found->IsSounding();
}

void AudioOutput::SetPaused(bool paused)
{
    if (paused)
        alcDevicePauseSOFT(device->Card);
    else
        alcDeviceResumeSOFT(device->Card);
}

} // namespace Engine
