#pragma once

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

    bool IsDiskFull() const;
};

/// File operations that survive a power cut: when one returns, its bytes and
/// its folder entry are on the disk. They block, so they belong on a worker.
/// Every failure is a `FileError`.
namespace Files
{

bool Exists(const std::filesystem::path& path);

/// Empty only when there is no such file. A file that exists but cannot be read
/// is an error.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Writes `bytes` to the temporary name and moves that over `path`, creating
/// the folder if need be. Wherever this is interrupted, `path` holds either its
/// old bytes or the new ones.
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
/// never holds much more than twice that.
void AppendLine(const std::filesystem::path& path, std::string_view line, std::uintmax_t maxBytes = 4 << 20);

/// Lets a test break the disk. The hook is asked before every system call that
/// reads or changes a file, on the thread that makes it, and answers with the
/// error number that the call shall fail with, or 0.
using FaultHook = std::function<int(std::string_view operation, const std::filesystem::path& path)>;
void SetFaultHook(FaultHook hook);

}
}
