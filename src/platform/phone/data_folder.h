#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform
{

/// The lock that makes one process the owner of a data folder. It is on the folder itself and goes with the process,
/// so a kill leaves nothing stale behind.
class DataFolderLock
{
public:
    /// Makes the folder if needed. Empty when another process holds it. Throws std::runtime_error, in words for the
    /// player, when it cannot be written.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& path);
    /// The same, and throws std::runtime_error when another process holds it.
    static DataFolderLock TakeOrRefuse(const std::filesystem::path& path);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    ~DataFolderLock();

    /// The folder, as an absolute path.
    const std::filesystem::path& Path() const { return absolute; }

private:
    DataFolderLock(std::filesystem::path absolute, int descriptor);

    std::filesystem::path absolute;
    int descriptor = -1;
};

/// The phone's persistent data folder: saves, preferences, pending
/// notifications and the log. As on a phone, one process owns it, for as long
/// as this object lives.
class DataFolder
{
public:
    /// Makes the folder if needed. Throws std::runtime_error, in words for the
    /// player, when it cannot be written or another process holds it.
    explicit DataFolder(const std::filesystem::path& path);
    /// Opens the folder whose lock is held.
    explicit DataFolder(DataFolderLock lock);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The open folder, as an absolute path. Throws std::logic_error when none is
    /// open. Safe from any thread.
    static std::filesystem::path Path();
    /// A file or folder in it, such as "preferences.json". Throws
    /// std::invalid_argument when a folder on the way leads out of it.
    static std::filesystem::path Path(std::string_view relative);

private:
    DataFolderLock lock;
};

} // namespace Platform
