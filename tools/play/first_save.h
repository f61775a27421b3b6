#pragma once

#include "play/state.h"

namespace Play
{

/// Most scripts are about what comes after the tutorial. So, unless the script has said `new-player`, a phone that has
/// never saved is given a new game in which the tutorial and all its lessons are finished.
void PlaceFirstSave(const State& state);

}
