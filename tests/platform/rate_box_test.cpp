#include "engine/core/clock.h"
#include "engine/core/value.h"
#include "platform/phone/preferences.h"
#include "platform/review/rate_box.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <limits>

using namespace Platform;

class RateBoxTest : public EngineTest
{
protected:
    static int64_t Stored(const char* member)
    {
        return Engine::Value::ParseJson(Preferences::GetString("RateBoxStatistics"))[member].AsInteger();
    }

    Testing::TestPhone phone;
};

TEST_F(RateBoxTest, SessionsAndEventsAreCountedAndStopAtTheLargestNumber)
{
    RateBox box;
    box.Initialize("https://example.org/store", {});
    box.Initialize("https://example.org/store", {});
    box.CountCustomEvent();
    EXPECT_EQ(Stored("sessions"), 1);
    EXPECT_EQ(Stored("customEvents"), 1);

    const int most = std::numeric_limits<int>::max();
    Preferences::SetString("RateBoxStatistics",
                           fmt::format(R"({{"sessions": {0}, "customEvents": {0}, "installedAt": 1}})", most));
    RateBox next;
    next.Initialize("https://example.org/store", {});
    next.CountCustomEvent();
    EXPECT_EQ(Stored("sessions"), most);
    EXPECT_EQ(Stored("customEvents"), most);
}

namespace
{
/// Shows nothing, and counts how often it was asked to.
struct CountingAlert : Engine::Object, IRateAlert
{
    int Shown = 0;
    void Show(const RateTexts&, std::function<void(bool)>) override { ++Shown; }
};

void MoveClock(double seconds)
{
    Engine::WallClock::FollowFramesFrom(Engine::WallClock::UtcNow() +
                                        std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
}
}

TEST_F(RateBoxTest, TimesTakenWhileTheClockRanAheadDoNotHoldTheDialogBackOnceItIsPutRight)
{
    // Installed and last shown with the clock years ahead, then put right: a day later the waits are over, as they
    // would be had the clock never moved. A clock that runs ahead cannot hold the dialog back for years.
    constexpr double years = 10 * 365.25 * 86400;
    constexpr double day = 86400;
    CountingAlert alert;
    RateBox box;
    box.Alert = alert;
    MoveClock(years);
    box.Initialize("https://example.org/store", {.DelayAfterInstall = day, .PostponeCooldown = day});
    box.ForceShow({});
    MoveClock(-years);
    StepSeconds(1);
    EXPECT_FALSE(box.Show({})) << "it waits its cooldown from the time it showed";
    MoveClock(day + 60);
    EXPECT_TRUE(box.Show({}));
    EXPECT_EQ(alert.Shown, 2);
    // A clock set back after the dialog showed on a clock that was right waits as before: what lies ahead is only
    // brought to the present.
    MoveClock(-3 * day);
    EXPECT_FALSE(box.Show({}));
}
