#pragma once

#include "city/management/management_center.h"
#include "city/map/map.h"
#include "economy/production/currency_generation_info.h"
#include "offers/placements/ad_placement.h"

namespace Fennowick
{

/// Follows the session from city to city.
class GameSessionMapModelWrapper final : public IMapModelWrapper
{
public:
    GameSessionMapModelWrapper();

    IMapModel* Current() const override;
};

/// Follows the session from city to city.
class GameSessionManagementCenterWrapper final : public IManagementCenterWrapper
{
public:
    GameSessionManagementCenterWrapper();

    IManagementCenterModel* Current() const override;
};

/// Follows the session from city to city.
class AdPlacementsWrapper final : public IAdPlacementsWrapper
{
public:
    AdPlacementsWrapper();

    IAdPlacementsManager* Current() const override;
};

/// The open city's production, for the session's models that outlive its cities.
class CurrencyGenerationInfoProvider final : public ICurrencyGenerationInfoProvider
{
public:
    static CurrencyGenerationInfoProvider& Instance();

    ICurrencyGenerationInfo& CurrencyGenerationInfo() const override;
};

} // namespace Fennowick
