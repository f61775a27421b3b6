#pragma once

#include "economy/currency/currency_info.h"
#include "economy/wallets/wallet.h"

namespace Fennowick
{
class ICurrencyGenerationInfo;
class IWalletsProvider;
struct CurrencyUIInfo;

/// An amount that knows its wallet, and can be earned or spent in one call.
struct AbsoluteCurrency
{
    AbsoluteCurrency() = default;
    AbsoluteCurrency(IWalletsProvider& wallets, Number value, CurrencyType type, Fennowick::MapId mapId);

    /// A soft value counts seconds of the city's production, boosts included, as
    /// it is at this moment.
    static AbsoluteCurrency FromRelativeCurrency(ICurrencyGenerationInfo& info, int value, CurrencyType type);

    Number Value;
    CurrencyType Type = CurrencyType::Soft;
    /// The city whose wallet pays or receives a soft amount.
    Fennowick::MapId MapId{};

    bool CanSpend() const;
    bool Spend(CurrencyPosition position = {}) const;
    void Earn(CurrencyEarnSource source, CurrencyPosition position = {}) const;
    void EarnSilent(CurrencyEarnSource source, CurrencyPosition position = {}) const;
    /// Spends the amount silently, or all that the wallet holds when it holds less.
    void TakeBack() const;

    int IntValue() const { return static_cast<int>(Value); }
    const CurrencyUIInfo& UIInfo() const;
    Sprite Icon() const { return CurrencyInfo::GetEmojiIcon(MapId, Type); }
    std::string Emoji() const { return CurrencyInfo::GetEmoji(MapId, Type); }
    std::string ToFormattedString() const { return CurrencyInfo::ToFormattedString(Value, Type); }
    std::string ToEmojiString() const;

private:
    bool WithWallet(auto action) const;

    IWalletsProvider* wallets = nullptr;
};

/// An amount as rewards and offers are configured: a count of hard currency, or
/// seconds of a city's production, so that a soft reward grows with the city.
struct Currency
{
    int Value = 0;
    CurrencyType Type = CurrencyType::Soft;
    /// Only chooses the icon: the amount is paid in the city that it is made
    /// absolute in.
    Fennowick::MapId MapId{};

    AbsoluteCurrency AsAbsolute(ICurrencyGenerationInfo& info) const;
    const CurrencyUIInfo& UIInfo() const;
    Sprite Icon() const { return CurrencyInfo::GetEmojiIcon(MapId, Type); }
    std::string Emoji() const { return CurrencyInfo::GetEmoji(MapId, Type); }
};
} // namespace Fennowick
