#include "platform/files.h"

#include "engine/core/log.h"
#include "platform/descriptor_relative.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fcntl.h>
#include <fmt/core.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace Platform
{
using namespace Relative;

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

/// Where `RemoveVersion` and `ReplaceVersion` take a file aside: the version they mean to remove is in the name, so
/// that what a kill leaves there tells whether it was that version.
std::string TakenName(const std::string& name, const Files::Version& version)
{
    return fmt::format("{}.taken-{}-{}", name, version.ModifiedNanoseconds, version.Inode);
}

/// Whether `entry` is a name that `TakenName` gives for `name`, and with which version. A plain ".taken" tells none.
bool IsTakenName(std::string_view entry, std::string_view name, std::optional<Files::Version>& version)
{
    const std::string plain = std::string(name) + ".taken";
    version.reset();
    if (entry == plain)
        return true;
    if (!entry.starts_with(plain + "-"))
        return false;
    entry.remove_prefix(plain.size() + 1);
    Files::Version read;
    const char* const end = entry.data() + entry.size();
    const auto [dash, timeError] = std::from_chars(entry.data(), end, read.ModifiedNanoseconds);
    if (timeError != std::errc() || dash == end || *dash != '-')
        return false;
    const auto [last, inodeError] = std::from_chars(dash + 1, end, read.Inode);
    if (inodeError != std::errc() || last != end)
        return false;
    version = read;
    return true;
}

bool IsRegular(const std::optional<struct stat>& status)
{
    return status && S_ISREG(status->st_mode);
}

/// See `Files::Settle`.
bool SettleIn(const Place& place, const std::string& name, const std::vector<std::string>& entries)
{
    const std::string written = name + ".new";
    bool left = false;
    for (const std::string& entry : entries)
    {
        std::optional<Files::Version> meant;
        if (!IsTakenName(entry, name, meant))
            continue;
        const std::optional<struct stat> taken = StatusIn(place, entry);
        if (!IsRegular(taken))
            continue; // no file of ours
        left = true;
        if (!StatusIn(place, name))
        {
            if (meant && VersionFrom(*taken) == *meant)
            {
                // It was the version meant: its removal is finished, or its replacement, whole on the disk before it
                // was taken aside, takes its place.
                if (IsRegular(StatusIn(place, written)))
                    LinkIn(place, written, name);
            }
            else
                LinkIn(place, entry, name); // written over since it was compared, or by whom is not known
        }
        UnlinkIn(place, entry);
    }
    if (left)
    {
        UnlinkIn(place, written);
        SyncFolder(place.Folder, place.FolderPath);
    }
    return left;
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

std::optional<struct stat> Files::StatusOf(const fs::path& path)
{
    try
    {
        return StatusIn(Place(path, false), path.filename().string());
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return std::nullopt;
        throw;
    }
}

bool Files::Exists(const fs::path& path)
{
    try
    {
        const std::optional<struct stat> status = StatusOf(path);
        return status && S_ISREG(status->st_mode);
    }
    catch (const FileError&)
    {
        return false;
    }
}

std::vector<std::string> Files::List(const fs::path& folder)
{
    std::vector<std::string> names;
    try
    {
        for (std::string& name : NamesIn(OpenFolder(folder, false), folder))
            if (name != "." && name != "..")
                names.push_back(std::move(name));
    }
    catch (const FileError& error)
    {
        if (!IsMissing(error))
            throw;
    }
    return names;
}

namespace
{

std::optional<std::string> ReadWithRetries(const fs::path& path, Files::Faults faults, Files::Version* version)
{
    const IgnoredFaults ignored(faults == Files::Faults::Ignored);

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
    const std::string taken = TakenName(place.Name, version);
    // A rename replaces a file or a link left under that name, but not a folder.
    SetAsideIfFolder(place, taken);
    // Bytes that a replacement cut short left waiting would otherwise be taken for this removal's.
    UnlinkIn(place, place.Name + ".new");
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
    LinkIn(place, taken, place.Name);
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
    const std::string taken = TakenName(place.Name, version);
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
            replaced = LinkIn(place, written, place.Name);
        else
            LinkIn(place, taken, place.Name);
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

bool Files::Settle(const fs::path& path)
{
    try
    {
        const Place place(path, false);
        return SettleIn(place, place.Name, NamesIn(place.Folder, place.FolderPath));
    }
    catch (const FileError& error)
    {
        if (IsMissing(error))
            return false;
        throw;
    }
}

namespace
{

void SettleTree(const fs::path& path, int depth)
{
    const Place place(path / ".", false);
    const std::vector<std::string> entries = NamesIn(place.Folder, path);
    for (const std::string& entry : entries)
    {
        if (entry == "." || entry == "..")
            continue;
        const std::optional<struct stat> status = StatusIn(place, entry);
        if (status && S_ISDIR(status->st_mode))
        {
            if (depth < 64)
                SettleTree(path / entry, depth + 1);
        }
        else if (const std::size_t at = entry.rfind(".taken"); at != std::string::npos && at > 0)
            SettleIn(place, entry.substr(0, at), NamesIn(place.Folder, path));
    }
}

}

void Files::SettleAll(const fs::path& folder)
{
    try
    {
        SettleTree(folder, 0);
    }
    catch (const FileError& error)
    {
        if (!IsMissing(error))
            throw;
    }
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
    SetAnchor(root, folder);
}

void Files::SetFaultHook(FaultHook hook)
{
    Relative::SetFaultHook(std::move(hook));
}

}
