#pragma once

#include "engine/core/math.h"

namespace Play
{

class Call;
class Game;

/// Takes a target and finds where a finger reaches it, as a player would: scrolling its list, and giving it a few
/// seconds to arrive and to come to rest. Fails for something that stays hidden or covered. `over TARGET` is the
/// target's middle, whatever lies on top.
Engine::Vector2 TakeTouchPoint(Call& call);

/// One tap, and the moment that a player takes before the next.
void Tap(Game& game, Engine::Vector2 point);

}
