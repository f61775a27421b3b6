/*
 * Claims a folder for this process with a lock on a descriptor of the folder itself, then
 * publishes its path for the static Path methods. The lock passes by move from Take into a
 * DataFolder and stays there until that object ends. The path is shared by all threads and guarded
 * by a mutex.
 */
#include "platform/phone/data_folder.h"

#include "platform/files.h"
#include "platform/safe_path.h"
#include "platform/writable_folder.h"

#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Platform
{
namespace
{

std::mutex pathMutex;
std::filesystem::path openPath;

} // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& path)
{
    std::filesystem::path absolute = MakeWritableFolder(path, "data");
    const int descriptor = open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot open the data folder " + path.string());
    // LOCK_NB gives up at once instead of waiting for the other process to end.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        close(descriptor);
        return std::nullopt;
    }
    return DataFolderLock(std::move(absolute), descriptor);
}

DataFolderLock DataFolderLock::TakeOrRefuse(const std::filesystem::path& path)
{
    std::optional<DataFolderLock> lock = Take(path);
    if (!lock)
        throw std::runtime_error("the data folder " + path.string() + " is in use by another process");
    return std::move(*lock);
}

DataFolderLock::DataFolderLock(std::filesystem::path absolute, int descriptor)
    : absolute(std::move(absolute)), descriptor(descriptor)
{
}

// The source is left with -1, so its destructor closes nothing and the lock stays held.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : absolute(std::move(other.absolute)), descriptor(std::exchange(other.descriptor, -1))
{
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept
{
    // The other object now owns this one's former folder, and releases it when it is destroyed
    // itself.
    std::swap(absolute, other.absolute);
    std::swap(descriptor, other.descriptor);
    return *this;
}

DataFolderLock::~DataFolderLock()
{
    // Closing the descriptor is also what releases the lock.
    if (descriptor >= 0)
        close(descriptor);
}

DataFolder::DataFolder(const std::filesystem::path& path) : DataFolder(DataFolderLock::TakeOrRefuse(path)) {}

// The lock becomes a member first, so a throw further down still releases it.
DataFolder::DataFolder(DataFolderLock held) : lock(std::move(held))
{
    const std::filesystem::path& absolute = lock.Path();
    // A second opening of the same folder, without the lock, for the files: it may outlive this one for as long as
    // a write on a worker still uses it.
    const int files = open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (files < 0)
        throw std::runtime_error("cannot open the data folder " + absolute.string());
    Files::Anchor(absolute, files);

    const std::scoped_lock guard(pathMutex);
    // Set last, so Path gives out the folder only once the files are anchored.
    openPath = absolute;
}

DataFolder::~DataFolder()
{
    // The lock member is destroyed after this body, so the path is withdrawn before another
    // process can take the folder.
    const std::scoped_lock guard(pathMutex);
    Files::Anchor(openPath, -1);
    openPath.clear();
}

std::filesystem::path DataFolder::Path()
{
    const std::scoped_lock lock(pathMutex);
    if (openPath.empty())
        throw std::logic_error("No data folder is open.");
    // Copied while the mutex is held, so the caller's path stays valid when the folder closes.
    return openPath;
}

std::filesystem::path DataFolder::Path(std::string_view relative)
{
    return SafePath(Path(), relative);
}

} // namespace Platform
