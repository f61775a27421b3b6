#pragma once

#include "economy/ids/currency_type.h"
#include "economy/ids/map_id.h"
#include "foundation/number/number.h"
#include "foundation/time/date_time.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// What the currency of a reward paid, as it was paid: money or gems, and the city whose wallet took money.
struct PaidCurrency
{
    Fennowick::CurrencyType CurrencyType{};
    Number Amount;
    Fennowick::MapId MapId{};

    bool operator==(const PaidCurrency&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("currencyType", self.CurrencyType)("amount", self.Amount)("mapId", self.MapId);
    }

    /// A payment is never below zero: taking one back would pay it.
    /// A city that could not be read is none: no wallet took the money.
    /// A currency that could not be read, or is none, tells nothing of what was paid: taken back as another, gems
    /// would be taken back as money.
    static void Mend(auto& mending, PaidCurrency& self)
    {
        mending.NotNegative("amount", self.Amount);
        if (mending.Mended("mapId"))
            self.MapId = Fennowick::MapId::Invalid;
        if (mending.Mended("currencyType") || !ParseEnum<Fennowick::CurrencyType>(EnumName(self.CurrencyType)))
        {
            mending.Report("currencyType", "names no currency, and nothing is taken back for it");
            self.CurrencyType = {};
            self.Amount = Number::Zero;
        }
    }
};

/// The copies of one card that a reward's draws put into the album: the card's catalog id, how many, and how many the
/// album held before the first of them.
struct PaidCards
{
    std::string CardId;
    int Copies = 0;
    int Before = 0;

    bool operator==(const PaidCards&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("cardId", self.CardId)("copies", self.Copies)("before", self.Before);
    }

    /// Counts of copies.
    static void Mend(auto& mending, PaidCards& self)
    {
        mending.NotNegative("copies", self.Copies).NotNegative("before", self.Before);
    }
};

/// What a reward's income boost added to the boost of its id, which it began or lengthened: its seconds, which ran
/// after the `Before` seconds that the boost begun at `Start` had, and its multiplier, which took the place of the one
/// that boost had, when it ran. The boost is known by when it was `Begun`, which the clock's moves leave as it was,
/// and by its start in a note or a boost from before that was kept.
struct PaidBoost
{
    std::string Id;
    float Multiplier = 0;
    double Seconds = 0;
    DateTime Start;
    double Before = 0;
    std::optional<float> MultiplierBefore;
    std::optional<DateTime> Begun;

    bool operator==(const PaidBoost&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("multiplier", self.Multiplier)("seconds", self.Seconds);
        fields("start", self.Start)("before", self.Before)("multiplierBefore", self.MultiplierBefore);
        fields("begun", self.Begun);
    }

    /// Lengths are never negative, and a multiplier that a boost could not hold is none.
    static void Mend(auto& mending, PaidBoost& self)
    {
        mending.NotNegative("seconds", self.Seconds).NotNegative("before", self.Before);
        if (const std::optional<float> before = self.MultiplierBefore;
            before && !(std::isfinite(*before) && *before > 0))
        {
            mending.Report("multiplierBefore", "is no multiplier, and none is given back");
            self.MultiplierBefore.reset();
        }
    }
};

/// What rewards paid, part by part, each noted as soon as it is paid.
struct RewardsPaid
{
    std::vector<PaidCurrency> Currency;
    std::vector<PaidCards> Cards;
    std::vector<PaidBoost> Boosts;
};

} // namespace Fennowick
