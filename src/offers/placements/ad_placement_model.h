#pragma once

#include "foundation/ads/ad_manager_interface.h"
#include "offers/cyclic/cyclic_offer_model.h"
#include "offers/placements/ad_placement.h"

namespace Fennowick
{

class IAnalytics;
struct AdPlacementsData;

struct AdPlacementSettings : CyclicOfferSettings
{
    /// How many of a player's first uses need no advertisement.
    int FreeAmount = 0;

    bool operator==(const AdPlacementSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        CyclicOfferSettings::Describe(fields, self);
        fields("freeAmount", self.FreeAmount);
    }
};

using IAdPlacementSettings = SettingsPart<AdPlacementSettings>;

class ITimedAdPlacementModel : public BaseCyclicOfferModel, public IAdPlacementModel
{
public:
    using IAdPlacementModel::OnRewardGranted;

    void AcceptOffer() override = 0;

protected:
    using BaseCyclicOfferModel::BaseCyclicOfferModel;
};

/// A periodic offer of the open city that an advertisement pays for. It counts its uses in the save.
class BaseAdPlacementModel : public ITimedAdPlacementModel
{
public:
    int UseCount() const override;
    bool HasFreeAds() const { return UseCount() < settings->FreeAmount; }

    /// An advertisement that is skipped or fails leaves the offer as it was.
    void AcceptOffer() override;
    void DeclineOffer() override;

protected:
    template <class Settings>
    BaseAdPlacementModel(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager,
                         SettingsSource<Settings>& settings, ICoroutineRunner& runner)
        : ITimedAdPlacementModel(ICyclicOfferSettings(settings), runner), settings(settings), data(data),
          analytics(analytics), adManager(adManager)
    {
    }

    void GrantReward() override;

private:
    IAdPlacementSettings settings;
    AdPlacementsData& data;
    IAnalytics& analytics;
    IAdManager& adManager;
};

}
