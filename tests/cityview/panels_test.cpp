/*
 * Builds the city panels from their templates and checks what they show for given data: number of
 * entries, bonuses, locks, selector dots and texts. The last test connects the management center
 * to a live city through its controller and follows its two bubbles while venues are built. Most
 * panels are set up more than once, since leftovers from the earlier state are what could go
 * wrong.
 */
#include "cityview/panels/cities/city_management_ui_view.h"
#include "cityview/panels/epic/epic_upgrade_view_model.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/panels/upgrades/upgrade_elements.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
#include "support/city_test.h"
#include "support/engine_test.h"

namespace Fennowick
{
namespace
{

using CityPanelsTest = EngineTest;

TEST_F(CityPanelsTest, APreviewShowsOnlyAsManyEntriesAsTheCityHasVenues)
{
    CityPreviewUIView& preview = *Template("CityManagementUIView").Instantiate<CityManagementUIView>().CityPreviewUI;
    MapVisualData city;
    city.Id = MapId::Map1;
    // The count falls and then rises, so entries kept from the setup before would show up as a
    // wrong number.
    for (const size_t count : {5, 2, 4})
    {
        preview.Setup(city, std::vector(count, UnlockableEntityVisualData(city.Id, WorkstationId::Workstation1)));
        EXPECT_EQ(preview.GetNode().GetComponentsInChildren<CityPreviewEntryUIView>().size(), count);
    }
}

TEST_F(CityPanelsTest, NoBonusIsPromisedFromTheLastBonusLevelOn)
{
    Node& panel = Template("MapAttractionUIView").Instantiate();
    // The last bonus level is 100: at 99 both bonuses still show, while at 100 and beyond they are
    // hidden.
    for (const int level : {99, 100, 150})
    {
        panel.GetComponentInChildren<AttractionBonusProgressUI>()->Setup(100, 50, level, 100, 1, "");
        EXPECT_EQ(panel.Find("IncomeBonus")->IsActive(), level < 100) << level;
        EXPECT_EQ(panel.Find("GemBonus")->IsActive(), level < 100) << level;
    }
}

TEST_F(CityPanelsTest, ALockedRowStaysOffThroughNewPricesAndBalances)
{
    auto& row = *Template("MapAttractionUIView").Instantiate().GetComponentInChildren<AttractionUpgradeElementUI>();
    row.SetLocked(true);
    row.SetUpgradeCost({Number(5)});
    EXPECT_FALSE(row.Interactable());
    // The lock outweighs this call but does not discard it, which is why the row becomes
    // interactable as soon as it is unlocked.
    row.SetInteractable(true);
    EXPECT_FALSE(row.Interactable());
    row.SetLocked(false);
    EXPECT_TRUE(row.Interactable());
}

TEST_F(CityPanelsTest, TheSelectorShowsOneDotForEachBuiltVenueAndLocksTheOthers)
{
    Node& panel = Template("MapAttractionUIView").Instantiate();
    auto& selector = *panel.GetComponentInChildren<AttractionSelectionUI>();
    // Captured by reference below, so it has to outlive the calls to the selector that ask for the
    // current venue.
    WorkstationId current = WorkstationId::Workstation4;
    selector.Initialize({WorkstationId::Workstation1, WorkstationId::Workstation4, WorkstationId::Workstation2},
                        [&current] { return current; });
    selector.EvaluateState();

    const auto look = [&panel](int slot) {
        const Node& dot = *panel.Find("Selector/Slot" + std::to_string(slot));
        std::string shown;
        for (const char* state : {"Selected", "Built", "Unbuilt"})
            if (dot.Find(state)->IsActive())
                shown += state;
        return shown;
    };
    // Dots follow the order of the list, not the ids: Workstation4 is second in the list, so the
    // second dot is the selected one.
    const std::vector<std::string> expected{"Built", "Selected", "Built", "Unbuilt", "Unbuilt"};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(look(slot), expected[slot]) << slot;
    EXPECT_TRUE(panel.Find("Selector/Next")->IsActive());

    selector.Initialize({WorkstationId::Workstation1}, [] { return WorkstationId::Workstation1; });
    // With a single venue there is nowhere to go, so both arrows disappear.
    EXPECT_FALSE(panel.Find("Selector/Next")->IsActive());
    EXPECT_FALSE(panel.Find("Selector/Previous")->IsActive());
}

TEST_F(CityPanelsTest, AnEpicUpgradeNamesWhatItsNextLevelAdds)
{
    struct Case
    {
        float value, next;
        bool isMax;
        std::string expected;
    };
    // The text gives the difference in percent: 0.125 - 0.1 is 2.5%. A half percent is written
    // without its leading zero, and the last level shows a fixed text instead.
    const std::vector<Case> cases{
        {0.1f, 0.125f, false, "+2.5% income"},
        {0.25f, 0.35f, false, "+10% income"},
        {0, 0.005f, false, "+.5% income"},
        {0.5f, 0.5f, true, "Maxed out!"},
    };
    for (const auto& [value, next, isMax, expected] : cases)
    {
        EpicUpgradeViewModel upgrade;
        upgrade.Value = value;
        upgrade.NextValue = next;
        upgrade.IsMaxLevel = isMax;
        EXPECT_EQ(upgrade.Description(), expected) << value << " to " << next;
    }
}

using ManagementCenterBubbles = CityTest;

TEST_F(ManagementCenterBubbles, TheCityBubbleRisesAfterTheLastTwoVenuesOfACityThatHasANextOne)
{
    using enum WorkstationId;
    for (const MapId map : {MapId::Map0, MapId::Map2})
    {
        Open(map);
        auto& building = Template("City/ManagementCenter").Instantiate<ManagementCenterView>();
        const Node& build = building.Notification->GetNode();
        Node& next = building.CityAvailableNotification->GetNode();
        // Declared after the city is opened and within the loop, so each controller is gone before
        // the next city opens.
        const Owned<ManagementCenterController> controller =
            MakeOwned<ManagementCenterController>(*city->Center, building);
        EXPECT_FALSE(build.IsActive());
        EXPECT_FALSE(next.IsActive());

        // No bubble shows until there is money, and then the one for building appears.
        Give(1e9);
        EXPECT_TRUE(build.IsActive());
        // Map2 has no next city, so its city bubble has to stay down throughout.
        const bool hasNext = map != MapId::Map2;
        for (const auto& [venue, shown] : std::vector<std::pair<WorkstationId, bool>>{
                 {Workstation2, false}, {Workstation3, false}, {Workstation4, hasNext}})
        {
            city->Center->BuildEntity(venue);
            EXPECT_EQ(next.IsActive(), shown) << EnumName(map) << " " << EnumName(venue);
        }
        // Switched on by hand so that the last venue has to settle the state: the bubble stays up
        // when there is a next city and must be taken down when there is none.
        next.SetActive(true);
        city->Center->BuildEntity(Workstation5);
        EXPECT_EQ(next.IsActive(), hasNext) << EnumName(map);
        // Every venue is built now, so the building bubble goes.
        EXPECT_FALSE(build.IsActive());
    }
}

}
}
