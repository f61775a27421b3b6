/*
 * Checks quests on two levels. QuestModel builds a QuestManagerModel by hand over a fixture city,
 * changes that city through upgrades and new buildings, and reads back which quests are tracked,
 * shown and paid. The saved progress lives in the fixture and outlasts each model, so a second
 * Start acts like a later session. QuestCategories launches the whole game instead, and checks the
 * real trackers and the default quests against the real cities.
 */
#include "app/city/map_manager.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "progression/quests/quest_factories.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_manager_model.h"
#include "progression/quests/quest_progress_data.h"
#include "progression/quests/requirements.h"
#include "progression/quests/trackers.h"
#include "support/city_test.h"
#include "support/game_test.h"

using namespace Fennowick;
using testing::ElementsAre;
using enum QuestCategoryId;

namespace
{

// The quest unlocks once venuesRequired venues are built. Its reward of 70 is the sum that the
// claim test expects to be paid.
QuestData Quest(int id, QuestCategoryId category, double goal, int venuesRequired = 1)
{
    return {id, category, RequirementData{RequirementId::StadiumBuiltRequirement, Number(venuesRequired)}, Number(goal),
            CurrencyReward{CurrencyType::Soft, Number(70), MapId::Map0}};
}

// Keeps the order of the list, since the tests compare the order as well as the members.
std::vector<int> Ids(const QuestList& quests)
{
    std::vector<int> ids;
    for (const auto& quest : quests)
        ids.push_back(quest->Id());
    return ids;
}

/// The first city's categories on the fixture city; the others have no tracker.
struct FixtureTrackers final : IQuestTrackerFactory, IRequirementTrackerFactory
{
    explicit FixtureTrackers(FixtureCity& city) : City(city) {}

    // The two named categories must be tested before the range check, which goes by enum value
    // alone. In that range the value less 2 is the venue's index, so a category of value 3 watches
    // venue 1. Categories beyond it get no tracker, and a quest must cope with the null.
    std::unique_ptr<IQuestTracker> Create(const QuestData& data) override
    {
        using namespace Quests::Trackers;
        if (data.CategoryId == HarbourdaleReachStadium)
            return std::make_unique<ReachStadiumTracker>(data, *City.Center);
        if (data.CategoryId == HarbourdaleEntranceEfficiencyLevel)
            return std::make_unique<EntranceRoundTimeTracker>(data, City.Entrance());
        if (data.CategoryId <= SoccerTicketLevel)
            return std::make_unique<IncomeLevelTracker>(data, City.Venue(static_cast<int>(data.CategoryId) - 2));
        return nullptr;
    }

    std::unique_ptr<IRequirementTracker> Create(const RequirementData& data) override
    {
        return std::make_unique<Quests::Requirements::StadiumBuiltRequirement>(static_cast<int>(data.Value),
                                                                               *City.Center);
    }

    FixtureCity& City;
};

class QuestModel : public CityTest, public IActiveQuestFactory
{
protected:
    // Enough money that no upgrade in these tests fails for want of it.
    QuestModel() { Give(1e6); }

    // The fixture is itself the factory that Start hands to the model. The trackers are passed
    // twice because one object serves as both the quest and the requirement factory.
    std::shared_ptr<IActiveQuestModel> Create(const QuestData& data) override
    {
        return std::make_shared<ActiveQuestModel>(data, save.Wallets, trackers, trackers);
    }

    void Start(std::vector<QuestData> quests)
    {
        // The old model goes before the settings change, because a live model follows its settings
        // and would write to the shared progress. The progress is deliberately not cleared.
        model.Reset();
        settings.Replace({std::move(quests)});
        model = MakeOwned<QuestManagerModel>(MapId::Map0, progress, settings, *this, save.Analytics);
        model->Initialize();
    }

    FixtureTrackers trackers{*city};
    QuestProgressData progress;
    IQuestSettings settings{QuestSettings{}};
    // Declared last and so destroyed first, while the trackers, progress and settings it was built
    // on still exist.
    Owned<QuestManagerModel> model;
};

TEST_F(QuestModel, ClaimPaysOnceAndBringsUpTheNextOfItsCategory)
{
    // Listed out of order: within a category the lower id comes first, and 8 waits until 7 is
    // claimed.
    Start({Quest(8, TennisTicketLevel, 5), Quest(7, TennisTicketLevel, 2.9)});
    EXPECT_THAT(Ids(model->TrackedQuests()), ElementsAre(7));
    EXPECT_THROW_SAYING(model->GrantReward(7), "Quest reward is not available. Id: 7");

    city->Venue(0).UpgradeIncome();
    const double before = Money();
    // Count gives a reference to a running counter, so it is bound as one; a copy would stay at
    // its first value.
    const int& rewarded = Count(model->OnQuestRewarded);
    model->GrantReward(7);
    EXPECT_THROW_SAYING(model->GrantReward(7), "Quest is not being tracked. Id: 7");
    EXPECT_NEAR(Money(), before + 70, 1e-3);
    EXPECT_EQ(rewarded, 1);
    EXPECT_THAT(Ids(model->VisibleQuests()), ElementsAre(8));

    // Counting starts after the claim, so only quest 8 could add to it. The one further upgrade
    // leaves it short of its goal of 5.
    const int& completed = Count(model->OnQuestProgressCompleted);
    city->Venue(0).UpgradeIncome();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(model->AnyRewardAvailable());
}

TEST_F(QuestModel, ShowsTheThreeFurthestAlongAndKeepsThemUntilAnotherCompletes)
{
    // Quest 1 is of a category that FixtureTrackers does not track, so it stays at the end of the
    // order.
    const std::vector quests{Quest(1, VipAdUses, 1), Quest(2, TennisTicketLevel, 4), Quest(3, AthleticsTicketLevel, 2),
                             Quest(4, HarbourdaleReachStadium, 4), Quest(5, HarbourdaleEntranceEfficiencyLevel, 3)};
    Start(quests);
    EXPECT_THAT(Ids(UnlockedByProgress(model->TrackedQuests())), ElementsAre(5, 4, 2, 3, 1));
    EXPECT_THAT(Ids(model->VisibleQuests()), ElementsAre(5, 4, 2));

    // The city moves on and the model is made anew, yet the same three stay in the same order: the
    // ids on show are kept in the progress, not worked out afresh.
    city->Center->BuildEntity(WorkstationId::Workstation2);
    Start(quests);
    EXPECT_THAT(Ids(model->VisibleQuests()), ElementsAre(5, 4, 2));

    // This completes quest 3, which enters at the front and pushes out quest 2. The rest are
    // sorted again: quest 4, at 2 of 4 venues, now passes quest 5.
    city->Venue(1).UpgradeIncome();
    EXPECT_THAT(Ids(model->VisibleQuests()), ElementsAre(3, 4, 5));

    // Written straight into the saved progress, as if claimed earlier. The restart drops 3, keeps
    // 4 and 5 in their order and fills the free place with 2.
    progress.CompletedQuestIds.insert(3);
    Start(quests);
    EXPECT_THAT(progress.VisibleQuestIds[MapId::Map0], ElementsAre(4, 5, 2));

    // Replaced without a Start, so it is the running model that has to empty its list.
    settings.Replace({});
    EXPECT_TRUE(model->VisibleQuests().empty());
}

TEST_F(QuestModel, LockedQuestFollowsItsTrackerOnceFromTheMomentItUnlocks)
{
    Start({Quest(1, TennisTicketLevel, 9, 2)});
    const int& progressed = Count(model->OnQuestProgress);
    city->Venue(0).UpgradeIncome();
    EXPECT_EQ(progressed, 0);
    EXPECT_TRUE(model->HasRemainingRequirements());

    // The second venue unlocks the quest. The third meets the requirement once more and must not
    // attach the quest to its tracker again, or the upgrade below would be reported twice and the
    // count would pass 2.
    city->Center->BuildEntity(WorkstationId::Workstation2);
    city->Center->BuildEntity(WorkstationId::Workstation3);
    city->Venue(0).UpgradeIncome();
    EXPECT_EQ(progressed, 2);
    EXPECT_FALSE(model->HasRemainingRequirements());
    EXPECT_TRUE(model->VisibleQuests().empty());
}

using QuestCategories = GameTest;

TEST_F(QuestCategories, TheLastCitysCategoriesWatchTheirOwnVenues)
{
    Launch();
    EXPECT_EQ(GameContext::Current()->QuestManager->Trackers.Create(Quest(1, BoxingTicketLevel, 1)), nullptr);

    // The change of city brings a new context, so Current() is asked again below instead of being
    // kept from before.
    GameSession::Current()->ChangeGameContext(MapId::Map5);
    ASSERT_TRUE(StepUntilCityIsOpen());
    for (const auto& [category, sport] : {std::pair{MMATicketLevel, "MMA"},
                                          {KungFuTicketLevel, "KungFu"},
                                          {WrestlingTicketLevel, "Wrestling"},
                                          {FencingTicketLevel, "Fencing"},
                                          {BoxingTicketLevel, "Boxing"},
                                          {TennisTicketLevel, "Tennis"}})
        EXPECT_EQ(GameContext::Current()->QuestManager->Trackers.Create(Quest(1, category, 1))->Icon(),
                  Sprite(std::string("sports/") + sport))
            << sport;
}

TEST_F(QuestCategories, EveryDefaultQuestHasItsTextsAndAGoalThatTheBalanceAllows)
{
    Launch();
    // Opens each city once and ends in the first, whose map supplies the limits used below.
    for (int city = 5; city >= 0; --city)
    {
        GameSession::Current()->ChangeGameContext(static_cast<MapId>(city));
        ASSERT_TRUE(StepUntilCityIsOpen());
    }
    const MapModel& map = *GameContext::Current()->MapManager->ActiveMap;
    std::set<int> ids;
    std::set<QuestCategoryId> categories;
    const auto defaults = RemoteQuestSettings::Instance().Value();
    for (const QuestData& data : defaults->Quests)
    {
        SCOPED_TRACE(data.Id);
        EXPECT_TRUE(ids.insert(data.Id).second);
        categories.insert(data.CategoryId);
        const auto quest = GameContext::Current()->QuestManager->Quests.Create(data);
        // A term without a translation would show up in the text as its key, which starts with
        // "Main/".
        EXPECT_THAT(quest->Title() + quest->Description(), testing::Not(testing::HasSubstr("Main/")));

        const std::string name = EnumName(data.CategoryId);
        const int goal = static_cast<int>(quest->Goal());
        // For these quests the required number is also the city's, counted from 1. With a value of
        // 3 a venue quest must belong to the map of index 2, and a ReachStadium goal may be at
        // most 5 * 3 = 15.
        const int city = static_cast<int>(data.Requirement->Value);
        EXPECT_GT(goal, 0);
        if (name.ends_with("ReachStadium"))
            EXPECT_LE(goal, 5 * city);
        else if (!name.ends_with("AdUses"))
        {
            EXPECT_EQ(static_cast<int>(quest->MapId()) + 1, city);
            EXPECT_LE(goal, name.ends_with("EfficiencyLevel") ? map.Entrance().MaxRoundTimeLevel()
                                                              : map.Attractions()[0]->MaxIncomeLevel());
        }
    }
    // A set counts a category once however many quests it has, so this fails when a category loses
    // its last quest or a new one gains its first.
    EXPECT_EQ(categories.size(), 45u);
}

}
