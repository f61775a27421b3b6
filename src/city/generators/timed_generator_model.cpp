/*
 * Cycles a stand between cooling down and holding a reward. Start picks the first state, and each
 * collection pays out and begins another cooldown, at whose end the reward is enabled again.
 */
#include "city/generators/timed_generator_model.h"

#include "economy/production/currency_generation_info.h"
#include "foundation/util/random_utils.h"

namespace Fennowick
{

TimedGeneratorModel::TimedGeneratorModel(TimedGeneratorId id, ITimedGeneratorSettings& settings,
                                         ICoroutineRunner& runner, ICurrencyGenerationInfo& currencyInfo,
                                         IRandomProvider& random)
    : id(id), settings(settings), currencyInfo(currencyInfo), random(random), timer(runner)
{
}

void TimedGeneratorModel::WhenDisposed()
{
    // Stopped first, so no reward can appear after the disposal is announced.
    timer.Stop();
    OnDisposed.Raise();
}

void TimedGeneratorModel::Start(bool forceCooldown)
{
    // A forced cooldown skips the draw altogether.
    if (!forceCooldown && RandomUtils::Chance(settings->ChanceToReloadInteractable, random))
        EnableReward();
    else
        StartTimer();
}

void TimedGeneratorModel::EnableReward()
{
    // Set before the event, so a listener may collect straight away.
    isRewardAvailable = true;
    OnRewardAvailable.Raise();
}

void TimedGeneratorModel::CollectReward()
{
    if (!isRewardAvailable)
        throw InvalidOperationError("Reward is not available!");

    const int seconds = Random::Range(settings->AmountToRewardMin, settings->AmountToRewardMax);
    const AbsoluteCurrency reward =
        Currency{seconds, CurrencyType::Soft, currencyInfo.MapId()}.AsAbsolute(currencyInfo);
    reward.Earn(CurrencyEarnSource::TimedGenerator);
    // Cleared before the event, so a listener that tries to collect again gets the exception and
    // not a second payment.
    isRewardAvailable = false;
    OnRewardCollected.Raise(reward);
    StartTimer();
}

void TimedGeneratorModel::StartTimer()
{
    timer.Start(CoolDown(random.Range(settings->CooldownMin, settings->CooldownMax)));
}

Routine TimedGeneratorModel::CoolDown(float seconds)
{
    co_yield WaitForSeconds(seconds);
    EnableReward();
}

}
