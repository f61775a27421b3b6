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
