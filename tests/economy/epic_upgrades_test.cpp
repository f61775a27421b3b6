/*
 * Checks how epic upgrades are bought with gems, level by level, and how the bought level becomes
 * an income bonus. The fixture builds a manager for one map over a settings table and a progress
 * record that the tests also hold, so they can change either one and watch the manager follow. Its
 * events are written into one string, which checks their order as well as their number.
 */
#include "economy/epic/epic_upgrade_manager_model.h"
#include "test_economy.h"

namespace Fennowick
{
namespace
{
constexpr WorkstationId First = WorkstationId::Workstation1;

EpicUpgradeSettings Table(std::vector<EpicUpgradeValueData> levels)
{
    // The two upgrades differ in id and map, so a manager for Map0 lists 7 and does not find 8.
    return {{{7, 4, MapId::Map0, First, levels}, {8, 4, MapId::Map1, First, levels}}};
}

class EpicUpgradeTest : public EconomyTest
{
protected:
    EpicUpgradeTest()
    {
        listening += manager.Modifiers().OnRefresh.Subscribe([this] { heard += "refresh "; });
        listening += manager.OnUpgradeChange.Subscribe([this] { heard += "change "; });
        listening += manager.OnUpgradeBought.Subscribe([this](int id) { heard += std::to_string(id); });
    }

    float Bonus() { return manager.Modifiers().GetAttractionIncome(MapId::Map0, First); }

    // Settings and progress come before the manager because members are built in order and it is
    // constructed from both.
    IEpicUpgradeSettings settings{Table({{1, 10, 0.25f}, {2, 20, 0.5f}})};
    EpicUpgradeProgressData progress;
    EpicUpgradeManagerModel manager{MapId::Map0, progress, settings, wallets};
    std::string heard;
    Subscriptions listening;
};

// The panel asks for the cost of the level after the current one: a table without it cannot be shown, and is refused
// where it is read.
TEST_F(EpicUpgradeTest, ATableThatLacksALevelCannotBeShownAndIsRefused)
{
    const EpicUpgradeSettings gap = Table({{1, 10, 0.25f}, {3, 20, 0.5f}});
    EpicUpgradeProgressData bought;
    bought.Upgrades[7] = 1;
    const EpicUpgradeModel upgrade(gap.EpicUpgrades[0], bought);
    EXPECT_THROW(upgrade.NextUpgradeCost(), KeyNotFoundError);
    EXPECT_THROW(Engine::CheckNeeds(gap), Engine::UnsoundValueError);
    EXPECT_NO_THROW(Engine::CheckNeeds(Table({{1, 10, 0.25f}, {2, 20, 0.5f}})));
}

TEST_F(EpicUpgradeTest, LevelsAreBoughtOneByOneUpToTheLast)
{
    ASSERT_EQ(manager.Upgrades().size(), 1u);
    // One gem short of both levels: 29 - 10 leaves 19, and the second costs 20.
    gems.Earn(29, CurrencyEarnSource::Shop);
    manager.BuyUpgrade(7);
    manager.BuyUpgrade(7);
    EXPECT_EQ(heard, "refresh change 7") << "the second was refused";
    EXPECT_EQ(Bonus(), 0.25f);
    EXPECT_EQ(manager.Modifiers().GetEntranceIncome(MapId::Map0), 0);

    gems.Earn(101, CurrencyEarnSource::Shop);
    manager.BuyUpgrade(7);
    EXPECT_THROW(manager.BuyUpgrade(7), InvalidOperationError);
    EXPECT_THROW(manager.BuyUpgrade(8), KeyNotFoundError);
    // 19 + 101 - 20 = 100, so neither throwing call took gems.
    EXPECT_EQ(gems.Current(), 100);
    EXPECT_EQ(manager.GetUpgrade(7).NextUpgradeCost().Value, Number::Infinity);
    EXPECT_EQ(manager.GetUpgrade(7).NextValue(), 0.5f);
    EXPECT_EQ(ToJson(progress), R"({"upgrades":{"7":2}})");
}

TEST_F(EpicUpgradeTest, AShorterRemoteTableCapsTheLevelWithoutForgettingIt)
{
    // Written straight into the record, this raises no event; those heard below come from
    // replacing the table.
    progress.Upgrades[7] = 2;
    settings.Replace(Table({{1, 10, 0.1f}}));
    EXPECT_EQ(heard, "refresh change ");
    EXPECT_EQ(manager.GetUpgrade(7).Level(), 1);
    EXPECT_EQ(Bonus(), 0.1f);
    EXPECT_EQ(progress.Upgrades[7], 2);
}
}
}
