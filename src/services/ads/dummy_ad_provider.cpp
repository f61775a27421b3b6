/*
 * Plays a pretend advertisement as a coroutine that raises its opening, reward and closing events
 * one frame apart.
 */
#include "services/ads/dummy_ad_provider.h"

#include <array>

namespace Velmora::Ads
{
void DummyRewardedAd::ApplyReward() const
{
    if (rewardCallback)
        rewardCallback();
}

void Providers::DummyAdProvider::ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType)
{
    runner.StartCoroutine(View(*this, DummyRewardedAd(source, std::move(rewardedCallback))));
}

Routine Providers::DummyAdProvider::View(Handle<DummyAdProvider> provider, DummyRewardedAd ad)
{
    static constexpr std::array Steps = {&IAdProvider::OnAdOpening, &IAdProvider::OnUserEarnedReward,
                                         &IAdProvider::OnAdClosed};
    for (const auto step : Steps)
    {
        co_yield NextFrame();
        // The provider may be gone after a frame's wait, so the handle is checked each time.
        if (!provider)
            co_return;
        // Set before the event, so handlers read true at the opening and false from the reward on.
        provider->showing = step == &IAdProvider::OnAdOpening;
        ((*provider).*step).Raise(ad);
    }
}
} // namespace Velmora::Ads
