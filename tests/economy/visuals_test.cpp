/*
 * Checks the tables that tie a city and a venue slot to a sport, and the texts made from the same
 * pair. One test walks the real content from slot to sport and back; the other reads a small
 * database from JSON to test the lookup alone.
 */
#include "economy/visuals/workstation_id_extensions.h"
#include "economy/visuals/workstation_visual_databases.h"
#include "support/engine_test.h"

#include <set>

namespace Fennowick
{
namespace
{
using VenueVisualsTest = EngineTest;

TEST_F(VenueVisualsTest, EverySlotOfEveryCityHasItsOwnSportLookAndWords)
{
    std::set<WorkstationVisualId> sports;
    for (int city = 0; city < 6; ++city)
    {
        for (int slot = 2; slot <= 6; ++slot)
        {
            const auto map = static_cast<MapId>(city);
            const auto id = static_cast<WorkstationId>(slot);
            const WorkstationVisualId sport = WorkstationVisualElementsDatabase::Instance().GetById(id, map).Id;
            EXPECT_EQ(WorkstationVisualIdMappingDatabase::Get(map).GetWorkstationId(sport), id);
            EXPECT_FALSE(WorkstationIdExtensions::ToLocalizedString(id, map).starts_with("Main/"));
            EXPECT_FALSE(WorkstationIdExtensions::ToDescriptionString(id, map).starts_with("Main/"));
            sports.insert(sport);
        }
    }
    // Six cities with slots 2 to 6 make 30 pairs. The set drops duplicates, so a sport used twice
    // would leave fewer.
    EXPECT_EQ(sports.size(), 30u);
}

TEST_F(VenueVisualsTest, SoccerIsNotMistakenForBeachSoccer)
{
    // BeachSoccer comes first and its path contains the other name, so a lookup by part of a name
    // would stop at the wrong entry.
    const auto database = ReadContent<WorkstationVisualElementsDatabase>(Value::ParseJson(
        R"({"paths":["WorkstationVisuals/BeachSoccerVisualSettings","WorkstationVisuals/SoccerVisualSettings"]})"));
    EXPECT_EQ(database.GetById(WorkstationVisualId::Soccer).Id, WorkstationVisualId::Soccer);
    EXPECT_THROW(database.GetById(WorkstationVisualId::Golf), KeyNotFoundError);
}
}
}
