/*
 * Prints a readable stack when a fatal signal or a run-out alarm hits the process, then lets that
 * signal end it. ReportCrashes notes the executable's path and load address and installs the
 * handler, which passes both to addr2line with the frames. WatchForHang only sets the alarm, so
 * without ReportCrashes before it a hang ends the process with no stack.
 */
#include "play/crash_report.h"

#include <array>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <dlfcn.h>
#include <execinfo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Play
{
namespace
{

constexpr unsigned HangSeconds = 120;
constexpr int MostFrames = 24;
constexpr int OwnFrames = 2; // the handler and the kernel's return path

std::array<char, 4096> executable;
std::uintptr_t executableBase = 0;

void PrintStackAndEnd(int signal)
{
    std::array<void*, MostFrames> frames{};
    const int count = backtrace(frames.data(), MostFrames);

    std::array<std::array<char, 20>, MostFrames> addresses{};
    std::array<const char*, MostFrames + 4> arguments{"addr2line", "-Cfpse", executable.data()};
    for (int i = OwnFrames; i < count; ++i)
    {
        // addr2line wants offsets from the load address. The 1 less moves a return address back
        // into its call, so that the line printed is the caller's and not the next.
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(frames[i]) - executableBase - 1;
        std::to_chars(addresses[i].begin(), addresses[i].end(), offset, 16);
        arguments[3 + i - OwnFrames] = addresses[i].data();
    }

    pid_t printer = 0;
    if (count > OwnFrames &&
        posix_spawnp(&printer, "addr2line", nullptr, nullptr, const_cast<char**>(arguments.data()), environ) == 0)
    {
        waitpid(printer, nullptr, 0);
    }
    raise(signal);
}

}

void ReportCrashes()
{
    Dl_info self{};
    if (dladdr(&executableBase, &self) == 0 || readlink("/proc/self/exe", executable.data(), executable.size() - 1) < 0)
        return;
    executableBase = reinterpret_cast<std::uintptr_t>(self.dli_fbase);

    struct sigaction action = {};
    action.sa_handler = PrintStackAndEnd;
    // The default action is back and the signal unblocked while the handler runs, so its closing
    // `raise` ends the process instead of entering it again.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM})
    {
        // A sanitizer that has taken the signal tells more than we can.
        struct sigaction present = {};
        if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL)
            sigaction(signal, &action, nullptr);
    }
}

void WatchForHang(bool watch)
{
    alarm(watch ? HangSeconds : 0);
}

}
