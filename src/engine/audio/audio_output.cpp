/*
 * Plays clips through a fixed set of OpenAL sources, one per voice. Start takes a voice that is
 * not sounding, loads or queues the clip, applies the settings and only then plays it. Short clips
 * use a buffer shared by all their voices, while long ones are fed chunk by chunk from a worker
 * thread. The callers and the worker share the voices under one mutex. The worker starts only
 * after a context and all sources exist, and is joined before they are deleted.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/wave_file.h"
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine
{
namespace
{

constexpr size_t VoiceCount = AudioOutput::VoiceCount;
/// A clip longer than its queue can hold is streamed through these buffers, one chunk each, which a worker refills
/// as they play out; shorter ones are loaded whole, once.
constexpr size_t ChunkFrames = 8192;
constexpr size_t QueueLength = 4;
// At 44100 frames a second and normal pitch a chunk lasts about 186 ms, so several passes fit into
// each one. A higher pitch shortens that margin.
constexpr auto RefillPeriod = std::chrono::milliseconds(40);

// Set only once the device is fully open, so it also tells the destructor whether there are a
// worker and sources to clean up.
AudioOutput* current = nullptr;

ALenum FormatOf(const WaveFile& wave)
{
    return wave.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// The limit is 8192 * 4 = 32768 frames: a clip of exactly that length is still loaded whole.
bool IsStreamed(const WaveFile& wave)
{
    return wave.Frames > ChunkFrames * QueueLength;
}

// One OpenAL source and what it plays, reused for clip after clip. Once the worker runs, the
// device's mutex must be held around every call.
struct Voice
{
    ALuint Source = 0;
    // Stays after the clip has ended, until Start gives the voice a new one.
    AudioOutput::VoiceId Id = 0;
    /// While a streamed clip plays: it, and the next frame to queue.
    std::shared_ptr<const WaveFile> Streamed;
    size_t NextFrame = 0;
    // Made when the voice first streams and kept for later streams; zero until then.
    std::array<ALuint, QueueLength> Chunks{};

    ALint State() const
    {
        // The value that remains if the query fails, so such a voice counts as free.
        ALint state = AL_STOPPED;
        alGetSourcei(Source, AL_SOURCE_STATE, &state);
        return state;
    }

    /// A streamed clip that ran dry for a moment is still sounding: the worker starts it again.
    bool IsSounding() const { return State() == AL_PLAYING || (Streamed && NextFrame < Streamed->Frames); }

    void Apply(const VoiceSettings& settings) const
    {
        // The position is relative to the listener, so zero puts a sound that is not positional
        // right at the ear.
        const Vector3 position = settings.Positional ? settings.Position : Vector3(0);
        alSourcef(Source, AL_GAIN, settings.Volume);
        alSourcef(Source, AL_PITCH, settings.Pitch);
        alSourcef(Source, AL_REFERENCE_DISTANCE, settings.NearDistance);
        alSource3f(Source, AL_POSITION, position.x, position.y,
                   -position.z); // OpenAL looks down -z
    }

    /// Stops it and empties its queue.
    void Clear()
    {
        // OpenAL refuses to change the buffer of a playing source, so the stop comes first.
        // Setting buffer 0 then releases the whole queue, which lets the chunks be filled again.
        alSourceStop(Source);
        alSourcei(Source, AL_BUFFER, 0);
        Streamed.reset();
        NextFrame = 0;
    }

    /// Queues the next chunk into `buffer`; false at the end of the clip.
    bool Queue(ALuint buffer)
    {
        if (NextFrame >= Streamed->Frames)
            return false;
        const std::vector<int16_t> samples = Streamed->ReadSamples(NextFrame, ChunkFrames);
        // Samples are interleaved: 16384 of them in stereo are 8192 frames. Counting what was
        // really read lets a short last chunk end exactly at the clip's end.
        NextFrame += samples.size() / static_cast<size_t>(Streamed->Channels);
        alBufferData(buffer, FormatOf(*Streamed), samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), Streamed->SampleRate);
        alSourceQueueBuffers(Source, 1, &buffer);
        return true;
    }

    /// Puts the chunks that have played out back in the queue, with what follows them.
    void Refill()
    {
        ALint played = 0;
        alGetSourcei(Source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played)
        {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(Source, 1, &buffer);
            // At the end of the clip this queues nothing, so the queue shrinks until it is empty.
            Queue(buffer);
        }
        // A source stops both when the worker came too late and when the clip is over. Buffers
        // still queued mean the former, so it plays on; an empty queue ends the stream.
        if (State() == AL_STOPPED)
        {
            ALint queued = 0;
            alGetSourcei(Source, AL_BUFFERS_QUEUED, &queued);
            if (queued > 0)
                alSourcePlay(Source);
            else
                Streamed.reset();
        }
    }
};

} // namespace

// The state behind an output. The voices sit in a fixed array, so a pointer from Find stays good,
// but what it points to may change once the mutex is released.
struct AudioOutput::Device
{
    ALCdevice* Card = nullptr;
    ALCcontext* Context = nullptr;
    std::array<Voice, VoiceCount> Voices;
    // Clips loaded whole, one buffer each. The key keeps the wave file alive until the output is
    // destroyed.
    std::map<std::shared_ptr<const WaveFile>, ALuint> Buffers;
    VoiceId LastId = 0;
    /// Guards the voices against the worker that refills streams.
    mutable std::mutex Mutex;
    std::condition_variable Wake;
    bool IsEnding = false;
    bool IsPaused = false;
    std::thread Refiller;

    const Voice* Find(VoiceId id) const
    {
        const auto found = std::ranges::find(Voices, id, &Voice::Id);
        // Voices that were never used have Id 0, so without this check a search for "none" would
        // find one of them.
        return id == 0 || found == Voices.end() ? nullptr : &*found;
    }

    Voice* Find(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).Find(id)); }

    ALuint BufferOf(const std::shared_ptr<const WaveFile>& wave)
    {
        ALuint& buffer = Buffers[wave];
        if (buffer == 0)
        {
            // Read before the buffer is made: if reading throws, the entry stays 0 and the next
            // use tries again.
            const std::vector<int16_t> samples = wave->ReadSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, FormatOf(*wave), samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(int16_t)), wave->SampleRate);
        }
        return buffer;
    }

    // Prepares the voice without starting it, so that Start can apply volume and position before
    // the first sample is heard.
    void Play(Voice& voice, const std::shared_ptr<const WaveFile>& wave)
    {
        voice.Clear();
        if (!IsStreamed(*wave))
        {
            alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(BufferOf(wave)));
            return;
        }
        if (voice.Chunks.front() == 0)
            alGenBuffers(QueueLength, voice.Chunks.data());
        voice.Streamed = wave;
        // A streamed clip is longer than the whole queue, so each of the four chunks gets samples.
        for (const ALuint buffer : voice.Chunks)
            voice.Queue(buffer);
    }

    /// Sleeps while nothing streams or the device is paused, so that the background costs nothing.
    void RefillStreams()
    {
        const auto isStreaming = [this] {
            return std::ranges::any_of(Voices, [](const Voice& voice) { return voice.Streamed != nullptr; });
        };
        std::unique_lock lock(Mutex);
        for (;;)
        {
            // Waiting releases the mutex. The condition is tested again with it held, so a change
            // made under the mutex is not missed.
            Wake.wait(lock, [&] { return IsEnding || (!IsPaused && isStreaming()); });
            if (IsEnding)
                return;
            // A refill that fails silences only its own voice; the other streams go on.
            for (Voice& voice : Voices)
                if (voice.Streamed && !Log::Guard([&] { voice.Refill(); }))
                    voice.Clear();
            // Leaves the mutex free between passes so that callers can use the voices, and returns
            // early when the output is closing.
            Wake.wait_for(lock, RefillPeriod, [this] { return IsEnding; });
        }
    }
};

AudioOutput::AudioOutput() : device(std::make_unique<Device>())
{
    device->Card = alcOpenDevice(nullptr);
    // Nothing is sent to effects, so no voice needs their buffers. (The library makes its 256 voices whatever it is
    // told of the sources to come.)
    const std::array<ALCint, 3> attributes = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (device->Card)
        device->Context = alcCreateContext(device->Card, attributes.data());
    // On failure `current` stays null and no worker starts; the destructor then only closes what
    // was opened.
    if (!device->Context || !alcMakeContextCurrent(device->Context))
    {
        Log::Info("[Audio] No sound device: playing silently.");
        return;
    }
    for (Voice& voice : device->Voices)
        alGenSources(1, &voice.Source);
    current = this;
    device->Refiller = std::thread([this] { device->RefillStreams(); });
}

AudioOutput::~AudioOutput()
{
    if (current == this)
    {
        current = nullptr;
        {
            // Taken so that the flag cannot change between the worker's test and its sleep. It is
            // released before the join, since the worker needs the mutex to leave its wait.
            const std::scoped_lock lock(device->Mutex);
            device->IsEnding = true;
        }
        device->Wake.notify_all();
        device->Refiller.join();
        for (Voice& voice : device->Voices)
        {
            // Detaches the buffers first, because OpenAL does not delete a buffer that a source
            // still uses.
            voice.Clear();
            alDeleteSources(1, &voice.Source);
            if (voice.Chunks.front() != 0)
                alDeleteBuffers(QueueLength, voice.Chunks.data());
        }
        for (const auto& [wave, buffer] : device->Buffers)
            alDeleteBuffers(1, &buffer);
        // A context must not be current when it is destroyed, and it must be gone before its
        // device is closed.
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
    const std::scoped_lock lock(device->Mutex);
    const auto voice = std::ranges::find_if_not(device->Voices, &Voice::IsSounding);
    if (voice == device->Voices.end())
        return 0;
    device->Play(*voice, wave);
    voice->Apply(settings);
    alSourcePlay(voice->Source);
    // The worker may be asleep because nothing was streaming.
    if (voice->Streamed)
        device->Wake.notify_all();
    // Counting up before use makes the first id 1, keeping 0 for none. Overwriting the old id
    // means that its holder can no longer reach this voice.
    return voice->Id = ++device->LastId;
}

void AudioOutput::Adjust(VoiceId voice, const VoiceSettings& settings)
{
    const std::scoped_lock lock(device->Mutex);
    if (const Voice* found = device->Find(voice))
        found->Apply(settings);
}

void AudioOutput::Stop(VoiceId voice)
{
    const std::scoped_lock lock(device->Mutex);
    // The voice keeps its id but no longer sounds, so the next Start may take it.
    if (Voice* found = device->Find(voice))
        found->Clear();
}

bool AudioOutput::IsSounding(VoiceId voice) const
{
    const std::scoped_lock lock(device->Mutex);
    const Voice* found = device->Find(voice);
    return found && found->IsSounding();
}

void AudioOutput::SetPaused(bool paused)
{
    {
        const std::scoped_lock lock(device->Mutex);
        device->IsPaused = paused;
    }
    // Needed above all on resuming, when the worker sleeps until the pause is lifted.
    device->Wake.notify_all();
    if (paused)
        alcDevicePauseSOFT(device->Card);
    else
        alcDeviceResumeSOFT(device->Card);
}

} // namespace Engine
