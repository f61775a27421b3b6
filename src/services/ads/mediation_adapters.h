#pragma once

#include "foundation/prelude.h"
#include "platform/ads/ad_records.h"

// The provider and the waterfall reach the mediation service only through these, so a test can script it.
namespace Velmora::AppLovinProvider
{
class IMaxSDK
{
public:
    virtual ~IMaxSDK() = default;

    Event<const Platform::MediationConfiguration&> OnSdkInitializedEvent;

    virtual void InitializeSdk() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitIdentifier) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitIdentifier) = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual Platform::ConsentGeography CurrentUserGeography() const = 0;
};

class MaxSDKAdapter final : public Disposable, public IMaxSDK
{
public:
    MaxSDKAdapter();

    void InitializeSdk() override;
    void SetUserId(const std::string& userId) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void LoadRewardedAd(const std::string& adUnitIdentifier) override;
    void ShowMediationDebugger() override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string& adUnitIdentifier) override;
    void ShowPrivacySettings() override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    Platform::ConsentGeography CurrentUserGeography() const override;
};

/// These are nothing but events, so the service's own sets of them serve as the interfaces.
using IBaseMaxSdkCallbacks = Platform::AdEvents;
using IInterstitialCallbacks = Platform::AdEvents;
using IRewardedCallbacks = Platform::RewardedAdEvents;

IRewardedCallbacks& RewardedCallbacksAdapter();
IInterstitialCallbacks& InterstitialCallbacksAdapter();

/// What a consent platform has stored on the phone.
class IConsentmentStringGetter
{
public:
    virtual ~IConsentmentStringGetter() = default;

    /// 1 if the GDPR applies, 0 if not, and -1 while nobody has said.
    virtual int GDPRApplies() const = 0;
};

class AndroidConsentmentStringGetter final : public IConsentmentStringGetter
{
public:
    int GDPRApplies() const override;
};

class EditorStringGetter final : public IConsentmentStringGetter
{
public:
    int GDPRApplies() const override { return -1; }
};
}
