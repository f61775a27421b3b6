#include "app/session/launch.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "platform/phone/application.h"
#include "platform/phone/phone.h"
#include "platform/phone/running_game.h"
#include "platform/window/command_line.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"
#include "platform/writable_folder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

namespace
{

int Play(const Platform::CommandLine& flags)
{
    // Whatever can refuse the start is asked before anything is made on the disk.
    Platform::RequireWritableFolder(flags.DataDir, "data");
    Platform::RequireWritableFolder(flags.ServicesDir, "services");
    // As a phone's icon does, a second start brings back the game that runs on this folder. Only the folder's lock
    // tells whether one does, so it is taken before anything else; a folder that is not there yet is made once the
    // window, which may refuse the start, is open.
    std::optional<Platform::DataFolderLock> dataFolder;
    std::error_code noFolder;
    const auto handOver = [] {
        fmt::print("harbourdale: the game was running already, and is in front again\n");
        return EXIT_SUCCESS;
    };
    if (std::filesystem::is_directory(flags.DataDir, noFolder) &&
        !(dataFolder = Platform::RunningGame::TakeOrCallToFront(flags.DataDir)))
        return handOver();
    Platform::Window window(flags.Size);
    if (!dataFolder && !(dataFolder = Platform::RunningGame::TakeOrCallToFront(flags.DataDir)))
        return handOver();
    Platform::Phone phone(std::move(*dataFolder), flags.ServicesDir, window);
    const Platform::FrontDoor frontDoor;

    Engine::AudioOutput audio;
    const auto pausing = Platform::Application::OnPause.Subscribe([&](bool paused) { audio.SetPaused(paused); });

    window.Show();
    const bool played = Engine::Log::Guard([&] {
        Fennowick::LaunchGame();
        Platform::RunMainLoop(window);
    });
    phone.ShutDown();
    if (const std::string& reason = Platform::Application::StopReason(); !reason.empty())
    {
        fmt::print(stderr, "harbourdale: {}\n", reason);
        return EXIT_FAILURE;
    }
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int count, char** arguments)
{
    try
    {
        const auto flags = Platform::CommandLine::Parse(std::span(arguments, count).subspan(1));
        if (flags.ShowHelp)
            fmt::print("{}", Platform::CommandLine::Help());
        else if (flags.ShowVersion)
            fmt::print("Harbourdale {}\n", Platform::Application::Version());
        else
            return Play(flags);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "harbourdale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
