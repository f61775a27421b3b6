#pragma once

#include "economy/boosts/timed_boost_provider.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{
/// A boost store over its saved list, which it changes in place. It sweeps
/// ended records out once a second; the first sweep runs in the constructor and
/// drops what ran out while the game was closed. It follows the game clock's
/// rule: what ran out while the clock jumped over its end waits in `lapsed`, and
/// runs on if the clock is put right before its end.
class LocalTimedBoostProvider : public virtual ITimedBoostProvider
{
public:
    LocalTimedBoostProvider(BoostList& boosts, ICoroutineRunner& runner, BoostList* lapsed = nullptr,
                            std::optional<TimeSpan>* behind = nullptr);

    const BoostList& ActiveBoosts() const override { return boosts; }
    SharedBoost GetBoost(std::string_view id) const override;
    SharedBoost GetLapsedBoost(std::string_view id) const override;
    void ClearBoost(std::string_view id) override;
    void ClearBoost(SharedBoost boost);
    void ClearAllBoosts() override;
    bool ActivateGlobalPermanentBoost(std::string_view id, float multiplier) override;
    bool ActivateGlobalBoost(std::string_view id, float multiplier, float duration) override;
    bool ActivateLocalBoost(std::string_view id, float multiplier, float duration, MapId map) override;
    void TakeBack(const SharedBoost& boost, double from, double to, float multiplier) override;
    TimeSpan GetMinimumDurationLeft(MapId map) const override;
    bool IsAnyBoostActive(MapId map) const override;
    float GetTotalMultiplier(MapId map) const override;

protected:
    /// Lengthens `running` by the wanted boost's duration, or starts the wanted
    /// boost when there is none.
    bool Activate(SharedBoost running, TimedBoostActivation wanted);

private:
    Routine MultiplierUpdater();
    /// Keeps the boosts to the clock, as it says: a clock set back into time already seen, or brought forward again,
    /// leaves them as much time as they had; one put right after running ahead begins those taken meanwhile now, and
    /// lets those run on that ran out only because it was ahead.
    void FollowClock();
    void Lapse(const SharedBoost& boost);
    void RunOn(const SharedBoost& boost);

    BoostList& boosts;
    BoostList ownLapsed;
    BoostList& lapsed;
    UniqueCoroutine sweep;
    /// How far the clock was behind when the boosts last followed it, kept with them.
    std::optional<TimeSpan> ownFollowed;
    std::optional<TimeSpan>& followed;
};

class WorkstationTimedBoostProvider final : public LocalTimedBoostProvider, public IWorkstationTimedBoostProvider
{
public:
    using LocalTimedBoostProvider::GetMinimumDurationLeft;
    using LocalTimedBoostProvider::GetTotalMultiplier;
    using LocalTimedBoostProvider::IsAnyBoostActive;
    using LocalTimedBoostProvider::LocalTimedBoostProvider;

    bool ActivateWorkstationBoost(std::string_view id, float multiplier, float duration, MapId map,
                                  WorkstationId workstation) override;
    TimeSpan GetMinimumDurationLeft(MapId map, WorkstationId workstation) const override;
    float GetTotalMultiplier(MapId map, WorkstationId workstation) const override;
    bool IsAnyBoostActive(MapId map, WorkstationId workstation) const override;
    bool IsAnyWorkstationBoostActive(MapId map, WorkstationId workstation) const override;
};

/// The four boost stores of a loaded save.
class TimedBoostManager final : public Disposable, public ITimedBoostManager
{
public:
    TimedBoostManager(TimedBoostManagerData& data, ICoroutineRunner& runner);

    IWorkstationTimedBoostProvider& IncomeBoost() override { return income; }
    ITimedBoostProvider& GuestRateBoost() override { return guestRate; }
    IWorkstationTimedBoostProvider& RoundTimeBoost() override { return roundTime; }
    ITimedBoostProvider& GuestMoveSpeedBoosts() { return guestMoveSpeed; }

private:
    WorkstationTimedBoostProvider income;
    LocalTimedBoostProvider guestRate;
    WorkstationTimedBoostProvider roundTime;
    LocalTimedBoostProvider guestMoveSpeed;
};
} // namespace Fennowick
