/*
 * Starts the social network's service, wakes it again on every resume and sends it events. Both a
 * finished start and a resume lead to `OnInitializedListener`, which settles tracking consent and
 * announces that the service is ready. Events go through `LogAppEvent`, which drops them while
 * analytics may not send.
 */
#include "services/social/social_manager.h"

#include "platform/social/social_network.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_analytics_manager.h"

namespace Fennowick
{
using Platform::SocialNetwork;

bool FacebookManager::Initialized() const
{
    return SocialNetwork::IsInitialized();
}

void FacebookManager::Initialize()
{
    if (Initialized())
    {
        SocialNetwork::ActivateApp();
        OnInitialize.Raise();
    }
    else
        StartService();

    // A repeated `Initialize` must not leave two pause handlers behind.
    subscriptions.Clear();
    subscriptions += onPause.Subscribe([this](bool paused) {
        if (paused)
            return;
        // A start that has not succeeded by the time the player returns is tried again here.
        if (Initialized())
            OnInitializedListener();
        else
            StartService();
    });
}

void FacebookManager::StartService()
{
    // The answer may come after this manager is gone, so the callback holds a handle and checks it
    // first.
    SocialNetwork::Initialize([self = Handle<FacebookManager>(this)] {
        if (self)
            self->OnInitializedListener();
    });
}

void FacebookManager::OnInitializedListener()
{
    SocialNetwork::ActivateApp();
    SocialNetwork::SetAutoLogAppEventsEnabled(false);
    // While the player has not decided, the tracking flag is left alone, and the first status
    // change sets it. `OnInitialize` below does not wait for that.
    if (att.IsConsentDefined())
        UpdateATTConsent(att.HasPermission());
    else
        consentDefined = att.OnPermissionStatusChanged.Subscribe([this] {
            consentDefined.Unsubscribe();
            UpdateATTConsent(att.HasPermission());
        });
    OnInitialize.Raise();
}

void FacebookManager::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                  const Value& parameters) const
{
    if (AnalyticsManager::Instance().CanSendEvents())
        SocialNetwork::LogAppEvent(logEvent, valueToSum, parameters);
}

void FacebookManager::LogAdRewarded(int totalAdsWatched) const
{
    constexpr int MilestoneEvery = 5;
    constexpr int LastMilestone = 35;
    // Zero needs its own test, because 0 % 5 is 0 too. So 10 logs "Ads_view_10", 12 logs nothing,
    // and 40 is past the last milestone.
    if (totalAdsWatched != 0 && totalAdsWatched <= LastMilestone && totalAdsWatched % MilestoneEvery == 0)
        LogAppEvent(fmt::format("Ads_view_{}", totalAdsWatched));
}

void FacebookManager::LogSpentCredits(HardCurrencySpentSource source, int amount) const
{
    LogAppEvent("fb_mobile_spent_credits", static_cast<float>(amount),
                Value::Object({{"fb_content_id", EnumName(source)}}));
}

void FacebookManager::UpdateATTConsent(bool hasPermission) const
{
    SocialNetwork::SetAdvertiserTrackingEnabled(hasPermission);
}
}
