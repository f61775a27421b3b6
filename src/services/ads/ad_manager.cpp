/*
 * Turns the events of one provider into rewards, counts and analytics. Initialize subscribes to
 * the provider and then starts it, and LoadAllAds only notes the wish until consent and provider
 * are both ready. Each show makes one shared request: the earned event marks it, and Reward, the
 * callback handed to the provider, pays a marked request at once or queues it while the game is
 * loading. Payment and marking are separate steps, so a callback that comes without the earned
 * event pays nothing.
 */
#include "services/ads/ad_manager.h"

#include "engine/scene/node.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/text/format.h"
#include "platform/phone/application.h"
#include "services/ads/dummy_ad_provider.h"

namespace Velmora::Ads
{
namespace
{
bool IsDummy(const IRewardedAd& ad)
{
    return dynamic_cast<const DummyRewardedAd*>(&ad) != nullptr;
}
}

void PausableSession::WhenCreated()
{
    subscriptions += Platform::Application::OnPause.Subscribe([this](bool paused) { OnPause.Raise(paused); });
}

AdManager::AdManager(IPausableSession& session, IRemoteAdsAnalytics& remoteAnalytics,
                     const IAdsAnalyticsSettings& settings, ATT::IAppTrackingTransparencyModel& att,
                     Owned<IAdProvider> adProvider, ILoadingManager* loadingManager)
    : remoteAnalytics(remoteAnalytics), settings(settings), att(att), provider(std::move(adProvider)),
      loadingManager(loadingManager)
{
    // Coming back from a pause is the moment to prune; going into one is ignored. The argument
    // `true` is the provider's `loadAds`.
    subscriptions += session.OnPause.Subscribe([this](bool paused) {
        if (!paused)
            provider->PruneAllExpiredAds(true);
    });
    if (loadingManager)
        subscriptions += loadingManager->OnLoadingFinished.Subscribe([this] {
            // The queue is emptied before the first payment, so a callback that leads to another
            // queued reward cannot change the list being walked.
            for (const auto& request : std::exchange(rewardsAfterLoading, {}))
                Pay(*request);
        });
}

// The handlers go first, so nothing the provider raises while it is torn down reaches this object.
// Afterwards IsShowing, IsReady and IsGDPRGeography answer false through their null checks.
void AdManager::WhenDisposed()
{
    providerEvents.Clear();
    consentDefined.Unsubscribe();
    provider.Reset();
}

Task<> AdManager::Initialize(bool autoLoadAds)
{
    if (!att.IsConsentDefined())
        consentDefined = att.OnPermissionStatusChanged.Subscribe([this] {
            consentDefined.Unsubscribe();
            if (loadPending)
                LoadAllAds();
        });

    try
    {
        // A load asked for during the start is only remembered. If the start throws, this stays
        // false and later loads keep waiting.
        providerInitialized = false;
        // Subscribed before the start, so events raised during it are heard.
        ListenToProvider();
        const Task<bool> started = provider->Initialize();
        co_await started;
        providerInitialized = true;
        if (autoLoadAds || loadPending)
            LoadAllAds();
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
        throw;
    }
}

void AdManager::ListenToProvider()
{
    // A second Initialize would otherwise leave two sets of handlers, and each event would be
    // reported twice.
    providerEvents.Clear();
    providerEvents += provider->OnAdLoaded.Subscribe([this](const IRewardedAd& ad) { ReportAvailability(ad); });
    providerEvents += provider->OnAdFailedToLoad.Subscribe([this](const IRewardedAd& ad, const std::string& message) {
        Log::Error("{} Failed to load ad. {}: {}", LogTag(), ad.MediationAdapterClassName(), message);
        ReportAvailability(ad);
    });
    providerEvents += provider->OnAdOpening.Subscribe([this](const IRewardedAd& ad) {
        if (!IsDummy(ad))
            remoteAnalytics.AdStarted(ad.MediationAdapterClassName(), ad.Source());
        if (OnAdStart)
            OnAdStart();
    });
    providerEvents += provider->OnAdFailedToShow.Subscribe([this](const IRewardedAd& ad, const std::string& message) {
        if (!IsDummy(ad))
            remoteAnalytics.AdFail(ad.MediationAdapterClassName(), message);
        Log::Error("{} Failed to show ad. {}: {}", LogTag(), ad.MediationAdapterClassName(), message);
        ReportAvailability(ad);
    });
    providerEvents +=
        provider->OnUserEarnedReward.Subscribe([this](const IRewardedAd& ad) { HandleUserEarnedReward(ad); });
    providerEvents += provider->OnAdClosed.Subscribe([this](const IRewardedAd& ad) {
        ReportAvailability(ad);
        if (OnAdFinish)
            OnAdFinish();
    });
    // This handler needs no check for a dummy, because the dummy provider raises only the opening,
    // reward and closing events.
    providerEvents += provider->OnAdPaid.Subscribe([this](const IRewardedAd& ad, const PaidAdDetails& details) {
        remoteAnalytics.AdImpression(ad, details);
        OnAdPaid.Raise(details);
    });
}

void AdManager::LoadAllAds()
{
    // Worked out anew on each call. With the provider started but no consent, the wish is kept and
    // the consent handler calls again; if consent comes first, the flag stays set and the end of
    // Initialize does the loading.
    loadPending = !att.IsConsentDefined() || !providerInitialized;
    if (!loadPending)
        provider->LoadAllAds();
}

void AdManager::ShowRewardedAd(AdType type, const std::string& source, std::function<void()> rewardedCallback)
{
    ShowRewardedAd(type, source, nullptr, std::move(rewardedCallback));
}

void AdManager::ShowRewardedAd(AdType type, const std::string& source, std::function<bool()> payable,
                               std::function<void()> rewardedCallback)
{
    // A refused request is dropped: neither of its functions is kept or called.
    if (IsShowing())
    {
        Log::Info("{} {} Ad show fail. Ad is already showing.", LogTag(), EnumName(type));
        return;
    }
    Log::Info("{} Show {} Ad Requested. IsReady? {}", LogTag(), EnumName(type), ToText(IsReady(type)));
    // Shared because `showing` lets go of the request when the reward is earned, while the
    // provider's callback and the loading queue may still need it.
    auto request = std::make_shared<Request>(Request{std::move(payable), std::move(rewardedCallback)});
    // Set before ShowAd, so an event raised inside that call finds its request. It also replaces
    // an earlier request whose reward was never earned.
    showing = request;
    provider->ShowAd(
        source, [this, request] { Reward(request); }, type);
}

void AdManager::Reward(const std::shared_ptr<Request>& request)
{
    if (!request->Earned || request->Paid)
        return;
    if (loadingManager && loadingManager->IsLoading())
        rewardsAfterLoading.push_back(request);
    else
        Pay(*request);
}

// Asks `Payable` a second time, since the offer may have ended while the reward waited for
// loading.
void AdManager::Pay(Request& request)
{
    if (request.Paid || !request.CanBePaid())
        return;
    // Marked before the callback runs, so a callback that leads back here cannot be paid twice.
    request.Paid = true;
    if (request.Callback)
        request.Callback();
}

void AdManager::HandleUserEarnedReward(const IRewardedAd& ad)
{
    // A reward is counted only when it can be paid: once for each request, and only while the offer that asked for it
    // lasts. A reload in the meantime has ended it.
    const std::shared_ptr<Request> request = std::exchange(showing, nullptr);
    if (!request || !request->CanBePaid())
    {
        Log::Info("{} The reward of {} is not paid: no offer waits for it.", LogTag(), ad.Source());
        return;
    }
    // Must come before ApplyReward, because Reward turns away a request that is not marked as
    // earned.
    request->Earned = true;

    // In the middle of a reload there is no save to count in.
    if (localAnalytics)
        localAnalytics->OnAdWatched();
    if (!IsDummy(ad))
    {
        // The total is read after OnAdWatched. If the settings list 5 and 10, a total of 5 sends
        // the extra event and a total of 6 does not.
        if (localAnalytics &&
            IReadonlyListExtensions::Contains(settings.AdsToNotify(), localAnalytics->TotalAdsWatched()))
            remoteAnalytics.AdsWatched(localAnalytics->TotalAdsWatched());
        remoteAnalytics.AdRewarded(ad.MediationAdapterClassName(), ad.Source());
    }
    ad.ApplyReward();
}

void AdManager::ReportAvailability(const IRewardedAd& ad)
{
    // Tells about the whole type, not this advertisement: after a failed load the answer is still
    // true if the provider is ready with another one.
    OnAvailabilityChanged.Raise(IsReady(ad.Type()));
}

std::string AdManager::LogTag() const
{
    // Through a reference to a polymorphic class, typeid gives the type of the actual provider,
    // not of the interface.
    const IAdProvider& active = *provider;
    return "[AdProvider:" + ShortTypeName(typeid(active)) + "]";
}

IPausableSession& AdManagerFactory::CreatePausableSession()
{
    Node& node = Node::Create("Ad Manager Pausable Session");
    node.KeepAcrossScenes();
    return node.AddComponent<PausableSession>();
}

Owned<IAdManager> AdManagerFactory::Create(Handle<ILocalAdsAnalytics> localAnalytics,
                                           IRemoteAdsAnalytics& remoteAnalytics, const IAdsAnalyticsSettings& settings,
                                           ATT::IAppTrackingTransparencyModel& att, Owned<IAdProvider> adProvider,
                                           ILoadingManager* loadingManager)
{
    Owned<IAdManager> manager = MakeOwned<AdManager>(CreatePausableSession(), remoteAnalytics, settings, att,
                                                     std::move(adProvider), loadingManager);
    // Goes through the same method that later swaps the counters, for example around a reload. The
    // handle may be empty, which the reward handler allows for.
    manager->UpdateLocalAnalyticsInstance(std::move(localAnalytics));
    return manager;
}
} // namespace Velmora::Ads
