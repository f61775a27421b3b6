/*
 * Holds the frame clock and the wall clock. BeginFrame advances all frame times, PassRealTime
 * moves real time alone, and the getters return what was last stored. UtcNow asks a replaceable
 * source, or the system clock if there is none.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Engine
{
namespace
{

double gameTime = 0;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float timeScale = 1;
std::atomic<double> realTime = 0;
std::atomic<int64_t> frameCount = 0;

constinit std::mutex sourceLock;

std::function<WallClock::TimePoint()>& Source()
{
    // Never freed, so the clock still works while static objects are destroyed at exit.
    static auto* source = new std::function<WallClock::TimePoint()>;
    return *source;
}

}

double Time::GameTime()
{
    return gameTime;
}

float Time::DeltaTime()
{
    return deltaTime;
}

double Time::RealTime()
{
    return realTime;
}

float Time::UnscaledDeltaTime()
{
    return unscaledDeltaTime;
}

int64_t Time::FrameCount()
{
    return frameCount;
}

float Time::TimeScale()
{
    return timeScale;
}

void Time::SetTimeScale(float scale)
{
    timeScale = std::max(scale, 0.0f);
}

void Time::BeginFrame(double realSeconds)
{
    PassRealTime(realSeconds);
    // The limit applies before the scale, and only to game time; real time and the unscaled step
    // keep the full length.
    const double scaled = std::min(realSeconds, double{MaxDeltaTime}) * timeScale;
    unscaledDeltaTime = static_cast<float>(realSeconds);
    deltaTime = static_cast<float>(scaled);
    gameTime += scaled;
    ++frameCount;
}

void Time::PassRealTime(double realSeconds)
{
    realTime += realSeconds;
}

WallClock::TimePoint WallClock::UtcNow()
{
    const std::scoped_lock lock(sourceLock);
    // The source runs under the lock, so it must not call WallClock itself.
    return Source() ? Source()() : std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void WallClock::SetSource(std::function<TimePoint()> source)
{
    const std::scoped_lock lock(sourceLock);
    Source() = std::move(source);
}

void WallClock::FollowFramesFrom(TimePoint now)
{
    // If real time was 10 s at the call and has reached 15 s, the clock reads `now` plus 5 s.
    SetSource([now, start = Time::RealTime()] {
        return now +
               std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::RealTime() - start));
    });
}

}
