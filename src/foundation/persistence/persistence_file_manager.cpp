/*
 * Reads, writes, copies and removes the files of one save folder on worker threads. Initialize has
 * to come first, since paths are resolved against the folder it stores. The queued operations
 * resolve their path before the job is added, and a task carries the job's result or exception
 * back. One queue runs the jobs in order, so a read sees the writes asked for before it, unless it
 * waits too long and runs out of turn. Jobs that change files first check where the path leads.
 */
#include "foundation/persistence/persistence_file_manager.h"

#include "foundation/persistence/compression.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/safe_path.h"

#include <deque>
#include <mutex>

namespace Velmora::Persistence::PersistenceFileManager
{

namespace Files = Platform::Files;
using Path = std::filesystem::path;
using Text = std::optional<std::string>;

// Called on a worker from inside a write job, so the queue waits until it returns.
std::function<void()> OnDiskFull;

namespace
{

constexpr double ReadPatienceSeconds = 3;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Initialize sets it without a lock, and jobs read it on workers, so Initialize must not run while
// jobs are pending.
Path directory;
std::atomic<bool> sentDiskFullNotificationOnce = false;

/// Runs jobs on the worker pool, one after another, and occupies no worker while there are none.
class JobQueue
{
public:
    void Add(std::function<void()> job)
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        // Only the caller that finds the queue idle posts a runner; jobs added while it works are
        // taken by that one.
        if (!std::exchange(running, true))
            Threads::PostToWorker([this] { RunAll(); });
    }

private:
    void RunAll()
    {
        while (const std::function<void()> job = Next())
            job();
    }

    std::function<void()> Next()
    {
        const std::scoped_lock lock(mutex);
        // Cleared under the same lock that finds the queue empty. Otherwise a job added in between
        // would count on a runner that is about to leave, and would stay unrun.
        running = !jobs.empty();
        if (!running)
            return nullptr;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool running = false;
} queue;

template <class T, class Work>
void Complete(const TaskSource<T>& source, const Work& work)
{
    // Nothing may escape into RunAll: its loop would end with `running` still set, and later jobs
    // would never start.
    try
    {
        if constexpr (std::is_void_v<T>)
        {
            work();
            source.SetResult();
        }
        else
            source.SetResult(work());
    }
    catch (...)
    {
        source.SetFailure(std::current_exception());
    }
}

template <class Work>
auto InTurn(Work work)
{
    const TaskSource<std::invoke_result_t<Work>> source;
    queue.Add([source, work = std::move(work)] { Complete(source, work); });
    return source.GetTask();
}

Path GetFullPath(const std::string& file)
{
    if (directory.empty())
        throw InvalidOperationError("The save folder has not been prepared.");
    return directory / file;
}

Text ReadText(const Path& path)
{
    Text text = Files::Read(path);
    if (text && path.extension() == ".gzip")
        text = Compression::Decompress(*text);
    // Done after unpacking, because in a packed file the mark is part of the packed text.
    if (text && text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return text;
}

void ShowDiskFullWarning()
{
    if (sentDiskFullNotificationOnce.exchange(true))
        return Log::Warning("Disk full warning popup already showed to user");
    Log::Info("Showing disk full warning Popup");
    if (OnDiskFull)
        OnDiskFull();
}

/// Whatever has taken the folder's place, also while the game runs, goes aside, so that nothing is written through it.
void SetAsideWhatIsNoFolder()
{
    std::error_code ignored;
    // Does not follow links, so a link counts as no folder even when it leads to one. If the
    // status cannot be read, the place is left alone.
    const std::filesystem::file_status status = std::filesystem::symlink_status(directory, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        Log::Warning("Something that is no folder stood in the place of the save folder, and is kept as {}.",
                     Files::SetAside(directory).filename().string());
}

/// Before a write: the file lands in the phone's data folder, whichever links lie on the way.
void RequireInsideDataFolder(const Path& path)
{
    SetAsideWhatIsNoFolder();
    if (!Platform::LeadsInside(Platform::DataFolder::Path(), path))
        throw Platform::FileError(EXDEV, "write outside the data folder", path);
}

Task<> WriteText(const std::string& file, std::string text, bool failOnRefusal)
{
    return InTurn([path = GetFullPath(file), text = std::move(text), failOnRefusal] {
        try
        {
            RequireInsideDataFolder(path);
            Files::Replace(path, text);
        }
        catch (const Platform::FileError& error)
        {
            if (error.IsDiskFull())
            {
                ShowDiskFullWarning();
                Log::Error("Disk full. Error: {}", error.what());
            }
            else
                Log::Exception(error);
            // Without the flag a file error is only logged and the task succeeds; with it the
            // exception reaches Complete and fails the task.
            if (failOnRefusal)
                throw;
        }
    });
}

}

void Initialize()
{
    directory = Platform::DataFolder::Path("GameSaves");
    sentDiskFullNotificationOnce = false;
    // Comes before the folder is created, because something else in its place would block that.
    SetAsideWhatIsNoFolder();
    Files::CreateFolder(directory);
}

Path DefaultDirectory()
{
    return directory;
}

bool Exists(const std::string& file)
{
    return Files::Exists(GetFullPath(file));
}

Task<Text> ReadOrFail(std::string file)
{
    const TaskSource<Text> source;
    const auto read = [source, path = GetFullPath(file)] {
        // Both the queued and the delayed attempt run this; one that finds the task completed
        // reads nothing.
        if (!source.GetTask().IsCompleted())
            Complete(source, [&] { return ReadText(path); });
    };
    queue.Add(read);
    // Out of turn it still sees a whole file, the old one or the new, because a write ends in one rename.
    Threads::PostAfter(ReadPatienceSeconds, [read] { Threads::PostToWorker(read); });
    return source.GetTask();
}

Task<Text> Read(std::string file)
{
    try
    {
        co_return co_await ReadOrFail(file);
    }
    catch (const Platform::FileError& failure)
    {
        if (!failure.IsNotAFile())
        {
            Log::Exception(failure);
            co_return std::nullopt;
        }
        Log::Warning("{}, so it is set aside.", failure.what());
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
        co_return std::nullopt;
    }
    // Like a missing file, but out of the way of the next write.
    try
    {
        // Stands outside the handler above, because C++ allows no co_await in a catch block.
        co_await SetAside(file);
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
    }
    co_return std::nullopt;
}

std::string TempFileOf(const std::string& file)
{
    return Files::TemporaryPath(file).string();
}

Task<Text> ReadFromTempFile(std::string file)
{
    const std::string temporary = TempFileOf(file);
    Text text = co_await Read(temporary);
    // Only a text that could be read is moved into place. If the move meets a file error, the
    // restore logs it, and the text is returned all the same.
    if (text)
        co_await RestoreFromTempFile(file);
    co_return text;
}

Task<> RestoreFromTempFile(std::string file)
{
    return InTurn([file, path = GetFullPath(file)] {
        try
        {
            RequireInsideDataFolder(path);
            Files::Move(Files::TemporaryPath(path), path);
            Log::Info("Recovered game save from tmp file!");
        }
        catch (const Platform::FileError& error)
        {
            Log::Error("Exception while reading from temp file. Path={}", file);
            Log::Exception(error);
        }
    });
}

Task<> WriteAllText(std::string file, std::string text)
{
    return WriteText(file, std::move(text), false);
}

Task<> WriteOrFail(std::string file, std::string text)
{
    return WriteText(file, std::move(text), true);
}

Task<> Copy(std::string file, std::string destinationFile, bool overwrite)
{
    return InTurn([from = GetFullPath(file), to = GetFullPath(destinationFile), overwrite] {
        // Takes the raw bytes, so a packed file is copied packed. The test for the target and the
        // write share one job, so no other queued job comes between them.
        const Text bytes = Files::Read(from);
        if (!bytes)
            throw Platform::FileError(ENOENT, "copy", from);
        if (!overwrite && Files::Exists(to))
            throw Platform::FileError(EEXIST, "copy to", to);
        RequireInsideDataFolder(to);
        Files::Replace(to, *bytes);
    });
}

Task<> Delete(std::string file)
{
    return InTurn([path = GetFullPath(file)] {
        RequireInsideDataFolder(path);
        // The temporary file goes first. If removal stopped after the main file alone,
        // ReadFromTempFile could bring the deleted save back.
        Files::Remove(Files::TemporaryPath(path));
        Files::Remove(path);
    });
}

Task<std::string> SetAside(std::string file)
{
    return InTurn([path = GetFullPath(file)] {
        RequireInsideDataFolder(path);
        return Files::SetAside(path).filename().string();
    });
}

Task<> WhenIdle()
{
    // An empty job completes once those queued before it have run; jobs added later are not waited
    // for.
    return InTurn([] {});
}

}
