/*
 * Tests a number made of a double mantissa and a 64-bit power of 1000, from its normal form
 * through arithmetic and ordering to its display and saved text. Sums and comparisons are checked
 * twice: against tables of worked values, and against slow reference versions written out here,
 * fed with many random pairs. Results are mostly compared by mantissa and power, so a difference
 * in the last bit counts as a failure. The random generators have fixed seeds, so a failing pair
 * comes up again on the next run.
 */
#include "foundation/number/mathn.h"

#include <gmock/gmock.h>

#include <cmath>
#include <locale>
#include <random>

using namespace Velmora;
using testing::ThrowsMessage;

namespace
{
constexpr double Infinite = std::numeric_limits<double>::infinity();
// The comma is the decimal separator, so 1.5E+12 is written 1,5E+12.
constexpr Culture German{"German", ",", "."};

// Lets tests compare the stored form directly, without relying on the type's own equality.
std::pair<double, std::int64_t> Parts(Number number)
{
    return {number.DecimalValue(), number.PowerValue()};
}

// The mantissa may fall below 1, and normalising then lowers the power: 0.5 at power 2 becomes 500
// at power 1.
Number RandomNumber(std::mt19937_64& random, int maxPower)
{
    return Number(std::uniform_real_distribution(-1000.0, 1000.0)(random),
                  std::uniform_int_distribution(-maxPower, maxPower)(random));
}

TEST(Number, IsKeptInNormalForm)
{
    // The mantissa's size is kept from 1 to below 1000: 1500 is 1.5 at power 1, and 0.5 is 500 at
    // power -1. Zero gets power 0 whatever it was given. At the top power 5000 stays as it is,
    // since the power cannot rise further, and products and quotients stop at the limits of the
    // power instead of wrapping round. An infinite mantissa keeps its power.
    const std::pair<Number, std::pair<double, std::int64_t>> cases[] = {
        {Number(1500), {1.5, 1}},
        {Number(1000), {1, 1}},
        {Number(0.5), {500, -1}},
        {Number(-2500), {-2.5, 1}},
        {Number(2e9), {2, 3}},
        {Number(0, 7), {0, 0}},
        {Number(Infinite, 3), {Infinite, 3}},
        {Number(5000, INT64_MAX), {5000, INT64_MAX}},
        {Number(2, INT64_MAX - 1) * Number(3, 9), {6, INT64_MAX}},
        {Number(6, INT64_MIN + 1) / Number(3, 9), {2, INT64_MIN}},
        {Number(1, 2) / Number::Zero, {Infinite, 2}},
    };
    for (const auto& [number, parts] : cases)
        EXPECT_EQ(Parts(number), parts);
    // A value too large for int stops at INT_MAX, and a fraction is cut towards zero.
    EXPECT_EQ(static_cast<int>(Number(1, 30)), INT_MAX);
    EXPECT_EQ(static_cast<int>(Number(-12.9)), -12);
}

TEST(Number, AddsAcrossPowers)
{
    // Zero has power 0, seven above this value. A rule that keeps only the higher power would lose
    // the 5, so zero needs a case of its own.
    const Number tiny(5, -7);
    const std::pair<Number, Number> cases[] = {
        {Number(1) + Number(1e18), Number(1e18)},
        {Number(1) - Number(1e18), Number(-1e18)},
        {Number(1e18) - Number(1), Number(1e18)},
        {Number(-5) + Number(-5000), Number(-5005)},
        {Number(-5000) + Number(3), Number(-4997)},
        {Number(5) - Number(5000), Number(-4995)},
        {Number(1000) - Number(1), Number(999)},
        {Number(7, 3) - Number(7, 3), Number::Zero},
        {Number::Zero + tiny, tiny},
        {tiny - Number::Zero, tiny},
        {Number::Zero - tiny, -tiny},
        {Number::Infinity + Number::Epsilon, Number::Infinity},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(Parts(result), Parts(expected));
    // 1e15 is five powers above 1, the widest gap that is still added. At 1e18, six powers up, the
    // 1 is dropped.
    EXPECT_GT(Number(1) + Number(1e15), Number(1e15));
}

TEST(Number, FastAdditionAgreesWithPlainAlignmentToTheLastBit)
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 20'000; ++i)
    {
        // Powers up to 4 on either side give gaps on both sides of the limit, so aligned sums and
        // dropped terms both occur.
        Number high = RandomNumber(random, 4);
        Number low = RandomNumber(random, 4);
        const Number sum = high + low;
        // The reference scales the term with the higher power, so that one has to be in high.
        if (high.PowerValue() < low.PowerValue())
            std::swap(high, low);
        double aligned = high.DecimalValue();
        // One multiplication per power rounds at each step. Scaling once by a larger factor could
        // differ in the last bit.
        for (auto power = high.PowerValue(); power > low.PowerValue(); --power)
            aligned *= 1000;
        const bool tooFar = high.PowerValue() - low.PowerValue() > Number::MaxDigitsPrecision;
        ASSERT_EQ(Parts(sum), Parts(tooFar ? high : Number(low.DecimalValue() + aligned, low.PowerValue())));
    }
}

/// Mantissa and power, where every NaN is alike.
std::tuple<bool, double, std::int64_t> Outcome(Number number)
{
    // NaN is unequal even to itself, which would fail any comparison of results. It is replaced by
    // 0, and the flag keeps it apart from a real zero.
    const bool isNaN = std::isnan(number.DecimalValue());
    return {isNaN, isNaN ? 0 : number.DecimalValue(), number.PowerValue()};
}

TEST(Number, SumsAndDifferencesKeepTheirLastBit)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // Sum is for X + Y and Difference for X - Y, both as the mantissa and power expected after
    // normalising.
    struct Case
    {
        Number X;
        Number Y;
        std::pair<double, std::int64_t> Sum;
        std::pair<double, std::int64_t> Difference;
    };
    // At equal powers 1.5 - 2.25 is -0.75, normalised to -750 one power lower. One power apart, 5
    // at power 1 plus -3 is 5000 - 3, so 4.997 at power 1. In the last row, aligning 1e308
    // multiplies it by 1000 and overflows to infinity, which then carries the lower term's power.
    const Case cases[] = {
        // equal powers
        {Number(1.5, 1), Number(2.25, 1), {3.75, 1}, {-750, 0}},
        {Number(999), Number(1), {1, 1}, {998, 0}},
        {Number(600, 2), Number(700, 2), {1.3, 3}, {-100, 2}},
        {Number(999.999, 3), Number(999.999, 3), {1.999998, 4}, {0, 0}},
        {Number(7, 3), Number(-7, 3), {0, 0}, {14, 3}},
        {Number(1.5, 2), Number(-1.25, 2), {250, 1}, {2.75, 2}},
        {Number(-1.5, 2), Number(1.25, 2), {-250, 1}, {-2.75, 2}},
        {Number(-600, -2), Number(-700, -2), {-1.3, -1}, {100, -2}},
        {Number(0.1), Number(0.2), {300, -1}, {-100, -1}},
        // one power apart and more
        {Number(5, 1), Number(-3), {4.997, 1}, {5.003, 1}},
        {Number(-5, 1), Number(3), {-4.997, 1}, {-5.003, 1}},
        {Number(1, 1), Number(-1), {999, 0}, {1.001, 1}},
        {Number(-5), Number(-5, 1), {-5.005, 1}, {4.995, 1}},
        {Number(999.9, 2), Number(100, 1), {1, 3}, {999.8, 2}},
        {Number(-999.9, 2), Number(-100, 1), {-1, 3}, {-999.8, 2}},
        {Number(1, 2), Number(-999.999, 1), {999.9999999763531, -1}, {1.999999, 2}},
        {Number(123.456789012345, 4), Number(987.654321098765, 2), {123.4577766666661, 4}, {123.45580135802389, 4}},
        {Number(3.14159265358979, 3), Number(-2.71828182845905, -1), {3.141592653587072, 3}, {3.1415926535925087, 3}},
        {Number(999.999999999999, 5), Number(999.999999999999, 0), {999.9999999999999, 5}, {999.9999999999981, 5}},
        {Number(1, 5), Number(1), {1.0000000000000009, 5}, {999.9999999999991, 4}},
        {Number(-1, 5), Number(1), {-999.9999999999991, 4}, {-1.0000000000000009, 5}},
        {Number(1, 5), Number(-1), {999.9999999999991, 4}, {1.0000000000000009, 5}},
        {Number(0.3, 1), Number(0.7, -2), {300.0000007, 0}, {299.9999993, 0}},
        // too far apart
        {Number(1, 6), Number(1), {1, 6}, {1, 6}},
        {Number(-1, 6), Number(999), {-1, 6}, {-1, 6}},
        {Number(2, -3), Number(5, 3), {5, 3}, {-5, 3}},
        {Number(1, INT64_MAX - 1), Number(1, INT64_MIN + 1), {1, INT64_MAX - 1}, {1, INT64_MAX - 1}},
        {Number::One, Number::Epsilon, {1, 0}, {1, 0}},
        // zeros
        {Number::Zero, Number(5, -7), {5, -7}, {-5, -7}},
        {Number(-5, -7), Number::Zero, {-5, -7}, {-5, -7}},
        {Number::Zero, Number::Zero, {0, 0}, {-0.0, 0}},
        {Number(-0.0), Number(3, 2), {3, 2}, {-3, 2}},
        {Number(3, 2), Number(-0.0), {3, 2}, {3, 2}},
        // at the limits
        {Number::Infinity, Number(5), {Infinite, INT64_MAX}, {Infinite, INT64_MAX}},
        {Number::Infinity, Number::Infinity, {Infinite, INT64_MAX}, {NaN, INT64_MAX}},
        {Number::Infinity, Number::NegativeInfinity, {NaN, INT64_MAX}, {Infinite, INT64_MAX}},
        {Number(5000, INT64_MAX), Number(7000, INT64_MAX), {12000, INT64_MAX}, {-2000, INT64_MAX}},
        {Number(999, INT64_MAX - 1), Number(999, INT64_MAX - 1), {1.998, INT64_MAX}, {0, 0}},
        {Number(1, INT64_MIN), Number(-0.5, INT64_MIN), {0.5, INT64_MIN}, {1.5, INT64_MIN}},
        {Number(1e308, INT64_MAX), Number(1e308, INT64_MAX), {Infinite, INT64_MAX}, {0, 0}},
        {Number(1e308, INT64_MAX), Number(999, INT64_MAX - 1), {Infinite, INT64_MAX - 1}, {Infinite, INT64_MAX - 1}},
    };
    for (const auto& [x, y, sum, difference] : cases)
    {
        // Builds the same shape as Outcome, so a NaN in the table matches a NaN result.
        const auto expected = [](std::pair<double, std::int64_t> parts) {
            return std::isnan(parts.first) ? std::tuple(true, 0.0, parts.second)
                                           : std::tuple(false, parts.first, parts.second);
        };
        const std::string terms = x.ToFullPrecisionString() + " and " + y.ToFullPrecisionString();
        EXPECT_EQ(Outcome(x + y), expected(sum)) << terms;
        // Swapping the terms must not change a single bit, whichever side has the higher power.
        EXPECT_EQ(Outcome(y + x), expected(sum)) << terms;
        EXPECT_EQ(Outcome(x - y), expected(difference)) << terms;
    }
}

/// Two terms as play makes them and as the edges of a sum need them: either sign, zeros, equal and nearby powers,
/// carries and cancellations, gaps beyond what is aligned, and powers far from zero.
std::pair<Number, Number> RandomTerms(std::mt19937_64& random)
{
    // Gives a whole number from 0 to count - 1, so pick(6) is zero once in six times on average.
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto mantissa = [&]() -> double {
        const double sign = pick(2) ? 1 : -1;
        switch (pick(5))
        {
        case 0: return 0;
        // Just below 1000, where a sum is about to carry. Doubles from 512 up to 1000 are 2^-43
        // apart, so the largest exponent, 43, gives the last double before 1000.
        case 1: return sign * (1000 - std::ldexp(1.0, -pick(44)));
        // Just above 1. The largest exponent, 52, gives the very next double after 1.
        case 2: return sign * (1 + std::ldexp(1.0, -pick(53)));
        // Rounding can yield 1000 itself, which becomes 1 at the next power.
        case 3: return sign * std::round(std::uniform_real_distribution(1.0, 1000.0)(random));
        default: return sign * std::uniform_real_distribution(1.0, 1000.0)(random);
        }
    };
    // Seven times in eight the power is from -4 to 4; otherwise it is anything from 0 to
    // INT64_MAX.
    const std::int64_t low = pick(8) ? pick(9) - 4 : std::uniform_int_distribution<std::int64_t>()(random);
    // Two times in three the gap is 0 to 2, where both terms matter. The rest reach up to 8, past
    // the five powers that are still aligned.
    const std::int64_t gap = pick(3) ? pick(3) : pick(9);
    // Tested by subtraction, because low + gap could overflow before it was compared.
    const std::int64_t high = low > INT64_MAX - gap ? INT64_MAX : low + gap;
    const Number first(mantissa(), high);
    // One time in six the second term is the exact opposite of the first, so that their sum
    // cancels to zero.
    const Number second = pick(6) ? Number(mantissa(), low) : -first;
    // Either term may come first, so the code under test cannot count on the higher power being on
    // the left.
    return pick(2) ? std::pair(first, second) : std::pair(second, first);
}

/// The sum as the type defines it, one step at a time: the term with the higher power is scaled down to the other's,
/// added, and the sum normalised. A zero term leaves the other as it is.
Number PlainSum(Number x, Number y)
{
    // Zero is dealt with before powers are compared: its power of 0 could otherwise outrank a
    // small term and drop it.
    if (x.DecimalValue() == 0)
        return y;
    if (y.DecimalValue() == 0)
        return x;
    const auto [high, low] = x.PowerValue() >= y.PowerValue() ? std::pair(x, y) : std::pair(y, x);
    // The distance between the two ends of the power range does not fit a signed 64-bit integer.
    // Unsigned subtraction gives it exactly.
    const std::uint64_t gap =
        static_cast<std::uint64_t>(high.PowerValue()) - static_cast<std::uint64_t>(low.PowerValue());
    if (gap > Number::MaxDigitsPrecision)
        return high;
    double aligned = high.DecimalValue();
    for (std::uint64_t step = 0; step < gap; ++step)
        aligned *= Number::POWER_SCALE;
    // The constructor normalises, so a carry to 1000 or a cancellation needs no step here.
    return Number(low.DecimalValue() + aligned, low.PowerValue());
}

TEST(Number, AddsAtEveryEdgeAsOneStepAtATime)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 200'000; ++i)
    {
        const auto [x, y] = RandomTerms(random);
        ASSERT_EQ(Outcome(x + y), Outcome(PlainSum(x, y)))
            << x.ToFullPrecisionString() << " and " << y.ToFullPrecisionString();
        // Subtraction must equal adding the term with its sign turned. The reference negates the
        // mantissa and leaves the power alone.
        ASSERT_EQ(Outcome(x - y), Outcome(PlainSum(x, Number(-y.DecimalValue(), y.PowerValue()))))
            << x.ToFullPrecisionString() << " less " << y.ToFullPrecisionString();
    }
}

TEST(Number, IsOrderedAcrossSignsAndPowers)
{
    // Strictly ascending, with no two equal: the position of a value is its expected rank in the
    // loops below. A new value must go in at its proper place.
    const std::vector ascending = {
        Number::NegativeInfinity, Number(-5000),   Number(-6),  Number(-5), Number(-0.5), Number::Zero,
        Number::Epsilon,          Number(1e-300),  Number(0.5), Number(2),  Number(999),  Number(1000),
        Number(1, 900),           Number::Infinity};
    for (std::size_t i = 0; i < ascending.size(); ++i)
        for (std::size_t j = 0; j < ascending.size(); ++j)
        {
            // The difference of the two tests is 1, 0 or -1, the same three results CompareTo has
            // to give.
            EXPECT_EQ(ascending[i].CompareTo(ascending[j]), (i > j) - (i < j)) << i << " with " << j;
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
        }
    // Negative zero equals zero but has other bits, so a hash taken straight from the bits would
    // break the rule that equal values hash alike.
    EXPECT_EQ(Number(-0.0).GetHashCode(), Number::Zero.GetHashCode());
}

/// The order as the type defines it, one case at a time: by sign first (zero between), then by power, the higher one
/// being the smaller amount below zero, then by mantissa. A NaN is ordered by its power against anything, and below it
/// at the same power.
int PlainOrder(Number x, Number y)
{
    const double a = x.DecimalValue();
    const double b = y.DecimalValue();
    // Takes two values of one type, including bool, and gives 1, 0 or -1.
    const auto compare = [](auto first, auto second) { return (first > second) - (first < second); };
    // Comparisons with NaN are false, so further down it would pass as equal to anything. The
    // swapped arguments put NaN below: for x NaN and y a number the result is 0 - 1 = -1.
    if (std::isnan(a) || std::isnan(b))
        return x.PowerValue() != y.PowerValue() ? compare(x.PowerValue(), y.PowerValue())
                                                : compare(std::isnan(b), std::isnan(a));
    // Signs come before powers, as 5 at power 2 must beat -5 at power 3. A result of 0 means equal
    // signs and falls through.
    if (const int signs = compare(compare(a, 0.0), compare(b, 0.0)))
        return signs;
    // Both terms have the same sign here. For -5 at power 3 against -5 at power 2 the swapped
    // comparison gives -1, since -5 billion is below -5 million.
    if (x.PowerValue() != y.PowerValue())
        return a < 0 ? compare(y.PowerValue(), x.PowerValue()) : compare(x.PowerValue(), y.PowerValue());
    return compare(a, b);
}

TEST(Number, IsOrderedBySignThenPowerThenMantissa)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        Number X;
        Number Y;
        int Order;
    };
    const Case cases[] = {
        {Number(5), Number(-5), 1},
        {Number(5, 7), Number(5, 7), 0},
        {Number(-5, 7), Number(-5, 7), 0},
        {Number(-5, 3), Number(-5, 2), -1},
        {Number(-5, 2), Number(-6, 2), 1},
        {Number(5, 2), Number(-5, 3), 1},
        {Number(-0.0), Number::Zero, 0},
        {Number::Zero, Number(-1e-300), 1},
        {Number::Zero, Number::Epsilon, -1},
        {Number(-0.0), -Number::Epsilon, 1},
        {Number(1, INT64_MAX - 1), Number(1, INT64_MIN), 1},
        {Number(-1, INT64_MAX - 1), Number(-1, INT64_MIN), -1},
        {Number(-2, INT64_MIN), Number(2, INT64_MIN), -1},
        {Number(999, INT64_MIN), Number(1, INT64_MIN + 1), -1},
        {Number::NegativeInfinity, Number(-999, INT64_MAX - 1), -1},
        {Number::NegativeInfinity, Number(-5000, INT64_MAX), -1},
        {Number::Infinity, Number(5000, INT64_MAX), 1},
        {Number::Infinity, Number::NegativeInfinity, 1},
        {Number::Infinity, Number::Infinity, 0},
        {Number(NaN), Number(5), -1},
        {Number(NaN), Number(-5), -1},
        {Number(NaN), Number::Zero, -1},
        {Number(NaN), Number(-5000), -1},
        {Number(NaN, 2), Number(-5000), 1},
        {Number(NaN, 2), Number(5, 3), -1},
        {Number(NaN, 2), Number(NaN, 2), 0},
        {Number(NaN, 2), Number(NaN, 1), 1},
        {Number(NaN, INT64_MAX), Number::NegativeInfinity, -1},
    };
    for (const auto& [x, y, order] : cases)
        for (const auto& [first, second, expected] : {Case{x, y, order}, Case{y, x, -order}})
        {
            const std::string pair = first.ToFullPrecisionString() + " with " + second.ToFullPrecisionString();
            // Checks the reference itself against the table before the random pairs below rely on
            // it.
            EXPECT_EQ(PlainOrder(first, second), expected) << pair;
            EXPECT_EQ(first.CompareTo(second), expected) << pair;
            EXPECT_EQ(first < second, expected < 0) << pair;
            EXPECT_EQ(first == second, expected == 0) << pair;
            EXPECT_EQ(first >= second, expected >= 0) << pair;
        }

    std::mt19937_64 random(11);
    for (int i = 0; i < 200'000; ++i)
    {
        auto [x, y] = RandomTerms(random);
        // RandomTerms yields no NaN, so one is put into each 64th pair. It keeps the power, which
        // decides its order first.
        if (i % 64 == 0)
            x = Number(NaN, x.PowerValue());
        ASSERT_EQ(x.CompareTo(y), PlainOrder(x, y))
            << x.ToFullPrecisionString() << " with " << y.ToFullPrecisionString();
    }
}

TEST(Number, ShowsThreeDigitsCutNotRounded)
{
    // Formatting that followed the global locale would now print a comma, so the dots expected
    // below show that ToString does not depend on it.
    struct DecimalComma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet and deletes it. The previous global locale is
    // returned and has to be restored at the end, because it is shared by the whole process.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));

    // Three digits are kept and the rest is cut: 19.99 shows 19.9 and 45,678 shows 45.6K. A value
    // only a hair below the next step is the exception: 999,999.7 becomes 1M, not 999K. 1e15 is
    // power 5, the first with a two-letter name.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},
        {0.5, "0.00"},
        {19.99, "19.9"},
        {999, "999"},
        {1234, "1.23K"},
        {45'678, "45.6K"},
        {999'999.7, "1M"},
        {1.5e6, "1.5M"},
        {12'345'678, "12.3M"},
        {1e15, "1aa"},
        {1.5e93, "1.5ba"},
        {-15'000, "-15K"},
        {12.999999999999998, "13"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Number(value).ToString(), text);
    // With false small values are written out, and with true the given text stands in for 0.5.
    EXPECT_EQ(Number(0.5).ToNiceString(false), "0.5");
    EXPECT_EQ(Number(0.0001234).ToNiceString(false), "0.000123");
    EXPECT_EQ(Number(0.5).ToNiceString(true, "0"), "0");
    // The escape takes four hex digits, so the final 1 is the power and not part of the character.
    EXPECT_EQ(Number(1500).ToFullPrecisionString(), "1.5*1000\u02C61");
    std::locale::global(before);
}

TEST(Number, NamesEveryPower)
{
    // Two-letter names start at power 5. There are 26 * 26 = 676 of them, so zz is 5 + 675 = 680
    // and aaa follows at 681. Another 17576 three-letter names put aaaa at 18257.
    const std::pair<std::int64_t, const char*> cases[] = {{0, ""},       {4, "T"},       {5, "aa"},      {30, "az"},
                                                          {31, "ba"},    {680, "zz"},    {681, "aaa"},   {1356, "azz"},
                                                          {1357, "baa"}, {18256, "zzz"}, {18257, "aaaa"}};
    for (const auto& [power, name] : cases)
        EXPECT_EQ(Number::GetPowerName(power), name);
}

TEST(Number, IsSavedAsScientificText)
{
    // The exponent counts tens, not thousands: 15,000 is 1.5 at power 1 inside, but is saved as
    // 1.5E+4.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {150, "150"}, {15'000, "1.5E+4"}, {1.5e12, "1.5E+12"}, {0.5, "5E-1"}, {-2.5e6, "-2.5E+6"}};
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(ToJson(Number(value)), fmt::format("\"{}\"", text));
        EXPECT_EQ(Number::Parse(text), Number(value));
    }
    // Reading accepts more than writing produces: null becomes zero, and a bare JSON number works
    // without quotes.
    EXPECT_EQ(FromJson<Number>("null"), Number::Zero);
    EXPECT_EQ(FromJson<Number>("2.5E+6"), Number(2.5, 2));
    EXPECT_EQ(FromJson<Number>(ToJson(Number::NegativeInfinity)), Number::NegativeInfinity);
    EXPECT_NO_THROW(FromJson<Number>(ToJson(Number::Epsilon)));
    EXPECT_THROW(FromJson<Number>("[1]"), FormatError);
    // The text is well formed but its exponent does not fit 64 bits, so this is an overflow and
    // not a format error.
    EXPECT_THROW(Number::Parse("1E99999999999999999999"), OverflowError);
    // An exponent needs digits on both sides of the E and must be whole. Only the start of the
    // message is compared, as the culture follows it.
    for (const char* text : {"", "abc", "1E", "E5", "1.2.3", "1E2.5", "+-1"})
        EXPECT_THAT([&] { Number::Parse(text); }, ThrowsMessage<FormatError>(testing::StartsWith(
                                                      fmt::format("Failed to parse Number: {}, Culture: ", text))));
}

TEST(Number, SurvivesItsTextInAnyCulture)
{
    EXPECT_EQ(Number(1.5e12).ToScientificNotationString(German), "1,5E+12");
    std::mt19937_64 random(5);
    for (const Culture& culture : {German, Culture::Invariant()})
    {
        for (int i = 0; i < 5000; ++i)
        {
            const Number number = RandomNumber(random, 400);
            const Number read = Number::Parse(number.ToScientificNotationString(culture), culture);
            // Powers up to 400 go far beyond what a double can hold, so the two numbers cannot be
            // converted and compared. Their quotient is close to 1 and can be. The tolerance
            // allows a few units in the last place.
            ASSERT_NEAR(static_cast<double>(read / number), 1, 1e-15) << number.ToFullPrecisionString();
        }
        EXPECT_EQ(Number(1500).ToString(), fmt::format("1{}5K", culture.DecimalSeparator));
    }
}

TEST(Mathn, WorkedValues)
{
    const Number hundred(100);
    // Lerp holds its factor between 0 and 1, so 1.5 gives the end value and -1 the start. The
    // progression 5 + 10 + 20 is 35, and no terms add up to 0. The minimum of an empty list is 0.
    const std::pair<Number, double> cases[] = {
        {Mathn::Pow(Number(2), 10), 1024},
        {Mathn::Pow(hundred, 0), 1},
        {Mathn::Lerp({}, hundred, 1.5f), 100},
        {Mathn::Lerp({}, hundred, -1), 0},
        {Mathn::Lerp({}, hundred, 0.25f), 25},
        {Mathn::GeometricProgressionProductsSum(5, 2, 3), 35},
        {Mathn::GeometricProgressionProductsSum(5, 2, 0), 0},
        {Mathn::Truncate(Number(1.2345, 2), 3), 1.23e6},
        {Mathn::Truncate(Number(999.9996), 3), 1000},
        {Mathn::Truncate(Number(-12.349), 3), -12.34},
        {Mathn::Min(std::vector<Number>()), 0},
        {Mathn::Max(std::vector{Number(5), Number(2000), hundred}), 2000},
        {Mathn::Sum(std::vector{hundred, hundred}), 200},
    };
    // EXPECT_DOUBLE_EQ accepts results within four units in the last place, so small rounding in
    // the conversion to double does not count.
    for (const auto& [result, expected] : cases)
        EXPECT_DOUBLE_EQ(static_cast<double>(result), expected);
    EXPECT_TRUE(Mathn::IsApproximatelyZero(Number(-1e-13)));
    // The tolerance itself no longer counts as zero, while Approximately accepts a difference
    // exactly equal to its tolerance: 101 - 100 is 1.
    EXPECT_FALSE(Mathn::IsApproximatelyZero(Mathn::IsZeroTolerance));
    EXPECT_TRUE(Mathn::Approximately(hundred, Number(101), Number::One));
}
}
