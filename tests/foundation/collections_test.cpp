/*
 * Pins down how the collection, random and maths helpers treat ties, empty input, bad arguments
 * and the ends of their ranges. Where a helper draws random numbers, most tests hand it a queue of
 * prepared draws, so the outcome can be stated exactly and not just as a likelihood. Several of
 * them also check that the queue ends up empty, which fixes how many draws a helper takes. The
 * maths cases sit in one table of results and expected values.
 */
#include "foundation/collections/container_extensions.h"
#include "foundation/collections/equality.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/collections/read_only_set.h"
#include "foundation/util/enum_utils.h"
#include "foundation/util/mathfx.h"
#include "foundation/util/random_utils.h"

#include <gmock/gmock.h>

#include <deque>
#include <numeric>

using namespace Velmora;
using namespace testing;

namespace
{
/// Hands out the given draws, and throws when asked for one more.
struct ScriptedRandom : IRandomProvider
{
    std::deque<float> Draws;

    explicit ScriptedRandom(std::deque<float> draws) : Draws(std::move(draws)) {}

    float Value() override
    {
        // at() throws std::out_of_range on an empty deque, where front() would be undefined
        // behaviour, so a helper that draws too often fails its test.
        const float draw = Draws.at(0);
        Draws.pop_front();
        return draw;
    }

    // The bounds are ignored and the scripted draw is the result itself: a draw of 1 between two
    // elements picks index 1. A script must therefore hold values that are valid for the range
    // asked for.
    int Range(int, int) override { return static_cast<int>(Value()); }
    float Range(float, float) override { return Value(); }
};

using Ints = std::vector<int>;
// Integer division gives 11 and 12 the key 1, and 71 and 72 the key 7, so the expected values can
// tell the first of two equals from the last.
const auto Tens = [](int number) { return number / 10; };

TEST(Collections, TheFirstOfEqualKeysWins)
{
    using namespace EnumerableExtensions;
    const Ints items = {30, 11, 12, 71, 72};
    EXPECT_EQ(MinBy(items, Tens), 11);
    EXPECT_EQ(MaxBy(items, Tens), 71);
    // Empty input ends in three ways: index -1, the default value 0, or an exception from MinBy,
    // which has no element to return.
    EXPECT_EQ(MaxIndexBy(Ints(), Tens), -1);
    EXPECT_EQ(MaxOrDefault(Ints()), 0);
    EXPECT_THAT([] { MinBy(Ints(), Tens); }, ThrowsMessage<InvalidOperationError>("The source sequence is empty."));
    EXPECT_THAT(DistinctBy(items, Tens), ElementsAre(30, 11, 71));
    // Both 11 at index 1 and 12 at index 2 are below 20, and the later one counts.
    EXPECT_EQ(FindLastIndex(items, [](int number) { return number < 20; }), 2);
    EXPECT_THROW(FindLastIndex(items, std::function<bool(int)>()), ArgumentNullError);
    // Index 10 lies past the five items and falls back to the last, but a negative index still
    // throws.
    EXPECT_EQ(ElementAtOrLast(items, 10), 72);
    EXPECT_THROW(ElementAtOrLast(items, -1), OutOfRangeError);
    EXPECT_TRUE(std::ranges::equal(TakeLast(items, 2), Ints{71, 72}));
    EXPECT_TRUE(TakeLast(items, -1).empty());
    EXPECT_FALSE(ContainsAll(items, Ints{11, 13}));
    // Five are asked of two distinct values, so each comes once. Their order is random, hence the
    // unordered match.
    EXPECT_THAT(TakeRandomUnique(Ints{1, 1, 2}, 5), UnorderedElementsAre(1, 2));
}

TEST(Collections, DrawOnlyWhenThereIsAChoice)
{
    // The one-element list takes no draw. The first 1 picks 40 from the matches 20 and 40, the
    // next 0 and 1 shuffle, and the last two zeros each remove the element at index 0.
    ScriptedRandom random({1, 0, 1, 0, 0});
    EXPECT_EQ(IListExtensions::Random(Ints{7}, random), 7);
    EXPECT_EQ(EnumerableExtensions::Random(
                  Ints{1, 20, 3, 40}, [](int number) { return number > 9; }, random),
              40);
    EXPECT_THAT([] { IListExtensions::Random(Ints()); },
                ThrowsMessage<IndexOutOfRangeError>("List needs at least one entry to call Random()"));

    Ints list = {1, 2, 3};
    IListExtensions::Shuffle(list, random);
    // Draws 0 and 1 give this order when slot 2 swaps with slot 0 and slot 1 then stays where it
    // is.
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
    EXPECT_EQ(IListExtensions::RemoveRandom(list, random), 3);
    // Removing 3 from 3, 2, 1 leaves 1, 2: the last element fills the gap, so order is lost.
    // Keeping it would have left 2, 1.
    EXPECT_THAT(list, ElementsAre(1, 2));
    EXPECT_EQ(IListExtensions::RemoveRandomKeepOrder(list, random), 1);
    EXPECT_TRUE(random.Draws.empty());
}

TEST(Collections, WeightedChoiceGivesABoundaryToTheLaterElement)
{
    // The weights add up to 4. A draw of 0.2 reaches 0.8, inside the first weight; 0.25 reaches
    // exactly 1, the boundary, and goes to the later element; 1.0 reaches the full 4 and must
    // still find the last one.
    for (const auto& [draw, chosen] : {std::pair(0.0f, 1), {0.2f, 1}, {0.25f, 3}, {1.0f, 3}})
    {
        ScriptedRandom random({draw});
        EXPECT_EQ(RandomUtils::WeightedRandom(Ints{1, 3}, std::identity(), random), chosen) << draw;
    }
}

TEST(Collections, WeightedChoiceNeverTakesAnElementThatWeighsNothing)
{
    // The last value is the expected index. With weights 0, 2, 0, 3, 0 a draw of 0.4 lands on 2,
    // the end of the second weight, and skips the zero after it to reach index 3. A negative
    // weight counts as nothing, and if nothing has weight the first element is taken.
    for (const auto& [weights, draw, chosen] : {std::tuple{Ints{0, 5}, 0.0f, 1},
                                                {Ints{5, 0}, 1.0f, 0},
                                                {Ints{0, 2, 0, 3, 0}, 0.0f, 1},
                                                {Ints{0, 2, 0, 3, 0}, 0.4f, 3},
                                                {Ints{0, 2, 0, 3, 0}, 1.0f, 3},
                                                {Ints{-4, 0, 1}, 0.0f, 2},
                                                {Ints{0, 0}, 0.5f, 0}})
    {
        ScriptedRandom random({draw});
        // Choosing among indices instead of weights tells apart elements that weigh the same.
        std::vector<int> indices(weights.size());
        std::iota(indices.begin(), indices.end(), 0);
        EXPECT_EQ(RandomUtils::WeightedRandom(
                      indices, [&](int index) { return static_cast<float>(weights[index]); }, random),
                  chosen)
            << draw;
        EXPECT_TRUE(random.Draws.empty());
    }
}

TEST(Collections, AChanceOfZeroNeverComesAboutAndOneOfOneAlways)
{
    // A roll equal to the chance succeeds, as 0.3 at 0.3 shows, so a chance of 0 has to fail a
    // roll of 0 by a rule of its own.
    for (const auto& [chance, roll, happens] : {std::tuple{0.0f, 0.0f, false},
                                                {0.0f, 1.0f, false},
                                                {-1.0f, 0.0f, false},
                                                {1.0f, 1.0f, true},
                                                {1.0f, 0.0f, true},
                                                {0.3f, 0.3f, true},
                                                {0.3f, 0.31f, false},
                                                {2.0f, 1.0f, true}})
    {
        ScriptedRandom random({roll});
        EXPECT_EQ(RandomUtils::Chance(chance, random), happens) << chance << " at " << roll;
        // The draw is used up even when the chance alone settles the outcome.
        EXPECT_TRUE(random.Draws.empty());
    }
}

enum class Side
{
    // The negative value matters below: GetValues lists it after the positive ones, as an unsigned
    // comparison would.
    Behind = -1,
    Level,
    Ahead
};
DESCRIBE_ENUM(Side, Behind, Level, Ahead)

TEST(Collections, ViewsMergesAndComparisons)
{
    Ints merged = {10, 20};
    // Items match by their tens. 21 replaces 20 and 22 then replaces 21 in the same slot; 30 and
    // 31 match nothing that was there before and are both appended, although they match each
    // other.
    ListExtensions::Replace(merged, Ints{21, 30, 31, 22}, EqualityComparer<int, int>::Create(Tens));
    EXPECT_THAT(merged, ElementsAre(10, 22, 30, 31));

    std::set owned = {1};
    const ReadOnlySet<int> view(owned);
    // The view was made before this insert and must show it, so it refers to the set and holds no
    // copy.
    owned.insert(2);
    EXPECT_TRUE(view.SetEquals(Ints{2, 1, 1}) && view.IsProperSubsetOf(Ints{1, 2, 3}) &&
                !view.IsProperSupersetOf(Ints{1, 2}));
    EXPECT_THAT([&] { view.Clear(); }, ThrowsMessage<NotSupportedError>("Collection is read-only"));
    EXPECT_EQ(ReadOnlySet<int>::FromHashSet(Ints{4, 4}).Count(), 1);

    using Shared = std::vector<std::shared_ptr<int>>;
    // The pointers differ, so equality has to come from the values they point to. Null equals null
    // and nothing else.
    EXPECT_TRUE(IEquatableUtils::AreEqual(Shared{std::make_shared<int>(1), nullptr},
                                          Shared{std::make_shared<int>(1), nullptr}));
    EXPECT_FALSE(IEquatableUtils::AreEqual(Shared{std::make_shared<int>(1)}, Shared{nullptr}));
    EXPECT_EQ(DictionaryExtensions::ToFormattedString(
                  OrderedMap<Side, std::optional<int>>{{Side::Ahead, 1}, {Side::Level, {}}}),
              "{Ahead = 1}, {Level = }");
    EXPECT_THAT(EnumUtils::GetValues<Side>(), ElementsAre(Side::Level, Side::Ahead, Side::Behind));
    // Narrowed to int, INT64_MAX would become -1, a valid Behind, so the range must be checked
    // before the conversion.
    EXPECT_THROW(EnumConverter<Side>::ConvertLong(INT64_MAX), OverflowError);
}

TEST(Mathp, WorkedValues)
{
    using namespace Mathp;
    // A double holds each int, float and bool result exactly, so one table serves them all and can
    // compare with plain equality. Among the edges are 180 degrees, which wraps to -180, an empty
    // range, which gives 0 and no division by zero, and 1e30, which stops at INT_MAX.
    const std::pair<double, double> cases[] = {
        {SumMultipliers(1, 1), 1},
        {SumMultipliers(2, 1), 2},
        {SumMultipliers(2, 3, 1), 5},
        {SumMultipliers(std::vector{0.5f, 0.5f, 2.0f}), 2},
        {ToNearestMultiple(1, 10), 10},
        {ToNearestMultiple(14, 10), 10},
        {ToNearestMultiple(15, 10), 20},
        {FloorToNearestMultiple(9, 10), 0},
        {CeilToMultipleOf5(0), 0},
        {CeilToMultipleOf5(-8), 5},
        {CeilToMultipleOf5(5.2f), 10},
        {CeilToMultipleOf5(1e30f), INT_MAX},
        {GetFirstDigits(12345, 2), 12},
        {GetFirstDigits(-987, 1), 9},
        {GetFirstDigits(5, 3), 5},
        {WrapAngle180(190), -170},
        {WrapAngle180(180), -180},
        {InverseLerp(2, 2, 5), 0},
        {InverseLerp(0, 10, 15), 1},
        {InverseLerpUnclamped(2, 2, 5), 0},
        {InverseLerpUnclamped(0, 10, 15), 1.5},
        {InverseLerpUnclamped(10, 0, 15), -0.5},
        {IsPowerOfTwo(0), true},
        {IsPowerOfTwo(64), true},
        {IsPowerOfTwo(6), false},
        {Mathfx::Hermite({}, Vector3(8), 0.5f).x, 4},
        {Mathfx::Hermite({}, Vector3(8), 2).x, 0},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
}
}
