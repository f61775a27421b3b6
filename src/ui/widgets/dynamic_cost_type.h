#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// What an offer may be paid with.
enum class DynamicCostType
{
    HardCurrency,
    Ad,
    HardCurrencyOrAd,
};
DESCRIBE_ENUM(DynamicCostType, HardCurrency, Ad, HardCurrencyOrAd)

}
