/*
 * Brings the platform up and down in a fixed order. The members open the data folder and then the
 * services folder, and only then can the constructor set the log, clear what an earlier phone left
 * behind and load the preferences. The destructor's body runs while both folders are still open,
 * so it can save there.
 */
#include "platform/phone/phone.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"
#include "platform/phone/preferences.h"
#include "platform/services/conditions.h"

#include <optional>
#include <sys/stat.h>
#include <utility>

namespace Platform
{
namespace
{

IShell* currentShell = nullptr;

}

Phone::Phone(const std::filesystem::path& dataFolder, const std::filesystem::path& servicesFolder, IShell& shell)
    : Phone(DataFolderLock::TakeOrRefuse(dataFolder), servicesFolder, shell)
{
}

Phone::Phone(DataFolderLock dataFolder, const std::filesystem::path& servicesFolder, IShell& shell)
    : data(std::move(dataFolder)), services(servicesFolder)
{
    currentShell = &shell;
    const std::filesystem::path log = DataFolder::Path("harbourdale.log");
    Engine::Log::Guard([&] {
        // The log is only written to a regular file that no other name leads to, and anything else goes aside.
        if (const std::optional<struct stat> status = Files::StatusOf(log);
            status && (!S_ISREG(status->st_mode) || status->st_nlink > 1))
            Files::SetAside(log);
    });
    Engine::Log::SetFile(log);
    // These states are static and outlive a Phone: without the resets, a second one in the process
    // would inherit the pause, the display settings and the identifier of the first.
    Application::Reset();
    Conditions::Reset();
    Device::Display = {};
    Device::Forget();
    Preferences::Load();
}

Phone::~Phone()
{
    // Workers may still be writing to the data folder, which closes right after this body.
    Engine::Threads::WaitForIdleWorkers();
    if (Application::StopReason().empty())
        Preferences::Save();
    Engine::Log::SetFile("");
    currentShell = nullptr;
}

void Phone::ShutDown()
{
    // Listeners hear of the end while the engine still runs.
    Engine::Log::Guard([] { Application::OnQuitting.Raise(); });
    Engine::Frame::Shutdown();
}

IShell& Phone::Shell()
{
    static RecordingShell recording;
    return currentShell ? *currentShell : recording;
}

} // namespace Platform
