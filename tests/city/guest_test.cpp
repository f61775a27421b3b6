/*
 * Follows guests from their spawning, by the opening wave, the steady stream or a bus, through the
 * choice of a venue and their reactions to the moment they leave. The tests act on the open
 * fixture city and step the time, then compare the number of guests alive, the signals counted and
 * the wallet. Guests of the opening wave are set apart throughout: they visit like others but pay
 * nothing.
 */
#include "city/entrance/entrance_queue_model.h"
#include "city/guests/guest_reaction_model.h"
#include "city/guests/guests_transport_model.h"
#include "city/guests/weighted_attraction_picker.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/node.h"
#include "support/city_test.h"

using namespace Fennowick;
using testing::ElementsAre;

namespace
{

class GuestTest : public CityTest
{
protected:
    // The disembark points have to be set before SpawnGuests(), which lets the first passenger off
    // within the call. The caller must keep the returned bus for as long as it is to unload.
    Owned<GuestsTransportModel> Bus(int passengers) const
    {
        auto bus =
            MakeOwned<GuestsTransportModel>(passengers, *save.Runner, city->Guests(), RandomProvider::Instance());
        bus->SetDisembarkPoints(FixtureCity::BusStop, FixtureCity::BusStop + Vector3(2, 0, 2));
        bus->SpawnGuests();
        return bus;
    }
};

TEST_F(GuestTest, TheOpeningWaveFillsTheQueuesAndPaysNothing)
{
    const auto before = Money();
    city->Guests().SpawnInitialGuestWave();

    const int atTheEntrance = city->Entrance().Queues()[0]->Count();
    EXPECT_THAT(atTheEntrance, testing::AllOf(testing::Ge(3), testing::Le(5)));
    // They stand for the city as it was left, whose takings the time away has paid. Paid again at every opening, a
    // reload or a change of city would earn more than playing.
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(city->Venue(0).RoundRunner().IsRunning());
    EXPECT_EQ(city->Venue(0).Queue().Count(), 0) << "the first round waited for both, and took both";

    StepFrames(4);
    // Besides those at the entrance there are the 2 taken into the venue's first round and 3 on
    // the paths: with 4 at the entrance, 9 in all.
    EXPECT_EQ(city->GuestsAlive, atTheEntrance + 2 + 3);
}

TEST_F(GuestTest, TheOpeningWavePaysNothingOnTheWholeOfItsVisitAndThoseWhoComeLaterPay)
{
    Give(1e6);
    city->Venue(1).Build();
    // Taken after the gift and the building, so that what follows is measured from the wallet as
    // they left it.
    const auto before = Money();
    const int& admitted = Count(city->Entrance().OnGuestConsumed);
    city->Guests().SpawnInitialGuestWave();

    // Those at the entrance go in, and those on the paths go on to venues they have not paid: the city as it was left,
    // which the time away has paid.
    StepSeconds(120);
    EXPECT_GT(admitted, 0);
    EXPECT_EQ(Money(), before);

    // The stream starts after the wave has been checked, because its guests pay and would hide a
    // payment by the wave.
    city->Guests().StartGuestSpawningRoutine();
    StepSeconds(120);
    EXPECT_GT(Money(), before);
}

TEST_F(GuestTest, TheStreamKeepsItsRateAndStartsAtOnce)
{
    const int& spawned = Count(city->Guests().OnGuestGenerated);
    city->Guests().StartGuestSpawningRoutine();
    EXPECT_EQ(spawned, 1);
    StepSeconds(60);
    // A rate of 20 a minute is one guest every 3 seconds. The first comes at once, so 60 seconds
    // see 1 + 20 = 21.
    EXPECT_EQ(spawned, 21);

    city->Guests().StopGuestGeneration();
    StepSeconds(10);
    EXPECT_EQ(spawned, 21);
}

TEST_F(GuestTest, TheLowestEarnersArePickedMostAndNeverTheVenueJustLeft)
{
    Give(1e6);
    city->Venue(1).Build();
    city->Venue(2).Build();
    const GuestSettings settings;
    WeightedAttractionPicker picker(city->Map->MapEntities(), settings, RandomProvider::Instance());
    const auto* topEarner = &city->Venue(2).GuestInteractionManager();

    int picked = 0;
    for (int i = 0; i < 2000; ++i)
    {
        // A null venue means that the guest has left none, so all three can be picked. Given a
        // venue, the picker must leave it out.
        picked += picker.TryGetAttraction(nullptr) == topEarner;
        ASSERT_NE(picker.TryGetAttraction(topEarner), topEarner);
    }
    // An even choice among three venues would give about 667 of 2000. The top earner is to get a
    // fifth, 400, and the margin of 60 is more than three standard deviations of such a count,
    // about 18.
    EXPECT_NEAR(picked, 400, 60);
}

TEST_F(GuestTest, OnlyAGuestWithFewTicketsAndNoComplaintsIsHappy)
{
    // A chance of 1 takes luck out of the happy reaction, leaving tickets and complaints to
    // decide.
    const GuestData data({}, {.HappyReactionChance = 1});
    AIData tickets{5, 3};
    GuestReactionModel model(data, tickets, RandomProvider::Instance());
    std::vector<GuestReaction> shown;
    listening += model.OnReaction.Subscribe([&](GuestReaction reaction) { shown.push_back(reaction); });

    using enum GuestInteractionResult;
    model.OnAttractionInteraction(Success);
    tickets.AvailableTickets = 2;
    // The model sees the new ticket count because it works on the same AIData. FailedMaxed shows
    // nothing, Success shows Happy, Failed shows Queue, and the last Success shows nothing because
    // the guest has complained by then.
    for (const auto result : {FailedMaxed, Success, Failed, Success})
        model.OnAttractionInteraction(result);

    EXPECT_THAT(shown, ElementsAre(GuestReaction::Happy, GuestReaction::Queue));
}

TEST_F(GuestTest, AGapInTheGroundBeforeTheEntranceStrandsNobody)
{
    Node& ditch = Node::Create("Ditch");
    ditch.SetPosition({0, 0, -52});
    ditch.AddComponent<NavObstacle>().Size = {60, 3};
    // The obstacle lies across the way to the entrance, 60 wide and 3 deep, so the surface has a
    // gap there that the guest must still get over.
    ditch.AddComponent<NavSurface>();
    const int& admitted = Count(city->Entrance().OnGuestConsumed);

    city->Guests().TrySpawnGuest(GuestInitializeState::Entrance, FixtureCity::BusStop);

    EXPECT_TRUE(StepUntil([&] { return admitted == 1; }, 20));
}

TEST_F(GuestTest, ABusUnloadsInBurstsEvenIntoAFullCity)
{
    // TrySpawnGuest() refuses once 60 guests are alive, which ends the loop.
    while (city->Guests().TrySpawnGuest(GuestInitializeState::Entrance, FixtureCity::BusStop))
        ;
    ASSERT_EQ(city->GuestsAlive, 60);

    const auto bus = Bus(16);
    const int& done = Count(bus->OnSpawnComplete);
    // A bus is not held to the limit of 60. Its 16 passengers come off as 1 at once, 4 within 0.6
    // seconds and the rest by 3.2 seconds, which makes 76.
    EXPECT_EQ(city->GuestsAlive, 61);
    StepSeconds(0.6);
    EXPECT_EQ(city->GuestsAlive, 64);
    StepSeconds(2.6);
    EXPECT_EQ(city->GuestsAlive, 76);
    EXPECT_EQ(done, 1);

    EXPECT_TRUE(StepUntil([&] { return city->GuestsAlive == 0; }, 600));
}

TEST_F(GuestTest, ClosingTheCityEndsItsGuestsItsBoostHandlersAndAnUnloadingBus)
{
    const auto bus = Bus(30);
    city->StartGuests();
    StepSeconds(2);
    // A copy of the handles, since the city that owns the list is closed next. Each handle must
    // then have turned false.
    const auto guests = city->Guests().Guests();

    city.Reset();
    EXPECT_THAT(guests, testing::Each(testing::IsFalse()));
    for (ITimedBoostProvider* store : std::initializer_list<ITimedBoostProvider*>{
             &save.Boosts.IncomeBoost(), &save.Boosts.RoundTimeBoost(), &save.Boosts.GuestRateBoost(),
             &save.Boosts.GuestMoveSpeedBoosts()})
        EXPECT_FALSE(store->OnBoostActivated.HasSubscribers());

    // The test still holds the bus, which had not finished unloading. In the new city no guest is
    // started, so one that appeared would have come from the old bus or stream.
    Open(MapId::Map1);
    StepSeconds(10);
    EXPECT_EQ(city->GuestsAlive, 0);
}

}
