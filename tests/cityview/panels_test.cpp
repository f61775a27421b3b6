#include "cityview/panels/cities/city_management_ui_view.h"
#include "cityview/panels/upgrades/upgrade_elements.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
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
    for (const size_t count : {5, 2, 4})
    {
        preview.Setup(city, std::vector(count, UnlockableEntityVisualData(city.Id, WorkstationId::Workstation1)));
        EXPECT_EQ(preview.GetNode().GetComponentsInChildren<CityPreviewEntryUIView>().size(), count);
    }
}

TEST_F(CityPanelsTest, NoBonusIsPromisedFromTheLastBonusLevelOn)
{
    Node& panel = Template("MapAttractionUIView").Instantiate();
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
    row.SetInteractable(true);
    EXPECT_FALSE(row.Interactable());
    row.SetLocked(false);
    EXPECT_TRUE(row.Interactable());
}

}
}
