/*
 * Plays the chosen cities one after another with a simulated player, prints what happened as
 * Markdown tables and holds the results against pacing targets. The tables and the checks work
 * from the same list of stays. A missed target does not stop the run: its text goes into a list
 * shared by the checks, which main prints at the end and turns into the exit code. That is 0 when
 * nothing was missed, 1 when something was, and 2 for arguments it cannot use.
 */
#include "engine/core/log.h"
#include "foundation/text/number_text.h"
#include "pacing/stay.h"

#include <fmt/format.h>

#include <atomic>
#include <optional>

using namespace Pacing;

namespace
{

constexpr const char* Usage =
    R"(Plays the default balance with a simulated player, prints the tables of docs/content.md, and fails when a
pacing target is missed.

    harbourdale-pacing [--seed N]               the whole game
    harbourdale-pacing [--seed N] --city N      one city, from 0
)";

constexpr int Cities = 6;
/// How much longer the first city must take for a player who leaves out a kind of upgrade.
constexpr double ClearlySlower = 1.25;

uint64_t seed = 1;
// Targets that did not hold, in the order they were checked. A single entry makes main return 1.
std::vector<std::string> missed;

void Expect(bool holds, std::string target)
{
    if (!holds)
        missed.push_back(std::move(target));
}

bool Within(double value, double least, double most)
{
    // Both ends count as inside, so a stay of exactly 30 minutes meets a target of 30 to 60.
    return least <= value && value <= most;
}

std::string Clock(int seconds)
{
    // The hours are neither padded nor wrapped. 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and
    // 3725 % 60 = 5, printed as 1:02:05.
    return fmt::format("{}:{:02}:{:02}", seconds / Hour, seconds / Minute % 60, seconds % Minute);
}

void PrintTimes(const std::vector<Stay>& stays)
{
    fmt::print("| city | venue 2 | venue 3 | venue 4 | venue 5 | done | times the city before | in all |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    for (int total = 0, before = 0; const Stay& stay : stays)
    {
        fmt::print("| {} ", static_cast<int>(stay.City));
        // The columns start at venue 2, so the first venue is skipped. Taking the span from index
        // 1 needs at least one venue in the city.
        for (const std::vector<int>& looks : std::span(stay.Looks).subspan(1))
            fmt::print("| {} ", looks.empty() ? "" : Clock(looks.front()));
        // The ratio is blank in the first row, where before is still 0 and cannot be divided by.
        // The total is raised inside the last argument and so includes this row: 1800 s followed
        // by 3600 s prints 2.00 and 1:30:00.
        fmt::print("| {} | {} | {} |\n", stay.Finished ? Clock(stay.Seconds) : "",
                   before ? fmt::format("{:.2f}", double(stay.Seconds) / before) : "", Clock(total += stay.Seconds));
        before = stay.Seconds;
    }
}

void PrintFlow(const std::vector<Stay>& stays)
{
    fmt::print("\n| city | payments in minute 2 | first jam | most guests | longest with nothing to buy "
               "| paid ÷ shown |\n|---|---|---|---|---|---|\n");
    for (const Stay& stay : stays)
        fmt::print("| {} | {} | {} | {} | {} s | {:.2f} to {:.2f} |\n", static_cast<int>(stay.City), stay.EarlyPayments,
                   stay.FirstJam ? Clock(stay.FirstJam) : "", stay.MostGuests, stay.LongestWithNothingToBuy,
                   stay.LowestPaidShare, stay.HighestPaidShare);
}

void PrintLooks(const Stay& stay)
{
    fmt::print("\n| venue of city {} | built | look 2 | look 3 | look 4 |\n|---|---|---|---|---|\n",
               static_cast<int>(stay.City));
    for (int number = 1; const std::vector<int>& looks : stay.Looks)
    {
        fmt::print("| {} |", number++);
        for (size_t look = 0; look < LooksPerVenue; ++look)
            fmt::print(" {} |", look < looks.size() ? Clock(looks[look]) : "");
        fmt::print("\n");
    }
}

void CheckFlow(const Stay& stay)
{
    const std::string city = EnumName(stay.City);
    // A stay too short to fill one five-minute window keeps its starting values, infinity and 0,
    // which meet this target.
    Expect(stay.LowestPaidShare >= 0.5 && stay.HighestPaidShare <= 2,
           city + ": guests pay within a factor of two of what the HUD shows");
    Expect(stay.EarlyPayments >= Minute / 3, city + ": guests pay every three seconds in the second minute");
    if (stay.City != MapId::Map0)
        return;
    // The emptiness test comes first because front() needs an entry. A second venue that was never
    // built counts as a miss.
    Expect(!stay.Looks[1].empty() && Within(stay.Looks[1].front(), 3 * Minute, 6 * Minute),
           "the second venue comes after 3 to 6 minutes");
    Expect(stay.LongestWithNothingToBuy <= 90, "the first city never has nothing to buy for more than 90 s");
}

/// Plays the first city again without each kind of upgrade.
void CheckUpgradesPay(const Stay& usual)
{
    const std::pair<const char*, Taste> players[] = {{"no seats", {.Seats = false}},
                                                     {"no queue places", {.Queues = false}},
                                                     {"nothing at the entrance", {.Entrance = false}},
                                                     {"only income levels", {false, false, false}}};
    fmt::print("\n| a player who buys | reaches the second city after | times as long |\n|---|---|---|\n");
    for (const auto& [name, taste] : players)
    {
        // Uses the seed of the usual stay, so the taste is the only input that differs. If the
        // usual stay took 2400 s, this one must take at least 1.25 * 2400 = 3000 s. A player who
        // never finishes is stopped at the time limit and judged by that length.
        const int seconds = PlayCity(MapId::Map0, taste, seed).Seconds;
        fmt::print("| {} | {} | {:.2f} |\n", name, Clock(seconds), double(seconds) / usual.Seconds);
        Expect(seconds >= ClearlySlower * usual.Seconds, fmt::format("a player who buys {} is clearly slower", name));
    }
}

void CheckLengths(const std::vector<Stay>& stays)
{
    for (int before = 0; const Stay& stay : stays)
    {
        const std::string city = EnumName(stay.City);
        Expect(stay.Finished, city + " is played to its end");
        // The first city played has nothing before it, so a run with --city compares no lengths.
        // After a city of 2400 s the next one must take 3600 to 7200 s.
        if (before)
            Expect(Within(stay.Seconds, 1.5 * before, 3 * before), city + " takes 1.5 to 3 times the one before");
        before = stay.Seconds;
        if (stay.City != MapId::Map0)
            continue;
        Expect(Within(stay.Seconds, 30 * Minute, 60 * Minute), "the second city comes after 30 to 60 minutes");
        Expect(stay.FirstJam > 0, "the first city's entrance jams while an upgrade is for sale");
        // Plays the first city four more times, which is only worth it when that city was part of
        // this run.
        CheckUpgradesPay(stay);
    }
}

void Report(int firstCity, int lastCity)
{
    std::vector<Stay> stays;
    for (int city = firstCity; city <= lastCity; ++city)
        stays.push_back(PlayCity(static_cast<MapId>(city), {}, seed));
    PrintTimes(stays);
    PrintFlow(stays);
    PrintLooks(stays.front());
    std::ranges::for_each(stays, CheckFlow);
    CheckLengths(stays);
}

}

int main(int argc, char** argv)
{
    int firstCity = 0, lastCity = Cities - 1;
    // Flags come in pairs with a number, hence the step of two. --help needs no number and falls
    // into the last branch together with bad arguments, where it returns 0 instead of 2.
    for (int i = 1; i < argc; i += 2)
    {
        const std::string_view flag = argv[i];
        const std::optional<int> number = i + 1 < argc ? TryParseInt(argv[i + 1]) : std::nullopt;
        if (flag == "--seed" && number)
            seed = *number;
        else if (flag == "--city" && number && Within(*number, 0, Cities - 1))
            firstCity = lastCity = *number;
        else
        {
            fmt::print("{}", Usage);
            return flag == "--help" ? 0 : 2;
        }
    }

    // Atomic, so that entries logged from several threads at once are all counted. The handler
    // adds 1 or 0, the value of its comparison.
    std::atomic<int> errors = 0;
    const Subscription counting =
        Log::OnEntry().Subscribe([&errors](const LogEntry& entry) { errors += entry.Level >= LogLevel::Error; });
    Log::Guard([&] { Report(firstCity, lastCity); });
    Expect(errors == 0, "no error is logged");
    for (const std::string& target : missed)
        fmt::print("MISSED: {}\n", target);
    return missed.empty() ? 0 : 1;
}
