#pragma once

#include "foundation/settings/remote_settings.h"
#include "services/notifications/notification_incentive_data.h"

namespace Velmora::Notifications
{
class ILocalNotificationManager;
}

namespace Fennowick
{

class IManagementCenterModel;
class ITutorialStepStateProvider;

struct NotificationIncentiveSettings
{
    /// Whether the player is invited again after the first time.
    bool RepeatNotificationPopup = false;

    bool operator==(const NotificationIncentiveSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("repeatNotificationPopup", self.RepeatNotificationPopup); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<NotificationIncentiveSettings> NotificationIncentive;
}

using INotificationIncentiveSettings = SettingsSource<NotificationIncentiveSettings>;
using RemoteNotificationIncentiveSettings = RemoteAdapter<RemoteSettings::NotificationIncentive>;

/// Picks the moments of the early game at which to invite the player to allow notifications, and records them. This
/// phone always allows them, so here it records nothing and never asks.
class NotificationIncentiveModel final : public Disposable
{
public:
    /// Raised only on a platform that has to ask.
    Event<> OnPermissionPopupRequested;

    NotificationIncentiveModel(NotificationIncentiveData& data, ITutorialStepStateProvider& tutorialStepStateProvider,
                               IManagementCenterModel& managementCenter,
                               const Notifications::ILocalNotificationManager& manager,
                               INotificationIncentiveSettings& settings);

    void Initialize();

    bool HasPermissions() const;
    bool IsFirstNotificationPrompt() const;
    /// Whether the popup leaves the refusing to the phone's own question.
    bool SingleOptionPopup() const;

    void AskForPermission() {}
    void PromptAskForPermission() {}

private:
    void HandleVenueAvailable(bool canUnlock);

    NotificationIncentiveData& data;
    ITutorialStepStateProvider& tutorialStepStateProvider;
    /// That of the city in which the session began.
    Handle<IManagementCenterModel> managementCenter;
    const Notifications::ILocalNotificationManager& manager;
    INotificationIncentiveSettings& settings;
};

}
