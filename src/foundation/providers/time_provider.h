#pragma once

namespace Velmora
{
/// The frame clock, as models receive it. Main thread only.
class ITimeProvider
{
public:
    virtual ~ITimeProvider() = default;

    /// Game time in seconds since launch; constant within a frame.
    virtual float Time() const = 0;
    virtual float DeltaTime() const = 0;
    /// 1 is real time and 0 stops the game, for the whole process.
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
};

class TimeProvider final : public ITimeProvider
{
public:
    static TimeProvider& Instance();

    float Time() const override;
    float DeltaTime() const override;
    float TimeScale() const override;
    void SetTimeScale(float scale) override;
};
} // namespace Velmora
