#pragma once

#include "foundation/ads/ad_manager_interface.h"
#include "offers/placements/ad_placement.h"

#include <map>

namespace Fennowick
{

class CameraDrag;
class CityBoostModel;
class IdleRewardManager;
class IdleRewardUIController;
class InvestorRewardsModel;
class ISoundEffectsModel;
class ITimedBoostProvider;
class IWalletsProvider;
class IAnalytics;
class MapModel;
class MapView;
class ProductionMultiplierController;
class ProductionMultiplierModel;
class UIManager;
struct AdPlacementsData;

/// Builds and owns what the open city offers for an advertisement: the investor's visit, the city boost, the campaign
/// and the welcome-back popup. Only this class assigns its members.
class AdPlacementsManager final : public IAdPlacementsManager
{
public:
    Owned<ProductionMultiplierModel> ProductionMultiplier;
    Owned<Fennowick::ProductionMultiplierController> ProductionMultiplierController;
    Owned<Fennowick::IdleRewardUIController> IdleRewardUIController;

    AdPlacementsManager(AdPlacementsData& data, IAdManager& adManager, ICoroutineRunner& runner, UIManager& uiManager,
                        IdleRewardManager& idleRewardManager, ISoundEffectsModel& audioModel,
                        Handle<CameraDrag> activeCamera, ITimedBoostProvider& incomeBoostProvider, const MapModel& map,
                        MapView& mapView, IAnalytics& analytics, IWalletsProvider& walletsProvider);

    /// Starts the two periodic offers. That waits until the first steps of the tutorial are over.
    void Initialize();

    IAdPlacementModel& GetPlacementModel(AdSource source) const override;

private:
    void WhenDisposed() override;

    Owned<InvestorRewardsModel> investorRewards;
    Owned<CityBoostModel> cityBoost;
    std::map<AdSource, IAdPlacementModel*> models;
};

}
