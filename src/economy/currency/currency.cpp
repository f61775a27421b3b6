/*
 * Turns a currency amount into wallet operations and display data. A relative amount first becomes
 * an absolute one, which carries its wallets and map; spending, earning and taking back then all
 * pass through one helper that picks the wallet by type.
 */
#include "economy/currency/currency.h"

#include "economy/currency/currency_database.h"
#include "economy/production/currency_generation_info.h"

namespace Fennowick
{
// Only the provider's address is kept, so it must outlive this amount and its copies.
AbsoluteCurrency::AbsoluteCurrency(IWalletsProvider& wallets, Number value, CurrencyType type, Fennowick::MapId mapId)
    : Value(value), Type(type), MapId(mapId), wallets(&wallets)
{
}

AbsoluteCurrency AbsoluteCurrency::FromRelativeCurrency(ICurrencyGenerationInfo& info, int value, CurrencyType type)
{
    // A soft value counts seconds of production: 60 at 5 per second gives 300, while a hard value
    // of 60 stays 60.
    const Number amount =
        type == CurrencyType::Soft ? info.GetTotalProductionPerSecond() * static_cast<double>(value) : Number(value);
    return {info.WalletsProvider(), amount, type, info.MapId()};
}

/// Hands the action this amount's wallet and its value in that wallet's terms. An unknown type has no wallet.
bool AbsoluteCurrency::WithWallet(auto action) const
{
    // The two wallets take different number types, so the action is a generic lambda compiled for
    // each. Without wallets it is not called, and the result is false.
    if (wallets && Type == CurrencyType::Hard)
        return action(wallets->HardCurrencyWallet(), IntValue());
    if (wallets && Type == CurrencyType::Soft)
        return action(wallets->GetSoftCurrencyWallet(MapId), Value);
    return false;
}

bool AbsoluteCurrency::CanSpend() const
{
    return WithWallet([](auto& wallet, auto value) { return wallet.CanSpend(value); });
}

bool AbsoluteCurrency::Spend(CurrencyPosition position) const
{
    return WithWallet([&](auto& wallet, auto value) { return wallet.Spend(value, position); });
}

void AbsoluteCurrency::Earn(CurrencyEarnSource source, CurrencyPosition position) const
{
    WithWallet([&](auto& wallet, auto value) {
        wallet.Earn(value, source, position);
        // The helper needs a bool from its action; the result is dropped here, so an amount
        // without a wallet earns nothing, silently.
        return true;
    });
}

void AbsoluteCurrency::EarnSilent(CurrencyEarnSource source, CurrencyPosition position) const
{
    WithWallet([&](auto& wallet, auto value) {
        wallet.EarnSilent(value, source, position);
        return true;
    });
}

void AbsoluteCurrency::TakeBack() const
{
    WithWallet([](auto& wallet, auto value) {
        const auto held = wallet.Current();
        // Takes no more than the wallet holds: with 30 held and 50 to take back, 30 goes. With
        // nothing held, the spend is skipped and the action still counts as done.
        const decltype(held) taken = held < value ? held : value;
        return !(decltype(held){} < taken) || wallet.SpendSilent(taken);
    });
}

const CurrencyUIInfo& AbsoluteCurrency::UIInfo() const
{
    return CurrencyDatabase::Instance()->Get(MapId, Type);
}

std::string AbsoluteCurrency::ToEmojiString() const
{
    switch (Type)
    {
    case CurrencyType::Hard: return Emoji() + ToFormattedString();
    case CurrencyType::Soft: return CurrencyInfo::FromAbsoluteCurrency(*this).ToEmojiString();
    }
    return {};
}

AbsoluteCurrency Currency::AsAbsolute(ICurrencyGenerationInfo& info) const
{
    return AbsoluteCurrency::FromRelativeCurrency(info, Value, Type);
}

const CurrencyUIInfo& Currency::UIInfo() const
{
    return CurrencyDatabase::Instance()->Get(MapId, Type);
}
}
