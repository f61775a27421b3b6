#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace Platform
{

/// What the directory said of a file at one moment, without reading it. A file that stands as it was seen need not be
/// read again; but the times a file system keeps are coarse, and a clock elsewhere may differ, so a file changed within
/// a moment of its sighting may change again under the same times. Such a sighting is not settled, and is never
/// trusted: the file is read until one is.
struct FileSighting
{
    /// How long after its last change a file is trusted to show its next one.
    static constexpr time_t SettleSeconds = 2;

    std::uint64_t Opening = 0; // of the folder that holds it
    bool Present = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    mode_t Mode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};
    bool Settled = false;

    /// A file that is missing shows its next change at once.
    static FileSighting Missing(std::uint64_t opening) { return {.Opening = opening, .Settled = true}; }

    static FileSighting Of(std::uint64_t opening, const struct stat& status, const timespec& now)
    {
        return {.Opening = opening,
                .Present = true,
                .Device = status.st_dev,
                .Inode = status.st_ino,
                .Mode = status.st_mode,
                .Size = status.st_size,
                .Modified = status.st_mtim,
                .Changed = status.st_ctim,
                .Settled = std::max(status.st_mtim.tv_sec, status.st_ctim.tv_sec) + SettleSeconds < now.tv_sec};
    }

    /// Whether what was read after `earlier` was taken still holds for the file seen now.
    bool ShowsNoChangeSince(const FileSighting& earlier) const { return earlier.Settled && earlier.SameAs(*this); }

    bool SameAs(const FileSighting& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return Opening == other.Opening && Present == other.Present && Device == other.Device && Inode == other.Inode &&
               Mode == other.Mode && Size == other.Size && same(Modified, other.Modified) &&
               same(Changed, other.Changed);
    }
};

} // namespace Platform
