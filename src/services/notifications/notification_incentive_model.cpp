/*
 * Notes in the caller's NotificationIncentiveData which early moments for an invitation have come
 * while permission was missing. Initialize subscribes to finished tutorial steps and to venues
 * becoming available, and the handlers set flags that nothing here clears.
 * IsFirstNotificationPrompt and SingleOptionPopup derive their answers from those flags and the
 * repeat setting.
 */
#include "services/notifications/notification_incentive_model.h"

#include "city/management/management_center.h"
#include "city/venues/attraction.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "services/notifications/local_notification_manager.h"

namespace Fennowick
{

RemoteConfigObject<NotificationIncentiveSettings> RemoteSettings::NotificationIncentive{
    "localNotificationPermissionSettings", NotificationIncentiveSettings{false}};

NotificationIncentiveModel::NotificationIncentiveModel(NotificationIncentiveData& data,
                                                       ITutorialStepStateProvider& tutorialStepStateProvider,
                                                       IManagementCenterModel& managementCenter,
                                                       const Notifications::ILocalNotificationManager& manager,
                                                       INotificationIncentiveSettings& settings)
    : data(data), tutorialStepStateProvider(tutorialStepStateProvider), managementCenter(managementCenter),
      manager(manager), settings(settings)
{
}

// Call it once, since a second call would add both subscriptions again.
void NotificationIncentiveModel::Initialize()
{
    // This flag is set whether or not the repeat setting is on, unlike the two in
    // HandleVenueAvailable.
    subscriptions += tutorialStepStateProvider.OnStepCompleted.Subscribe([this](TutorialStepId step) {
        if (step == TutorialStepId::FinalExplanation && !HasPermissions())
            data.AskedTutorial = true;
    });
    subscriptions += managementCenter->OnUnlockableEntityAvailable.Subscribe(
        [this](bool canUnlock) { HandleVenueAvailable(canUnlock); });
    // Handles a venue that became available before the subscription existed.
    HandleVenueAvailable(managementCenter->IsNextEntityAvailable());
}

bool NotificationIncentiveModel::HasPermissions() const
{
    return manager.HasPermissions();
}

// With repeats off every prompt counts as the first, even when flags are set.
bool NotificationIncentiveModel::IsFirstNotificationPrompt() const
{
    return !settings->RepeatNotificationPopup ||
           !(data.AskedTutorial || data.AskedFirstStadiumReady || data.AskedRacingStadiumReady);
}

// With repeats on, this holds only while the tutorial and first stadium flags are set and the
// racing stadium flag is not. With repeats off it is true whatever the flags.
bool NotificationIncentiveModel::SingleOptionPopup() const
{
    return !settings->RepeatNotificationPopup ||
           (data.AskedTutorial && data.AskedFirstStadiumReady && !data.AskedRacingStadiumReady);
}

void NotificationIncentiveModel::HandleVenueAvailable(bool canUnlock)
{
    if (!canUnlock || HasPermissions() || !settings->RepeatNotificationPopup)
        return;
    // There may be no next venue, so the null check must come before its Id is read.
    const IMapAttractionModel* venue = managementCenter->NextEntityToUnlock();
    if (!venue || managementCenter->HighestAvailableMap() != MapId::Map0)
        return;
    // Other venues leave the flags alone, and a repeated event just sets the same flag again.
    if (venue->Id() == WorkstationId::Workstation2)
        data.AskedFirstStadiumReady = true;
    else if (venue->Id() == WorkstationId::Workstation4)
        data.AskedRacingStadiumReady = true;
}

}
