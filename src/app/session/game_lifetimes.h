#pragma once

#include "account/signin/game_lifetimes.h"

namespace Fennowick
{

/// The game session and its open city, as the process-wide services see them.
class SessionLifetimes final : public IGameLifetimes
{
public:
    /// It holds nothing, so one serves the whole process.
    static SessionLifetimes& Instance();

    Event<>& OnGameSessionInitialized() override;
    bool HasGameSession() const override;
    bool HasCity() const override;
};

}
