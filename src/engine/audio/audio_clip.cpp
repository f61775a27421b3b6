/*
 * Resolves a sound's name to a wave file shared by every clip of that name, and stores a clip in
 * content as the name alone.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/wave_file.h"
#include "engine/resources/resources.h"

#include <map>

namespace Engine
{

AudioClip::AudioClip(std::string name) : name(std::move(name))
{
    // Keeps each opened file until the program ends. If opening throws, the entry stays null and
    // the next clip of that name tries again.
    static std::map<std::string, std::shared_ptr<const WaveFile>> opened;
    std::shared_ptr<const WaveFile>& shared = opened[this->name];
    if (!shared)
    {
        const std::string file = Resources::Locate("sounds/" + this->name + ".wav");
        if (file.empty())
            throw ContentError("there is no sound '" + this->name + "'");
        shared = std::make_shared<const WaveFile>(file);
    }
    wave = shared;
}

float AudioClip::Length() const
{
    return wave ? wave->Seconds() : 0;
}

Value Codec<AudioClip>::Write(const AudioClip& clip, const WriteOptions&)
{
    return clip.Name();
}

void Codec<AudioClip>::Read(const Value& value, AudioClip& clip, const ReadOptions&)
{
    const std::string& name = value.AsString();
    try
    {
        // A throw here leaves `clip` as it was, because the assignment is never reached.
        clip = AudioClip(name);
    }
    catch (const Error& error)
    {
        value.Fail(error.what());
    }
}

} // namespace Engine
