/*
 * Runs CheckNeeds on altered copies of one record and compares the message of the
 * UnsoundValueError with the expected path and reason. Describe names the fields to walk,
 * including nested rows, maps and optional records, and Require loosens or tightens the rule that
 * numbers are finite and not below zero. The default Table passes, so the outcome of each case
 * comes from its own change alone.
 */
#include "engine/core/record_needs.h"

#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Engine;

namespace
{

enum class Coin
{
    Copper,
    Silver
};
DESCRIBE_ENUM(Coin, Copper, Silver)

struct Row
{
    int Level = 0;
    float Price = 0;
    float Offset = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("level", self.Level)("price", self.Price)("offset", self.Offset);
    }
    // MayBeNegative is given only a name, so that name has to match the one in Describe.
    static void Require(Needs& needs, const Row& self) { needs.MayBeNegative("offset").Positive("price", self.Price); }
};

struct Table
{
    Coin Paid = Coin::Copper;
    // The row needs a price above zero, since a default Row with price 0 would be refused in every
    // case.
    std::vector<Row> Rows{Row{1, 2, -3}};
    OrderedMap<std::string, double> Shares{{"first", 0.5}};
    std::optional<Row> Spare;
    std::vector<float> Path{-1.0f};

    static void Describe(auto& fields, auto& self)
    {
        fields("paid", self.Paid)("rows", self.Rows)("shares", self.Shares)("spare", self.Spare)("path", self.Path);
    }
    static void Require(Needs& needs, const Table& self)
    {
        needs.NotEmpty("rows", self.Rows).Named("paid", self.Paid).MayBeNegative("path");
    }
};

// An empty string means that the table was accepted; an exception of another type is let through
// and fails the test.
std::string Refusal(const Table& table)
{
    try
    {
        CheckNeeds(table);
        return "";
    }
    catch (const UnsoundValueError& refused)
    {
        return refused.what();
    }
}

TEST(RecordNeeds, EveryNumberIsFiniteAndNotNegativeUnlessItsRecordSaysOtherwise)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    struct Case
    {
        std::function<void(Table&)> Change;
        std::string Refusal;
    };
    // A NaN price is not above zero, so it gets that message and not the one about finite numbers.
    // Path may hold -5, yet the infinity at index 1 is still refused. The values of Coin are 0 and
    // 1, so 7 has no name.
    const Case cases[] = {
        {[](Table&) {}, ""},
        {[](Table& table) { table.Rows[0].Level = -1; }, "rows[0].level is -1, below zero"},
        {[](Table& table) { table.Rows[0].Price = 0; }, "rows[0].price must be above zero"},
        {[](Table& table) { table.Rows[0].Price = static_cast<float>(NaN); }, "rows[0].price must be above zero"},
        {[](Table& table) { table.Rows[0].Offset = -Infinite; }, "rows[0].offset is -inf, not a finite number"},
        {[](Table& table) { table.Rows.clear(); }, "rows must not be empty"},
        {[](Table& table) { table.Shares["second"] = NaN; }, "shares[second] is nan, not a finite number"},
        {[](Table& table) { table.Shares["second"] = -0.25; }, "shares[second] is -0.25, below zero"},
        {[](Table& table) {
             table.Spare = Row{2, 1, 0};
         },
         ""},
        {[](Table& table) {
             table.Spare = Row{-2, 1, 0};
         },
         "spare.level is -2, below zero"},
        {[](Table& table) {
             table.Path = {-5, static_cast<float>(Infinite)};
         },
         "path[1] is inf, not a finite number"},
        {[](Table& table) { table.Paid = static_cast<Coin>(7); }, "paid is 7, which names nothing"},
    };
    for (const Case& test : cases)
    {
        Table table;
        test.Change(table);
        EXPECT_EQ(Refusal(table), test.Refusal);
    }
}

}
