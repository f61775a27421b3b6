/*
 * Gives the offer tests a city together with advertisements and a tutorial that the test controls,
 * plus fresh counters and placement data. An offer that asks for an advertisement leaves its
 * callback with the ads object, and the callback does not run until the test ends the
 * advertisement. The fixture also serves as the offers' source of production figures, read from
 * the city's map at the time of asking.
 */
#pragma once

#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/production/currency_generation_info.h"
#include "engine/core/clock.h"
#include "foundation/ads/ad_manager_interface.h"
#include "offers/placements/ad_placements_data.h"
#include "progression/tutorial/tutorial_settings.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/play_counters.h"
#include "support/city_test.h"

namespace Fennowick::OfferTests
{

/// Keeps the advertisement that was asked for until the test lets it end.
class HeldAds final : public IAdManager
{
public:
    std::vector<std::string> Placements;

    // The callback is taken out before it runs, so it can ask for another advertisement without
    // that one being lost. One must be held: calling an empty std::function throws.
    void Finish() { std::exchange(reward, nullptr)(); }

    void ShowRewardedAd(AdType, const std::string& source, std::function<void()> rewardedCallback) override
    {
        Placements.push_back(source);
        // A second request before the end replaces the first callback, while both placements stay
        // listed.
        reward = std::move(rewardedCallback);
    }
    bool IsShowing() const override { return false; }
    Task<> Initialize(bool) override { co_return; }
    void UpdateLocalAnalyticsInstance(Handle<Ads::ILocalAdsAnalytics>) override {}
    void ShowPrivacySettings() override {}
    bool IsReady(AdType) const override { return true; }
    bool IsGDPRGeography() const override { return false; }

private:
    std::function<void()> reward;
};

class StagedTutorial final : public ITutorialStepStateProvider, public ITutorialSettingsProvider
{
public:
    bool Complete = true;
    bool Skipped = false;

    bool WasStepTriggered(TutorialStepId) const override { return Complete; }
    bool IsStepInProgress(TutorialStepId) const override { return false; }
    bool IsStepComplete(TutorialStepId) const override { return Complete; }

    std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId) const override
    {
        TutorialStepSettings step;
        step.Skip = Skipped;
        return step;
    }
};

/// The fixture city, with what a session gives its offers.
class OffersTest : public CityTest, public ICurrencyGenerationInfoProvider
{
protected:
    ICurrencyGenerationInfo& CurrencyGenerationInfo() const override { return city->Map->CurrencyGenerationInfo(); }
    double Production() const { return static_cast<double>(CurrencyGenerationInfo().GetTotalProductionPerSecond()); }
    HardCurrencyWallet& Gems() { return save.Wallets.HardCurrencyWallet(); }

    void Build(WorkstationId venue)
    {
        // Enough money first, so the price does not decide the test.
        Give(1e6);
        city->Center->BuildEntity(venue);
    }

    static void PassDays(int days) { WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(days)); }

    HeldAds ads;
    StagedTutorial tutorial;
    AdPlacementsData uses;
    AnalyticsData counterData;
    // Built from counterData, so it must be declared after it.
    Owned<Analytics> counters = MakeOwned<Analytics>(counterData);
};

}
