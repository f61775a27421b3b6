/*
 * Defines the two remote settings objects declared in the header, each with its own key and a
 * default resource.
 */
#include "offers/exchange/currency_exchange_settings.h"

namespace Fennowick
{

RemoteConfigObject<SoftCurrencyOfferSettings> RemoteSettings::SoftCurrencyOffer{
    "softCurrencyOfferSettings", DefaultResource{"soft-currency-offer-settings"}};
RemoteConfigObject<CurrencyExchangeSettings> RemoteSettings::CurrencyExchange{
    "currencyExchangeSettings", DefaultResource{"currency-exchange-settings"}};

}
