#pragma once

#include "economy/currency/currency.h"
#include "events/cards/card_draw_settings.h"

#include <limits>
#include <optional>

namespace Fennowick
{
struct CurrencyReward
{
    /// The hard wallet counts in an `int`, and so do the seconds of production that a soft amount may stand for.
    static constexpr int MostUnits = std::numeric_limits<int>::max();

    Fennowick::CurrencyType CurrencyType{};
    Number CurrencyAmount;
    Fennowick::MapId MapId{};

    /// Reads a soft amount as whole seconds of that city's production, to be paid
    /// there. An amount beyond `MostUnits` counts as that many.
    AbsoluteCurrency GetValue(ICurrencyGenerationInfo& info) const
    {
        return AbsoluteCurrency::FromRelativeCurrency(info, static_cast<int>(CurrencyAmount), CurrencyType);
    }

    /// Reads the amount as it stands, to be paid in the reward's own city.
    AbsoluteCurrency GetValue(IWalletsProvider& wallets) const
    {
        return {wallets, CurrencyAmount, CurrencyType, MapId};
    }

    bool operator==(const CurrencyReward&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("currencyType", self.CurrencyType)("currencyAmount", self.CurrencyAmount)("mapId", self.MapId);
    }

    /// A soft amount as it stands is money, which has no such limit.
    static void Require(Engine::Needs& needs, const CurrencyReward& self)
    {
        if (self.CurrencyType == Fennowick::CurrencyType::Hard)
            needs.CountedUpTo("currencyAmount", self.CurrencyAmount, MostUnits);
    }
};

struct ProductReward
{
    std::string Id;
    int Amount = 0;

    bool operator==(const ProductReward&) const = default;

    static void Describe(auto& fields, auto& self) { fields("productId", self.Id)("amount", self.Amount); }
};

struct TimedBoostReward
{
    std::string Id;
    float Multiplier = 0;
    float Duration = 0; // seconds

    bool operator==(const TimedBoostReward&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("multiplier", self.Multiplier)("duration", self.Duration);
    }

    /// The multipliers of running boosts are added, so one below 1 would cut income while it runs; the calendar shows
    /// the boost as a percentage worked out in a float.
    static void Require(Engine::Needs& needs, const TimedBoostReward& self)
    {
        constexpr float MostMultiplier = std::numeric_limits<float>::max() / 100;
        needs.Within("multiplier", self.Multiplier, 1.0f, MostMultiplier).Seconds("duration", self.Duration);
    }
};

/// A reward of the daily calendar or a gift from the backend: any combination
/// of its parts.
struct GenericRewardSettings
{
    std::optional<Fennowick::CurrencyReward> CurrencyReward{};
    /// Carried by the format, but never granted.
    std::optional<Fennowick::ProductReward> ProductReward{};
    std::optional<Fennowick::CollectibleCardReward> CollectibleCardReward{};
    std::optional<TimedBoostReward> IncomeBoostReward{};

    GenericRewardSettings Clone() const { return *this; }

    bool operator==(const GenericRewardSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("currencyReward", self.CurrencyReward)("productReward", self.ProductReward);
        fields("collectibleCardReward", self.CollectibleCardReward)("incomeBoostReward", self.IncomeBoostReward);
    }

    /// Paid through `CurrencyReward::GetValue`, so a soft amount counts seconds too.
    static void Require(Engine::Needs& needs, const GenericRewardSettings& self)
    {
        if (self.CurrencyReward)
            needs.CountedUpTo("currencyReward.currencyAmount", self.CurrencyReward->CurrencyAmount,
                              Fennowick::CurrencyReward::MostUnits);
    }
};
} // namespace Fennowick
