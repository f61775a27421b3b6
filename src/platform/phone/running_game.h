#pragma once

#include "platform/phone/data_folder.h"

#include <filesystem>
#include <optional>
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

/// What a start does first: takes the data folder's lock, and only where another game holds it, calls that game to
/// the front. Empty when that game came to the front. Throws std::runtime_error, in words for the player, as
/// `CallToFront` does, and when the game that holds the folder takes no call for a few seconds.
std::optional<DataFolderLock> TakeOrCallToFront(const std::filesystem::path& dataFolder);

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
