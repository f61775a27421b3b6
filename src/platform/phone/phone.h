#pragma once

#include "platform/phone/data_folder.h"
#include "platform/phone/shell.h"
#include "platform/services/services_folder.h"

namespace Platform
{

/// The phone that the game runs on: opens both folders, the log and the
/// preferences, and saves the preferences when it ends. One at a time exists in
/// a process, made by the executable, the play driver or a test before anything
/// else of the platform is used.
class Phone
{
public:
    /// Throws std::runtime_error, in words for the player, when a folder cannot
    /// be used.
    Phone(const std::filesystem::path& dataFolder, const std::filesystem::path& servicesFolder, IShell& shell);
    /// On a data folder whose lock is held already.
    Phone(DataFolderLock dataFolder, const std::filesystem::path& servicesFolder, IShell& shell);
    ~Phone();

    /// The orderly end: tells the game, lets the workers finish what they have,
    /// and shuts the engine down.
    void ShutDown();

    /// The shell of the phone that exists, or else one that only records.
    static IShell& Shell();

private:
    DataFolder data;
    ServicesFolder services;
};

} // namespace Platform
