#pragma once

#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "play/command.h"

namespace Play
{

/// The city on screen once it has opened; before then, and between cities, a probe that needs it reads nothing.
inline Fennowick::GameContext& OpenCity()
{
    Fennowick::GameContext* context = Fennowick::GameContext::Current();
    if (!context || !context->Initialized)
        throw NothingToRead("no city is open");
    return *context;
}

/// The game session, while a city is open in it.
inline Fennowick::GameSession& Session()
{
    OpenCity();
    return *Fennowick::GameSession::Current();
}

}
