#pragma once

#include "economy/production/income_generation_settings.h"
#include "economy/production/production_stats.h"

#include <optional>
#include <vector>

namespace Fennowick
{
class ITimedBoostProvider;

/// Adds up what a city produces in a second. The sums are read many times a
/// frame, so they are kept until a venue, the entrance or an income boost
/// changes. A new remote multiplier takes effect with the next such change.
class ProductionCalculator final : public Disposable
{
public:
    ProductionCalculator(IProductionStats& entrance, std::vector<IProductionStats*> attractions,
                         ITimedBoostProvider& incomeBoosts, IIncomeGenerationSettings& settings);

    /// With the new total, boosts included.
    Event<Number> OnProductionChanged;

    Number GetAttractionsProductionPerSecond();
    Number GetTotalProductionPerSecond();
    Number GetAttractionsProductionPerSecondNoBoost() const;
    Number GetTotalProductionPerSecondNoBoost();

private:
    Number SumOfAttractions(Number (IProductionStats::*production)() const) const;
    void HandleChange();

    IProductionStats& entrance;
    std::vector<IProductionStats*> attractions;
    IIncomeGenerationSettings& settings;
    std::optional<Number> attractionsProduction, totalProduction, totalProductionNoBoost;
};
} // namespace Fennowick
