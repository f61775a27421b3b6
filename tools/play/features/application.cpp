/*
 * Gives scripts a hold on the game as a process: rebuilding it from its save, starting its
 * executable a second time, and reading its theme and its heap. The second start shares the data
 * and services folders of the running game, which keeps stepping until the other process ends.
 * What the heap words can do depends on whether the build has a sanitizer.
 */
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "economy/visuals/seasonal_theme.h"
#include "play/command.h"
#include "play/game.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_print_memory_profile(size_t top_percent, size_t max_number_of_contexts);
#endif

namespace Play
{
namespace
{

using namespace Fennowick;

size_t AllocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer puts its own allocator in place of malloc, so glibc's figures would miss the
    // game's heap.
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are not part of `uordblks`; `hblkhd` adds them.
    return heap.uordblks + heap.hblkhd;
#endif
}

const Command reload{"reload", "rebuild the game from its save, as a change of language does",
                     [](Call&) { ApplicationSession::Reload(); }};

/// Plays on while it runs, and gives its exit status and what it printed.
std::pair<int, std::string> StartAgain(Call& call)
{
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "harbourdale";
    // The process id keeps drivers that run side by side from writing to one file.
    const std::filesystem::path said =
        std::filesystem::temp_directory_path() / ("harbourdale-play-start-" + std::to_string(getpid()));
    const std::string data = call.State.Values.at("data");
    const std::string services = call.State.Values.at("services");
    std::vector<std::string> words{game.string(), "--data-dir", data, "--services-dir", services, "--size", "180x320"};
    std::vector<char*> arguments;
    // The pointers lead into the strings of `words`, so that vector must neither change nor go
    // before the spawn.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open, so that errors land in the same file as the output, in the order they
    // were written.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // posix_spawn returns its error number and does not promise to set errno, hence strerror on
    // the result.
    const int failure = posix_spawn(&child, game.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0)
        Fail("cannot start {}: {}", game.string(), std::strerror(failure));

    int status = 0;
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // WNOHANG returns 0 while the child runs. A waiting call would freeze this game, and the
    // second start could get no response from it.
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > patience)
        {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, &status, 0);
            Fail("the second start did not end within 60 s");
        }
        call.Game().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::stringstream text;
    text << std::ifstream(said).rdbuf();
    std::filesystem::remove(said);
    // A death by signal is told as shells do it: signal 11 gives 139. So it can never pass for the
    // 0 that `start-again` asks for.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

const Command startAgain{"start-again",
                         "start the game's executable once more on this phone's folders, as its icon "
                         "does, playing on meanwhile; it fails unless that start ends with 0",
                         [](Call& call) {
                             const auto [status, said] = StartAgain(call);
                             if (status != 0)
                                 Fail("the second start ended with {}: {}", status, said);
                         }};

const Probe broughtToFront{"brought-to-front", "how often the game was asked to show itself in front",
                           [](Call& call) { return Answer(call.Game().Shell.BroughtToFront); }};

const Probe theme{"theme", "the name of the seasonal theme", [](Call&) {
                      const GameSession* session = GameSession::Current();
                      if (!session || !session->SeasonalTheme)
                          throw NothingToRead("There is no game session.");
                      return EnumName(session->SeasonalTheme->ActiveTheme());
                  }};

const Command heapProfile{"heap-profile", "print where most of the live heap was allocated (AddressSanitizer only)",
                          [](Call&) {
#if defined(__SANITIZE_ADDRESS__)
                              __sanitizer_print_memory_profile(95, 40);
#else
                              throw std::runtime_error("heap-profile needs the test build");
#endif
                          }};

// Whole kilobytes, rounded down: 2047 bytes read as 1.
const Probe heap{"heap", "the kilobytes that the game's process has allocated",
                 [](Call&) { return Answer(AllocatedBytes() / 1024); }};

const Probe sanitized{
    "sanitized", "whether a sanitizer watches the game, which ends it at an allocation too large to make", [](Call&) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return Answer(true);
#else
                          return Answer(false);
#endif
    }};

}
}
