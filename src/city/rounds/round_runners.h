#pragma once

#include "city/guests/guest.h"
#include "city/queues/queue_model.h"
#include "city/rounds/round_runner.h"
#include "foundation/providers/time_provider.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

class EntranceQueueModel;
class IWorkstationTimedBoostHandler;

/// Counts one round after another down, frame by frame.
class EntityRoundRunner : public IRoundRunner
{
public:
    bool IsRunning() const override { return isRunning; }
    float DurationLeft() const override { return RoundDuration() - currentRoundTimer; }
    bool CanStartRound() const override { return Enabled && !isRunning && !IsDisposed() && IsAvailable(); }
    bool StartRound() override;

protected:
    EntityRoundRunner(ICoroutineRunner& runner, ITimeProvider& timeProvider);

    /// Whether the guests for a round are there.
    virtual bool IsAvailable() const = 0;
    void WhenDisposed() override;
    void SetDurationLeft(float seconds) { currentRoundTimer = RoundDuration() - seconds; }

private:
    Routine RunRound();

    ITimeProvider& timeProvider;
    float currentRoundTimer = 0;
    bool isRunning = false;
    UniqueCoroutine roundRoutine;
};

/// A runner whose rounds shrink under round-time boosts ("express rounds"). A boost that starts or ends during a round
/// keeps the share of that round which is still to run.
class ModifiableRoundRunner : public EntityRoundRunner
{
public:
    float RoundDuration() const override { return roundDuration; }
    bool IsModifierActive() const override;
    bool StartRound() override;

    float ExpressRoundDuration() const;
    /// Applies from the next round on.
    void SetDefaultRoundDuration(float seconds) { defaultRoundDuration = seconds; }

protected:
    ModifiableRoundRunner(float defaultRoundDuration, IWorkstationTimedBoostHandler& expressRounds,
                          ICoroutineRunner& runner, ITimeProvider& timeProvider);

private:
    void EvaluateModifier();
    void HandleModifierTrigger();

    IWorkstationTimedBoostHandler& expressRounds;
    float defaultRoundDuration;
    float roundDuration = 0;
    bool isExpress = false;
};

/// A venue's runner. A round is prepared for a number of guests, and is ready once that many stand in the queue.
class AttractionRoundRunner final : public ModifiableRoundRunner
{
public:
    AttractionRoundRunner(QueueModel<IGuestModel>& queue, float defaultRoundDuration,
                          IWorkstationTimedBoostHandler& roundTimeBoost, ICoroutineRunner& runner,
                          ITimeProvider& timeProvider);

    int GuestsConfirmed() const { return guestsConfirmed; }
    bool IsPreparingRound() const { return isPreparingRound; }

    /// Waits for everyone in the queue, or only for those who already stand there. False when that is nobody.
    bool PrepareRound(bool waitGuestArrival) override;
    bool StartRound() override;

private:
    bool IsAvailable() const override;
    void WhenDisposed() override;
    void EvaluateRoundReadiness();

    QueueModel<IGuestModel>& queue;
    int guestsConfirmed = 0;
    bool isPreparingRound = false;
};

/// The runner of one entrance queue. It starts by itself whenever a guest stands ready.
class EntranceRoundRunner final : public ModifiableRoundRunner
{
public:
    EntranceRoundRunner(EntranceQueueModel& queue, float defaultRoundDuration,
                        IWorkstationTimedBoostHandler& roundTimeBoost, ICoroutineRunner& runner,
                        ITimeProvider& timeProvider);

    EntranceQueueModel& Queue() const { return queue; }
    bool PrepareRound(bool) override { return true; }

private:
    bool IsAvailable() const override;

    EntranceQueueModel& queue;
};

}
