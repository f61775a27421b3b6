#include "engine/core/record.h"

#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

enum class Town
{
    Invalid = -1,
    Map0,
    Map1
};
DESCRIBE_ENUM(Town, Invalid, Map0, Map1)

struct Stall
{
    int Level = 7;
    float Rate = 0;

    static void Describe(auto& fields, auto& self) { fields("Level", self.Level, 1)("rate", self.Rate); }
    bool operator==(const Stall&) const = default;
};

struct Market
{
    int64_t Stamp = 5;
    std::string Title;
    Town Home = Town::Map0;
    std::optional<std::vector<int>> Prices = std::vector{1};
    OrderedMap<Town, Stall> Stalls;

    static void Describe(auto& fields, auto& self)
    {
        fields("stamp", self.Stamp)("title", self.Title)("home", self.Home)("prices", self.Prices)("stalls",
                                                                                                   self.Stalls);
    }
    bool operator==(const Market&) const = default;
};

}

TEST(Records, DefaultsAreLeftOutAndBothDictionaryFormsReadBack)
{
    const Market market{
        9007199254740993, "港 \"1\"", Town::Map1, std::nullopt, {{Town::Map1, {1, 0.1f}}, {Town::Map0, {0, 0}}}};

    EXPECT_EQ(ToJson(market), R"({"stamp":9007199254740993,"title":"港 \"1\"","home":1,)"
                              R"("stalls":{"map1":{"rate":0.1},"map0":{"level":0}}})");
    EXPECT_EQ(ToJson(market.Stalls, {.DictionariesAsArrays = true}),
              R"([{"key":"map1","value":{"rate":0.1}},{"key":"map0","value":{"level":0}}])");
    EXPECT_EQ(FromJson<Market>(ToJson(market)), market);
    EXPECT_EQ(FromJson<Market>(ToJson(market, {.DictionariesAsArrays = true})), market);
}

TEST(Records, AMissingMemberReadsAsItsDeclaredDefaultNotItsInitialiser)
{
    const auto market = FromJson<Market>(R"({"STALLS":{"MAP1":{}},"unknown":3})");
    EXPECT_EQ(market.Stamp, 0);
    EXPECT_FALSE(market.Prices);
    EXPECT_EQ(market.Stalls.at(Town::Map1).Level, 1);
}

TEST(Records, TextsThatDoNotFitAreRefused)
{
    const std::string texts[] = {"",
                                 "null",
                                 "[]",
                                 "{\"stamp\":",
                                 R"({"stamp":1.5})",
                                 R"({"stamp":1e99})",
                                 R"({"title":{}})",
                                 R"({"stalls":{"map9x":{}}})",
                                 R"({"stalls":{"map0":{"level":3000000000}}})",
                                 R"({"stalls":[{"key":0}]})",
                                 std::string("{}\0{", 4),
                                 std::string(100000, '[')};
    for (const std::string& text : texts)
        EXPECT_THROW(FromJson<Market>(text), FormatError) << text.substr(0, 60);
}

TEST(Records, CamelCaseLowersTheLeadingCapitals)
{
    for (const auto& [name, expected] : {std::pair{"Map0", "map0"},
                                         {"UIController", "uiController"},
                                         {"ID", "id"},
                                         {"URLValue", "urlValue"},
                                         {"AB c", "ab c"},
                                         {"aBC", "aBC"},
                                         {"", ""}})
        EXPECT_EQ(CamelCase(name), expected);
}
