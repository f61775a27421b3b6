#pragma once

#include "foundation/ads/ad_manager_interface.h"
#include "services/analytics/send_gate.h"
#include "services/consent/app_tracking_transparency_model_interface.h"

namespace Platform
{
class Attribution;
}

namespace Velmora::Singular
{
/// Tells the attribution service about the player's milestones and about the revenue of every advertisement, so that it
/// can say which campaign brought a good player. The service starts only once the tracking consent is defined.
class SingularManager final : public Disposable
{
public:
    SingularManager(ATT::IAppTrackingTransparencyModel& att, const IAnalyticsManager& analytics,
                    Ads::IAdPaidNotifier& adPaidNotifier, std::string facebookAppId = "");

    /// Every game session calls it, so it runs again after a reload.
    void Initialize();
    /// Passes the send gate, which revenue does not.
    void LogCustomEvent(const std::string& eventName);
    void LogTutorialComplete() { LogCustomEvent("tutorial_complete"); }

private:
    void WhenDisposed() override;
    void DoInitialize();
    void HandleAdPaid(const Ads::PaidAdDetails& paymentDetails);

    ATT::IAppTrackingTransparencyModel& att;
    const IAnalyticsManager& analytics;
    Ads::IAdPaidNotifier& adPaidNotifier;
    Handle<Platform::Attribution> service;
    Subscription consentDefined;
};
}
