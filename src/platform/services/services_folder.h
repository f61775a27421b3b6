#pragma once

#include "engine/core/value.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// What would live on servers, as files that a person can read and edit.
/// Several phones may share the folder. Paths are relative to it, and one that
/// climbs out, also through a linked folder, is refused with
/// std::invalid_argument. Safe from any thread.
class ServicesFolder
{
public:
    /// Makes the folder if needed. Throws std::runtime_error, in words for the
    /// player, when it cannot be written.
    explicit ServicesFolder(const std::filesystem::path& path);
    ServicesFolder(const ServicesFolder&) = delete;
    ServicesFolder& operator=(const ServicesFolder&) = delete;
    ~ServicesFolder();

    static bool IsOpen();
    /// Which opening of a folder is current: 0 while none is open, and a new
    /// number each time one is opened.
    static std::uint64_t Opening();
    /// Throws std::logic_error when no folder is open.
    static std::filesystem::path Path();
    static std::filesystem::path Path(std::string_view relative);

    /// Nothing when there is no such file, or when what stands there is no file,
    /// such as a folder, a pipe or a link.
    static std::optional<std::string> Read(std::string_view relative);
    /// Like `Read`, and tells which writing of the file it read, in words that
    /// `RemoveVersion` takes; a file written again has other words. `version`
    /// stays as it was when nothing is read.
    static std::optional<std::string> Read(std::string_view relative, std::string& version);
    /// Atomic; makes folders as needed.
    static void Write(std::string_view relative, std::string_view bytes);
    /// False when there was no such file.
    static bool Remove(std::string_view relative);
    /// Removes the file only while it is the writing that `Read` told of, in
    /// one step among the folder's writers. False, and nothing removed, when
    /// another has been written since or none is there.
    static bool RemoveVersion(std::string_view relative, std::string_view version);
    /// Writes the file in the same way, only while it is the writing that `Read` told of. Gives the words of the new
    /// writing, or nothing, and nothing written, when another has been written since or none is there.
    static std::optional<std::string> ReplaceVersion(std::string_view relative, std::string_view bytes,
                                                     std::string_view version);

    /// The names in a folder of it, without "." and "..": none where there is no folder, or none that can be listed.
    static std::vector<std::string> List(std::string_view relative);

    /// Null when `Read` finds nothing; throws when it is not JSON.
    static Engine::Value ReadJson(std::string_view relative);
    static void WriteJson(std::string_view relative, const Engine::Value& value);

    /// Appends one line to a log such as "analytics.jsonl", which is bounded in
    /// size. Returns false on a failure and never logs it, so that a listener of
    /// the game's log may call this.
    static bool AppendLog(std::string_view relative, const Engine::Value& entry);
};

} // namespace Platform
