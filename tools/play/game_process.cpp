/*
 * Runs a launch of the game in a forked child and talks to it over a socket pair. For each line
 * the parent sends the words with the whole `State`, and the child carries them out and answers
 * with the changed `State` and the failure, if there was one. The parent waits for that answer
 * before it goes on. If none comes, the child has died, and its exit status supplies the
 * explanation.
 */
#include "play/game_process.h"

#include "play/command.h"
#include "play/crash_report.h"
#include "play/file_faults.h"
#include "play/game.h"

#include <array>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Play
{
namespace
{

/// The child's whole life: carries out lines until it is told to quit.
void Serve(Channel& channel)
{
    // Declared outside the loop because the game holds a reference to it; each message overwrites
    // it in place.
    State state;
    std::unique_ptr<Game> game;
    for (bool quit = false; !quit;)
    {
        // Off while waiting, since the parent may take as long as it likes between two lines.
        WatchForHang(false);
        std::optional<Message> message = channel.Receive();
        // `_exit` skips the exit handlers and the stream buffers that were copied from the parent.
        if (!message)
            _exit(EXIT_FAILURE);
        WatchForHang(true);

        state = message->State;
        quit = message->Words.front().Is("quit");
        try
        {
            Call call(message->Words, state, game.get());
            if (!game)
            {
                game = std::make_unique<Game>(state);
                // The first line creates the game and is not run as a command. `launch` alone
                // starts the game, while `launch empty` has two words and leaves just the engine.
                if (message->Words.size() == 1)
                    game->Launch();
            }
            else
            {
                game->BeginLine();
                if (quit)
                    game->Quit();
                else
                    Command::Run(call);
            }
            game->RequireCleanLog();
        }
        catch (const std::exception& error)
        {
            // Nothing is explained after a quit, because the phone is gone by then, nor when the
            // game could not be constructed.
            message->Failure = error.what() + (game && !quit ? game->ExplainFailure() : "");
        }
        message->State = state;
        // Both processes share the output, so the text of this line has to be out before the
        // parent goes on to print.
        std::fflush(stdout);
        channel.Send(*message);
    }
}

std::string DescribeExit(int status)
{
    if (!WIFSIGNALED(status))
        return fmt::format("the game exited with status {}", WEXITSTATUS(status));
    // A SIGALRM counts as the sign of a hang, apart from the other signals.
    if (WTERMSIG(status) == SIGALRM)
        return "the game hung";
    return fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)));
}

}

GameProcess::GameProcess()
{
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        Fail("cannot make a socket: {}", std::strerror(errno));

    // Text still in the buffers would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    child = fork();
    // Each process keeps one end. If the parent held the child's end too, its `Receive` would not
    // notice that the child had died. After a failed fork the parent's branch applies, and the
    // channel closes the other end.
    close(ends[child == 0 ? 0 : 1]);
    channel = std::make_unique<Channel>(ends[child == 0 ? 1 : 0]);
    if (child < 0)
        Fail("cannot start the game's process: {}", std::strerror(errno));
    if (child == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        ReportCrashes();
        InstallFileFaults();
        Serve(*channel);
        // The child must not return into its copy of the runner, or it would play the script as
        // well. `exit` does not unwind the stack, so copied `GameProcess` objects of other phones
        // do not kill their children.
        std::exit(EXIT_SUCCESS);
    }
}

GameProcess::~GameProcess()
{
    // Zero means already reaped, when the number may belong to another process; `kill` with 0
    // would hit the whole process group.
    if (child <= 0)
        return;
    kill(child, SIGKILL);
    AwaitExit();
}

void GameProcess::Run(const std::vector<Word>& words, State& state)
{
    channel->Send({.State = state, .Words = words, .Failure = ""});
    const std::optional<Message> answer = channel->Receive();
    if (!answer)
        Fail("{}", DescribeExit(AwaitExit()));
    // Taken over before the failure is thrown, so the clock and the variables stay in step with
    // the game.
    state = answer->State;
    if (!answer->Failure.empty())
        Fail("{}", answer->Failure);
}

void GameProcess::Quit(State& state)
{
    Run(SplitWords("quit"), state);
    if (const int status = AwaitExit(); status != 0)
        Fail("{}", DescribeExit(status));
}

void GameProcess::Terminate(State& state, std::chrono::seconds patience)
{
    using Clock = std::chrono::steady_clock;
    // One deadline covers both the answer and the exit. Remaining time is rounded up, so 0.4 ms
    // counts as 1 ms and not as none.
    const Clock::time_point deadline = Clock::now() + patience;
    const auto left = [&] {
        return static_cast<int>(
            std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count()));
    };

    channel->Send({.State = state, .Words = SplitWords("quit"), .Failure = ""});
    int status = 0;
    bool ended = false;
    std::string failure;
    if (channel->AwaitArrival(left()))
    {
        if (const std::optional<Message> answer = channel->Receive())
        {
            state = answer->State;
            failure = answer->Failure;
        }
        // Polls every 20 ms, since a blocking `waitpid` could not keep to the deadline.
        while (!(ended = waitpid(child, &status, WNOHANG) == child) && left() > 0)
            usleep(20'000);
    }
    if (!ended)
    {
        kill(child, SIGKILL);
        AwaitExit();
        Fail("the game had not ended {} s after it was asked to", patience.count());
    }
    // The loop has already reaped the child, so the destructor must leave that number alone.
    child = 0;
    if (!failure.empty())
        Fail("{}", failure);
    if (status != 0)
        Fail("{}", DescribeExit(status));
}

int GameProcess::AwaitExit()
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    child = 0;
    return status;
}

}
