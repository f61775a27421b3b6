#pragma once

#include <filesystem>
#include <thread>

namespace Platform
{

/// A second start on a data folder that a running game holds brings that game back, as a phone's icon brings back its
/// app: the running game listens on a socket in its data folder, and the second start calls it and ends.
namespace RunningGame
{

/// The socket's name in the data folder.
inline constexpr char SocketName[] = "harbourdale.socket";

/// Asks the game that holds the folder to come to the front, and waits a few seconds for its answer. False when no game
/// of this player listens there. Throws std::runtime_error, in words for the player, when one listens but does not
/// answer.
bool CallToFront(const std::filesystem::path& dataFolder);

}

/// The running game's side, for as long as it lives. It is made while the data folder is open: a call then takes the
/// game out of the background and asks the shell to show it in front. Something other than a socket at the name is set
/// aside; without a socket the game plays on all the same, and a second start says that the folder is in use.
class FrontDoor
{
public:
    FrontDoor();
    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;
    ~FrontDoor();

private:
    void Open();
    void Listen() const;

    int folder = -1;
    int listener = -1;
    /// Written to end the listening thread.
    int stop[2] = {-1, -1};
    std::thread listening;
};

}
