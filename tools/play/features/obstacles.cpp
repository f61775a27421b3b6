/*
 * Puts obstacles in the way of the game's file access: pipes, links, folders, huge or unreadable
 * files, and reads or writes that fail. The first kind changes the real disk, mostly by clearing
 * the place and building something else there. The second kind keeps counts in two maps, which a
 * hook in Platform::Files consults and counts down on each operation. The counts can be set before
 * a game runs, and InstallFileFaults then puts the hook in place.
 */
#include "platform/files.h"
#include "platform/phone/application.h"
#include "play/command.h"
#include "play/file_faults.h"

#include <map>
#include <mutex>
#include <sys/stat.h>

// Words for tools/fuzz/files.play: what may stand in the place of a file, and a disk that fails to read one.
namespace Play
{
namespace
{
namespace fs = std::filesystem;

// Guards both maps, which the commands write and the hook reads and counts down. It is not
// recursive, so no holder may call InstallFileFaults.
std::mutex faultsMutex;
// Keys in both maps are weakly canonical paths, so that different spellings of one file meet in
// the same entry. An entry that reaches 0 stays but has no effect.
std::map<fs::path, int> failingReads;  // how many reads of each file are still to fail in this process
std::map<fs::path, int> failingWrites; // the same for writes, of the file or of its temporary name

/// Clears the place, making the folder that holds it.
fs::path Cleared(Call& call)
{
    const fs::path path = call.Path();
    // Removes a folder with all it holds, but of a symbolic link only the link itself. A place
    // that is already empty is no error.
    fs::remove_all(path);
    fs::create_directories(path.parent_path());
    return path;
}

void PlacePipe(Call& call)
{
    // The place must be cleared first, as mkfifo refuses a name that exists.
    const fs::path path = Cleared(call);
    if (mkfifo(path.c_str(), 0644) != 0)
        Fail("cannot make a pipe at {}", path.string());
}

void PlaceLink(Call& call)
{
    const fs::path path = Cleared(call);
    // Made absolute because a relative link is resolved from the folder that holds it: "saves/a"
    // stored in the link "saves/b" would mean "saves/saves/a".
    fs::create_symlink(fs::absolute(call.Path()), path);
}

void PlaceHardLink(Call& call)
{
    // FILE is cleared before the link is made, so the target must be another, existing file on the
    // same file system; otherwise create_hard_link throws with the place already empty.
    const fs::path path = Cleared(call);
    fs::create_hard_link(call.Path(), path);
}

/// As another process would: the folder moves away, and a link takes its place between two steps of the game's.
void SwapForLink(Call& call)
{
    const fs::path path = call.Path();
    const fs::path target = call.Path();
    std::error_code ignored;
    // += joins without a separator, so "saves" becomes "saves.moved" beside it. What an earlier
    // swap left there goes first, since a rename cannot replace a folder that has contents.
    fs::remove_all(fs::path(path) += ".moved", ignored);
    // symlink_status looks at the name itself, so a link whose target is gone is still moved away
    // instead of blocking the new one.
    if (fs::exists(fs::symlink_status(path)))
        fs::rename(path, fs::path(path) += ".moved");
    fs::create_directories(path.parent_path());
    fs::create_symlink(fs::absolute(target), path);
}

void PlaceHugeFile(Call& call)
{
    const fs::path path = Cleared(call);
    Platform::Files::Replace(path, "{}");
    // Sparse, so that it takes no room on the disk.
    fs::resize_file(path, Platform::Files::MaxReadBytes * 16);
}

void TakeAwayReading(Call& call)
{
    const fs::path path = call.Path();
    // A link counts as not regular and is replaced by a fresh file; otherwise the permission
    // change would pass through it and hit the target. A regular file keeps its contents.
    if (!fs::is_regular_file(fs::symlink_status(path)))
    {
        fs::remove_all(path);
        Platform::Files::Replace(path, "{}");
    }
    // Clears just the read bits: 0644 becomes 0200, so writing by the owner still works.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::remove);
}

void GiveReadingBack(Call& call)
{
    // Restores reading for the owner alone, so 0644 taken to 0200 comes back as 0600. Links are
    // left alone, and a missing file is no error.
    const fs::path path = call.Path();
    if (fs::is_regular_file(fs::symlink_status(path)))
        fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
}

void FailOperations(Call& call, std::map<fs::path, int>& failing)
{
    // The weak form also accepts a file that does not exist yet. The hook resolves its paths in
    // the same way, and the two must stay alike for entries to be found.
    const fs::path path = fs::weakly_canonical(call.Path());
    const int count = call.Integer();
    {
        const std::scoped_lock lock(faultsMutex);
        // Replaces the earlier count instead of adding to it: 3 and then 2 leaves 2, and 0 ends
        // the failures.
        failing[path] = count;
        // The temporary name has a count of its own, so with COUNT 2 each of the two names can
        // fail twice.
        if (&failing == &failingWrites)
            failing[Platform::Files::TemporaryPath(path)] = count;
    }
    // Outside the block above because InstallFileFaults takes the same mutex and would deadlock.
    // With no game running, the counts just wait in the maps.
    if (call.IsGameRunning())
        InstallFileFaults();
}

// A stop is looked for first, so it wins over a city that is still open. Otherwise the "city"
// probe is read for its success alone: its answer is dropped, and if it throws, "opened" is not
// reached.
std::string Started(Call& call)
{
    if (!Platform::Application::StopReason().empty())
        return "stopped";
    const std::vector<Word> words = SplitWords("city");
    Call city(words, call.State, &call.Game());
    Probe::Read(city);
    return "opened";
}

const Command commands[] = {
    {"pipe FILE", "put a named pipe in its place, with nothing at its other end", PlacePipe, Needs::Nothing},
    {"folder FILE", "put an empty folder in its place", [](Call& call) { fs::create_directories(Cleared(call)); },
     Needs::Nothing},
    {"link FILE TARGET", "put a symbolic link to the target in its place", PlaceLink, Needs::Nothing},
    {"hard-link FILE TARGET", "put another name of the target file in its place", PlaceHardLink, Needs::Nothing},
    {"swap-for-link FILE TARGET", "move it to FILE.moved and put a symbolic link to the target in its place",
     SwapForLink, Needs::Nothing},
    {"huge FILE", "put a file far larger than any of the game's in its place, taking no room on the disk",
     PlaceHugeFile, Needs::Nothing},
    {"unreadable FILE", "take away the permission to read it, making a file there if need be; root reads it still",
     TakeAwayReading, Needs::Nothing},
    {"readable FILE", "give the permission to read back, if a file is there", GiveReadingBack, Needs::Nothing},
    {"fail-reads FILE COUNT",
     "the first COUNT reads of the file fail as a broken disk does: in the running game, or else in each one launched "
     "after; 0 mends it",
     [](Call& call) { FailOperations(call, failingReads); }, Needs::Nothing},
    {"fail-writes FILE COUNT",
     "the first COUNT writes of the file, or of the temporary name it is written under first, fail as a broken disk "
     "does: in the running game, or else in each one launched after; 0 mends it",
     [](Call& call) { FailOperations(call, failingWrites); }, Needs::Nothing},
};

const Probe probes[] = {
    {"started", "\"opened\" once a city runs, \"stopped\" once the game has stopped itself", Started},
    {"bytes FILE", "the size of the regular file at the name itself, 0 where none stands",
     [](Call& call) {
         std::error_code ignored;
         const fs::path path = call.Path();
         // Testing the name itself gives 0 for links, pipes and folders, and keeps file_size from
         // being called on them. An empty regular file gives 0 too.
         return std::to_string(fs::is_regular_file(fs::symlink_status(path, ignored)) ? fs::file_size(path) : 0);
     },
     Needs::Nothing},
    {"stop-reason", "what the game said when it stopped itself",
     [](Call&) { return Platform::Application::StopReason(); }},
};

}

// Sets no hook while both maps are empty, so a run without planned faults is untouched. The lock
// here covers only the check and the setting; the hook takes its own each time it runs.
void InstallFileFaults()
{
    const std::scoped_lock lock(faultsMutex);
    if (failingReads.empty() && failingWrites.empty())
        return;
    Platform::Files::SetFaultHook([](std::string_view operation, const fs::path& path) {
        if (operation != "read" && operation != "write")
            return 0;
        const std::scoped_lock lock(faultsMutex);
        std::map<fs::path, int>& failing = operation == "read" ? failingReads : failingWrites;
        std::error_code ignored;
        // If the path cannot be resolved the result is empty, matches no entry, and the operation
        // goes on without a fault.
        const auto found = failing.find(fs::weakly_canonical(path, ignored));
        if (found == failing.end() || found->second <= 0)
            return 0;
        // Counted down under the lock, so parallel operations cannot use one failure twice. A
        // count of 2 returns EIO for two operations, and the third finds 0 and passes.
        --found->second;
        return EIO;
    });
}

}
