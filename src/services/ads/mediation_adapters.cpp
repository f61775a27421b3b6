/*
 * Forwards the interfaces' calls to the one mediation service, which is looked up on each call, so
 * the adapters keep no settings or load state of their own. Events travel the other way: the SDK's
 * start is passed on by a subscription, while the advertisement callbacks are the service's own
 * event sets.
 */
#include "services/ads/mediation_adapters.h"

#include "platform/ads/mediation.h"
#include "platform/phone/preferences.h"

namespace Velmora::AppLovinProvider
{
using Platform::Mediation;

MaxSDKAdapter::MaxSDKAdapter()
{
    // Subscribed on construction, so a start requested through this adapter cannot be missed.
    subscriptions += Mediation::Instance().OnSdkInitializedEvent.Subscribe(
        [this](const Platform::MediationConfiguration& configuration) { OnSdkInitializedEvent.Raise(configuration); });
}

void MaxSDKAdapter::InitializeSdk()
{
    Mediation::Instance().InitializeSdk();
}

void MaxSDKAdapter::SetUserId(const std::string& userId)
{
    Mediation::Instance().SetUserId(userId);
}

void MaxSDKAdapter::SetSdkKey(const std::string& sdkKey)
{
    Mediation::Instance().SetSdkKey(sdkKey);
}

void MaxSDKAdapter::LoadRewardedAd(const std::string& adUnitIdentifier)
{
    Mediation::Instance().LoadRewardedAd(adUnitIdentifier);
}

void MaxSDKAdapter::ShowMediationDebugger()
{
    Mediation::Instance().ShowMediationDebugger();
}

bool MaxSDKAdapter::IsRewardedAdReady(const std::string& adUnitId) const
{
    return Mediation::Instance().IsRewardedAdReady(adUnitId);
}

void MaxSDKAdapter::ShowRewardedAd(const std::string& adUnitIdentifier)
{
    Mediation::Instance().ShowRewardedAd(adUnitIdentifier);
}

void MaxSDKAdapter::ShowPrivacySettings()
{
    // The caller learns nothing of the outcome; an error ends in the log, and an empty value means
    // there was none.
    Mediation::Instance().ShowConsentForm([](const std::optional<Platform::AdError>& error) {
        if (error)
            Log::Error("Applovin PrivacySettings error - {} : {}", EnumName(error->Code), error->Message);
    });
}

void MaxSDKAdapter::SetCreativeDebuggerEnabled(bool enabled)
{
    Mediation::Instance().SetCreativeDebuggerEnabled(enabled);
}

Platform::ConsentGeography MaxSDKAdapter::CurrentUserGeography() const
{
    return Mediation::Instance().Configuration().Geography;
}

IRewardedCallbacks& RewardedCallbacksAdapter()
{
    // Subscribers attach directly to the service, with no relay between.
    return Mediation::Instance().Rewarded;
}

IInterstitialCallbacks& InterstitialCallbacksAdapter()
{
    return Mediation::Instance().Interstitial;
}

int AndroidConsentmentStringGetter::GDPRApplies() const
{
    // The default of -1 keeps a missing entry apart from a stored 0.
    return Platform::Preferences::GetInt(Platform::GdprAppliesKey, -1);
}
}
