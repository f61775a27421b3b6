#include "platform/files.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

FileError FileError::HardLinked(std::string_view operation, const fs::path& path)
{
    FileError error(EMLINK, operation, path);
    error.notAFile = "Cannot " + std::string(operation) + " " + path.string() + ": another name leads to the same file";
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

/// A descriptor that is closed with it.
class Descriptor
{
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }

    int Get() const { return number; }

private:
    int number;
};

std::mutex anchorMutex;
fs::path anchorRoot;
std::shared_ptr<const Descriptor> anchorFolder;

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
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

void SyncFolder(const Descriptor& folder, const fs::path& path)
{
    Attempt("sync", path, [&] { return ::fsync(folder.Get()); });
}

/// One folder inside an open one, never through a link: a link in its place leads nowhere, as a file there would.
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

/// Opens a folder. Under the anchored folder, each folder on the way is opened from the one before it; elsewhere the
/// path is taken as it stands.
Descriptor OpenFolder(const fs::path& path, bool create)
{
    fs::path folder = path.lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path())
        folder = folder.parent_path();

    std::unique_lock lock(anchorMutex);
    const std::shared_ptr<const Descriptor> root = anchorFolder;
    const fs::path rootPath = anchorRoot;
    lock.unlock();

    const fs::path inside = root ? folder.lexically_relative(rootPath) : fs::path();
    if (!inside.empty() && *inside.begin() != "..")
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

/// The folder that holds a name, open, and the name in it. Every step on a file is taken relative to the open folder,
/// so that a folder swapped for a link between two steps cannot send the second one elsewhere.
struct Place
{
    Place(const fs::path& path, bool create)
        : Folder(OpenFolder(FolderOf(path), create)), FolderPath(FolderOf(path)), Name(path.filename().string())
    {
    }

    fs::path PathOf(const std::string& name) const { return FolderPath / name; }

    Descriptor Folder;
    fs::path FolderPath;
    std::string Name;
};

enum class Links
{
    Allowed,
    Refused // another name for the same file may stand anywhere, so nothing is added to it through this one
};

class OpenFile
{
public:
    OpenFile(const Place& place, const std::string& name, int flags)
        : path(place.PathOf(name)), descriptor(Attempt("open", path, [&] {
              return ::openat(place.Folder.Get(), name.c_str(), flags | O_CLOEXEC, 0644);
          }))
    {
    }

    /// Throws unless the descriptor is a regular file. Gives its size, and its version where asked.
    std::uintmax_t RequireRegularFile(std::string_view operation, Files::Version* version = nullptr,
                                      Links links = Links::Allowed) const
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

    /// Stops at `MaxReadBytes`, also where the file grows while it is read.
    std::string ReadAll() const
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

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty())
        {
            const auto count =
                Attempt("write", path, [&] { return ::write(descriptor.Get(), bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Truncate() const
    {
        Attempt("truncate", path, [&] { return ::ftruncate(descriptor.Get(), 0); });
    }

    void Sync() const
    {
        Attempt("sync", path, [&] { return ::fsync(descriptor.Get()); });
    }

private:
    fs::path path;
    Descriptor descriptor;
};

/// Opens a file of ours without ever waiting: a pipe would wait for its other end, and a link might lead anywhere.
/// `flags` open it for reading or for appending; `use` gets the open file and its size.
template <class Use>
auto WithRegularFile(const Place& place, const std::string& name, int flags, std::string_view operation, const Use& use,
                     Files::Version* version = nullptr, Links links = Links::Allowed)
{
    try
    {
        const OpenFile file(place, name, flags | O_NONBLOCK | O_NOFOLLOW);
        const std::uintmax_t size = file.RequireRegularFile(operation, version, links);
        return use(file, size);
    }
    catch (const FileError& error)
    {
        // A link, or a socket, which cannot be opened at all.
        if (error.code().value() == ELOOP || error.code().value() == ENXIO)
            throw FileError::NotAFile(operation, place.PathOf(name));
        throw;
    }
}

std::optional<std::string> ReadOnce(const fs::path& path, Files::Version* version)
{
    try
    {
        const Place place(path, false);
        return std::optional(WithRegularFile(
            place, place.Name, O_RDONLY, "read",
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
              std::string_view operation = "move")
{
    Attempt(operation, from.PathOf(fromName),
            [&] { return ::renameat(from.Folder.Get(), fromName.c_str(), to.Folder.Get(), toName.c_str()); });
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

/// Removes whatever stands at the name, a folder with all it holds, never following a link.
void RemoveTree(const Descriptor& folder, const std::string& name, const fs::path& path, int depth = 0)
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

/// The number of a name that `SetAside` gives, or 0. Every number that it may give is read back, so that the next one
/// is always above all of them and no copy takes the place of another.
std::uint64_t AsideNumber(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return 0;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

fs::path SetAsideIn(const Place& place, const std::string& name)
{
    const std::string prefix = name + ".damaged-";
    std::vector<std::uint64_t> older;
    for (const std::string& entry : NamesIn(place.Folder, place.FolderPath))
        if (const std::uint64_t number = AsideNumber(entry, prefix))
            older.push_back(number);
    const std::uint64_t highest = older.empty() ? 0 : *std::ranges::max_element(older);
    if (highest == std::numeric_limits<std::uint64_t>::max())
        throw FileError(EOVERFLOW, "set aside", place.PathOf(name));
    const std::uint64_t number = highest + 1;
    const std::string aside = prefix + std::to_string(number);
    RenameIn(place, name, place, aside);
    SyncFolder(place.Folder, place.FolderPath);

    // Only the newest few are kept, however often something takes the file's place.
    for (const std::uint64_t old : older)
        if (number - old >= Files::KeptAside)
        {
            const std::string gone = prefix + std::to_string(old);
            try
            {
                RemoveTree(place.Folder, gone, place.PathOf(gone));
            }
            catch (const FileError& error)
            {
                Engine::Log::Warning("An old copy set aside stays: {}", error.what());
            }
        }
    return place.PathOf(aside);
}

/// A folder cannot take a file's place in one rename, so it goes aside first.
void SetAsideIfFolder(const Place& place, const std::string& name)
{
    const std::optional<struct stat> status = StatusIn(place, name);
    if (status && S_ISDIR(status->st_mode))
        Engine::Log::Warning("A folder stood in the way of {} and is kept as {}.", place.PathOf(name).string(),
                             SetAsideIn(place, name).string());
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
    std::optional<struct stat> status;
    try
    {
        status = StatusIn(Place(path, false), path.filename().string());
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
    if (!status || !S_ISREG(status->st_mode))
        return std::nullopt;
    return VersionFrom(*status);
}

bool Files::ReadOrSetAside(const fs::path& path, const std::function<void(const std::string&)>& take)
{
    std::string reason;
    try
    {
        const std::optional<std::string> bytes = Read(path);
        if (!bytes)
            return false;
        try
        {
            take(*bytes);
            return true;
        }
        catch (const std::exception& refusal)
        {
            reason = fmt::format("{} holds what cannot be used: {}", path.string(), refusal.what());
        }
    }
    catch (const FileError& error)
    {
        // The disk failed, not the file: taking it for damage would lose what it holds.
        if (MayPass(error))
            throw;
        reason = error.what();
    }
    const fs::path aside = SetAside(path);
    Engine::Log::Warning("{}, so it is kept as {}.", reason, aside.filename().string());
    return false;
}

std::optional<std::string> Files::ReadOrSetAside(const fs::path& path)
{
    std::optional<std::string> bytes;
    ReadOrSetAside(path, [&](const std::string& read) { bytes = read; });
    return bytes;
}

fs::path Files::SetAside(const fs::path& path)
{
    const Place place(path, false);
    return SetAsideIn(place, place.Name);
}

void Files::Replace(const fs::path& path, std::string_view bytes)
{
    const Place place(path, true);
    const std::string temporary = TemporaryPath(place.Name).string();
    SetAsideIfFolder(place, temporary);
    UnlinkIn(place, temporary);
    {
        // Created anew, so that nothing that appeared at the name meanwhile is written through.
        const OpenFile file(place, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        file.WriteAll(bytes);
        file.Sync();
    }
    SetAsideIfFolder(place, place.Name);
    RenameIn(place, temporary, place, place.Name);
    SyncFolder(place.Folder, place.FolderPath);
}

fs::path Files::TemporaryPath(const fs::path& path)
{
    return fs::path(path) += ".tmp";
}

void Files::Move(const fs::path& from, const fs::path& to)
{
    const Place source(from, false);
    const Place target(to, false);
    RenameIn(source, source.Name, target, target.Name);
    SyncFolder(target.Folder, target.FolderPath);
    if (source.FolderPath.lexically_normal() != target.FolderPath.lexically_normal())
        SyncFolder(source.Folder, source.FolderPath);
}

bool Files::RemoveVersion(const fs::path& path, const Version& version)
{
    std::optional<Place> found;
    try
    {
        found.emplace(path, false);
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return false;
        throw;
    }
    const Place& place = *found;
    const std::string taken = place.Name + ".taken";
    // A rename replaces a file or a link left under that name, but not a folder.
    SetAsideIfFolder(place, taken);
    try
    {
        RenameIn(place, place.Name, place, taken, "rename");
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return false;
        throw;
    }
    const std::optional<struct stat> status = StatusIn(place, taken);
    if (status && S_ISREG(status->st_mode) && VersionFrom(*status) == version)
    {
        if (UnlinkIn(place, taken))
            SyncFolder(place.Folder, place.FolderPath);
        return true;
    }
    // Written over since it was compared: back in its place, unless a newer one already stands there.
    try
    {
        Attempt("link", place.PathOf(taken),
                [&] { return ::linkat(place.Folder.Get(), taken.c_str(), place.Folder.Get(), place.Name.c_str(), 0); });
    }
    catch (const FileError& error)
    {
        if (error.code().value() != EEXIST)
            throw;
    }
    if (UnlinkIn(place, taken))
        SyncFolder(place.Folder, place.FolderPath);
    return false;
}

std::optional<Files::Version> Files::ReplaceVersion(const fs::path& path, std::string_view bytes,
                                                    const Version& version)
{
    std::optional<Place> found;
    try
    {
        found.emplace(path, false);
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
    const Place& place = *found;
    const std::string written = place.Name + ".new";
    const std::string taken = place.Name + ".taken";
    const auto linkIn = [&](const std::string& from, const std::string& to) {
        try
        {
            Attempt("link", place.PathOf(from),
                    [&] { return ::linkat(place.Folder.Get(), from.c_str(), place.Folder.Get(), to.c_str(), 0); });
            return true;
        }
        catch (const FileError& error)
        {
            if (error.code().value() != EEXIST)
                throw;
            return false;
        }
    };
    SetAsideIfFolder(place, written);
    SetAsideIfFolder(place, taken);
    UnlinkIn(place, written);
    Version fresh;
    {
        const OpenFile file(place, written, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        file.WriteAll(bytes);
        file.Sync();
        file.RequireRegularFile("write", &fresh);
    }
    bool replaced = false;
    try
    {
        RenameIn(place, place.Name, place, taken, "rename");
        const std::optional<struct stat> status = StatusIn(place, taken);
        // A link, unlike a rename, refuses a file that a writer has put in the place meanwhile. It keeps the file's
        // number and time, and so the version.
        if (status && S_ISREG(status->st_mode) && VersionFrom(*status) == version)
            replaced = linkIn(written, place.Name);
        else
            linkIn(taken, place.Name);
    }
    catch (const FileError& error)
    {
        UnlinkIn(place, written);
        if (!IsMissing(error))
            throw;
        return std::nullopt;
    }
    UnlinkIn(place, written);
    UnlinkIn(place, taken);
    SyncFolder(place.Folder, place.FolderPath);
    if (!replaced)
        return std::nullopt;
    return fresh;
}

void Files::Remove(const fs::path& path)
{
    std::optional<Place> found;
    try
    {
        found.emplace(path, false);
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return;
        throw;
    }
    if (UnlinkIn(*found, found->Name))
        SyncFolder(found->Folder, found->FolderPath);
}

void Files::CreateFolder(const fs::path& path)
{
    OpenFolder(path, true);
}

void Files::AppendLine(const fs::path& path, std::string_view line, std::uintmax_t maxBytes)
{
    std::string dropped;
    {
        static std::mutex appendMutex;
        const std::scoped_lock lock(appendMutex);

        const Place place(path, true);
        const std::string older = place.Name + ".1";
        for (bool rotated = false;;)
        {
            const bool nowRotated = WithRegularFile(
                place, place.Name, O_WRONLY | O_CREAT | O_APPEND, "append to",
                [&](const OpenFile& file, std::uintmax_t size) {
                    if (size >= maxBytes)
                    {
                        try
                        {
                            if (!rotated)
                            {
                                RenameIn(place, place.Name, place, older);
                                return true;
                            }
                        }
                        catch (const FileError& error)
                        {
                            dropped = error.what();
                        }
                        // Rather than outgrow its cap for ever.
                        file.Truncate();
                    }
                    file.WriteAll(std::string(line) + '\n');
                    return false;
                },
                nullptr, Links::Refused);
            if (!nowRotated)
                break;
            rotated = true;
        }
    }
    if (!dropped.empty())
        Engine::Log::Warning("{}, so the older lines are dropped.", dropped);
}

void Files::Anchor(const fs::path& root, int folder)
{
    std::shared_ptr<const Descriptor> held = folder >= 0 ? std::make_shared<const Descriptor>(folder) : nullptr;
    const std::scoped_lock lock(anchorMutex);
    anchorRoot = held ? root.lexically_normal() : fs::path();
    anchorFolder = std::move(held);
}

void Files::SetFaultHook(FaultHook hook)
{
    const std::scoped_lock lock(faultHookMutex);
    faultHook = std::move(hook);
}

}
