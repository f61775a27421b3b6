/*
 * Checks number formatting, placeholder filling, string markup and localized text against exact
 * expected strings. The first and third tests build a table of result and expectation pairs, then
 * compare them in a loop, while the placeholder test also feeds in patterns that must throw. The
 * last test runs on the engine fixture because it switches the current language, so its statements
 * depend on their order.
 */
#include "engine/resources/localization.h"
#include "engine/resources/resources.h"
#include "foundation/localization/localization_provider.h"
#include "foundation/localization/localized_text.h"
#include "foundation/text/email.h"
#include "foundation/text/string_extensions.h"
#include "foundation/util/colors.h"
#include "support/engine_test.h"

using namespace Velmora;

namespace
{
using Case = std::pair<std::string, const char*>;

TEST(NumberText, Formats)
{
    // Rounding follows the decimal digits, not the exact binary value: the double 2.675 lies
    // slightly below that number, yet "0.00" gives 2.68. A negative that rounds to zero loses its
    // sign, so -0.04 becomes "0.0".
    const Case cases[] = {
        {FormatNumber(0.1f + 0.2f), "0.3"},
        {FormatNumber(1 / 3.0f), "0.3333333"},
        {FormatNumber(12345678.0f), "1.234568E+07"},
        {FormatNumber(0.0001), "0.0001"},
        {FormatNumber(0.00001), "1E-05"},
        {FormatNumber(0.1 + 0.2, "R"), "0.30000000000000004"},
        {FormatNumber(2.675, "0.00"), "2.68"},
        {FormatNumber(9.96f, "0.0"), "10.0"},
        {FormatNumber(-10.0f, "0.0"), "-10.0"},
        {FormatNumber(-0.04, "0.0"), "0.0"},
        {FormatNumber(0.5f, ".0"), ".5"},
        {FormatNumber(12, ".0"), "12.0"},
        {FormatNumber(0.05, "0.0"), "0.1"},
        {FormatNumber(0.005, "0.0"), "0.0"},
        {FormatNumber(12.5f, "#.#"), "12.5"},
        {FormatNumber(10.0f, "#.#"), "10"},
        {FormatNumber(0.5f, "#.#"), ".5"},
        {FormatNumber(0, "#.#"), ""},
        {FormatNumber(1234567, "#,0"), "1,234,567"},
        {FormatNumber(999.5, "n0"), "1,000"},
        {FormatNumber(-7, "D3"), "-007"},
        {FormatNumber(INT64_MIN), "-9223372036854775808"},
        {FormatNumber(255, "X4"), "00FF"},
        {FormatNumber(0.256, "0%"), "26%"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Format, FillsPlaceholdersAndRejectsThoseThatDoNotFit)
{
    // Doubled braces yield literal ones, so {{{2}}} prints {x}. Width 5 pads True on the left and
    // -5 pads it on the right.
    EXPECT_EQ(Format("{1}:{0:D2} {{{2}}} {3,5}|{3,-5}|", 5, 12, "x", true), "12:05 {x}  True|True |");
    // Only argument 0 is supplied, so "{1}" fails on its index although its syntax is valid.
    for (const char* pattern : {"{1}", "{", "}", "{a}", "{}", "{-1}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(StringExtensions, MarksUpAndCleans)
{
    using namespace StringExtensions;
    // Truncate counts UTF-16 units and never splits a surrogate pair: the trophy takes two, so
    // limit 2 keeps just "a" while limit 3 keeps both.
    const Case cases[] = {
        {ToColor("a", ColorPresets::Tan), "<color=#D2B48CFF>a</color>"},
        {ToColor("a", {2, -1, 0.5f, 0}), "<color=#FF008000>a</color>"},
        {ToRelativeSize("a", 2), "<size=200%>a</size>"},
        {ToBold(ToItalic("a")), "<b><i>a</i></b>"},
        {ToSize("a", 48), "<size=48>a</size>"},
        {ToLineCase("Beach  Volleyball"), "Beach\n\nVolleyball"},
        {ToEmojiTag("Hard"), "<sprite name=Hard> "},
        {Truncate("abc", 9), "abc"},
        {Truncate("港の町", 2), "港の"},
        {Truncate("a\U0001F3C6b", 2), "a"},
        {Truncate("a\U0001F3C6b", 3), "a\U0001F3C6"},
        {ToTitleCase("aBCdE"), "a BCd E"},
        {ToSentenceCase("speedBoost"), "speed boost"},
        {ToSignedNumber(5), "+5"},
        {ToSignedNumber(-2.5), "-3"},
        {ToSignedNumber(-0.4), "0"},
        {SanitizeQuotes("\u201CIt\u2019s\u2026\u201D"), "\"It's.\""},
        {Email::GetEmailString("a@b", "a b+c", "é\n(~)"), "mailto:a@b?subject=a%20b%2bc&body=%c3%a9%0a(~)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

using LocalizedTexts = EngineTest;

TEST_F(LocalizedTexts, OnlyTheStaticKindFollowsTheLanguage)
{
    const char* term = "Generic/ad_card_countdown";
    const LocalizedText kept(term);
    // Both elements are copied from a temporary that is then destroyed, so a copy has to follow
    // language changes by itself.
    const std::vector<StaticLocalizedText> copies(2, StaticLocalizedText(term));
    StaticLocalizedText disposed(term);
    const std::string english = kept.Format(3);
    EXPECT_EQ(disposed.Format(3), english);
    // Disposing before the switch freezes the text in English.
    disposed.Dispose();

    Localization::SetLanguage("Japanese");
    EXPECT_EQ(kept.Format(3), english);
    EXPECT_EQ(disposed.Format(3), english);
    EXPECT_EQ(copies[1].Value(), *Localization::Find(term, "Japanese"));
    // The override reads English while Japanese stays current.
    EXPECT_EQ(LocalizationProvider::Instance().GetTranslation(term, {.OverrideLanguage = "English"}), kept.Value());
    // An unknown term falls back to its own key.
    EXPECT_EQ(LocalizedText("No/such_term").Value(), "No/such_term");
}
}
