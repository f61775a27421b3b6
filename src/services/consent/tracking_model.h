#pragma once

#include "foundation/settings/remote_settings.h"
#include "services/consent/app_tracking_transparency_model_interface.h"

namespace Velmora::ATT
{
enum class AppTrackingTransparencyTime
{
    Never = 0,
    GameStart = 1,
};
DESCRIBE_ENUM(AppTrackingTransparencyTime, Never, GameStart)

struct AppTrackingTransparencySettings
{
    bool ShowPopup = false;
    AppTrackingTransparencyTime Time = AppTrackingTransparencyTime::Never;

    bool operator==(const AppTrackingTransparencySettings&) const = default;

    static void Describe(auto& fields, auto& self) { fields("showPopup", self.ShowPopup)("time", self.Time); }
};
using IAppTrackingTransparencySettings = Fennowick::SettingsSource<AppTrackingTransparencySettings>;

/// An answer to a phone's own consent prompt.
enum class AuthorizationStatus
{
    NotDetermined,
    Restricted,
    Denied,
    Authorized,
};

/// Whether the phone's system has a consent prompt of its own. This one's has none.
class AppTrackingTransparencyVersionValidator
{
public:
    bool IsEligibleIOSVersion() const { return eligible; }
    void EvaluateVersionEligibility() { eligible = false; }

private:
    bool eligible = false;
};

namespace Utils
{
/// Asks the phone each time. Without an advertising id there is no permission, and the failure is logged.
bool GetTrackingPermission();
}

/// On this phone there is nothing to ask: the consent is defined from the start, and the permission is what the owner
/// has set for the advertising id.
class AppTrackingTransparencyModel final : public Disposable, public IAppTrackingTransparencyModel
{
public:
    AppTrackingTransparencyModel(IAppTrackingTransparencySettings& settings,
                                 IAppTrackingTransparencyAnalytics& analytics,
                                 AppTrackingTransparencyVersionValidator& versionValidator);

    bool IsConsentDefined() const override { return true; }
    bool HasPermission() const override { return Utils::GetTrackingPermission(); }
    void Initialize() override {}
    void ForceAskForPermission() override {}

    /// For a phone that does prompt: opens the popup that comes first, if the settings want it.
    void AskForPermission();
    void OnAuthorizationRequestDone(AuthorizationStatus status);

private:
    IAppTrackingTransparencySettings& settings;
    IAppTrackingTransparencyAnalytics& analytics;
};
} // namespace Velmora::ATT

namespace Fennowick
{
namespace RemoteSettings
{
extern RemoteConfigObject<ATT::AppTrackingTransparencySettings> AppTrackingTransparency;
}
using RemoteAppTrackingTransparencySettings = RemoteAdapter<RemoteSettings::AppTrackingTransparency>;
}
