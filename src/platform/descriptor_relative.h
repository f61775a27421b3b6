#pragma once

#include "platform/files.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

/// The steps that `Files` is built on. Each is one system call taken relative to a folder that is already open, so that
/// a folder swapped for a link between two steps cannot send the second one elsewhere; a folder on the way is opened
/// from the one before it, never through a link. Every failure is a `FileError`.
namespace Platform::Relative
{

/// The error number that the test's fault hook answers for the call, or 0. Nothing is broken on a thread inside an
/// `IgnoredFaults`.
int InjectedFault(std::string_view operation, const std::filesystem::path& path);

void SetFaultHook(Files::FaultHook hook);

/// For as long as it lives, the fault hook breaks nothing on this thread.
class IgnoredFaults
{
public:
    explicit IgnoredFaults(bool ignored = true);
    IgnoredFaults(const IgnoredFaults&) = delete;
    IgnoredFaults& operator=(const IgnoredFaults&) = delete;
    ~IgnoredFaults();

private:
    bool were;
};

/// Makes one system call, again if a signal interrupts it, and turns its
/// failure into a `FileError`.
template <class Call>
auto Attempt(std::string_view operation, const std::filesystem::path& path, Call call)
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

Files::Version VersionFrom(const struct stat& status);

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
    ~Descriptor();

    int Get() const { return number; }

private:
    int number;
};

/// Keeps the files under `root` to the folder open as `folder`: see `Files::Anchor`.
void SetAnchor(const std::filesystem::path& root, int folder);

std::filesystem::path FolderOf(const std::filesystem::path& path);

/// Nothing at the name, also where a file stands in the place of a folder on the way.
bool IsMissing(int errorNumber);
bool IsMissing(const FileError& error);

void SyncFolder(const Descriptor& folder, const std::filesystem::path& path);

/// One folder inside an open one, never through a link: a link in its place leads nowhere, as a file there would.
Descriptor OpenFolderIn(const Descriptor& parent, const std::filesystem::path& name, const std::filesystem::path& path,
                        bool create);

/// Opens a folder. Under the anchored folder, each folder on the way is opened from the one before it; elsewhere the
/// path is taken as it stands.
Descriptor OpenFolder(const std::filesystem::path& path, bool create);

/// The folder that holds a name, open, and the name in it. Every step on a file is taken relative to the open folder,
/// so that a folder swapped for a link between two steps cannot send the second one elsewhere.
struct Place
{
    Place(const std::filesystem::path& path, bool create);

    std::filesystem::path PathOf(const std::string& name) const { return FolderPath / name; }

    Descriptor Folder;
    std::filesystem::path FolderPath;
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
    OpenFile(const Place& place, const std::string& name, int flags);

    /// Throws unless the descriptor is a regular file. Gives its size, and its version where asked.
    std::uintmax_t RequireRegularFile(std::string_view operation, Files::Version* version = nullptr,
                                      Links links = Links::Allowed) const;

    /// Stops at `Files::MaxReadBytes`, also where the file grows while it is read.
    std::string ReadAll() const;
    void WriteAll(std::string_view bytes) const;
    void Truncate() const;
    void Sync() const;

private:
    std::filesystem::path path;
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

/// What stands at the name, not at the end of a link; nothing where nothing stands.
std::optional<struct stat> StatusIn(const Place& place, const std::string& name);

void RenameIn(const Place& from, const std::string& fromName, const Place& to, const std::string& toName,
              std::string_view operation = "move");

/// Another name for the file, in the same folder. False where something stands at `toName` already.
bool LinkIn(const Place& place, const std::string& fromName, const std::string& toName);

/// False where nothing stood at the name.
bool UnlinkIn(const Place& place, const std::string& name);

std::vector<std::string> NamesIn(const Descriptor& folder, const std::filesystem::path& path);

/// Removes whatever stands at the name, a folder with all it holds, never following a link.
void RemoveTree(const Descriptor& folder, const std::string& name, const std::filesystem::path& path, int depth = 0);

} // namespace Platform::Relative
