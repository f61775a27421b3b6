#pragma once

#include "engine/core/record.h"

#include <memory>
#include <string>

namespace Engine
{

struct WaveFile;

/// A sound of assets/sounds/, named by its path: "effects/woosh". As an
/// authored field it is checked to exist.
class AudioClip
{
public:
    AudioClip() = default;
    /// Throws `ContentError` if there is no such sound. The samples are read only
    /// when it is first heard.
    explicit AudioClip(std::string name);

    explicit operator bool() const { return wave != nullptr; }
    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const;
    const std::shared_ptr<const WaveFile>& Wave() const { return wave; }

    bool operator==(const AudioClip&) const = default;

private:
    std::string name;
    std::shared_ptr<const WaveFile> wave;
};

DECLARE_CODEC(AudioClip);

} // namespace Engine
