#pragma once

#include "economy/currency/currency.h"
#include "offers/cyclic/cyclic_offer_settings.h"

#include <vector>

namespace Fennowick
{

/// One trade. A soft amount counts seconds of the open city's production.
struct CurrencyExchangeData
{
    int Id = 0;
    CurrencyType PriceType{};
    int PriceAmount = 0;
    CurrencyType PayoutType{};
    int PayoutAmount = 0;

    AbsoluteCurrency Price(ICurrencyGenerationInfo& info) const
    {
        return AbsoluteCurrency::FromRelativeCurrency(info, PriceAmount, PriceType);
    }
    AbsoluteCurrency Payout(ICurrencyGenerationInfo& info) const
    {
        return AbsoluteCurrency::FromRelativeCurrency(info, PayoutAmount, PayoutType);
    }

    bool operator==(const CurrencyExchangeData&) const = default;

    static void Require(Needs& needs, const CurrencyExchangeData& self)
    {
        needs.Positive("priceAmount", self.PriceAmount).Positive("payoutAmount", self.PayoutAmount);
        needs.Named("priceType", self.PriceType).Named("payoutType", self.PayoutType);
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("priceType", self.PriceType)("priceAmount", self.PriceAmount);
        fields("payoutType", self.PayoutType)("payoutAmount", self.PayoutAmount);
    }
};

/// The trade that comes to the player by itself. Its periodic variant follows the cycle; the other waits for a lull.
struct SoftCurrencyOfferSettings : CyclicOfferSettings
{
    /// Seconds without spending soft currency that count as a lull.
    float MaxTimeWithoutSpend = 0;
    /// Seconds of peace after the player has answered.
    float Cooldown = 0;
    /// One is drawn for each offer; with none there is no offer.
    std::vector<CurrencyExchangeData> ExchangeSettings;
    int Variant = 0;

    /// Whether the periodic variant is the one in use.
    bool UseVariant() const { return Variant != 0; }

    bool operator==(const SoftCurrencyOfferSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        CyclicOfferSettings::Describe(fields, self);
        fields("maxTimeWithoutSpend", self.MaxTimeWithoutSpend)("cooldown", self.Cooldown);
        fields("exchangeSettings", self.ExchangeSettings)("variant", self.Variant);
    }

    static void Require(Needs& needs, const SoftCurrencyOfferSettings& self)
    {
        CyclicOfferSettings::Require(needs, self);
        needs.Seconds("maxTimeWithoutSpend", self.MaxTimeWithoutSpend).Seconds("cooldown", self.Cooldown);
    }
};

/// The trades that the shop always has, in the order it shows them.
struct CurrencyExchangeSettings
{
    std::vector<CurrencyExchangeData> ExchangeOptions;

    bool operator==(const CurrencyExchangeSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("exchangeOptions", self.ExchangeOptions); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<SoftCurrencyOfferSettings> SoftCurrencyOffer;
extern RemoteConfigObject<CurrencyExchangeSettings> CurrencyExchange;
}

using ICurrencyExchangeOfferSettings = SettingsSource<SoftCurrencyOfferSettings>;
using RemoteSoftCurrencyOfferSettings = RemoteAdapter<RemoteSettings::SoftCurrencyOffer>;
using ICurrencyExchangeSettings = SettingsSource<CurrencyExchangeSettings>;
using RemoteCurrencyExchangeSettings = RemoteAdapter<RemoteSettings::CurrencyExchange>;

}
