#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Platform
{

FileError::FileError(int errorNumber, std::string_view operation, const fs::path& path)
    : std::system_error(errorNumber, std::generic_category(), "Cannot " + std::string(operation) + " " + path.string())
{
}

bool FileError::IsDiskFull() const
{
    return code().value() == ENOSPC || code().value() == EDQUOT;
}

namespace
{

std::mutex faultHookMutex;
Files::FaultHook faultHook;

int InjectedFault(std::string_view operation, const fs::path& path)
{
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

    std::string ReadAll() const
    {
        std::string bytes;
        char block[16384];
        while (const auto count = Attempt("read", path, [&] { return ::read(descriptor, block, sizeof block); }))
            bytes.append(block, static_cast<std::size_t>(count));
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

bool IsMissing(const FileError& error)
{
    return error.code().value() == ENOENT;
}

bool Unlink(const fs::path& path)
{
    return Attempt("remove", path, [&] { return ::unlink(path.c_str()) == 0 ? 1 : errno == ENOENT ? 0 : -1; }) == 1;
}

}

bool Files::Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path)
{
    try
    {
        return OpenFile(path, O_RDONLY).ReadAll();
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
}

void Files::Replace(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = TemporaryPath(path);
    CreateFolder(FolderOf(path));
    Unlink(temporary);
    {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
    }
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
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(std::string(line) + '\n');
}

void Files::SetFaultHook(FaultHook hook)
{
    const std::scoped_lock lock(faultHookMutex);
    faultHook = std::move(hook);
}

}
