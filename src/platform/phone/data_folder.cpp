#include "platform/phone/data_folder.h"

#include "platform/files.h"
#include "platform/safe_path.h"
#include "platform/writable_folder.h"

#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Platform
{
namespace
{

std::mutex pathMutex;
std::filesystem::path openPath;

} // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
{
    const std::filesystem::path absolute = MakeWritableFolder(path, "data");

    // The lock is on the folder itself and goes with the process, so a kill
    // leaves nothing stale behind.
    descriptor = open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot open the data folder " + path.string());
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        close(descriptor);
        throw std::runtime_error("the data folder " + path.string() + " is in use by another process");
    }

    // A second opening of the same folder, without the lock, for the files: it may outlive this one for as long as
    // a write on a worker still uses it.
    const int files = open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (files < 0)
    {
        close(descriptor);
        throw std::runtime_error("cannot open the data folder " + path.string());
    }
    Files::Anchor(absolute, files);

    const std::scoped_lock lock(pathMutex);
    openPath = absolute;
}

DataFolder::~DataFolder()
{
    const std::scoped_lock lock(pathMutex);
    openPath.clear();
    Files::Anchor({}, -1);
    close(descriptor);
}

std::filesystem::path DataFolder::Path()
{
    const std::scoped_lock lock(pathMutex);
    if (openPath.empty())
        throw std::logic_error("No data folder is open.");
    return openPath;
}

std::filesystem::path DataFolder::Path(std::string_view relative)
{
    return SafePath(Path(), relative);
}

} // namespace Platform
