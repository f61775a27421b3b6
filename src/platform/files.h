#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform
{

/// A file operation that the system refused. `code()` holds the system's
/// reason.
class FileError : public std::system_error
{
public:
    FileError(int errorNumber, std::string_view operation, const std::filesystem::path& path);

    /// What stands at the name is a folder, a pipe, a device or a link: there is
    /// no file there to read.
    static FileError NotAFile(std::string_view operation, const std::filesystem::path& path);

    /// The file is far larger than any of ours, or keeps growing while it is
    /// read: it counts as no file, as reading it would exhaust the memory.
    static FileError TooLarge(std::string_view operation, const std::filesystem::path& path);

    bool IsDiskFull() const;
    bool IsNotAFile() const { return !notAFile.empty(); }
    const char* what() const noexcept override { return IsNotAFile() ? notAFile.c_str() : std::system_error::what(); }

private:
    std::string notAFile;
};

/// File operations that survive a power cut: when one returns, its bytes and
/// its folder entry are on the disk. They block, so they belong on a worker.
/// Every failure is a `FileError`.
namespace Files
{

/// Whether a regular file stands at the name itself, not at the end of a link.
bool Exists(const std::filesystem::path& path);

/// Whether the hook of `SetFaultHook` may break the call: the description of the
/// world outside is no file of the phone's.
enum class Faults
{
    Injected,
    Ignored
};

/// More than any file of ours holds.
constexpr std::uintmax_t MaxReadBytes = std::uintmax_t{64} << 20;

/// Empty only when there is nothing at the name. Only a regular file of at most
/// `MaxReadBytes` is read, never through a link, and opening it never waits:
/// anything else is a `FileError` that `IsNotAFile`. A read that fails in a way that may pass is
/// tried again a few times before its error is thrown.
std::optional<std::string> Read(const std::filesystem::path& path, Faults faults = Faults::Injected);

/// Which writing of a file stands at a name. A file written again has another, also within one tick of a coarse
/// clock when it was replaced whole, as `Replace` does, since the new one is another file.
struct Version
{
    std::int64_t ModifiedNanoseconds = 0; // since the Unix epoch
    std::uint64_t Inode = 0;

    bool operator==(const Version&) const = default;
};

/// Like `Read`, and tells which writing of the file it read. `version` stays as it was when there is nothing at the
/// name.
std::optional<std::string> Read(const std::filesystem::path& path, Version& version);

/// The version of the regular file at the name itself, not at the end of a link; nothing where none stands.
std::optional<Version> VersionOf(const std::filesystem::path& path);

/// Removes the file at the name only while it is that version, in one step that a writer who replaces it whole cannot
/// come between: it is first taken aside under the name with ".taken" appended, and put back unless it is that version.
/// False, and nothing removed, when another stands there.
bool RemoveVersion(const std::filesystem::path& path, const Version& version);

/// Writes `bytes` in the place of the file at the name only while it is that version, in the same way as
/// `RemoveVersion`: a writer who replaces it whole meanwhile keeps what it wrote. Gives the version written, or
/// nothing, and nothing written, when another stands there or none. Callers keep each other out; the bytes wait under
/// the name with ".new" appended.
std::optional<Version> ReplaceVersion(const std::filesystem::path& path, std::string_view bytes,
                                      const Version& version);

/// For the phone's own files: like `Read`, but what cannot be read, neither as
/// it stands nor after the retries, is set aside and counts as missing. Throws
/// only when even that fails.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path);

/// Moves whatever stands at the name to the first free "NAME.damaged-N", and
/// gives that path. Nothing is ever deleted to make room.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Writes `bytes` to the temporary name and moves that over `path`, creating
/// the folder if need be. Wherever this is interrupted, `path` holds either its
/// old bytes or the new ones. A link or a pipe at either name is replaced, never
/// followed; a folder is set aside.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Where `Replace` puts the bytes first: the path with ".tmp" appended.
std::filesystem::path TemporaryPath(const std::filesystem::path& path);

/// Replaces whatever is at `to`.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// A missing file is no error.
void Remove(const std::filesystem::path& path);

void CreateFolder(const std::filesystem::path& path);

/// Adds one line to a log, without waiting for the disk. A log that has
/// outgrown `maxBytes` first moves to its name plus ".1", so that the pair
/// never holds much more than twice that. Only a regular file is written, never
/// through a link.
void AppendLine(const std::filesystem::path& path, std::string_view line, std::uintmax_t maxBytes = 4 << 20);

/// Lets a test break the disk. The hook is asked before every system call that
/// reads or changes a file, on the thread that makes it, and answers with the
/// error number that the call shall fail with, or 0.
using FaultHook = std::function<int(std::string_view operation, const std::filesystem::path& path)>;
void SetFaultHook(FaultHook hook);

}
}
