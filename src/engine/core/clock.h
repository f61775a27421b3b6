#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine
{

/// The frame clock. It moves only when a frame is stepped, so whoever steps the frames decides what time is.
namespace Time
{

/// Seconds of game time since the start: scaled, constant within a frame, and standing still while paused.
double GameTime();
/// The game seconds that this frame covers. A long frame counts as `MaxDeltaTime` at most.
float DeltaTime();
/// Seconds of real time since the start. Readable from any thread.
double RealTime();
float UnscaledDeltaTime();
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

constexpr float MaxDeltaTime = 1.0f / 3;
constexpr float FixedStep = 0.02f;

/// For the frame loop: begins a frame, or lets real time pass without one.
void BeginFrame(double realSeconds);
void PassRealTime(double realSeconds);

}

/// The calendar clock, readable from any thread.
namespace WallClock
{

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

TimePoint UtcNow();

/// Replaces the system's clock; an empty function brings it back.
void SetSource(std::function<TimePoint()> source);

/// Replaces it by a clock that shows `now` and then moves with `Time::RealTime()`.
void FollowFramesFrom(TimePoint now);

}
}
