/*
 * Plays an hour of a city with random purchases, boosts, buses and gifts, and checks rules that
 * must hold whatever the player does. The constructor subscribes to the signals of guests, wallet,
 * entrance and venues, and the handlers keep a second set of books beside the game's own. The test
 * then alternates DoSomething() with PassFiveSeconds(), which also watches for guests that have
 * stopped moving. At the end the stream is stopped, the city empties, and visits, payments and
 * money are compared with each other.
 */
#include "city/entrance/entrance_queue_model.h"
#include "city/guests/guests_transport_model.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "support/city_test.h"

#include <map>

using namespace Fennowick;

namespace
{

/// An hour in which a restless player buys and boosts at random, while every guest and every coin is watched.
class LongDayTest : public CityTest
{
protected:
    static constexpr double LongestStandstill = 45; // seconds: a few rounds

    // Since is the game time at which the guest was last seen in a new position. The handle turns
    // false when the guest is gone, and the entry is then dropped.
    struct Watched
    {
        Handle<IGuestModel> Guest;
        Vector3 Position;
        double Since;
    };

    // Everything is subscribed before the test calls StartGuests(), so the opening wave is counted
    // from its first guest.
    LongDayTest()
    {
        listening += city->Guests().OnGuestGenerated.Subscribe([this](IGuestModel& guest) {
            watched.push_back({guest, guest.Position(), Time::GameTime()});
        });
        listening += city->Wallet.OnEarn.Subscribe([this](Number amount, CurrencyEarnSource source, CurrencyPosition) {
            // Earnings from each source go into the books, but those from a Workstation alone
            // count as payments, because these are matched against visits in the end.
            books += double(amount);
            payments += source == CurrencyEarnSource::Workstation;
        });
        listening +=
            city->Wallet.OnSpend.Subscribe([this](Number amount, CurrencyPosition) { books -= double(amount); });
        listening += city->Entrance().OnGuestConsumed.Subscribe([this](auto&, const IGuestModel& guest) {
            ++visits[WorkstationId::Entrance];
            placedVisits += guest.Placed();
        });
        // Those whom the city opens with pay nowhere; every visit ends in a stand, since nobody is stranded.
        listening += city->Guests().OnGuestGenerated.Subscribe([this](IGuestModel& guest) {
            // Whether a guest is placed must be settled by the time OnGuestGenerated is raised.
            // Were it set later, the guest's visits would be missing here and the final sum of
            // payments would not fit.
            if (guest.Placed())
                listening += guest.OnAttractionEnter.Subscribe([this] { ++placedVisits; });
        });
        for (MapAttractionModel* venue : city->Map->AvailableAttractions())
            listening += venue->GuestInteractionManager().OnGuestInteracted.Subscribe(
                [this, venue](IGuestInteractable&, GuestInteractionResult result) {
                    // A failed visit adds 0 but still creates the venue's entry, so an entry alone
                    // proves no visit.
                    visits[venue->Id()] += result == GuestInteractionResult::Success;
                });
    }

    // A choice that does not apply falls through to the next branch that does. Choice 1 at a built
    // venue with full income goes on to capacity, then to the queue, and when these are full too
    // it ends in the gift. The player therefore does not run out of moves as the city nears its
    // last levels.
    void DoSomething()
    {
        MapAttractionModel& venue = city->Venue(Random::Range(0, 5));
        IMapEntranceModel& entrance = city->Entrance();
        // The few names repeat on purpose of the draw: a boost lasts 40 seconds and a turn takes
        // 10, so one may be activated again while it is still running.
        const std::string boost = std::to_string(Random::Range(0, 3));
        const float multiplier = Random::Range(2.0f, 6.0f);

        const int choice = Random::Range(0, 14);
        // Money is not checked first. A purchase that the wallet cannot pay for builds nothing and
        // throws nothing.
        if (choice < 6 && !venue.IsEntityBuilt())
            city->Center->BuildEntity(venue.Id());
        else if (choice < 2 && !venue.IsMaxIncomeLevel())
            venue.UpgradeIncome();
        else if (choice < 4 && !venue.IsMaxCapacityLevel())
            venue.UpgradeCapacity();
        else if (choice < 6 && !venue.IsMaxQueueLevel())
            venue.UpgradeQueue();
        else if (choice == 6 && !entrance.IsMaxQueueLevel())
            entrance.UpgradeQueue();
        else if (choice == 7 && !entrance.IsMaxRoundTimeLevel())
            entrance.UpgradeRoundTime();
        else if (choice == 8)
            save.Boosts.RoundTimeBoost().ActivateLocalBoost(boost, multiplier, 40, MapId::Map0);
        else if (choice == 9)
            save.Boosts.IncomeBoost().ActivateWorkstationBoost(boost, multiplier, 40, MapId::Map0, venue.Id());
        else if (choice == 10)
            save.Boosts.GuestRateBoost().ActivateGlobalBoost(boost, multiplier, 40);
        else if (choice == 11)
            save.Boosts.GuestMoveSpeedBoosts().ActivateGlobalBoost(boost, multiplier, 40);
        else if (choice == 12)
            SendBus();
        else
            Give(500);
    }

    void SendBus()
    {
        // The city owns the bus because it goes on unloading over the following frames, long after
        // this function has returned.
        auto& bus = city->Own<GuestsTransportModel>(20, *save.Runner, city->Guests(), RandomProvider::Instance());
        bus.SetDisembarkPoints(FixtureCity::BusStop, FixtureCity::BusStop);
        bus.SpawnGuests();
    }

    // An ASSERT ends just the function it stands in, so callers must wrap this one in
    // ASSERT_NO_FATAL_FAILURE for the test to stop as well.
    void PassFiveSeconds()
    {
        for (int frame = 0; frame < 50; ++frame)
            Frame::Step(0.1);

        // Guests that have left go first, since the loop below reaches through each handle.
        std::erase_if(watched, [](const Watched& entry) { return !entry.Guest; });
        for (Watched& entry : watched)
        {
            // The exchange stores the new position and hands back the old one in a single step.
            // Positions are compared once every 5 seconds, so a guest who stands still fails at
            // about the ninth look, when 45 seconds are reached.
            if (std::exchange(entry.Position, entry.Guest->Position()) != entry.Guest->Position())
                entry.Since = Time::GameTime();
            ASSERT_LT(Time::GameTime() - entry.Since, LongestStandstill) << "guest " << entry.Guest->Id();
        }
    }

    std::vector<Watched> watched;
    std::map<WorkstationId, int> visits;
    // Starts at the money the city opens with, since that was not earned through a signal.
    double books = 150;
    int payments = 0;
    /// At the entrance and the venues, by the guests whom the city opens with.
    int placedVisits = 0;
};

TEST_F(LongDayTest, NobodyIsStrandedNothingLeaksAndTheBooksBalance)
{
    // The grandstands have a seat for everyone, so a guest who enters without one shows that a seat has leaked.
    int withoutSeat = 0;
    listening += city->Guests().OnGuestGenerated.Subscribe([&](IGuestModel& guest) {
        // A seat puts the guest at a height of 1, so any other height on entering means that no
        // seat was found.
        listening +=
            guest.OnAttractionEnter.Subscribe([&withoutSeat, &guest] { withoutSeat += guest.Position().y != 1; });
    });

    city->StartGuests();
    // The guests whom the city opens with stand in the queues already, and pay nothing.
    int placed = 0;
    // Summed before any frame is stepped, so these are the visits made within StartGuests()
    // itself.
    for (const auto& [place, count] : visits)
        placed += count;
    EXPECT_GT(placed, 0);
    // 360 turns of twice five seconds make the 3600 seconds of an hour.
    for (int turn = 0; turn < 360; ++turn)
    {
        ASSERT_NO_FATAL_FAILURE(PassFiveSeconds());
        DoSomething();
        ASSERT_NO_FATAL_FAILURE(PassFiveSeconds());
    }
    city->Guests().StopGuestGeneration();
    // Up to 1000 more seconds for the last guests to leave. The loop stops as soon as the city is
    // empty.
    for (int wait = 0; wait < 200 && city->GuestsAlive > 0; ++wait)
        ASSERT_NO_FATAL_FAILURE(PassFiveSeconds());

    EXPECT_EQ(city->GuestsAlive, 0);
    EXPECT_EQ(withoutSeat, 0);
    for (const EntranceQueueModel* lane : city->Entrance().Queues())
        EXPECT_EQ(lane->Count(), 0);

    int allVisits = 0;
    for (const auto& [place, count] : visits)
    {
        // Without a fair number of visits at each place, the balance checked below would prove
        // little.
        EXPECT_GT(count, 100) << EnumName(place);
        allVisits += count;
    }
    EXPECT_EQ(visits.size(), 6u);
    EXPECT_GT(placedVisits, placed) << "they walk on to more venues, and pay at none";
    // Each successful visit brings one payment, except those of the opening guests. If 2000 visits
    // included 30 of theirs, 1970 payments would be due.
    EXPECT_EQ(payments, allVisits - placedVisits);
    // The margin grows with the sum, because thousands of additions in floating point round a
    // little differently in the books and in the wallet.
    EXPECT_NEAR(Money(), books, books * 1e-9);
}

}
