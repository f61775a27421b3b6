/*
 * Answers by asking GameSession and GameContext at each call, so it keeps no state that could go
 * stale.
 */
#include "app/session/game_lifetimes.h"

#include "app/session/game_context.h"
#include "app/session/game_session.h"

namespace Fennowick
{

SessionLifetimes& SessionLifetimes::Instance()
{
    static SessionLifetimes lifetimes;
    return lifetimes;
}

Event<>& SessionLifetimes::OnGameSessionInitialized()
{
    return GameSession::OnGameSessionInitialized;
}

bool SessionLifetimes::HasGameSession() const
{
    return GameSession::Current() != nullptr;
}

// Already true while the city is still loading.
bool SessionLifetimes::HasCity() const
{
    return GameContext::Current() != nullptr;
}

}
