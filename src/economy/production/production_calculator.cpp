/*
 * Adds up what a city's attractions and entrance make in a second, with and without boosts. Totals
 * are worked out when first asked for and kept until a boost starts or ends or a source reports a
 * change, which clears them all together. The production multiplier scales the attractions only;
 * the entrance counts in full.
 */
#include "economy/production/production_calculator.h"

#include "economy/boosts/timed_boost_provider.h"

namespace Fennowick
{
RemoteConfigObject<Fennowick::IncomeGenerationSettings> RemoteSettings::IncomeGenerationSettings{
    "incomeGenerationSettings", Fennowick::IncomeGenerationSettings{0.7f}};

ProductionCalculator::ProductionCalculator(IProductionStats& entrance, std::vector<IProductionStats*> attractions,
                                           ITimedBoostProvider& incomeBoosts, IIncomeGenerationSettings& settings)
    : entrance(entrance), attractions(std::move(attractions)), settings(settings)
{
    const auto changed = [this] { HandleChange(); };
    subscriptions += incomeBoosts.OnBoostActivated.Subscribe(changed);
    subscriptions += incomeBoosts.OnBoostExpired.Subscribe(changed);
    // `this->` matters: the parameter of the same name was moved from and is empty by now.
    for (IProductionStats* attraction : this->attractions)
        subscriptions += attraction->OnProductionChanged.Subscribe(changed);
    subscriptions += entrance.OnProductionChanged.Subscribe(changed);
}

Number ProductionCalculator::GetAttractionsProductionPerSecond()
{
    if (!attractionsProduction)
        attractionsProduction = SumOfAttractions(&IProductionStats::CurrentProductionPerSecond);
    return *attractionsProduction;
}

Number ProductionCalculator::GetTotalProductionPerSecond()
{
    if (!totalProduction)
        totalProduction = GetAttractionsProductionPerSecond() + entrance.CurrentProductionPerSecond();
    return *totalProduction;
}

Number ProductionCalculator::GetAttractionsProductionPerSecondNoBoost() const
{
    // Summed afresh on each call; only the total that includes the entrance is kept.
    return SumOfAttractions(&IProductionStats::CurrentProductionPerSecondNoBoost);
}

Number ProductionCalculator::GetTotalProductionPerSecondNoBoost()
{
    if (!totalProductionNoBoost)
        totalProductionNoBoost =
            GetAttractionsProductionPerSecondNoBoost() + entrance.CurrentProductionPerSecondNoBoost();
    return *totalProductionNoBoost;
}

Number ProductionCalculator::SumOfAttractions(Number (IProductionStats::*production)() const) const
{
    Number sum;
    for (const IProductionStats* attraction : attractions)
        sum = sum + (attraction->*production)();
    // At a multiplier of 0.7, attractions making 60 and 40 give 70, and an entrance making 10
    // brings the total to 80.
    return sum * double{settings->ProductionMultiplier};
}

void ProductionCalculator::HandleChange()
{
    // Cleared before the event is raised, so that a listener asking for any figure gets a new one.
    // With no listener nothing is computed until the next getter call.
    attractionsProduction = totalProduction = totalProductionNoBoost = std::nullopt;
    if (OnProductionChanged.HasSubscribers())
        OnProductionChanged.Raise(GetTotalProductionPerSecond());
}
}
