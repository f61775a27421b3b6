/*
 * Joins a city's wallets to a production calculator of its own and passes the calculator's changes
 * on as its own event.
 */
#include "economy/production/currency_generation_info.h"

namespace Fennowick
{
CurrencyGenerationInfo::CurrencyGenerationInfo(Fennowick::MapId mapId, IWalletsProvider& wallets,
                                               std::vector<IProductionStats*> attractions, IProductionStats& entrance,
                                               ITimedBoostProvider& incomeBoosts, IIncomeGenerationSettings& settings)
    : mapId(mapId), wallets(wallets), softWallet(wallets.GetSoftCurrencyWallet(mapId)),
      calculator(entrance, std::move(attractions), incomeBoosts, settings)
{
    // This subscription counts as a listener, so the calculator works out the new total at each
    // change.
    subscriptions +=
        calculator.OnProductionChanged.Subscribe([this](Number total) { OnProductionChanged.Raise(total); });
}
}
