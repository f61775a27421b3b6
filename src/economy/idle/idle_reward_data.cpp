#include "economy/idle/idle_reward_data.h"

#include <algorithm>

namespace Fennowick
{
namespace
{
using Stretch = Velmora::ClockLedger::Stretch;

/// Where time away counts from.
DateTime CountsFrom(const IdleRewardData& data)
{
    return data.AwayFrom != DateTime{} ? data.AwayFrom : data.LastActiveTime;
}

/// Of the time from `from` to `to`, what was neither paid nor played, in time order.
std::vector<Stretch> Unused(const IdleRewardData& data, DateTime from, DateTime to)
{
    std::vector<Stretch> unused;
    for (const Stretch& each : data.EarlierUnpaid)
    {
        const DateTime end = std::min({each.To, to, data.LastActiveTime});
        if (std::max(each.From, from) < end)
            unused.push_back({std::max(each.From, from), end});
    }
    if (std::max(from, data.LastActiveTime) < to)
        unused.push_back({std::max(from, data.LastActiveTime), to});
    return unused;
}

double Seconds(const std::vector<Stretch>& stretches)
{
    double seconds = 0;
    for (const Stretch& each : stretches)
        seconds += (each.To - each.From).TotalSeconds();
    return seconds;
}

/// Takes the time from `from` to `to` out of `stretches`.
void Cut(std::vector<Stretch>& stretches, DateTime from, DateTime to)
{
    std::vector<Stretch> left;
    for (const Stretch& each : stretches)
    {
        if (each.To <= from || each.From >= to)
        {
            left.push_back(each);
            continue;
        }
        if (each.From < from)
            left.push_back({each.From, from});
        if (to < each.To)
            left.push_back({to, each.To});
    }
    stretches = std::move(left);
}

/// In time order, apart, before `until` and no more than the most.
void Tidy(std::vector<Stretch>& stretches, DateTime until)
{
    for (Stretch& each : stretches)
        each.To = std::min(each.To, until);
    std::erase_if(stretches, [](const Stretch& each) { return !(each.From < each.To); });
    std::ranges::sort(stretches, {}, &Stretch::From);
    std::vector<Stretch> joined;
    for (const Stretch& each : stretches)
    {
        if (!joined.empty() && each.From <= joined.back().To)
            joined.back().To = std::max(joined.back().To, each.To);
        else
            joined.push_back({each.From, each.To});
    }
    // The earliest are the least likely to be come back to.
    if (joined.size() > IdleRewardData::MostEarlierUnpaid)
        joined.erase(joined.begin(), joined.end() - IdleRewardData::MostEarlierUnpaid);
    stretches = std::move(joined);
}

/// A bookmark as older saves hold it, in today's form.
void TakeOlderForm(IdleRewardData& data)
{
    if (data.UnpaidFrom < data.UnpaidTo)
    {
        if (data.CountsInUnpaid && data.AwayFrom == DateTime{})
            data.AwayFrom = data.UnpaidFrom;
        data.EarlierUnpaid.push_back({data.UnpaidFrom, data.UnpaidTo});
    }
    data.UnpaidFrom = data.UnpaidTo = DateTime{};
    data.CountsInUnpaid = false;
    Tidy(data.EarlierUnpaid, data.LastActiveTime);
}
}

double IdleRewardData::SecondsAway(const IDateTimeProvider& clock) const
{
    IdleRewardData data = *this;
    TakeOlderForm(data);
    const DateTime now = clock.UtcNow();
    return Seconds(Unused(data, CountsFrom(data), now)) + (data.LastActiveTime < now ? data.AwayDue : 0);
}

void IdleRewardData::Use(const IDateTimeProvider& clock, DateTime now, bool played, double paidSeconds)
{
    TakeOlderForm(*this);
    // The time that the clock stood for at the last use, as it counts now: one that it stood for ahead, and has since
    // been put right from, came where it was put right to, and the player has played from there.
    const DateTime stoodFor = StoodFor != DateTime{} ? clock.Settled(StoodFor) : DateTime{};
    const DateTime from = played && stoodFor != DateTime{} ? std::min(CountsFrom(*this), stoodFor) : CountsFrom(*this);
    // A clock set back stands for time as much later, which the player has played: it comes forward over that without
    // any time away.
    const TimeSpan behind = clock.Behind();
    const DateTime standsFor = behind < DateTime::MaxValue - now ? now + behind : DateTime::MaxValue;
    const DateTime upTo = played ? standsFor : now;
    if (from < upTo)
    {
        const std::vector<Stretch> unused = Unused(*this, from, upTo);
        std::vector<Stretch> unpaid;
        if (played)
        {
            // What the clock jumped over while the player played was not played: it stays unpaid, and so becomes what
            // lay beyond the latest time used. Above its reading, where it has shown nothing since, only what it
            // jumped over before the time that it stood for at the last use: the rest it stood for while the player
            // played.
            for (const Stretch& jumped : clock.Jumped(from, upTo))
                for (const Stretch& each : unused)
                    if (std::max(each.From, jumped.From) < std::min(each.To, jumped.To))
                        unpaid.push_back({std::max(each.From, jumped.From), std::min(each.To, jumped.To)});
            Cut(unpaid, std::max(now, stoodFor), upTo);
            // Past the time used, it made up for as much time away as passed while the clock stood behind: that is
            // time away, paid with the next, and no longer unpaid here.
            for (size_t index = unpaid.size(); index-- > 0 && AwayWhileBehind > 0;)
            {
                Stretch& each = unpaid[index];
                const DateTime past = std::max(each.From, LastActiveTime);
                if (!(past < each.To))
                    continue;
                const double seconds = std::min(AwayWhileBehind, (each.To - past).TotalSeconds());
                each.To = each.To.AddSeconds(-seconds);
                AwayWhileBehind -= seconds;
                AwayDue += seconds;
            }
        }
        else
        {
            // A payment covers the end of the time away; what it leaves over before that may be a clock that ran
            // ahead, and is paid when time away comes there after the clock is put right. Time away that a jump showed
            // to have passed comes before it, and is forgotten beyond the maximum.
            const double unusedSeconds = Seconds(unused);
            const double paid = std::clamp(paidSeconds, 0.0, unusedSeconds);
            double left = unusedSeconds - paid;
            for (const Stretch& each : unused)
            {
                if (left <= 0)
                    break;
                const double seconds = std::min(left, (each.To - each.From).TotalSeconds());
                unpaid.push_back({each.From, each.From.AddSeconds(seconds)});
                left -= seconds;
            }
            if (LastActiveTime < now)
                AwayDue = 0;
            AwayWhileBehind = std::max(0.0, AwayWhileBehind - paid);
            // Time away on a clock set back, in time already seen, pays nothing yet.
            if (behind > TimeSpan{})
            {
                const DateTime seen = std::min(now, LastActiveTime);
                double away = from < seen ? (seen - from).TotalSeconds() : 0;
                for (const Stretch& each : unused)
                    if (each.From < seen)
                        away -= (std::min(each.To, seen) - each.From).TotalSeconds();
                AwayWhileBehind += std::max(0.0, away);
            }
        }
        Cut(EarlierUnpaid, from, upTo);
        EarlierUnpaid.insert(EarlierUnpaid.end(), unpaid.begin(), unpaid.end());
    }
    LastActiveTime = std::max(LastActiveTime, upTo);
    AwayFrom = now < LastActiveTime ? now : DateTime{};
    StoodFor = standsFor;
    Tidy(EarlierUnpaid, LastActiveTime);
}
}
