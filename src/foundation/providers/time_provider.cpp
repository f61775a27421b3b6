/*
 * Passes calls straight to the engine's clock and keeps no state itself.
 */
#include "foundation/providers/time_provider.h"

#include "engine/core/clock.h"

namespace Velmora
{
TimeProvider& TimeProvider::Instance()
{
    static TimeProvider instance;
    return instance;
}

float TimeProvider::Time() const
{
    // Float precision drops as time grows: past 131072 seconds, steps are 1/64 second.
    return static_cast<float>(Engine::Time::GameTime());
}

float TimeProvider::DeltaTime() const
{
    return Engine::Time::DeltaTime();
}

float TimeProvider::TimeScale() const
{
    return Engine::Time::TimeScale();
}

void TimeProvider::SetTimeScale(float scale)
{
    Engine::Time::SetTimeScale(scale);
}
} // namespace Velmora
