/*
 * Gives a phone that has no save folder a save with the tutorial done, unless `new-player` was
 * said before.
 */
#include "play/first_save.h"

#include "play/command.h"
#include "support/taught_save.h"

namespace Play
{

namespace
{

const Command newPlayer{"new-player", "from now on, a phone without a save starts with none, and gets the tutorial",
                        [](Call& call) { call.State.IsNewPlayer = true; }, Needs::Nothing};

}

void PlaceFirstSave(const State& state)
{
    const std::filesystem::path file = state.Values.at("save");
    // The folder is tested, not the file, so deleting only the save does not bring a taught one
    // back.
    if (!state.IsNewPlayer && !std::filesystem::exists(file.parent_path()))
        Testing::WriteTaughtSave(file);
}

}
