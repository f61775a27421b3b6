#pragma once

#include "play/channel.h"

#include <chrono>
#include <memory>
#include <sys/types.h>

namespace Play
{

/// One launch of the game, in a child process, so that a kill and a restart are real. The child stands still between
/// the lines that it is given. Every failure is thrown as std::runtime_error.
class GameProcess
{
public:
    /// Forks. The game itself starts with the line `launch`.
    GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Kills the process if it still runs.
    ~GameProcess();

    void Run(const std::vector<Word>& words, State& state);
    /// Quits in order, as closing the window does, and waits for a clean exit.
    void Quit(State& state);
    /// The same, as a signal to end asks, and fails unless the process has ended within that time.
    void Terminate(State& state, std::chrono::seconds patience);

private:
    int AwaitExit();

    pid_t child = 0;
    std::unique_ptr<Channel> channel;
};

}
