#pragma once

#include "city/generators/timed_generator_id.h"
#include "city/generators/timed_generator_settings.h"
#include "economy/currency/currency.h"
#include "foundation/providers/random_provider.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

/// A stand in the city that fills up after a random cooldown. A tap then pays some seconds of the city's production.
class TimedGeneratorModel : public Disposable
{
public:
    Event<> OnDisposed;
    Event<> OnRewardAvailable;
    Event<const AbsoluteCurrency&> OnRewardCollected;

    TimedGeneratorModel(TimedGeneratorId id, ITimedGeneratorSettings& settings, ICoroutineRunner& runner,
                        ICurrencyGenerationInfo& currencyInfo, IRandomProvider& random);

    TimedGeneratorId Id() const { return id; }
    ICurrencyGenerationInfo& CurrencyInfo() const { return currencyInfo; }
    bool IsRewardAvailable() const { return isRewardAvailable; }

    /// Unless the cooldown is forced, the stand may be full at once.
    void Start(bool forceCooldown);
    void EnableReward();
    /// Throws while the stand is not full.
    void CollectReward();

private:
    void WhenDisposed() override;
    void StartTimer();
    Routine CoolDown(float seconds);

    TimedGeneratorId id;
    ITimedGeneratorSettings& settings;
    ICurrencyGenerationInfo& currencyInfo;
    IRandomProvider& random;
    bool isRewardAvailable = false;
    UniqueCoroutine timer;
};

}
