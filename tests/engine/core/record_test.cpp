/*
 * Checks how plain structs turn into JSON and back by way of a static Describe that names their
 * members. FromJson is the strict reader and throws FormatError on a text that does not fit, while
 * FromStoredJson puts single values right and logs a warning about what it changed. A struct may
 * add a static Mend with rules of its own, which the stored reading applies and which can ask the
 * Mending for facts about the whole. The tests of stored texts subscribe to the log before they
 * read, because the warnings are raised during the reading.
 */
#include "engine/core/record.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

enum class Town
{
    // Counting goes on from -1, so Map0 is 0 and Map1 is 1. As a plain member the enum is written
    // as its number, as a dictionary key by its name: the first test expects 1 for home and map1
    // for the key.
    Invalid = -1,
    Map0,
    Map1
};
DESCRIBE_ENUM(Town, Invalid, Map0, Map1)

struct Stall
{
    int Level = 7;
    float Rate = 0;

    // The third argument is the declared default, here 1 although the initialiser says 7. A Level
    // of 1 is left out of the text and a missing one reads as 1, so changing this number changes
    // what stored texts mean. The name is written in camel case, as "level".
    static void Describe(auto& fields, auto& self) { fields("Level", self.Level, 1)("rate", self.Rate); }
    bool operator==(const Stall&) const = default;
};

struct Market
{
    // The initialisers of Stamp and Prices differ on purpose from what a missing member reads as,
    // which is 0 and no value, so a reader that merely kept the initialisers would be caught.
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
    // The stamp is 2^53 + 1, which a double cannot hold, so it survives only if whole numbers
    // never pass through one. Map1 stands before Map0 to show that the dictionary keeps the order
    // of insertion and does not sort.
    const Market market{
        9007199254740993, "港 \"1\"", Town::Map1, std::nullopt, {{Town::Map1, {1, 0.1f}}, {Town::Map0, {0, 0}}}};

    // Left out are the prices, which hold no value, the level of 1 under map1 and the rate of 0
    // under map0. The float 0.1f is written as 0.1, the shortest text that reads back to it, and
    // not with the digits of its double.
    EXPECT_EQ(ToJson(market), R"({"stamp":9007199254740993,"title":"港 \"1\"","home":1,)"
                              R"("stalls":{"map1":{"rate":0.1},"map0":{"level":0}}})");
    EXPECT_EQ(ToJson(market.Stalls, {.DictionariesAsArrays = true}),
              R"([{"key":"map1","value":{"rate":0.1}},{"key":"map0","value":{"level":0}}])");
    EXPECT_EQ(FromJson<Market>(ToJson(market)), market);
    EXPECT_EQ(FromJson<Market>(ToJson(market, {.DictionariesAsArrays = true})), market);
}

TEST(Records, AMissingMemberReadsAsItsDeclaredDefaultNotItsInitialiser)
{
    // Member names and enum keys are matched whatever their case, and a member that the struct
    // does not describe is passed over.
    const auto market = FromJson<Market>(R"({"STALLS":{"MAP1":{}},"unknown":3})");
    EXPECT_EQ(market.Stamp, 0);
    EXPECT_FALSE(market.Prices);
    EXPECT_EQ(market.Stalls.at(Town::Map1).Level, 1);
}

TEST(Records, TextsThatDoNotFitAreRefused)
{
    // One text for each way to fail: no whole JSON object, a number with a fraction or beyond its
    // type, a wrong kind, an unknown enum name, an entry without a value. The length of 4 keeps
    // the zero byte and the brace behind it in the string, so a reader that stops at the zero
    // would wrongly accept it. The hundred thousand brackets must end in an exception and not in
    // an exhausted stack.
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
    // The cut to 60 characters keeps a failure on the last text from printing all of its brackets.
    for (const std::string& text : texts)
        EXPECT_THROW(FromJson<Market>(text), FormatError) << text.substr(0, 60);
}

namespace
{

struct Shelf
{
    int Count = 0;
    std::vector<std::shared_ptr<Stall>> Stalls;

    static void Describe(auto& fields, auto& self) { fields("count", self.Count)("stalls", self.Stalls); }
    // The rule sees the count after it has been converted to an int. A count of -4 fits the type
    // and would pass the reading, and only this line brings it to 0.
    static void Mend(Mending& mending, Shelf& self) { mending.NotNegative("count", self.Count); }
};

struct Depot
{
    ::Market Market;
    std::vector<int> Codes;
    OrderedMap<int, Stall> Numbered;
    ::Shelf Shelf;
    double Weight = 0;
    float Share = 0;
    Vector3 Place{0};

    static void Describe(auto& fields, auto& self)
    {
        fields("market", self.Market)("codes", self.Codes)("numbered", self.Numbered)("shelf", self.Shelf)("weight",
                                                                                                           self.Weight);
        fields("share", self.Share)("place", self.Place);
    }
};

}

TEST(Records, AStoredRecordIsMendedOneValueAtATimeAndSaysWhere)
{
    struct Case
    {
        const char* Text;
        const char* SameAs; // a sound text that reads the same
        // Only a part of the expected line, so a case can stop before wording that it does not
        // test.
        const char* Logged;
    };
    // Halves round away from zero: 2.5 becomes 3 and -1.5 becomes -2. Keys are not rounded, since
    // 2.5 could then land on the entry of another key, so such an entry is dropped. In a vector a
    // component that is too large is brought to the float's limit alone, but one that is not a
    // number resets the whole vector.
    const Case cases[] = {
        // What does not fit its type comes to the nearest value that does.
        {R"({"market":{"stalls":{"map0":{"level":3000000000}}}})",
         R"({"market":{"stalls":{"map0":{"level":2147483647}}}})",
         "market.stalls[map0].level was 3000000000, and is now 2147483647"},
        {R"({"market":{"stamp":1e99}})", R"({"market":{"stamp":9223372036854775807}})", "market.stamp was 1e+99"},
        {R"({"market":{"stamp":-1.5}})", R"({"market":{"stamp":-2}})", "market.stamp was -1.5, and is now -2"},
        {R"({"shelf":{"count":"2.5"}})", R"({"shelf":{"count":3}})", "shelf.count was 2.5, and is now 3"},
        // What is not finite, or of another kind, or names nothing, reads as its default.
        {R"({"weight":"Infinity"})", "{}", "weight cannot be read (inf is not a finite number)"},
        {R"({"weight":"-nan","codes":[1]})", R"({"codes":[1]})", "weight cannot be read"},
        {R"({"market":{"title":{}}})", R"({"market":{}})", "market.title cannot be read"},
        {R"({"market":{"home":"map9"}})", R"({"market":{}})", "market.home cannot be read"},
        {R"({"market":7,"weight":2})", R"({"weight":2})", "market cannot be read"},
        {R"({"codes":{"a":1}})", "{}", "codes cannot be read"},
        {R"({"place":{"x":1,"y":"NaN","z":2}})", "{}", "place cannot be read (nan is not a finite number)"},
        {R"({"share":-1e300})", R"({"share":-3.4028234663852886e38})", "share was -1e+300, and is now -3.4028235e+38"},
        {R"({"place":{"x":1,"y":2,"z":1e300}})", R"({"place":{"x":1,"y":2,"z":3.4028234663852886e38}})",
         "place.z was 1e+300, and is now 3.4028235e+38"},
        // An entry that cannot be read is left out, and a key is taken as it stands or not at all.
        {R"({"codes":[1,"x",3]})", R"({"codes":[1,3]})", "codes[1] cannot be read"},
        {R"({"shelf":{"stalls":[null,{"level":2}]}})", R"({"shelf":{"stalls":[{"level":2}]}})", "shelf.stalls[0]"},
        {R"({"market":{"stalls":{"map7":{},"map1":{}}}})", R"({"market":{"stalls":{"map1":{}}}})",
         "market.stalls[map7] cannot be read"},
        {R"({"numbered":{"2.5":{},"1":{}}})", R"({"numbered":{"1":{}}})", "numbered[2.5] cannot be read"},
        {R"({"numbered":{"1":5}})", "{}", "numbered[1] cannot be read"},
        // A dictionary in its older form, a list of entries, loses an entry that is none, and keeps the others.
        {R"({"numbered":[7,{"key":1,"value":{"level":2}}]})", R"({"numbered":{"1":{"level":2}}})",
         "numbered[0] is no entry with a key and a value, and is left out"},
        {R"({"numbered":[{"key":1,"value":{}},{"value":{}}]})", R"({"numbered":{"1":{}}})", "numbered[1] is no entry"},
        {R"({"numbered":[{"key":{},"value":{}},{"key":1,"value":{}}]})", R"({"numbered":{"1":{}}})",
         "numbered[0] is no entry"},
        {R"({"market":{"stalls":[{"key":null,"value":{}},{"key":"map1","value":{}}]}})",
         R"({"market":{"stalls":{"map1":{}}}})", "market.stalls[0] is no entry"},
        {R"({"numbered":[{"key":1,"value":{}},{"key":2.5,"value":{}}]})", R"({"numbered":{"1":{}}})",
         "numbered[2.5] cannot be read"},
        // What the record says a number means.
        {R"({"shelf":{"count":-4}})", "{}", "shelf.count was -4, and is now 0"},
    };
    for (const Case& each : cases)
    {
        // Declared before the subscription, so it is destroyed after it and the callback never
        // writes to a dead vector. Both are new for each case, which keeps the count of lines to
        // one case.
        std::vector<std::string> lines;
        const Subscription listening = Log::OnEntry().Subscribe([&](const LogEntry& entry) {
            EXPECT_EQ(entry.Level, LogLevel::Warning) << entry.Message;
            lines.push_back(entry.Message);
        });
        const auto depot = FromStoredJson<Depot>(each.Text, "The depot");
        // Compared as text because Depot has no equality operator. Reading SameAs with the strict
        // reader also proves that it is sound, as it would throw otherwise.
        EXPECT_EQ(ToJson(depot), ToJson(FromJson<Depot>(each.SameAs))) << each.Text;
        // An assertion that ends the test, since the next lines index the first entry.
        ASSERT_EQ(lines.size(), 1u) << each.Text;
        EXPECT_TRUE(lines[0].starts_with("The depot: ")) << lines[0];
        EXPECT_NE(lines[0].find(each.Logged), std::string::npos) << lines[0];
    }
}

namespace
{

struct Ceiling
{
    int Most = 0;
};

/// A level that lies no higher than a ceiling that another part of the whole holds.
struct Gauge
{
    int Level = 0;

    static void Describe(auto& fields, auto& self) { fields("level", self.Level); }
    static void Mend(Mending& mending, Gauge& self)
    {
        // Known gives null when nobody has told the mending of a Ceiling. The rule is then skipped
        // and the level stays as it was read.
        if (const Ceiling* ceiling = mending.Known<Ceiling>())
            mending.Within("level", self.Level, 0, ceiling->Most);
    }
};

}

TEST(Records, ARuleReadsAgainstWhatTheMendingKnowsOfTheWholeAndAQuietMendingSaysNothing)
{
    std::vector<std::string> lines;
    const Subscription listening =
        Log::OnEntry().Subscribe([&](const LogEntry& entry) { lines.push_back(entry.Message); });
    const Value stored = Value::ParseJson(R"({"level":7})");

    // Without a ceiling the 7 stays. That nothing was logged here either shows below, where the
    // total after the second reading is one line.
    Mending unknowing("The gauge");
    Gauge gauge;
    ReadStored(stored, gauge, unknowing);
    EXPECT_EQ(gauge.Level, 7);
    EXPECT_EQ(unknowing.Known<Ceiling>(), nullptr);

    const Ceiling ceiling{5};
    Mending knowing("The gauge");
    knowing.Know(ceiling);
    // The same gauge is read again, and the level of 7 is brought into the range from 0 to 5. The
    // line is already logged while the Mending still exists, so it does not wait for its
    // destructor.
    ReadStored(stored, gauge, knowing);
    EXPECT_EQ(gauge.Level, 5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "The gauge: level was 7, and is now 5.");

    Mending quietly("The gauge");
    // Quiet silences the log but not the mending: the level is still held to 5 and Count still
    // rises to 1, while the number of lines stays where it was.
    quietly.Quiet();
    quietly.Know(ceiling);
    ReadStored(stored, gauge, quietly);
    EXPECT_EQ(gauge.Level, 5);
    EXPECT_EQ(quietly.Count(), 1u);
    EXPECT_EQ(lines.size(), 1u);

    // Held to the int's limit as it is read, and to the ceiling by its record: one line, from what was found to what
    // is kept.
    Mending twice("The gauge");
    twice.Know(ceiling);
    ReadStored(Value::ParseJson(R"({"level":3000000000})"), gauge, twice);
    EXPECT_EQ(gauge.Level, 5);
    EXPECT_EQ(twice.Count(), 1u);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "The gauge: level was 3000000000, and is now 5.");
}

TEST(Records, OnlyAStoredTextThatIsNoRecordAtAllFails)
{
    // The outermost value must be an object. A 7 in place of the nested market is mended to the
    // default, but a 7 in place of the whole record throws, as does a string that merely contains
    // an object's text.
    for (const char* text : {"", "{", "[]", "7", "null", "\"{}\""})
        EXPECT_THROW(FromStoredJson<Depot>(text, "The depot"), FormatError) << text;
    // Any entry at all fails the test, so this also checks that an unknown member is ignored
    // without a warning.
    const Subscription listening =
        Log::OnEntry().Subscribe([](const LogEntry& entry) { ADD_FAILURE() << entry.Message; });
    EXPECT_EQ(ToJson(FromStoredJson<Depot>(R"({"unknown":{"x":1},"codes":[4]})", "The depot")),
              ToJson(FromJson<Depot>(R"({"codes":[4]})")));
}

TEST(Records, AFloatAtItsLimitReadsBackAsItWasWrittenWithoutAWord)
{
    // The shortest text of the largest float reads as a double a little beyond it, which still rounds to it.
    Depot depot;
    depot.Share = std::numeric_limits<float>::max();
    // Both ends of the range are used, because the limit has to hold for negative values as well.
    depot.Place = Vector3(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), 1);
    const Subscription listening =
        Log::OnEntry().Subscribe([](const LogEntry& entry) { ADD_FAILURE() << entry.Message; });
    const auto read = FromStoredJson<Depot>(ToJson(depot), "The depot");
    // Exact equality is meant: a value that came back one step away from the limit would be a
    // change to the stored data.
    EXPECT_EQ(read.Share, depot.Share);
    EXPECT_EQ(read.Place.x, depot.Place.x);
    EXPECT_EQ(read.Place.y, depot.Place.y);
}

TEST(Records, CamelCaseLowersTheLeadingCapitals)
{
    // The first pair spells out its type so that the braces after it can follow. Leading capitals
    // are lowered up to the one that starts a new word, which is the one before a small letter: in
    // UIController the C stays. A space ends the run too, so AB c loses both capitals, and a name
    // that starts small is left alone.
    for (const auto& [name, expected] : {std::pair{"Map0", "map0"},
                                         {"UIController", "uiController"},
                                         {"ID", "id"},
                                         {"URLValue", "urlValue"},
                                         {"AB c", "ab c"},
                                         {"aBC", "aBC"},
                                         {"", ""}})
        EXPECT_EQ(CamelCase(name), expected);
}
