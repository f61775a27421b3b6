#pragma once

#include "foundation/number/number.h"
#include "foundation/prelude.h"

namespace Fennowick
{
/// What one venue, or the entrance, earns: for each guest, and in a second.
class IProductionStats
{
public:
    virtual ~IProductionStats() = default;

    Event<> OnProductionChanged;

    virtual bool CanGenerate() const = 0;
    virtual Number CurrentIncome() const = 0;
    virtual Number CurrentIncomeNoBoost() const = 0;
    virtual Number CurrentProductionPerSecond() const = 0;
    virtual Number CurrentProductionPerSecondNoBoost() const = 0;
};
} // namespace Fennowick
