#include "platform/phone/running_game.h"

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "platform/phone/data_folder.h"
#include "platform/phone/phone.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace Platform
{
namespace
{

constexpr int AnswerPatienceMilliseconds = 10'000;
constexpr auto CallAgainPause = std::chrono::milliseconds(50);
constexpr char AnswerByte = 'F';
/// The answer of a game that is ending: it will not come to the front.
constexpr char EndingByte = 'E';

/// Closes what it holds.
class Descriptor
{
public:
    explicit Descriptor(int value = -1) : value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (value >= 0)
            close(value);
    }

    int Get() const { return value; }
    explicit operator bool() const { return value >= 0; }

private:
    int value;
};

/// A name in a folder, reached through the folder's open descriptor: it is short enough for a socket's address however
/// deep the folder lies, and it cannot be led elsewhere by a folder swapped on the way.
sockaddr_un AddressIn(int folder, const char* name)
{
    const std::string path = "/proc/self/fd/" + std::to_string(folder) + (name ? std::string("/") + name : "");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("the address of the game's socket is too long");
    std::ranges::copy(path, address.sun_path);
    return address;
}

bool SameUser(int connection)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

/// One call, answered once the game has come to the front. Dropped unanswered, it hangs up.
class Call
{
public:
    explicit Call(int connection) : connection(connection) {}
    void Answer(char said) const { send(connection.Get(), &said, 1, MSG_DONTWAIT | MSG_NOSIGNAL); }

private:
    Descriptor connection;
};

}

bool RunningGame::CallToFront(const std::filesystem::path& dataFolder)
{
    const Descriptor folder(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return false;
    // Only a socket of this player is called, and the one that was looked at: a link in its place is not followed.
    const Descriptor entry(openat(folder.Get(), SocketName, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    {
    };
    if (!entry || fstat(entry.Get(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != geteuid())
        return false;

    const Descriptor call(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const sockaddr_un address = AddressIn(entry.Get(), nullptr);
    if (!call || connect(call.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        // Refused: the socket of a game that has ended. Busy: a game that takes no calls.
        if (errno == EAGAIN)
            throw std::runtime_error("the game that holds the data folder " + dataFolder.string() + " does not answer");
        return false;
    }
    if (!SameUser(call.Get()))
        return false;

    pollfd answer{call.Get(), POLLIN, 0};
    char said = 0;
    if (poll(&answer, 1, AnswerPatienceMilliseconds) == 1 && recv(call.Get(), &said, 1, MSG_DONTWAIT) != 1)
        said = 0;
    if (said == EndingByte)
        throw std::runtime_error("the game that holds the data folder " + dataFolder.string() +
                                 " is closing; start it again once it has gone");
    if (said != AnswerByte)
        throw std::runtime_error("the game that holds the data folder " + dataFolder.string() + " does not answer");
    return true;
}

std::optional<DataFolderLock> RunningGame::TakeOrCallToFront(const std::filesystem::path& dataFolder)
{
    // Only the lock tells whether another game runs here. Were the game called first, two starts at one moment would
    // both find none listening, and the one that then lost the lock would take the folder for in use. The game that
    // holds the lock may not listen yet, as it is starting, or no longer, as it is ending: it is called again until it
    // answers or the lock comes free.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerPatienceMilliseconds);
    for (;;)
    {
        if (std::optional<DataFolderLock> lock = DataFolderLock::Take(dataFolder))
            return lock;
        if (CallToFront(dataFolder))
            return std::nullopt;
        if (std::chrono::steady_clock::now() > patience)
            throw std::runtime_error("the data folder " + dataFolder.string() + " is in use by another process");
        std::this_thread::sleep_for(CallAgainPause);
    }
}

FrontDoor::FrontDoor()
{
    try
    {
        Open();
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Warning("[Application] A second start cannot bring this game back: {}", failure.what());
    }
}

void FrontDoor::Open()
{
    folder = open(DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw std::runtime_error("the data folder cannot be opened");

    // The folder's lock says that no other game listens, so a socket here was left by one that was killed.
    struct stat status
    {
    };
    if (fstatat(folder, RunningGame::SocketName, &status, AT_SYMLINK_NOFOLLOW) == 0)
    {
        if (S_ISSOCK(status.st_mode))
            unlinkat(folder, RunningGame::SocketName, 0);
        else
            Files::SetAside(DataFolder::Path(RunningGame::SocketName));
    }

    listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressIn(folder, RunningGame::SocketName);
    if (listener < 0 || fchmod(listener, S_IRUSR | S_IWUSR) != 0 ||
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener, 4) != 0 ||
        pipe2(stop, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("no socket: ") + std::strerror(errno));
    listening = std::thread([this] { Listen(); });
}

void FrontDoor::Listen() const
{
    for (;;)
    {
        std::array<pollfd, 2> waiting{pollfd{listener, POLLIN, 0}, pollfd{stop[0], POLLIN, 0}};
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            return;
        if (waiting[1].revents != 0)
            return;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        auto call = std::make_shared<Call>(connection);
        if (!SameUser(connection))
            continue;
        Engine::Threads::PostToMainThread([call] {
            // The main loop has ended, and the work that runs while the game saves on its way out runs this: a game
            // that is going can come to no front, nor out of the background.
            if (Application::IsQuitRequested())
            {
                Engine::Log::Info("[Application] Another start is told that the game is closing.");
                call->Answer(EndingByte);
                return;
            }
            Engine::Log::Info("[Application] Another start brings the game to the front.");
            Phone::Shell().BringToFront();
            Application::SetPaused(false);
            call->Answer(AnswerByte);
        });
    }
}

FrontDoor::~FrontDoor()
{
    if (listening.joinable())
    {
        const char end = 0;
        while (write(stop[1], &end, 1) < 0 && errno == EINTR)
        {
        }
        listening.join();
    }
    if (listener >= 0)
    {
        close(listener);
        // A later game of this folder makes its own.
        struct stat status
        {
        };
        if (fstatat(folder, RunningGame::SocketName, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(status.st_mode))
            unlinkat(folder, RunningGame::SocketName, 0);
    }
    for (const int descriptor : {stop[0], stop[1], folder})
        if (descriptor >= 0)
            close(descriptor);
}

}
