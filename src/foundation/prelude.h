#pragma once

// The five idioms, and the names of the layers below, for every header of the framework and the game.

#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/record.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"

namespace Velmora
{
using namespace Engine;
}

namespace Fennowick
{
using namespace Engine;
using namespace Velmora;
}
