#pragma once

#include "city/guests/guest.h"
#include "city/rounds/round_runner.h"
#include "foundation/threading/main_thread.h"
#include "support/engine_test.h"
#include "support/fixture_city.h"

#include <deque>

/// The base of tests on the fixture city. The first city is open with 150 in its wallet, and no guests come by
/// themselves.
class CityTest : public EngineTest
{
protected:
    CityTest()
    {
        Velmora::MainThread::Initialize();
        Open(Fennowick::MapId::Map0);
    }

    void Open(Fennowick::MapId id)
    {
        city.Reset();
        city = Engine::MakeOwned<Fennowick::FixtureCity>(save, id);
    }

    void Give(double money) const { city->Wallet.Earn(Velmora::Number(money), Fennowick::CurrencyEarnSource::Hack); }
    double Money() const { return static_cast<double>(city->Wallet.Current()); }

    /// A guest who has just stepped onto the tail of the venue's queue.
    Fennowick::IGuestModel& JoinQueue(Fennowick::MapAttractionModel& venue) const
    {
        auto& door = venue.GuestInteractionManager();
        auto& guest =
            city->Guests().SpawnExpressGuest(Fennowick::GuestInitializeState::Attraction, door.InteractionPosition());
        EXPECT_EQ(door.Interact(guest), Fennowick::GuestInteractionResult::Success);
        return guest;
    }

    /// How often the event has been raised from now on.
    template <class... Args>
    const int& Count(Engine::Event<Args...>& event)
    {
        int& count = counts.emplace_back();
        listening += event.Subscribe([&count] { ++count; });
        return count;
    }

    Fennowick::FixtureSave save;
    Engine::Owned<Fennowick::FixtureCity> city;
    std::deque<int> counts;
    Engine::Subscriptions listening;
};

#define EXPECT_THROW_SAYING(statement, message)                                                                        \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Engine::Error>(testing::StrEq(message)))
