#pragma once

#include <filesystem>
#include <string_view>

namespace Platform
{

/// The phone's persistent data folder: saves, preferences, pending
/// notifications and the log. As on a phone, one process owns it, for as long
/// as this object lives.
class DataFolder
{
public:
    /// Makes the folder if needed. Throws std::runtime_error, in words for the
    /// player, when it cannot be written or another process holds it.
    explicit DataFolder(const std::filesystem::path& path);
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
    int descriptor = -1;
};

} // namespace Platform
