#include "platform/descriptor_relative.h"

#include <dirent.h>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Platform::Relative
{
namespace
{

std::mutex faultHookMutex;
Files::FaultHook faultHook;
thread_local bool faultsIgnored = false;

std::mutex anchorMutex;
/// The folders that files are kept to, by their paths.
std::map<fs::path, std::shared_ptr<const Descriptor>> anchors;

}

int InjectedFault(std::string_view operation, const fs::path& path)
{
    if (faultsIgnored)
        return 0;
    std::unique_lock lock(faultHookMutex);
    const Files::FaultHook hook = faultHook;
    lock.unlock();
    return hook ? hook(operation, path) : 0;
}

void SetFaultHook(Files::FaultHook hook)
{
    const std::scoped_lock lock(faultHookMutex);
    faultHook = std::move(hook);
}

IgnoredFaults::IgnoredFaults(bool ignored) : were(std::exchange(faultsIgnored, ignored)) {}

IgnoredFaults::~IgnoredFaults()
{
    faultsIgnored = were;
}

Files::Version VersionFrom(const struct stat& status)
{
    return {.ModifiedNanoseconds =
                static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            .Inode = static_cast<std::uint64_t>(status.st_ino)};
}

Descriptor::~Descriptor()
{
    if (number >= 0)
        ::close(number);
}

void SetAnchor(const fs::path& root, int folder)
{
    std::shared_ptr<const Descriptor> held = folder >= 0 ? std::make_shared<const Descriptor>(folder) : nullptr;
    const std::scoped_lock lock(anchorMutex);
    if (held)
        anchors[root.lexically_normal()] = std::move(held);
    else
        anchors.erase(root.lexically_normal());
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool IsMissing(int errorNumber)
{
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

bool IsMissing(const FileError& error)
{
    return IsMissing(error.code().value());
}

void SyncFolder(const Descriptor& folder, const fs::path& path)
{
    Attempt("sync", path, [&] { return ::fsync(folder.Get()); });
}

Descriptor OpenFolderIn(const Descriptor& parent, const fs::path& name, const fs::path& path, bool create)
{
    for (bool made = false;; made = true)
    {
        try
        {
            return Descriptor(Attempt("open folder", path, [&] {
                return ::openat(parent.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            }));
        }
        catch (const FileError& error)
        {
            if (error.code().value() == ELOOP)
                throw FileError(ENOTDIR, "open folder", path);
            if (error.code().value() != ENOENT || !create || made)
                throw;
        }
        try
        {
            Attempt("create", path, [&] { return ::mkdirat(parent.Get(), name.c_str(), 0755); });
            SyncFolder(parent, FolderOf(path));
        }
        catch (const FileError& error)
        {
            if (error.code().value() != EEXIST)
                throw;
        }
    }
}

Descriptor OpenFolder(const fs::path& path, bool create)
{
    fs::path folder = path.lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path())
        folder = folder.parent_path();

    // The innermost anchored folder that holds it.
    std::shared_ptr<const Descriptor> root;
    fs::path rootPath;
    fs::path inside;
    {
        const std::scoped_lock lock(anchorMutex);
        for (const auto& [anchored, descriptor] : anchors)
        {
            const fs::path relative = folder.lexically_relative(anchored);
            if (!relative.empty() && *relative.begin() != ".." &&
                (!root ||
                 std::distance(anchored.begin(), anchored.end()) > std::distance(rootPath.begin(), rootPath.end())))
            {
                root = descriptor;
                rootPath = anchored;
                inside = relative;
            }
        }
    }
    if (root)
    {
        Descriptor current(Attempt("open folder", rootPath,
                                   [&] { return ::openat(root->Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
        fs::path reached = rootPath;
        for (const fs::path& name : inside)
        {
            if (name == "." || name.empty())
                continue;
            reached /= name;
            current = OpenFolderIn(current, name, reached, create);
        }
        return current;
    }

    if (create)
    {
        std::error_code error;
        if (fs::create_directories(folder, error))
        {
            const Descriptor parent(::open(FolderOf(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (parent.Get() >= 0)
                SyncFolder(parent, FolderOf(folder));
        }
        else if (error)
            throw FileError(error.value(), "create", folder);
    }
    return Descriptor(
        Attempt("open folder", folder, [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

Place::Place(const fs::path& path, bool create)
    : Folder(OpenFolder(FolderOf(path), create)), FolderPath(FolderOf(path)), Name(path.filename().string())
{
}

OpenFile::OpenFile(const Place& place, const std::string& name, int flags)
    : path(place.PathOf(name)),
      descriptor(
          Attempt("open", path, [&] { return ::openat(place.Folder.Get(), name.c_str(), flags | O_CLOEXEC, 0644); }))
{
}

std::uintmax_t OpenFile::RequireRegularFile(std::string_view operation, Files::Version* version, Links links) const
{
    struct stat status
    {
    };
    Attempt("examine", path, [&] { return ::fstat(descriptor.Get(), &status); });
    if (!S_ISREG(status.st_mode))
        throw FileError::NotAFile(operation, path);
    if (links == Links::Refused && status.st_nlink > 1)
        throw FileError::HardLinked(operation, path);
    if (version)
        *version = VersionFrom(status);
    return static_cast<std::uintmax_t>(status.st_size);
}

std::string OpenFile::ReadAll() const
{
    std::string bytes;
    char block[16384];
    while (const auto count = Attempt("read", path, [&] { return ::read(descriptor.Get(), block, sizeof block); }))
    {
        if (bytes.size() + static_cast<std::size_t>(count) > Files::MaxReadBytes)
            throw FileError::TooLarge("read", path);
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) const
{
    while (!bytes.empty())
    {
        const auto count =
            Attempt("write", path, [&] { return ::write(descriptor.Get(), bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void OpenFile::Truncate() const
{
    Attempt("truncate", path, [&] { return ::ftruncate(descriptor.Get(), 0); });
}

void OpenFile::Sync() const
{
    Attempt("sync", path, [&] { return ::fsync(descriptor.Get()); });
}

std::optional<struct stat> StatusIn(const Place& place, const std::string& name)
{
    struct stat status
    {
    };
    try
    {
        Attempt("examine", place.PathOf(name),
                [&] { return ::fstatat(place.Folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW); });
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
    return status;
}

void RenameIn(const Place& from, const std::string& fromName, const Place& to, const std::string& toName,
              std::string_view operation)
{
    Attempt(operation, from.PathOf(fromName),
            [&] { return ::renameat(from.Folder.Get(), fromName.c_str(), to.Folder.Get(), toName.c_str()); });
}

bool LinkIn(const Place& place, const std::string& fromName, const std::string& toName)
{
    try
    {
        Attempt("link", place.PathOf(fromName),
                [&] { return ::linkat(place.Folder.Get(), fromName.c_str(), place.Folder.Get(), toName.c_str(), 0); });
        return true;
    }
    catch (const FileError& error)
    {
        if (error.code().value() != EEXIST)
            throw;
        return false;
    }
}

bool UnlinkIn(const Place& place, const std::string& name)
{
    return Attempt("remove", place.PathOf(name), [&] {
               return ::unlinkat(place.Folder.Get(), name.c_str(), 0) == 0 ? 1 : IsMissing(errno) ? 0 : -1;
           }) == 1;
}

std::vector<std::string> NamesIn(const Descriptor& folder, const fs::path& path)
{
    const int listing =
        Attempt("list", path, [&] { return ::openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    DIR* const entries = ::fdopendir(listing);
    if (!entries)
    {
        const int reason = errno;
        ::close(listing);
        throw FileError(reason, "list", path);
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries))
        names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

void RemoveTree(const Descriptor& folder, const std::string& name, const fs::path& path, int depth)
{
    if (::unlinkat(folder.Get(), name.c_str(), 0) == 0 || errno == ENOENT)
        return;
    if ((errno != EISDIR && errno != EPERM) || depth > 64)
        throw FileError(errno, "remove", path);
    {
        const Descriptor inner(::openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (inner.Get() < 0)
            throw FileError(errno, "remove", path);
        for (const std::string& child : NamesIn(inner, path))
            if (child != "." && child != "..")
                RemoveTree(inner, child, path / child, depth + 1);
    }
    if (::unlinkat(folder.Get(), name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        throw FileError(errno, "remove", path);
}

} // namespace Platform::Relative
