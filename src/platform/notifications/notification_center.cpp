/*
 * Keeps channels and notifications in a JSON file, and works on them in cycles of read, change and
 * write. Change loads the tray, moves a tapped entry into lastOpened, runs the caller's action and
 * writes the file back if the tray differs. Beside that, a coroutine started by the constructor
 * wakes once a second and raises an event for entries that have fallen due since its last look. It
 * goes by the tray in memory, as the last Change left it.
 */
#include "platform/notifications/notification_center.h"

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/task.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/services/instance.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace Platform
{

using namespace Engine;

namespace
{

constexpr double PollSeconds = 1;

struct Entry
{
    int Id = 0;
    std::string Channel, Title, Text, SmallIcon, LargeIcon;
    int Number = -1;
    /// Seconds since 1970, UTC.
    int64_t FireTime = 0;
    /// The same on the phone's clock, for whoever reads the file.
    std::string LocalTime;
    /// Set from outside: the player's tap.
    bool Opened = false;

    bool operator==(const Entry&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields.Always("id", self.Id)("channel", self.Channel)("title", self.Title)("text", self.Text);
        fields("smallIcon", self.SmallIcon)("largeIcon", self.LargeIcon)("number", self.Number, -1);
        fields("fireTime", self.FireTime)("localTime", self.LocalTime).Always("opened", self.Opened);
    }

    DeliveredNotification Delivered() const
    {
        return {Id,
                Channel,
                {Title, Text, SmallIcon, LargeIcon, WallClock::TimePoint(std::chrono::seconds(FireTime)), Number}};
    }
};

struct Tray
{
    std::vector<NotificationChannel> Channels;
    std::vector<Entry> Pending;

    // Change compares trays with this to decide whether to write, so a new field in Entry takes
    // part by itself.
    bool operator==(const Tray&) const = default;
    static void Describe(auto& fields, auto& self) { fields("channels", self.Channels)("pending", self.Pending); }
};

// Rounds to the nearest second, and a half to the even one: 10.6 gives 11, 10.5 gives 10.
int64_t UnixSeconds(WallClock::TimePoint time)
{
    return std::chrono::round<std::chrono::seconds>(time).time_since_epoch().count();
}

std::string LocalText(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

/// The file is the truth, because the player acts on it while the game is away: every call reads it first.
class LocalNotificationCenter : public Object, public INotificationCenter
{
public:
    LocalNotificationCenter() { AnnounceDeliveries(); }

    void RegisterChannel(const NotificationChannel& channel) override
    {
        Change([&] {
            std::erase_if(tray.Channels, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
            tray.Channels.push_back(channel);
        });
    }

    int Send(const PhoneNotification& notification, const std::string& channelId, std::optional<int> id) override
    {
        Change([&] {
            // Chosen inside the action, when the tray is freshly loaded, so that it avoids the ids
            // in the file. An id from the caller is used as it is, even if another entry has it.
            if (!id)
                id = UnusedId();
            const int64_t due = UnixSeconds(notification.FireTime);
            tray.Pending.push_back({*id, channelId, notification.Title, notification.Text, notification.SmallIcon,
                                    notification.LargeIcon, notification.Number, due, LocalText(due)});
        });
        return *id;
    }

    void CancelAll() override
    {
        Change([this] { tray.Pending.clear(); });
    }

    void DismissAllDisplayed() override
    {
        Change([this] { std::erase_if(tray.Pending, IsDue); });
    }

    std::optional<DeliveredNotification> LastOpened() override
    {
        // The empty action still loads the file, which picks up a tap noted there since the last
        // call.
        Change([] {});
        return lastOpened;
    }

    void ForgetLastOpened() override { lastOpened.reset(); }

private:
    static std::filesystem::path File() { return DataFolder::Path("notifications.json"); }
    static bool IsDue(const Entry& entry) { return entry.FireTime <= UnixSeconds(WallClock::UtcNow()); }

    /// Reminders are not worth failing for: a damaged file is set aside and counts as empty, and a failed write is
    /// only logged. While the disk fails to give the file, it is left as it is.
    template <class Action>
    void Change(const Action& action)
    {
        // Emptied first, so that a missing or unreadable file does not leave the entries of the
        // call before.
        tray = {};
        const bool wasRead = Log::Guard([this] {
            Files::ReadOrSetAside(File(), [this](const std::string& text) { tray = FromJson<Tray>(text); });
        });
        // Copied before TakeOpened, so that the removal of a tapped entry counts as a change and
        // reaches the file. Otherwise the next call would find the same tap again.
        const Tray before = tray;
        TakeOpened();
        action();
        // After a failed read the tray holds only what this call added, and writing it would wipe
        // out the entries in the file.
        if (wasRead && tray != before)
            Log::Guard([this] { Files::Replace(File(), ToJson(tray)); });
    }

    void TakeOpened()
    {
        const auto wasTapped = [](const Entry& entry) { return entry.Opened && IsDue(entry); };
        // If several were tapped, the first in the list becomes lastOpened, but all of them leave
        // the tray.
        if (const auto tapped = std::ranges::find_if(tray.Pending, wasTapped); tapped != tray.Pending.end())
            lastOpened = tapped->Delivered();
        std::erase_if(tray.Pending, wasTapped);
    }

    int UnusedId() const
    {
        int id = 1000; // clear of the ids that callers choose
        // Climbs to the first id that no entry has: with 1000 and 1001 taken, it gives 1002. The
        // id of a removed entry can come up again.
        while (std::ranges::count(tray.Pending, id, &Entry::Id) > 0)
            ++id;
        return id;
    }

    Task<> AnnounceDeliveries()
    {
        // Counting starts at construction, so what was due before then is not announced.
        for (int64_t since = UnixSeconds(WallClock::UtcNow());;)
        {
            co_await Delay(PollSeconds);
            // Each round covers the time after "before" up to and including "since", so rounds
            // join without a gap or an overlap. With looks at 100, 101 and 103, an entry due at
            // 102 is raised in the last one only.
            const int64_t before = std::exchange(since, UnixSeconds(WallClock::UtcNow()));
            const std::vector<Entry> pending = tray.Pending; // a listener may change the tray
            for (const Entry& entry : pending)
                if (entry.FireTime > before && entry.FireTime <= since)
                    Log::Guard([&] { OnNotificationReceived.Raise(entry.Delivered()); });
        }
    }

    Tray tray;
    std::optional<DeliveredNotification> lastOpened;
};

}

INotificationCenter& INotificationCenter::Instance()
{
    return InstanceOf<LocalNotificationCenter>();
}

}
