/*
 * Checks the exact text that durations, numbers, percentages and byte sizes are shown as. Tables
 * pair each result with its expected string, mostly at points where a unit, a sign or the rounding
 * changes. The shared time formatter takes its unit names from the current language, which is
 * global state that its test has to put back.
 */
#include "engine/resources/localization.h"
#include "foundation/formatters/number_formatter.h"
#include "foundation/formatters/time_formatter.h"
#include "support/engine_test.h"

using namespace Velmora;
using namespace Velmora::Formatters;
using enum TimeFormatterUnit;

using Formatting = EngineTest;

TEST_F(Formatting, Durations)
{
    const BaseTimeFormatter formatter({"d", "h", "m", "s"});
    // 93784 seconds are 1d 2h 3m 4s. Two neighbouring units are shown, the second padded to two
    // digits, and a unit left out of the flags flows into the next: 26h 03m. A single unit is cut,
    // so 5400 seconds are 1h.
    const std::pair<std::string, const char*> cases[] = {
        {formatter.Format(93784, All), "1d 02h"},
        {formatter.Format(86400, All), "1d 00h"},
        {formatter.Format(7384, All), "2h 03m"},
        {formatter.Format(65, All), "1m 05s"},
        {formatter.Format(0, All), "0m 00s"},
        {formatter.Format(93784, Hours | Minutes), "26h 03m"},
        {formatter.Format(2700, Hours | Minutes), "45m"},
        {formatter.Format(172800, All & ~Days), "48h 00m"},
        {formatter.Format(93784, Days), "1d"},
        {formatter.Format(7384, Seconds), "123m 04s"},
        {formatter.FormatSingleUnit(5400, Hours), "1h"},
        {formatter.FormatSingleUnit(5400, Seconds), "5400s"},
        {formatter.FormatSingleUnit(5400, All), ""},
        {formatter.FormatSingleUnit(90000), "1d"},
        {formatter.FormatSingleUnit(59), "59s"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);

    // The factor 365.0 keeps the product in double; as int it would overflow.
    ExpectLogError("Unable to format infinity timespan!");
    EXPECT_EQ(formatter.Format(30000 * 365.0 * 86400, All), "Infinity");
}

TEST_F(Formatting, TheSharedFormatterFollowsTheLanguage)
{
    EXPECT_EQ(TimeFormatter::Format(65, All), "<nobr>1m 05s</nobr>");
    Engine::Localization::SetLanguage("Japanese");
    EXPECT_EQ(TimeFormatter::Format(65, All), "<nobr>1分 05秒</nobr>");
    // The language outlives this test. A failed EXPECT does not return, so this line still runs.
    Engine::Localization::SetLanguage("English");
}

TEST_F(Formatting, NumbersAndSizes)
{
    using namespace NumberFormatter;
    // 12.5 rounds up to 13. Byte sizes change unit at 1000 but divide by 1024, so 1000 bytes are
    // 0.98 KB, shown as 1 KB.
    const std::pair<std::string, const char*> cases[] = {
        {ToSpacedThousandString(999), "999"},
        {ToSpacedThousandString(-123456), "-123 456"},
        {ToSpacedThousandString(UINT64_MAX), "18 446 744 073 709 551 615"},
        {ToPercentString(0.125f, true, 1), "12.5%"},
        {ToPercentString(0.125f, false, 0), "13"},
        {ToPercentString(25, true, 0), "2,500%"},
        {ToPercentString(-0.001f, true, 0), "0%"},
        {ToInversePercentString(0.25f, true, 0), "75%"},
        {ToPositivePercentString(0.1f, true, 0), "+10%"},
        {ToNegativePercentString(0.1f, true, 0), "-10%"},
        {ToMultiplierString(2, 1), "2.0x"},
        {ToSign(-2.5) + ToSign(0) + ToSign(3), "-+"},
        {ByteFormatter::Format(0, 2), "0.00 bytes"},
        {ByteFormatter::Format(999, 0), "999 bytes"},
        {ByteFormatter::Format(1000, 0), "1 KB"},
        {ByteFormatter::Format(1536, 1), "1.5 KB"},
        {ByteFormatter::Format(1048576, 2), "1.00 MB"},
        {ByteFormatter::Format(UINT64_MAX, 0), "16,384 PB"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}
