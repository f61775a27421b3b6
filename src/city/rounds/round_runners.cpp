/*
 * Times rounds in a coroutine that adds up frame time until the duration is reached.
 * ModifiableRoundRunner shortens that duration under a boost and rescales a round that is under
 * way. The last two runners listen to their queue: an entrance asks for a round at each arrival,
 * while an attraction must be prepared first and then only announces that its guests are ready.
 */
#include "city/rounds/round_runners.h"

#include "city/entrance/entrance_queue_model.h"
#include "economy/boosts/timed_boost_handler.h"

namespace Fennowick
{

EntityRoundRunner::EntityRoundRunner(ICoroutineRunner& runner, ITimeProvider& timeProvider)
    : timeProvider(timeProvider), roundRoutine(runner)
{
}

void EntityRoundRunner::WhenDisposed()
{
    isRunning = false;
    roundRoutine.Stop();
    OnDisposed.Raise();
}

bool EntityRoundRunner::StartRound()
{
    if (!CanStartRound())
        return false;
    // Marked at once, though the timer and OnRoundStarted follow a frame later.
    isRunning = true;
    roundRoutine.Start(RunRound());
    return true;
}

Routine EntityRoundRunner::RunRound()
{
    co_yield NextFrame();

    currentRoundTimer = 0;
    OnRoundStarted.Raise(*this, RoundDuration());
    // The duration is read anew on each pass, so a boost that changes it takes effect in the
    // middle of a round.
    while (currentRoundTimer < RoundDuration())
    {
        currentRoundTimer += timeProvider.DeltaTime();
        co_yield NextFrame();
    }

    // Cleared before the event, so that listeners find the round over.
    isRunning = false;
    OnRoundEnded.Raise(*this);
}

ModifiableRoundRunner::ModifiableRoundRunner(float defaultRoundDuration, IWorkstationTimedBoostHandler& expressRounds,
                                             ICoroutineRunner& runner, ITimeProvider& timeProvider)
    : EntityRoundRunner(runner, timeProvider), expressRounds(expressRounds), defaultRoundDuration(defaultRoundDuration)
{
    subscriptions += expressRounds.OnBoostActivated.Subscribe([this] { HandleModifierTrigger(); });
    subscriptions += expressRounds.OnBoostExpired.Subscribe([this] { HandleModifierTrigger(); });
    // A boost that was already active raises no event here, so the first duration is worked out
    // directly.
    EvaluateModifier();
}

bool ModifiableRoundRunner::IsModifierActive() const
{
    return expressRounds.AnyBoostActive();
}

float ModifiableRoundRunner::ExpressRoundDuration() const
{
    return defaultRoundDuration / expressRounds.TotalMultiplier();
}

bool ModifiableRoundRunner::StartRound()
{
    // Every arrival asks for a round. One that is refused must leave the running round's duration alone.
    if (CanStartRound())
        EvaluateModifier();
    return EntityRoundRunner::StartRound();
}

void ModifiableRoundRunner::EvaluateModifier()
{
    isExpress = expressRounds.AnyBoostActive();
    roundDuration = isExpress ? ExpressRoundDuration() : defaultRoundDuration;
}

void ModifiableRoundRunner::HandleModifierTrigger()
{
    // Taken before the duration changes, because progress is carried over as a share. With 45 of
    // 60 s left the share is 0.75; a multiplier of 2 makes the round 30 s with 22.5 s left.
    const float shareLeft = roundDuration > 0 ? DurationLeft() / roundDuration : 0;
    // After a boost expires, isExpress and the short duration stay until the next start evaluates
    // them. If the multiplier is back at 1, a share of 0.75 then leaves 45 s of a 30 s round.
    if (!isExpress)
    {
        isExpress = true;
        roundDuration = ExpressRoundDuration();
    }
    SetDurationLeft(ExpressRoundDuration() * shareLeft);
}

AttractionRoundRunner::AttractionRoundRunner(QueueModel<IGuestModel>& queue, float defaultRoundDuration,
                                             IWorkstationTimedBoostHandler& roundTimeBoost, ICoroutineRunner& runner,
                                             ITimeProvider& timeProvider)
    : ModifiableRoundRunner(defaultRoundDuration, roundTimeBoost, runner, timeProvider), queue(queue)
{
    subscriptions += queue.OnEntityReady.Subscribe([this] { EvaluateRoundReadiness(); });
}

void AttractionRoundRunner::WhenDisposed()
{
    ModifiableRoundRunner::WhenDisposed();
    guestsConfirmed = 0;
    isPreparingRound = false;
}

bool AttractionRoundRunner::IsAvailable() const
{
    // Measured against the number fixed by PrepareRound, so guests who join later do not hold the
    // round up.
    return queue.Count() > 0 && queue.EntitiesReady() >= guestsConfirmed;
}

bool AttractionRoundRunner::PrepareRound(bool waitGuestArrival)
{
    if (!Enabled)
        return false;

    // With 5 in the queue and 3 at their spots, waiting confirms 5 and not waiting confirms 3.
    guestsConfirmed = waitGuestArrival ? queue.Count() : queue.EntitiesReady();
    isPreparingRound = guestsConfirmed > 0;
    if (!isPreparingRound)
        return false;

    // Guests who already stand there raise no further arrival, so readiness is checked now.
    // Listeners may therefore hear of it before this call returns.
    EvaluateRoundReadiness();
    return true;
}

bool AttractionRoundRunner::StartRound()
{
    if (!ModifiableRoundRunner::StartRound())
        return false;
    // Reached only when the round has started. A refused start keeps the preparation, and the next
    // arrival announces readiness again.
    isPreparingRound = false;
    return true;
}

void AttractionRoundRunner::EvaluateRoundReadiness()
{
    if (isPreparingRound && queue.EntitiesReady() >= guestsConfirmed)
        OnRoundReadyToStart.Raise(*this);
}

EntranceRoundRunner::EntranceRoundRunner(EntranceQueueModel& queue, float defaultRoundDuration,
                                         IWorkstationTimedBoostHandler& roundTimeBoost, ICoroutineRunner& runner,
                                         ITimeProvider& timeProvider)
    : ModifiableRoundRunner(defaultRoundDuration, roundTimeBoost, runner, timeProvider), queue(queue)
{
    subscriptions += queue.OnEntityReady.Subscribe([this] { StartRound(); });
}

bool EntranceRoundRunner::IsAvailable() const
{
    return queue.EntitiesReady() > 0;
}

}
