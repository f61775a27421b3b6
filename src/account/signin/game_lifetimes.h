#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// What the account's process-wide parts see of the lifetimes inside the process: whether a loaded save's game stands,
/// and a city in it. The start-up implements it.
class IGameLifetimes
{
public:
    virtual ~IGameLifetimes() = default;

    /// Raised each time a game session has been built.
    virtual Event<>& OnGameSessionInitialized() = 0;
    virtual bool HasGameSession() const = 0;
    /// A city is there, opened or opening.
    virtual bool HasCity() const = 0;
};

}
