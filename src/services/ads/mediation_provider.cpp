/*
 * Turns the mediation service's callbacks into the game's own advertisement events, and passes
 * requests to load or show down to the waterfall and the SDK. Initialize subscribes the handlers,
 * and the SDK's initialization event completes its task; until that reports success, loading is
 * refused and IsReady answers false. ShowAd stores the reward callback and the source, which the
 * later display, payment, reward and closing handlers read back. Closing or failing to display
 * asks for the next load, so the cycle keeps itself going.
 */
#include "services/ads/mediation_provider.h"

#include "engine/console/debug_options.h"
#include "platform/ads/mediation.h"

namespace Velmora::AppLovinProvider
{
using Ads::AdType;
using Platform::AdError;
using Platform::AdInfo;

// Stores references only, so everything passed in must outlive the provider. No event is heard
// until Initialize subscribes.
AppLovinProvider::AppLovinProvider(IMaxSDK& sdk, IAppLovinSettings& settings, IConnectionVerifier& connectionVerifier,
                                   IRewardedCallbacks& rewardedCallbacks,
                                   Utils::IDeveloperDetectionModel& developerDetection,
                                   IBiddingWaterfallProvider& biddingWaterfallProvider,
                                   IAppLovinOverrideSettings* overrideSettings)
    : sdk(sdk), settings(settings), connectionVerifier(connectionVerifier), rewardedCallbacks(rewardedCallbacks),
      developerDetection(developerDetection), waterfall(biddingWaterfallProvider), overrideSettings(overrideSettings)
{
}

Task<bool> AppLovinProvider::Initialize()
{
    if (initialized)
        return TaskFromResult(true);

    // A fresh source gives this attempt its own task. A failed attempt leaves initialized false,
    // so a later call gets past the check above and tries again.
    initializationCompletionSource = {};
    sdk.SetSdkKey(settings.SDKKey());
    sdk.InitializeSdk();
    sdk.SetCreativeDebuggerEnabled(false);
    // Dropping the earlier subscriptions keeps a repeated attempt from handling each event twice.
    subscriptions.Clear();
    ListenToService();
    ListenToViewings();
    return initializationCompletionSource.GetTask();
}

void AppLovinProvider::ListenToService()
{
    subscriptions += sdk.OnSdkInitializedEvent.Subscribe([this](const Platform::MediationConfiguration& configuration) {
        initialized = configuration.IsSuccessfullyInitialized;
        // A failed start completes the task as well, with false, so whoever awaits it is not left
        // hanging.
        initializationCompletionSource.SetResult(initialized);
        Log::Info("AppLovin SDK successfully initialized.");
    });
    subscriptions += developerDetection.OnSettingsRefresh.Subscribe(
        [this] { sdk.SetCreativeDebuggerEnabled(developerDetection.IsDeveloper()); });
    subscriptions += waterfall.OnAdLoadedEvent.Subscribe([this](const std::string& unit) {
        if (unit.empty())
            Log::Info("[Velm::Applovin] AdReady with empty string - shouldn't happen");
        else
            OnAdLoaded.Raise(RewardedAd(unit, lastAdSource));
    });
    // The failed unit's id is not passed on: listeners get an ad with an empty id and source, and
    // the message.
    subscriptions += waterfall.OnBiddingTierFailedToLoad.Subscribe(
        [this](const std::string&, const AdError& error) { OnAdFailedToLoad.Raise(RewardedAd(), error.Message); });
    subscriptions += connectionVerifier.OnConnectionStatusChanged.Subscribe([this](bool connected) {
        if (connected && loadWhenOnline)
            LoadAllAds();
    });
    if (overrideSettings)
    {
        subscriptions += overrideSettings->OnUpdate.Subscribe([this] { ApplyOverride(); });
        // Applied at once as well, because OnUpdate is heard only for changes after this point.
        ApplyOverride();
    }
}

void AppLovinProvider::ListenToViewings()
{
    subscriptions += rewardedCallbacks.OnAdDisplayedEvent.Subscribe(
        [this](const std::string& unit, const AdInfo&) { OnAdOpening.Raise(RewardedAd(unit, lastAdSource)); });
    subscriptions +=
        rewardedCallbacks.OnAdRevenuePaidEvent.Subscribe([this](const std::string& unit, const AdInfo& ad) {
            OnAdPaid.Raise(RewardedAd(unit, lastAdSource), {ad.AdUnitIdentifier, "USD", ad.Revenue, ad.NetworkName,
                                                            ad.Placement, EnumName(AdType::Rewarded)});
        });
    subscriptions += rewardedCallbacks.OnAdHiddenEvent.Subscribe([this](const std::string& unit, const AdInfo&) {
        // The reward callback is kept here, so a reward event that arrives after the closing still
        // runs it.
        showing = false;
        OnAdClosed.Raise(RewardedAd(unit, lastAdSource));
        LoadAllAds();
    });
    subscriptions += rewardedCallbacks.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string&, const AdError& error, const AdInfo&) {
            showing = false;
            // An advertisement that could not be displayed must not leave its reward waiting for a
            // later event.
            lastRewardedCallback = nullptr;
            OnAdFailedToShow.Raise(RewardedAd(), error.ToString());
            LoadAllAds();
        });
    subscriptions += rewardedCallbacks.OnAdReceivedRewardEvent.Subscribe(
        [this](const std::string& unit, const Platform::AdReward&, const AdInfo&) {
            // Taken out before anything is raised. A second reward event then finds it empty and
            // runs nothing, and a callback stored by a ShowAd made inside these handlers is not
            // wiped.
            const auto callback = std::exchange(lastRewardedCallback, nullptr);
            OnUserEarnedReward.Raise(RewardedAd(unit, lastAdSource));
            if (callback)
                callback();
        });
}

// Needs a non-null overrideSettings, which ListenToService checks before both uses. When the
// override is not in use, the settings keep the timeout they already have.
void AppLovinProvider::ApplyOverride()
{
    if (overrideSettings->UseOverrideSettings())
        settings.ApplyOverride(*overrideSettings);
}

void AppLovinProvider::LoadAd(AdType type)
{
    if (!initialized)
    {
        Log::Error("[AppLovinProvider] Attempting to load {} Ad before initialization", EnumName(type));
        return;
    }
    const bool online = connectionVerifier.HasConnection();
    // Once a load has begun online, waterfallStarted stays true. A first call made offline leaves
    // it false and sets loadWhenOnline; the reconnection calls LoadAd again, which turns them to
    // true and false. Later reconnections then start no load from here.
    waterfallStarted = waterfallStarted || online;
    loadWhenOnline = !waterfallStarted;
    if (online)
        waterfall.LoadWaterfallStrategy();
}

// Goes round the tiers and leaves both waterfall flags alone, so a request made offline is dropped
// and not kept for the reconnection.
void AppLovinProvider::LoadCustom(const std::string& adUnitId, AdType type)
{
    if (!initialized)
        Log::Error("[AppLovinProvider] Attempting to load custom {} with ad unit id {} Ad before initialization",
                   EnumName(type), adUnitId);
    else if (connectionVerifier.HasConnection())
        waterfall.LoadSpecificAdUnit(adUnitId);
}

void AppLovinProvider::ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType)
{
    const std::string unit = waterfall.GetLoadedAdUnit();
    // Cleared even when nothing can be shown, so a late event cannot pay the reward of an earlier
    // request.
    lastRewardedCallback = nullptr;
    if (!waterfall.IsAdReady(AdType::Rewarded, unit))
        return;
    // All three are set before the SDK is called, because the handlers for this showing read or
    // reset them.
    showing = true;
    lastRewardedCallback = std::move(rewardedCallback);
    lastAdSource = source;
    sdk.ShowRewardedAd(unit);
}

bool AppLovinProvider::IsReady(AdType type) const
{
    // Asks about no particular unit, whereas ShowAd checks the very one it is about to show.
    return initialized && waterfall.IsAdReady(type, std::nullopt);
}

// Both sources must agree: the SDK's geography and a consent value of exactly 1. Either alone
// gives false.
bool AppLovinProvider::IsGDPRUser() const
{
    return sdk.CurrentUserGeography() == Platform::ConsentGeography::Gdpr && stringGetter.GDPRApplies() == 1;
}

void AppLovinProvider::ShowMediationDebugger()
{
    if (initialized)
        sdk.ShowMediationDebugger();
}

SROptionsAppLovin::SROptionsAppLovin(IAppLovinProvider& provider) : provider(provider)
{
    DebugOptions::Add(this, {.Category = "Advertisements", .Name = "ShowMediationDebugger", .Run = [this] {
                                 ShowMediationDebugger();
                             }});
    DebugOptions::Add(this, {.Category = "Advertisements", .Name = "ShowCMPForm", .Run = ShowCMPForm});
}

void SROptionsAppLovin::ShowCMPForm()
{
    Platform::Mediation::Instance().ShowConsentForm([](const std::optional<AdError>& error) {
        Log::Info("CMP - Requesting form");
        if (error)
            Log::Info("Applovin error! CMP Code {} -- {}", EnumName(error->Code), error->Message);
    });
}

Owned<IAppLovinProvider> AppLovinProviderFactory::Create(IConnectionVerifier& connectionVerifier,
                                                         ICoroutineRunner& runner,
                                                         Utils::IDeveloperDetectionModel& developerDetection,
                                                         IAppLovinOverrideSettings* overrideSettings)
{
    auto sdk = MakeOwned<MaxSDKAdapter>();
    IAppLovinSettings& settings = VelmoraAppLovinSettings::LoadInstance();
    IRewardedCallbacks& callbacks = RewardedCallbacksAdapter();
    // The waterfall subscribes first, so a used unit is out of the running before the provider reports the closing.
    auto waterfall = MakeOwned<BiddingWaterfallProvider>(*sdk, settings, callbacks, runner);
    auto provider = MakeOwned<AppLovinProvider>(*sdk, settings, connectionVerifier, callbacks, developerDetection,
                                                *waterfall, overrideSettings);
    // The provider holds only references to both objects, so handing them over keeps them alive as
    // long as it needs them.
    provider->Adopt(std::move(sdk));
    provider->Adopt(std::move(waterfall));
    provider->Own<SROptionsAppLovin>(*provider);
    return provider;
}
}
