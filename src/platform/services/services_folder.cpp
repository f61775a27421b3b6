#include "platform/services/services_folder.h"

#include "platform/descriptor_relative.h"
#include "platform/files.h"
#include "platform/safe_path.h"
#include "platform/writable_folder.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace Platform
{
namespace
{

std::mutex pathMutex;
std::filesystem::path openPath;
std::uint64_t openings = 0;

/// One writer at a time, among threads and phones alike: they would share a
/// temporary file.
class WriteLock
{
public:
    // Each lock opens the folder anew: a lock belongs to one opening, and would not keep out a thread that shared it.
    WriteLock() : folder(Relative::OpenFolder(ServicesFolder::Path(), false))
    {
        while (flock(folder.Get(), LOCK_EX) != 0 && errno == EINTR)
        {
        }
    }
    WriteLock(const WriteLock&) = delete;

private:
    Relative::Descriptor folder;
};

/// Ends, under the lock, what a writer killed midway left of the file, if anything is left: a file found missing may
/// only be taken aside.
bool SettleIfMissing(std::string_view relative)
{
    try
    {
        const std::filesystem::path path = ServicesFolder::Path(relative);
        if (Files::StatusOf(path))
            return false;
        const WriteLock lock;
        return Files::Settle(path);
    }
    catch (const FileError&)
    {
        return false; // the read that follows tells what is wrong
    }
}

/// The nanoseconds of the last change since the Unix epoch, then the file's number.
std::string TextOf(const Files::Version& version)
{
    return fmt::format("{}/{}", version.ModifiedNanoseconds, version.Inode);
}

} // namespace

ServicesFolder::ServicesFolder(const std::filesystem::path& path)
{
    const std::filesystem::path absolute = MakeWritableFolder(path, "services");
    // Every file is reached from this opening of the folder, so that a folder on the way swapped for a link leads
    // nowhere else.
    const int folder = open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw std::runtime_error("cannot open the services folder " + path.string());
    Files::Anchor(absolute, folder);
    {
        const std::scoped_lock lock(pathMutex);
        openPath = absolute;
        ++openings;
    }
    try
    {
        const WriteLock lock;
        Files::SettleAll(absolute);
    }
    catch (const FileError& error)
    {
        Engine::Log::Warning("What a killed writer left in the services folder stays: {}", error.what());
    }
}

ServicesFolder::~ServicesFolder()
{
    const std::scoped_lock lock(pathMutex);
    Files::Anchor(openPath, -1);
    openPath.clear();
}

bool ServicesFolder::IsOpen()
{
    const std::scoped_lock lock(pathMutex);
    return !openPath.empty();
}

std::uint64_t ServicesFolder::Opening()
{
    const std::scoped_lock lock(pathMutex);
    return openPath.empty() ? 0 : openings;
}

std::filesystem::path ServicesFolder::Path()
{
    const std::scoped_lock lock(pathMutex);
    if (openPath.empty())
        throw std::logic_error("No services folder is open.");
    return openPath;
}

std::filesystem::path ServicesFolder::Path(std::string_view relative)
{
    return SafePath(Path(), relative);
}

std::optional<std::string> ServicesFolder::Read(std::string_view relative)
{
    try
    {
        SettleIfMissing(relative);
        return Files::Read(Path(relative));
    }
    catch (const FileError& error)
    {
        if (error.IsNotAFile())
            return std::nullopt;
        throw;
    }
}

std::optional<std::string> ServicesFolder::Read(std::string_view relative, std::string& version)
{
    try
    {
        SettleIfMissing(relative);
        Files::Version read;
        std::optional<std::string> bytes = Files::Read(Path(relative), read);
        if (bytes)
            version = TextOf(read);
        return bytes;
    }
    catch (const FileError& error)
    {
        if (error.IsNotAFile())
            return std::nullopt;
        throw;
    }
}

void ServicesFolder::Write(std::string_view relative, std::string_view bytes)
{
    const WriteLock lock;
    Files::Replace(Path(relative), bytes);
}

bool ServicesFolder::Remove(std::string_view relative)
{
    const WriteLock lock;
    const bool existed = Files::Exists(Path(relative));
    Files::Remove(Path(relative));
    return existed;
}

bool ServicesFolder::RemoveVersion(std::string_view relative, std::string_view version)
{
    const WriteLock lock;
    Files::Settle(Path(relative));
    const std::optional<Files::Version> standing = Files::VersionOf(Path(relative));
    return standing && TextOf(*standing) == version && Files::RemoveVersion(Path(relative), *standing);
}

std::optional<std::string> ServicesFolder::ReplaceVersion(std::string_view relative, std::string_view bytes,
                                                          std::string_view version)
{
    const WriteLock lock;
    Files::Settle(Path(relative));
    const std::optional<Files::Version> standing = Files::VersionOf(Path(relative));
    if (!standing || TextOf(*standing) != version)
        return std::nullopt;
    const std::optional<Files::Version> written = Files::ReplaceVersion(Path(relative), bytes, *standing);
    if (!written)
        return std::nullopt;
    return TextOf(*written);
}

std::vector<std::string> ServicesFolder::List(std::string_view relative)
{
    try
    {
        return Files::List(Path(relative));
    }
    catch (const FileError&)
    {
        return {};
    }
}

Engine::Value ServicesFolder::ReadJson(std::string_view relative)
{
    const std::optional<std::string> text = Read(relative);
    return text ? Engine::Value::ParseJson(*text) : Engine::Value();
}

void ServicesFolder::WriteJson(std::string_view relative, const Engine::Value& value)
{
    Write(relative, value.ToJson(2) + '\n');
}

bool ServicesFolder::AppendLog(std::string_view relative, const Engine::Value& entry)
{
    try
    {
        Files::AppendLine(Path(relative), entry.ToJson());
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace Platform
