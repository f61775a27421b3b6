#pragma once

#include "services/ads/ad_provider.h"

namespace Velmora::Ads
{
/// An advertisement that nobody sees. It carries its own reward, and is counted but never reported.
class DummyRewardedAd final : public IRewardedAd
{
public:
    DummyRewardedAd(std::string source, std::function<void()> rewardCallback)
        : source(std::move(source)), rewardCallback(std::move(rewardCallback))
    {
    }

    AdType Type() const override { return AdType::Rewarded; }
    std::string Source() const override { return source; }
    std::string MediationAdapterClassName() const override { return "DummyVelmAd"; }
    void ApplyReward() const override;

private:
    std::string source;
    std::function<void()> rewardCallback;
};

namespace Providers
{
/// Stands in for a real provider: it is always ready, and opens, rewards and closes over three frames.
class DummyAdProvider final : public Disposable, public IAdProvider
{
public:
    explicit DummyAdProvider(ICoroutineRunner& runner) : runner(runner) {}

    bool IsShowing() const override { return showing; }
    Task<bool> Initialize() override { return TaskFromResult(true); }
    void LoadAllAds() override {}
    void ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType type) override;
    void PruneAllExpiredAds(bool) override {}
    void ShowPrivacySettings() override {}
    bool IsReady(AdType) const override { return true; }
    bool IsGDPRUser() const override { return false; }

private:
    static Routine View(Handle<DummyAdProvider> provider, DummyRewardedAd ad);

    ICoroutineRunner& runner;
    bool showing = false;
};
}
} // namespace Velmora::Ads
