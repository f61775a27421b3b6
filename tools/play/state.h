#pragma once

#include "play/script.h"

#include <cstdint>

namespace Play
{

/// What a script carries from line to line, across kills and from one phone to the other. It travels to the game's
/// process with each line and comes back with the answer.
struct State
{
    Variables Values;
    std::vector<std::string> AllowedErrors;
    std::int64_t ClockMicroseconds = 0; // the wall clock, since the Unix epoch
    int Width = 540;
    int Height = 960;
    int FrameRate = 30;
    int Seed = 1;
    std::uint64_t Throws = 0; // of the driver's dice, so that each draws anew
    std::string Language = "en";
    bool IsNewPlayer = false;
    std::string Result; // of the last condition: "true" or "false"
};

}
