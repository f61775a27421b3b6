#pragma once

#include "economy/currency/currency.h"
#include "economy/rewards/card_draw_settings.h"

#include <limits>
#include <optional>

namespace Fennowick
{
struct CurrencyReward
{
    /// The hard wallet counts in an `int`, and so do the seconds of production that a soft amount may stand for.
    static constexpr int MostUnits = std::numeric_limits<int>::max();

    /// The two ways in which the game reads an amount.
    enum class Reading
    {
        /// A soft amount is money, to be paid as it stands.
        AsItStands,
        /// A soft amount is whole seconds of a city's production.
        AsSeconds,
    };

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

    /// The one rule of an amount, for the record that holds the reward, which knows how the game reads it and by how
    /// much it may multiply it: what the game counts in an `int` must fit there. Money has no such limit.
    static void RequireAmount(Engine::Needs& needs, std::string_view key, const CurrencyReward& self, Reading reading,
                              int times = 1)
    {
        if (reading == Reading::AsSeconds || self.CurrencyType == Fennowick::CurrencyType::Hard)
            needs.CountedUpTo(fmt::format("{}.currencyAmount", key), self.CurrencyAmount, MostUnits / times);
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

    /// What each part of a reward at `key` must hold, once the game has multiplied its amounts and times by up to
    /// `times`. A soft amount is paid through `CurrencyReward::GetValue` of the open city, so it counts seconds.
    /// Running boosts add their multipliers, so one below 1 would cut income while it runs.
    static void RequireParts(Engine::Needs& needs, std::string_view key, const GenericRewardSettings& self,
                             int times = 1)
    {
        const auto part = [key](std::string_view name) {
            return key.empty() ? std::string(name) : fmt::format("{}.{}", key, name);
        };
        if (self.CurrencyReward)
            CurrencyReward::RequireAmount(needs, part("currencyReward"), *self.CurrencyReward,
                                          CurrencyReward::Reading::AsSeconds, times);
        if (const auto& cards = self.CollectibleCardReward)
            cards->RequireDraws(needs, part("collectibleCardReward"), times);
        if (const auto& boost = self.IncomeBoostReward)
        {
            needs.Multiplier(part("incomeBoostReward.multiplier"), boost->Multiplier);
            needs.Seconds(part("incomeBoostReward.duration"), boost->Duration, times);
        }
    }

    static void Require(Engine::Needs& needs, const GenericRewardSettings& self)
    {
        needs.Unread("productReward");
        RequireParts(needs, "", self);
    }
};
} // namespace Fennowick
