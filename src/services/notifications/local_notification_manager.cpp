/*
 * Gathers reminders from the registered kinds, has the scheduler find each a free delay,
 * translates the texts and sends the result to the platform. All of this passes through one queue,
 * notificationsToSchedule, which ScheduleAll empties, Schedule fills in sorted order and
 * ScheduleAll then sends. SetNotificationActive(true) must come before ScheduleAll, which
 * otherwise returns at once.
 */
#include "services/notifications/local_notification_manager.h"

#include <algorithm>

namespace Velmora::Notifications
{

constexpr TimeSpan InstantDelay{5 * TimeSpan::TicksPerSecond};

// The pointer is kept, not owned; null makes Build fall back to push notifications that do
// nothing.
LocalNotificationManager::Builder& LocalNotificationManager::Builder::WithPushNotifications(
    IPushNotificationManager* pushNotificationManager)
{
    pushNotifications = pushNotificationManager;
    return *this;
}

Owned<LocalNotificationManager> LocalNotificationManager::Builder::Build() const
{
    // Static because the manager keeps a reference to it beyond this call. The local settings may
    // go, as the manager and the scheduler each hold a copy.
    static DisabledPushNotifications noPushes;
    const LocalNotificationManagerSettings settings;
    return MakeOwned<LocalNotificationManager>(
        MakeOwned<Notifications::PlatformNotificationManager>(GameNotificationPlatformFactory::Create()), settings,
        std::make_unique<LocalNotificationScheduler>(settings), pushNotifications ? *pushNotifications : noPushes,
        localizationProvider, NotificationManagerDebugOptions::FromRelease());
}

LocalNotificationManager::LocalNotificationManager(Owned<IPlatformNotificationManager> platformNotificationManager,
                                                   const ILocalNotificationManagerSettings& notificationSettings,
                                                   std::unique_ptr<ILocalNotificationScheduler> scheduler,
                                                   IPushNotificationManager& pushNotifications,
                                                   const ILocalizationProvider& localizationProvider,
                                                   INotificationManagerDebugOptions debugOptions)
    : Settings(notificationSettings), DebugOptions(debugOptions), platform(std::move(platformNotificationManager)),
      scheduler(std::move(scheduler)), pushNotifications(pushNotifications), localizationProvider(localizationProvider)
{
}

// The kinds are stored even without permission; only the set-up of the platform and of push
// notifications is skipped.
void LocalNotificationManager::Initialize(LocalNotifiables notifiables)
{
    localNotifiables = std::move(notifiables);
    if (!HasPermissions())
        return;
    platform->Initialize();
    pushNotifications.Initialize();
}

void LocalNotificationManager::ScheduleAll()
{
    if (!active)
        return;
    // Entries left from the last pass would count as taken and push the new reminders back.
    CancelAll();

    // One reading for the whole pass: two reminders moved to the same morning must come out with the same delay.
    const DateTime now = DateTime::Now();
    for (const auto& kind : localNotifiables)
        if (kind->CanNotify())
            for (const LocalNotificationInstance& instance : kind->GetNotifications())
                ScheduleSafely(instance, now);

    // The queue is sorted by delay, so three reminders carry the badges 1, 2 and 3 in that order.
    int badgeCount = 0;
    for (const Notification& queued : notificationsToSchedule)
        platform->Send(queued.Id, DebugOptions.InstantNotifications ? InstantDelay : queued.TimeToNotify, queued.Title,
                       queued.Message, ++badgeCount);
}

// Switching on schedules nothing by itself; that waits for the next ScheduleAll.
void LocalNotificationManager::SetNotificationActive(bool value)
{
    active = value;
    if (!active)
        CancelAll();
}

void LocalNotificationManager::CancelAll()
{
    notificationsToSchedule.clear();
    platform->CancelAll();
}

// A failure in one reminder, such as in its translation, is logged and the pass goes on with the
// next. Exceptions from a kind's own methods arise outside this and end the pass.
void LocalNotificationManager::ScheduleSafely(const LocalNotificationInstance& instance, DateTime now)
{
    if (DebugOptions.LogNotifications)
        Log::Info("Scheduling notification: {}", instance.ToString());
    try
    {
        Schedule(instance, now);
    }
    catch (const std::exception& failure)
    {
        Log::Error("Error while scheduling notification Id: {}.", instance.Id);
        Log::Exception(failure);
    }
}

void LocalNotificationManager::Schedule(const LocalNotificationInstance& instance, DateTime now)
{
    // Zero still passes, and LocalNotificationScheduler then raises it to its minimum.
    if (instance.TimeToNotify() < TimeSpan::Zero)
        return;

    std::vector<TimeSpan> taken;
    for (const Notification& queued : notificationsToSchedule)
        taken.push_back(queued.TimeToNotify);

    notificationsToSchedule.push_back(
        {instance.Id, scheduler->GetNextAvailableTime(instance.TimeToNotify(), now, taken),
         instance.TitleOverride ? *instance.TitleOverride : localizationProvider.GetTranslation(instance.TitleTag),
         instance.BodyOverride ? *instance.BodyOverride : localizationProvider.GetTranslation(instance.BodyTag)});
    // Sorting after each insertion gives the next call the ascending delays that the scheduler
    // needs.
    std::ranges::stable_sort(notificationsToSchedule, {}, &Notification::TimeToNotify);
}

}
