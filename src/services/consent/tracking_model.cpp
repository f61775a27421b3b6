/*
 * Holds the remote settings of the consent popup with their built-in values, and the logic of the
 * consent model. Requests go out through `OnPopupShow`, and answers come back through
 * `OnAuthorizationRequestDone`, which tells analytics and then the subscribers.
 */
#include "services/consent/tracking_model.h"

#include "platform/ads/advertising_id.h"

namespace Fennowick
{
RemoteConfigObject<ATT::AppTrackingTransparencySettings> RemoteSettings::AppTrackingTransparency{
    "appTrackingTransparencySettings",
    ATT::AppTrackingTransparencySettings{true, ATT::AppTrackingTransparencyTime::GameStart}};
}

namespace Velmora::ATT
{
bool Utils::GetTrackingPermission()
{
    // Starts as false, so a read that fails counts as no permission.
    bool permitted = false;
    Log::Guard([&] { permitted = !Platform::AdvertisingIdInfo::Read().IsLimitAdTrackingEnabled; });
    return permitted;
}

AppTrackingTransparencyModel::AppTrackingTransparencyModel(IAppTrackingTransparencySettings& settings,
                                                           IAppTrackingTransparencyAnalytics& analytics,
                                                           AppTrackingTransparencyVersionValidator& versionValidator)
    : settings(settings), analytics(analytics)
{
    versionValidator.EvaluateVersionEligibility();
}

void AppTrackingTransparencyModel::AskForPermission()
{
    // Only `ShowPopup` decides here; `Time` is not consulted.
    if (settings->ShowPopup)
        OnPopupShow.Raise();
}

void AppTrackingTransparencyModel::OnAuthorizationRequestDone(AuthorizationStatus status)
{
    // Without a decision nothing is reported, so those who wait for consent go on waiting.
    // `Restricted` and `Denied` both count as a refusal below.
    if (status == AuthorizationStatus::NotDetermined)
        return;
    const bool authorized = status == AuthorizationStatus::Authorized;
    if (authorized)
        analytics.AppTrackingTransparencyEnabled();
    else
        analytics.AppTrackingTransparencyDisabled();
    OnPermissionStatusChanged.Raise(authorized);
}
}
