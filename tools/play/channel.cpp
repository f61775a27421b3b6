/*
 * Exchanges messages between two processes over a socket, each as a length followed by a CBOR
 * body. The length is a size_t in the machine's own byte order, so both ends must agree on its
 * width and order. Both directions share one loop that copes with partial transfers.
 */
#include "play/channel.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Play
{

// Only the fields named here cross the socket, and reading throws if one is absent, so a new field
// must be added to its list. The macros have to stay in the namespace of the types to be found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Word, Text, Quoted)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(State, Values, AllowedErrors, ClockMicroseconds, Width, Height, FrameRate, Seed,
                                   Throws, IsNewPlayer, Language, Result)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Message, State, Words, Failure)

namespace
{

/// Repeats a socket call until all the bytes have gone through it. False when the other end has closed.
template <class Byte, class Transfer>
bool TransferAll(Byte* bytes, std::size_t size, Transfer transfer)
{
    while (size > 0)
    {
        const ssize_t done = transfer(bytes, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

}

Channel::~Channel()
{
    close(descriptor);
}

void Channel::Send(const Message& message)
{
    // CBOR, because a variable may hold the bytes of any file. A dead peer shows in the next Receive.
    const std::vector<std::uint8_t> body = nlohmann::json::to_cbor(message);
    const std::size_t size = body.size();
    const auto write = [this](const auto* bytes, std::size_t count) {
        // With MSG_NOSIGNAL a closed peer gives an error return; without it, SIGPIPE would by
        // default end the process.
        return send(descriptor, bytes, count, MSG_NOSIGNAL);
    };
    if (TransferAll(reinterpret_cast<const char*>(&size), sizeof size, write))
        TransferAll(body.data(), size, write);
}

std::optional<Message> Channel::Receive()
{
    const auto read = [this](auto* bytes, std::size_t count) { return recv(descriptor, bytes, count, 0); };
    std::size_t size = 0;
    if (!TransferAll(reinterpret_cast<char*>(&size), sizeof size, read))
        return std::nullopt;
    std::vector<std::uint8_t> body(size);
    if (!TransferAll(body.data(), size, read))
        return std::nullopt;
    return nlohmann::json::from_cbor(body).get<Message>();
}

bool Channel::AwaitArrival(int milliseconds) const
{
    pollfd arrival{.fd = descriptor, .events = POLLIN, .revents = 0};
    int ready = 0;
    // A signal restarts the wait with its full time. A hang-up also counts as ready, so true may
    // be followed by an empty Receive.
    while ((ready = poll(&arrival, 1, milliseconds)) < 0 && errno == EINTR)
    {
    }
    return ready > 0;
}

}
