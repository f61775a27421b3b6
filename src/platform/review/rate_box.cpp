#include "platform/review/rate_box.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "platform/phone/application.h"
#include "platform/phone/preferences.h"
#include "platform/services/instance.h"

#include <algorithm>
#include <limits>

namespace Platform
{
namespace
{

constexpr const char* PreferenceKey = "RateBoxStatistics";

double SecondsNow()
{
    return std::chrono::duration<double>(Engine::WallClock::UtcNow().time_since_epoch()).count();
}

struct Statistics
{
    /// The version of the app in which the player rated or refused.
    std::string AnsweredIn;
    int Sessions = 0;
    int CustomEvents = 0;
    // Seconds since 1970; 0 for never.
    double InstalledAt = 0;
    double ShownAt = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("answeredIn", self.AnsweredIn)("sessions", self.Sessions)("customEvents", self.CustomEvents);
        fields("installedAt", self.InstalledAt)("shownAt", self.ShownAt);
    }

    static Statistics Load()
    {
        Statistics statistics;
        Engine::Log::Guard(
            [&] { statistics = Engine::FromJson<Statistics>(Preferences::GetString(PreferenceKey, "{}")); });
        return statistics;
    }
};

/// The counts come back from the preferences, where anything may stand: at the largest number they stop.
void CountOne(int& count)
{
    if (count < std::numeric_limits<int>::max())
        ++count;
}

void Update(const std::function<void(Statistics&)>& change)
{
    Statistics statistics = Statistics::Load();
    change(statistics);
    Preferences::SetString(PreferenceKey, Engine::ToJson(statistics));
}

void MarkAnswered()
{
    Update([](Statistics& statistics) { statistics.AnsweredIn = Application::Version(); });
    Preferences::Save();
}

}

RateBox& RateBox::Instance()
{
    return InstanceOf<RateBox>();
}

void RateBox::Initialize(std::string storePage, const RateConditions& showConditions)
{
    rateUrl = std::move(storePage);
    conditions = showConditions;
    if (std::exchange(sessionCounted, true))
        return;
    Update([](Statistics& statistics) {
        CountOne(statistics.Sessions);
        if (statistics.InstalledAt == 0)
            statistics.InstalledAt = SecondsNow();
    });
}

void RateBox::CountCustomEvent()
{
    Update([](Statistics& statistics) { CountOne(statistics.CustomEvents); });
}

bool RateBox::ConditionsHold() const
{
    // A time ahead of the clock was taken while the clock ran ahead, and it has been put right since: the waits count
    // from now, as the clock cannot tell how far ahead it was, rather than from a moment that may lie years away.
    const double now = SecondsNow();
    Statistics statistics = Statistics::Load();
    if (statistics.InstalledAt > now || statistics.ShownAt > now)
    {
        Update([now](Statistics& stored) {
            stored.InstalledAt = std::min(stored.InstalledAt, now);
            stored.ShownAt = std::min(stored.ShownAt, now);
        });
        statistics = Statistics::Load();
    }
    return statistics.AnsweredIn != Application::Version() && statistics.Sessions >= conditions.MinimumSessions &&
           statistics.CustomEvents >= conditions.MinimumCustomEvents &&
           std::max(0.0, now - statistics.InstalledAt) >= conditions.DelayAfterInstall &&
           Engine::Time::RealTime() >= conditions.DelayAfterLaunch &&
           now - statistics.ShownAt >= conditions.PostponeCooldown;
}

bool RateBox::Show(const RateTexts& texts)
{
    if (!ConditionsHold())
        return false;
    ForceShow(texts);
    return true;
}

void RateBox::ForceShow(const RateTexts& texts)
{
    Alert->Show(texts, [](bool rates) { rates ? Instance().GoToRateUrlOrInAppReview() : MarkAnswered(); });
    Update([](Statistics& statistics) { statistics.ShownAt = SecondsNow(); });
}

void RateBox::GoToRateUrl()
{
    MarkAnswered();
    Application::OpenUrl(rateUrl);
}

void RateBox::GoToRateUrlOrInAppReview()
{
    if (!InAppReview)
        return GoToRateUrl();
    MarkAnswered();
    InAppReview(rateUrl);
}

}
