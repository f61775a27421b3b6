#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <vector>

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

    /// Another name, which may stand anywhere, leads to the same file: adding to it would add there too.
    static FileError HardLinked(std::string_view operation, const std::filesystem::path& path);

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

/// What stands at the name itself, not at the end of a link; nothing where nothing stands.
std::optional<struct stat> StatusOf(const std::filesystem::path& path);

/// The names in the folder, without "." and "..": none where there is no folder.
std::vector<std::string> List(const std::filesystem::path& folder);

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
/// come between: it is first taken aside under the name with ".taken-" and the version appended, and put back unless
/// it is that version. False, and nothing removed, when another stands there.
bool RemoveVersion(const std::filesystem::path& path, const Version& version);

/// Writes `bytes` in the place of the file at the name only while it is that version, in the same way as
/// `RemoveVersion`: a writer who replaces it whole meanwhile keeps what it wrote. Gives the version written, or
/// nothing, and nothing written, when another stands there or none. Callers keep each other out; the bytes wait under
/// the name with ".new" appended.
std::optional<Version> ReplaceVersion(const std::filesystem::path& path, std::string_view bytes,
                                      const Version& version);

/// Ends what a `RemoveVersion` or `ReplaceVersion` on the name left half done when its process was killed: a file
/// taken aside that was the version meant is removed, or replaced by the bytes that waited; one written over since is
/// put back; whatever stands at the name was written later and stays. True when anything was left. Callers keep out
/// the others who remove or replace by version there.
bool Settle(const std::filesystem::path& path);

/// `Settle` for every name in the folder and the folders in it.
void SettleAll(const std::filesystem::path& folder);

/// For the phone's own files: reads the file and hands its bytes to `take`.
/// What is no file of ours, cannot be read, or holds what `take` refuses by
/// throwing, is set aside and counts as missing: false. A disk that fails for
/// the moment, also after the retries, is no fault of the file's: it stays as
/// it is, and the `FileError` is thrown. So is a failure to set it aside.
bool ReadOrSetAside(const std::filesystem::path& path, const std::function<void(const std::string&)>& take);

/// The same, for a file whose bytes are all there is to check.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path);

/// How many of the copies set aside for one name are kept: the newest.
constexpr int KeptAside = 5;

/// Moves whatever stands at the name to "NAME.damaged-N", N one above the
/// highest there, and gives that path. Of the copies of that name, only the
/// newest `KeptAside` stay.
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
/// never holds much more than twice that; where it cannot move, it starts
/// anew. Only a regular file that no other name leads to is written, never
/// through a link.
void AppendLine(const std::filesystem::path& path, std::string_view line, std::uintmax_t maxBytes = 4 << 20);

/// Keeps the files under `root` to the folder open as `folder`, whose
/// descriptor it takes: each folder on the way from it is opened from the one
/// before, never through a link, and every step on a file is taken relative to
/// the folder that holds it. Several folders may be anchored at once; a file
/// goes by the innermost that holds it. Elsewhere a path is followed as it
/// stands. -1 ends the anchor of `root`.
void Anchor(const std::filesystem::path& root, int folder);

/// Lets a test break the disk. The hook is asked before every system call that
/// reads or changes a file, on the thread that makes it, and answers with the
/// error number that the call shall fail with, or 0.
using FaultHook = std::function<int(std::string_view operation, const std::filesystem::path& path)>;
void SetFaultHook(FaultHook hook);

}
}
