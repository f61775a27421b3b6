#include "platform/files.h"

#include "engine/core/log.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fmt/core.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Platform
{

FileError::FileError(int errorNumber, std::string_view operation, const fs::path& path)
    : std::system_error(errorNumber, std::generic_category(), "Cannot " + std::string(operation) + " " + path.string())
{
}

FileError FileError::NotAFile(std::string_view operation, const fs::path& path)
{
    FileError error(EINVAL, operation, path);
    error.notAFile = "Cannot " + std::string(operation) + " " + path.string() + ": it is no regular file";
    return error;
}

FileError FileError::TooLarge(std::string_view operation, const fs::path& path)
{
    FileError error(EFBIG, operation, path);
    error.notAFile = fmt::format("Cannot {} {}: it is larger than any file of ours ({} bytes at most)", operation,
                                 path.string(), Files::MaxReadBytes);
    return error;
}

bool FileError::IsDiskFull() const
{
    return code().value() == ENOSPC || code().value() == EDQUOT;
}

namespace
{

constexpr int ReadAttempts = 3;
constexpr auto RetryPause = std::chrono::milliseconds(20);

std::mutex faultHookMutex;
Files::FaultHook faultHook;
thread_local bool faultsIgnored = false;

int InjectedFault(std::string_view operation, const fs::path& path)
{
    if (faultsIgnored)
        return 0;
    std::unique_lock lock(faultHookMutex);
    const Files::FaultHook hook = faultHook;
    lock.unlock();
    return hook ? hook(operation, path) : 0;
}

/// Makes one system call, again if a signal interrupts it, and turns its
/// failure into a `FileError`.
template <class Call>
auto Attempt(std::string_view operation, const fs::path& path, Call call)
{
    if (const int fault = InjectedFault(operation, path))
        throw FileError(fault, operation, path);
    for (;;)
    {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw FileError(errno, operation, path);
    }
}

Files::Version VersionFrom(const struct stat& status)
{
    return {.ModifiedNanoseconds =
                static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            .Inode = static_cast<std::uint64_t>(status.st_ino)};
}

class OpenFile
{
public:
    OpenFile(fs::path file, int flags)
        : path(std::move(file)),
          descriptor(Attempt("open", path, [&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0644); }))
    {
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    /// Throws unless the descriptor is a regular file. Gives its size, and its version where asked.
    std::uintmax_t RequireRegularFile(std::string_view operation, Files::Version* version = nullptr) const
    {
        struct stat status
        {
        };
        Attempt("examine", path, [&] { return ::fstat(descriptor, &status); });
        if (!S_ISREG(status.st_mode))
            throw FileError::NotAFile(operation, path);
        if (version)
            *version = VersionFrom(status);
        return static_cast<std::uintmax_t>(status.st_size);
    }

    /// Stops at `MaxReadBytes`, also where the file grows while it is read.
    std::string ReadAll() const
    {
        std::string bytes;
        char block[16384];
        while (const auto count = Attempt("read", path, [&] { return ::read(descriptor, block, sizeof block); }))
        {
            if (bytes.size() + static_cast<std::size_t>(count) > Files::MaxReadBytes)
                throw FileError::TooLarge("read", path);
            bytes.append(block, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty())
        {
            const auto count = Attempt("write", path, [&] { return ::write(descriptor, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Sync() const
    {
        Attempt("sync", path, [&] { return ::fsync(descriptor); });
    }

private:
    fs::path path;
    int descriptor;
};

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

/// A new, moved or removed name is only safe once the folder that lists it has
/// been synced.
void SyncFolderOf(const fs::path& path)
{
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

/// Nothing at the name, also where a file stands in the place of a folder on the way.
bool IsMissing(int errorNumber)
{
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

bool IsMissing(const FileError& error)
{
    return IsMissing(error.code().value());
}

/// Opens a file of ours without ever waiting: a pipe would wait for its other end, and a link might lead anywhere.
/// `flags` open it for reading or for appending; `use` gets the open file and its size.
template <class Use>
auto WithRegularFile(const fs::path& path, int flags, std::string_view operation, const Use& use,
                     Files::Version* version = nullptr)
{
    try
    {
        const OpenFile file(path, flags | O_NONBLOCK | O_NOFOLLOW);
        const std::uintmax_t size = file.RequireRegularFile(operation, version);
        return use(file, size);
    }
    catch (const FileError& error)
    {
        // A link, or a socket, which cannot be opened at all.
        if (error.code().value() == ELOOP || error.code().value() == ENXIO)
            throw FileError::NotAFile(operation, path);
        throw;
    }
}

std::optional<std::string> ReadOnce(const fs::path& path, Files::Version* version)
{
    try
    {
        return std::optional(WithRegularFile(
            path, O_RDONLY, "read",
            [&](const OpenFile& file, std::uintmax_t size) {
                if (size > Files::MaxReadBytes)
                    throw FileError::TooLarge("read", path);
                return file.ReadAll();
            },
            version));
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
}

/// A failure of the disk, or of the moment, rather than of the file.
bool MayPass(const FileError& error)
{
    if (error.IsNotAFile())
        return false;
    switch (error.code().value())
    {
    case EIO:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case EAGAIN:
    case EBUSY:
    case ETIMEDOUT:
    case ESTALE: return true;
    default: return false;
    }
}

bool IsFolder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

/// A folder cannot take a file's place in one rename, so it goes aside first.
void SetAsideIfFolder(const fs::path& path)
{
    if (IsFolder(path))
        Engine::Log::Warning("A folder stood in the way of {} and is kept as {}.", path.string(),
                             Files::SetAside(path).string());
}

bool Unlink(const fs::path& path)
{
    return Attempt("remove", path, [&] { return ::unlink(path.c_str()) == 0 ? 1 : IsMissing(errno) ? 0 : -1; }) == 1;
}

}

bool Files::Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

namespace
{

std::optional<std::string> ReadWithRetries(const fs::path& path, Files::Faults faults, Files::Version* version)
{
    const bool wereIgnored = std::exchange(faultsIgnored, faults == Files::Faults::Ignored);
    const struct Restore
    {
        bool Value;
        ~Restore() { faultsIgnored = Value; }
    } restore{wereIgnored};

    for (int attempt = 1;; ++attempt)
    {
        try
        {
            return ReadOnce(path, version);
        }
        catch (const FileError& error)
        {
            if (!MayPass(error) || attempt == ReadAttempts)
                throw;
        }
        std::this_thread::sleep_for(RetryPause * attempt);
    }
}

}

std::optional<std::string> Files::Read(const fs::path& path, Faults faults)
{
    return ReadWithRetries(path, faults, nullptr);
}

std::optional<std::string> Files::Read(const fs::path& path, Version& version)
{
    Version read = version;
    std::optional<std::string> bytes = ReadWithRetries(path, Faults::Injected, &read);
    if (bytes)
        version = read;
    return bytes;
}

std::optional<Files::Version> Files::VersionOf(const fs::path& path)
{
    struct stat status
    {
    };
    try
    {
        Attempt("examine", path, [&] { return ::lstat(path.c_str(), &status); });
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return VersionFrom(status);
}

std::optional<std::string> Files::ReadOrSetAside(const fs::path& path)
{
    try
    {
        return Read(path);
    }
    catch (const FileError& error)
    {
        const fs::path aside = SetAside(path);
        Engine::Log::Warning("{}, so it is kept as {}.", error.what(), aside.filename().string());
        return std::nullopt;
    }
}

fs::path Files::SetAside(const fs::path& path)
{
    for (int number = 1;; ++number)
    {
        const fs::path aside = fs::path(path) += fmt::format(".damaged-{}", number);
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(aside, ignored)))
            continue;
        Move(path, aside);
        return aside;
    }
}

void Files::Replace(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = TemporaryPath(path);
    CreateFolder(FolderOf(path));
    SetAsideIfFolder(temporary);
    Unlink(temporary);
    {
        // Created anew, so that nothing that appeared at the name meanwhile is written through.
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(bytes);
        file.Sync();
    }
    SetAsideIfFolder(path);
    Move(temporary, path);
}

fs::path Files::TemporaryPath(const fs::path& path)
{
    return fs::path(path) += ".tmp";
}

void Files::Move(const fs::path& from, const fs::path& to)
{
    Attempt("move", from, [&] { return ::rename(from.c_str(), to.c_str()); });
    SyncFolderOf(to);
}

bool Files::RemoveVersion(const fs::path& path, const Version& version)
{
    const fs::path taken = fs::path(path) += ".taken";
    try
    {
        Attempt("rename", path, [&] { return ::rename(path.c_str(), taken.c_str()); });
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return false;
        throw;
    }
    if (VersionOf(taken) == version)
    {
        Remove(taken);
        return true;
    }
    // Written over since it was compared: back in its place, unless a newer one already stands there.
    try
    {
        Attempt("link", taken, [&] { return ::link(taken.c_str(), path.c_str()); });
    }
    catch (const FileError& error)
    {
        if (error.code().value() != EEXIST)
            throw;
    }
    Remove(taken);
    return false;
}

std::optional<Files::Version> Files::ReplaceVersion(const fs::path& path, std::string_view bytes,
                                                    const Version& version)
{
    const fs::path written = fs::path(path) += ".new";
    const fs::path taken = fs::path(path) += ".taken";
    SetAsideIfFolder(written);
    Unlink(written);
    Version fresh;
    {
        const OpenFile file(written, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(bytes);
        file.Sync();
        file.RequireRegularFile("write", &fresh);
    }
    bool replaced = false;
    try
    {
        Attempt("rename", path, [&] { return ::rename(path.c_str(), taken.c_str()); });
        if (VersionOf(taken) == version)
        {
            // A link, unlike a rename, refuses a file that a writer has put in the place meanwhile. It keeps the
            // file's number and time, and so the version.
            try
            {
                Attempt("link", written, [&] { return ::link(written.c_str(), path.c_str()); });
                replaced = true;
            }
            catch (const FileError& error)
            {
                if (error.code().value() != EEXIST)
                    throw;
            }
        }
        else
        {
            try
            {
                Attempt("link", taken, [&] { return ::link(taken.c_str(), path.c_str()); });
            }
            catch (const FileError& error)
            {
                if (error.code().value() != EEXIST)
                    throw;
            }
        }
    }
    catch (const FileError& error)
    {
        Unlink(written);
        if (!IsMissing(error))
            throw;
        return std::nullopt;
    }
    Unlink(written);
    Unlink(taken);
    SyncFolderOf(path);
    if (!replaced)
        return std::nullopt;
    return fresh;
}

void Files::Remove(const fs::path& path)
{
    if (Unlink(path))
        SyncFolderOf(path);
}

void Files::CreateFolder(const fs::path& path)
{
    std::error_code error;
    if (fs::create_directories(path, error))
        SyncFolderOf(path);
    else if (error)
        throw FileError(error.value(), "create", path);
}

void Files::AppendLine(const fs::path& path, std::string_view line, std::uintmax_t maxBytes)
{
    static std::mutex appendMutex;
    const std::scoped_lock lock(appendMutex);

    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        fs::create_directories(FolderOf(path), error);
    else if (size >= maxBytes)
        fs::rename(path, fs::path(path) += ".1", error);
    WithRegularFile(path, O_WRONLY | O_CREAT | O_APPEND, "append to",
                    [&](const OpenFile& file, std::uintmax_t) { file.WriteAll(std::string(line) + '\n'); });
}

void Files::SetFaultHook(FaultHook hook)
{
    const std::scoped_lock lock(faultHookMutex);
    faultHook = std::move(hook);
}

}
