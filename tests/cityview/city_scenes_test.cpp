/*
 * Loads each shipped city and holds its scene against the shipped balance, the queue table, the
 * camera points and the navigation mesh. A view is made from the loaded scene, and the tests then
 * dress its buildings in one look after another, because queues, seats and lettering are checked
 * per look. The suite runs once per city, so a failure names the city by its parameter. Most
 * checks tie numbers kept in data to what the models really have room for, and both sides have to
 * change together.
 */
#include "cityview/camera/camera_bounds.h"
#include "cityview/entrance/map_entrance_view.h"
#include "cityview/guests/reaction_speech_database.h"
#include "cityview/scene/map_settings.h"
#include "cityview/scene/map_view.h"
#include "cityview/transport/guests_transport_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "economy/balance/game_balance.h"
#include "economy/balance/game_balance_settings.h"
#include "economy/balance/map_balance.h"
#include "engine/navigation/nav_surface.h"
#include "engine/resources/localization.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

using namespace Fennowick;

namespace
{

// Length of queue that one guest takes up at a venue. Ten places, for example, need 25.5.
constexpr float VenueQueueSpacing = 2.55f;

/// Holds each shipped city against the shipped balance and against what the guests need.
class CityScenes : public EngineTest, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The scene is found by the name of the enum value, so the two must match. The frames let
        // the asynchronous load finish before the scene is looked up.
        Scenes::LoadAsync(EnumName(map));
        StepFrames();
        view = MapViewFactory::CreateMapView(*Scenes::Find(EnumName(map)), SeasonalTheme::Default);
        ASSERT_TRUE(view);
    }

    static const std::vector<std::string>& LooksOf(const BaseMeshReplaceable& holder)
    {
        return holder.Evolution()->Paths;
    }

    // The look is created as a child of the holder's transform and then handed over as the new
    // mesh.
    static void Wear(BaseMeshReplaceable& holder, const std::string& look)
    {
        holder.ReplaceMesh(Template(look).Instantiate(&holder.Transform()));
    }

    // A line with no points or a single one has length 0, as the sum starts from the second point.
    static float LengthOf(const Waypoints& line)
    {
        float length = 0;
        for (size_t i = 1; i < line.size(); ++i)
            length += glm::distance(line[i - 1]->Position(), line[i]->Position());
        return length;
    }

    /// A guest's path buffer holds 32 corners, and a walk must end where it was meant to.
    void ExpectWalkable(Vector3 place, const std::string& what) const
    {
        NavPath path;
        NavSurface::ActiveMesh()->CalculatePath(view->GuestSpawnPoints().front(), place, path);
        // Without a complete path the corners do not lead to the place, so the helper returns here
        // before it reads the last one. The calling test still goes on.
        ASSERT_EQ(path.Status, NavPathStatus::PathComplete) << what;
        EXPECT_LT(path.Corners.size(), 32u) << what;
        EXPECT_LT(glm::distance(path.Corners.back(), place), 2.0f) << what;
    }

    const MapId map = static_cast<MapId>(GetParam());
    MapView* view = nullptr;
};

}

TEST_P(CityScenes, GuestsCanReachEveryQueueAndExit)
{
    // The entrance puts on a look before its lanes, express line and gate are examined.
    Wear(*view->Entrance, LooksOf(*view->Entrance).front());
    EXPECT_EQ(view->Entrance->QueueViews().size(), size_t{EntranceBalanceData::Lanes});
    for (const auto& lane : view->Entrance->QueueViews())
    {
        EXPECT_GT(LengthOf(lane->Waypoints()), 27);
        ExpectWalkable(lane->Waypoints().back()->Position(), "a lane");
    }
    ExpectWalkable(view->Entrance->ExpressLineView().Waypoints().front()->Position(), "the express line");
    ExpectWalkable(view->Entrance->ExitPosition().Position(), "the inside of the gate");
    ExpectWalkable(view->ExtraGuestsTransportStop->SpawnRange().Min, "the bus stop");
    ExpectWalkable(Vector3(0), "the origin");
    for (const Vector3& exit : view->MapExits())
        ExpectWalkable(exit, "an exit");

    const auto& lengths = *Resources::LoadTable<QueueDataCollection>(QueueDataCollection::Path);
    // The first look of a venue's line is skipped and every later one is tried. The subspan needs
    // at least one look in the list.
    for (const auto& venue : view->Attractions)
        for (const std::string& look : std::span(LooksOf(venue->LineView())).subspan(1))
        {
            Wear(venue->LineView(), look);
            const QueueView& queue = *venue->LineView().QueueView();
            // Three lengths have to agree: the one measured along the waypoints, the one the view
            // states and the one the table lists for this look. The last two must match exactly.
            EXPECT_NEAR(LengthOf(queue.Waypoints()), queue.Length(), 0.01) << look;
            EXPECT_EQ(lengths.TryGetQueueData(look)->Length, queue.Length()) << look;
            ExpectWalkable(queue.Waypoints().back()->Position(), venue->Name() + "'s queue");
            ExpectWalkable(venue->LineView().ExitLineView()->Waypoints().back()->Position(), venue->Name() + "'s exit");
        }
}

TEST_P(CityScenes, EveryVenueHasItsLooksAndRoomForAllThatTheBalanceSells)
{
    GameBalance balance(RemoteGameBalanceSettings::Instance());
    // The balance is generated on a worker, and it has to be finished before its maps are read.
    Finish(RunOnWorker([&] { return balance.GenerateAndCacheBalance(); }));
    for (const IWorkstationBalanceModel* prices : balance.GetMap(map).Workstations())
    {
        MapAttractionView& venue = view->Attraction(prices->Id());
        // The question mark closes the name, so an id that is merely the beginning of a longer one
        // does not pass.
        EXPECT_TRUE(LooksOf(venue).back().starts_with(
            "Venues/" + EnumName(MapSettings::Load(map).GetWorkstationVisualSettings(prices->Id()).Id) + "?"));
        for (const std::string& look : LooksOf(venue))
        {
            Wear(venue, look);
            // Only the first look goes without lettering. An equality covers both directions, so a
            // later look that lacks it fails too.
            EXPECT_EQ(venue.LetteringViews().empty(), look == LooksOf(venue).front()) << look;
            StepFrames();
        }

        const auto& stands = LooksOf(venue.Grandstand());
        // The first grandstand look adds no seats and each later one adds three, so five looks
        // would hold at most 12.
        EXPECT_LE(prices->GetCapacityCount(prices->MaxCapacityLevel()), 3 * (std::ssize(stands) - 1));
        // What a remote balance may ask for is what the largest look holds.
        EXPECT_EQ(WorkstationLevelBalanceData::MostSeats, 3 * (std::ssize(stands) - 1));
        // Look number k must offer exactly 3 * k seats: 3, 6, 9 and so on.
        for (size_t k = 1; k < stands.size(); ++k)
        {
            Wear(venue.Grandstand(), stands[k]);
            EXPECT_EQ(venue.Grandstand().Seatings()->Seats().size(), 3 * k);
        }

        Wear(venue.LineView(), LooksOf(venue.LineView()).back());
        EXPECT_GT(venue.LineView().QueueView()->Length(),
                  VenueQueueSpacing * prices->GetQueueSize(prices->MaxQueueLevel()));
        const float longest = venue.LineView().QueueView()->Length();
        // The longest look has room for the largest queue a balance may ask for, but not for one
        // guest more. With a limit of 10, its length would have to be at least 25.5 and below
        // 28.05.
        EXPECT_GE(longest, VenueQueueSpacing * WorkstationLevelBalanceData::MostQueuePlaces);
        EXPECT_LT(longest, VenueQueueSpacing * (WorkstationLevelBalanceData::MostQueuePlaces + 1));
    }
}

TEST_P(CityScenes, EveryPointOfInterestIsListedAndTheCameraMayRestOnEveryBuilding)
{
    // Bounds are refreshed before the safe area is read.
    view->CameraBounds->RefreshBounds();
    for (const InterestPoint point : EnumValues<InterestPoint>())
    {
        const Vector3 position = MapSettings::Load(map).CameraPositions.GetByInterestPoint(point).Position;
        // Every point is looked up, but only the centred ones have to lie in the safe area, since
        // the camera comes to rest on those.
        EXPECT_TRUE(!InterestPointExtensions::IsCentered(point) || view->CameraBounds->SafeArea().Contains(position))
            << EnumName(point);
    }
}

TEST_P(CityScenes, EachSeasonReplacesTheDecorationsAndEachBubbleHasASpeech)
{
    for (const SeasonalTheme theme : {SeasonalTheme::DayOfTheDead, SeasonalTheme::Halloween, SeasonalTheme::Christmas})
    {
        // Counted anew for each season, because the children added by earlier seasons stay in the
        // scene.
        const size_t before = view->GetNode().Children().size();
        MapViewFactory::CreateMapView(*view->GetNode().GetScene(), theme);
        EXPECT_EQ(view->GetNode().Children().size(), before + 1);
        EXPECT_FALSE(view->GetNode().Find("Decorations")->IsActive());
    }

    const auto& speeches = ReactionSpeechDatabase::Instance();
    for (const GuestReaction reaction : EnumValues<GuestReaction>())
        EXPECT_TRUE(Localization::Find(speeches.Pick(reaction, map, 1)));
    // A pick of 5 has to give the last neutral speech of the city.
    EXPECT_EQ(speeches.Pick(GuestReaction::Neutral, map, 5), speeches.GetNeutralSpeeches(map).Speeches.back());
}

// The end of the range is excluded, so this covers the cities 0 to 5. Another city is tested only
// once the range is widened.
INSTANTIATE_TEST_SUITE_P(All, CityScenes, testing::Range(0, 6));
