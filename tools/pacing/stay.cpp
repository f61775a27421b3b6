/*
 * Runs one city in simulated time and records the stay as it goes. Each run gets its own save,
 * town and player; the loop then alternates between playing a second of frames and letting the
 * observer note the state. Payments and jams reach the observer as events during those frames,
 * stamped with the number of seconds completed so far. The random seed is set before anything is
 * built, and the frame system is shut down only after the town is gone.
 */
#include "pacing/stay.h"

#include "city/generators/timed_generator_settings.h"
#include "economy/production/currency_generation_info.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/threads.h"

#include <algorithm>

namespace Pacing
{
namespace
{

constexpr int FramesPerSecond = 20;
constexpr int FramesPerPurchase = 4;
constexpr int PaidShareSeconds = 5 * Minute;
constexpr int LongestStay = 48 * Hour;

/// Fills in a `Stay` from what it sees of the town, once a second.
class Observer : public Object
{
public:
    Observer(Town& town, Stay& stay) : town(town), stay(stay)
    {
        // NoteLooks writes by venue index, so each venue needs its slot before the first Note.
        stay.Looks.resize(town.Map->Attractions().size());
        subscriptions += town.Wallet.OnEarn.Subscribe([this](Number sum, CurrencyEarnSource source, CurrencyPosition) {
            if (source != CurrencyEarnSource::Workstation)
                return;
            paidSoFar += double(sum);
            // Integer division picks out seconds 60 to 119, and the comparison adds 1 or 0.
            this->stay.EarlyPayments += this->stay.Seconds / Minute == 1;
        });
        subscriptions += town.Map->Entrance().OnBottleneckDetected.Subscribe([&stay] {
            if (stay.FirstJam == 0)
                stay.FirstJam = stay.Seconds;
        });
    }

    void Note(bool couldBuy)
    {
        NoteLooks();
        NotePaidShare();
        secondsWithNothingToBuy = couldBuy ? 0 : secondsWithNothingToBuy + 1;
        stay.LongestWithNothingToBuy = std::max(stay.LongestWithNothingToBuy, secondsWithNothingToBuy);
        stay.MostGuests = std::max<int>(stay.MostGuests, std::ssize(town.Map->GuestGenerator().Guests()));
    }

private:
    struct Totals
    {
        double Paid = 0, Shown = 0;
    };

    void NoteLooks()
    {
        for (size_t index = 0; const IMapAttractionModel* venue : town.Map->Attractions())
        {
            const int looks = venue->IsEntityBuilt() ? venue->BonusLevelInterval().BonusIndex + 1 : 0;
            // Growing the list stamps only the new entries and leaves earlier times alone. A venue
            // built at 120 s has {120}; if its BonusIndex is 1 at 300 s, the list becomes {120,
            // 300}.
            stay.Looks[index++].resize(std::min(looks, LooksPerVenue), stay.Seconds);
        }
    }

    void NotePaidShare()
    {
        const double shown(town.Map->CurrencyGenerationInfo().GetTotalProductionPerSecond());
        totals.push_back({paidSoFar, totals.back().Shown + shown});
        if (std::ssize(totals) <= PaidShareSeconds)
            return;
        // Running totals make the window a subtraction: 2400 paid against 3000 shown over 300
        // entries is a share of 0.8. Looking 300 places back needs 301 entries, hence the return
        // above.
        const Totals &now = totals.back(), &before = totals.rbegin()[PaidShareSeconds];
        const double share = (now.Paid - before.Paid) / (now.Shown - before.Shown);
        stay.LowestPaidShare = std::min(stay.LowestPaidShare, share);
        stay.HighestPaidShare = std::max(stay.HighestPaidShare, share);
    }

    Town& town;
    Stay& stay;
    double paidSoFar = 0;
    /// One entry a second.
    std::vector<Totals> totals{1};
    int secondsWithNothingToBuy = 0;
};

/// Whoever has come to a city has built every venue of those before it.
void BuildEarlierCities(FixtureSave& save, MapId city)
{
    // Does nothing for the first city. Any other city must lie on the chain of next maps, since
    // reaching it is what ends the loop.
    for (MapId id = save.Balance.GetFirstMap(); id != city; id = save.Balance.GetNextMap(id))
        for (MapAttractionData& venue : save.Record(id).Attractions)
            venue.IncomeLevel = 1;
}

/// Whether there was anything that the player could pay for.
bool PlayOneSecond(SimulatedPlayer& player)
{
    bool couldBuy = false;
    for (int frame = 0; frame < FramesPerSecond && !player.IsDone(); ++frame)
    {
        if (frame % FramesPerPurchase == 0)
        {
            // Asked before Act, which may spend the money. A turn every 4 of 20 frames makes 5
            // turns, so at most 5 purchases a second.
            couldBuy = couldBuy || player.CanAffordAnything();
            player.Act();
            // A longer line or a larger stand always arrives in the same frame, so that a seed repeats its run.
            Threads::WaitForIdleWorkers();
        }
        Frame::Step(1.0 / FramesPerSecond);
    }
    return couldBuy;
}

Stay Play(MapId city, Taste taste)
{
    FixtureSave save(*RemoteGameBalanceSettings::Instance().Value(), *RemoteTimedGeneratorSettings::Instance().Value());
    BuildEarlierCities(save, city);
    const Owned<Town> town = MakeOwned<Town>(save, city);
    SimulatedPlayer player(*town, taste);
    Stay stay{.City = city};
    Observer observer(*town, stay);
    // Gives venues that already stand a time of 0. Passing true keeps this call out of the count
    // of idle seconds.
    observer.Note(true);
    while (!player.IsDone() && stay.Seconds < LongestStay)
    {
        const bool couldBuy = PlayOneSecond(player);
        ++stay.Seconds;
        observer.Note(couldBuy);
    }
    stay.Finished = player.IsDone();
    return stay;
}

}

Stay PlayCity(MapId city, Taste taste, uint64_t seed)
{
    Random::Seed(seed);
    const Stay stay = Play(city, taste);
    Frame::Shutdown();
    return stay;
}

}
