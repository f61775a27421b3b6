#pragma once

#include "foundation/prelude.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// The gateway to the save folder. Its operations run on a worker, one at a time and in the order in which they were
/// asked for, so older text never lands on top of newer. They may be asked for from any thread.
///
/// File names are relative to the folder, and may be absolute or climb out of it: they never come from outside the
/// game. Whatever they name is changed only inside the phone's data folder, with the links on the way followed, and
/// whatever has taken the save folder's place, also while the game runs, is set aside before a change.
namespace Velmora::Persistence::PersistenceFileManager
{

/// Called the first time a write finds the disk full, on the worker that found it.
extern std::function<void()> OnDiskFull;

/// Makes "GameSaves" in the phone's data folder, after setting aside whatever else has its name. Comes before
/// everything else.
void Initialize();
std::filesystem::path DefaultDirectory();

bool Exists(const std::string& file);

/// The file's text, unpacked if its name ends in ".gzip". Nothing if it is missing or, after a report, unreadable; or
/// no file at all, which is then set aside. A read waits its turn for three seconds at most, so that a load never hangs
/// behind a slow write.
Task<std::optional<std::string>> Read(std::string file);
/// Like `Read`, but a file that exists and cannot be read fails the task, with a `Platform::FileError` when the disk
/// refused it: one that `IsNotAFile` when what stands there is no file.
Task<std::optional<std::string>> ReadOrFail(std::string file);

/// The name under which a write prepares the file.
std::string TempFileOf(const std::string& file);
/// Takes back a file whose replacement was cut short: gives the temporary file's text and moves it into place.
Task<std::optional<std::string>> ReadFromTempFile(std::string file);
/// The move alone. A failure is logged.
Task<> RestoreFromTempFile(std::string file);

/// A write that the disk refuses is logged, leaves the old file as it was, and does not fail the task.
Task<> WriteAllText(std::string file, std::string text);
/// Like `WriteAllText`, but after logging it also fails the task.
Task<> WriteOrFail(std::string file, std::string text);

template <class T>
Task<> Write(std::string file, const T& content)
{
    return WriteAllText(std::move(file), ToJson(content));
}

Task<> Copy(std::string file, std::string destinationFile, bool overwrite);
/// Also removes the temporary file, from which the next load would bring the file back.
Task<> Delete(std::string file);

/// Renames a damaged file to a name that nothing has yet, and gives that name.
Task<std::string> SetAside(std::string file);

/// Ends when everything asked for so far has ended.
Task<> WhenIdle();

}
