#pragma once

#include "play/state.h"

#include <optional>

namespace Play
{

/// A line on its way to the game's process, or the answer on its way back.
struct Message
{
    Play::State State;
    std::vector<Word> Words;
    std::string Failure; // empty when all went well
};

/// One end of the socket between the script's process and a game's.
class Channel
{
public:
    explicit Channel(int descriptor) : descriptor(descriptor) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void Send(const Message& message);
    /// Waits for a message. Nothing when the other process has ended.
    std::optional<Message> Receive();
    /// Whether a message, or the end of the other process, arrives within that many milliseconds.
    bool AwaitArrival(int milliseconds) const;

private:
    int descriptor;
};

}
