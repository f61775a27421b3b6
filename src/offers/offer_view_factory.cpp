/*
 * Creates the views of the exchange and the daily rewards by resource name. Each view has a pair
 * of functions: one fetches it through `KeptView`, and the other wraps that function and its
 * container in a `LazyView`, so that a controller can be built before its view is needed.
 */
#include "offers/offer_view_factory.h"

#include "offers/daily/daily_reward_badges.h"
#include "offers/daily/daily_reward_popup.h"
#include "offers/exchange/currency_exchange_views.h"
#include "ui/kept_view.h"

namespace Fennowick::OfferViewFactory
{

CurrencyExchangeBadgeUIView& CreateCurrencyExchangeOfferBadge(Node& container)
{
    return KeptView<CurrencyExchangeBadgeUIView>("SoftCurrencyOfferBadgeUIView", container);
}

LazyView<CurrencyExchangeBadgeUIView> LazyCreateCurrencyExchangeOfferBadge(Node& container)
{
    return LazyCall(CreateCurrencyExchangeOfferBadge, container);
}

AdPlacementBadgeUIView& CreateCurrencyExchangeCyclicOfferBadge(Node& container)
{
    // The cyclic variant uses the general badge of the advertisement placements, not the
    // exchange's own badge type.
    return KeptView<AdPlacementBadgeUIView>("SoftCurrencyCyclicOfferBadgeUIView", container);
}

LazyView<AdPlacementBadgeUIView> LazyCreateCurrencyExchangeCyclicOfferBadge(Node& container)
{
    return LazyCall(CreateCurrencyExchangeCyclicOfferBadge, container);
}

CurrencyExchangePopupUIView& CreateCurrencyExchangeOfferPopup(Node& container)
{
    // Both exchange offers use this popup. Whatever one of them has set is still there when the
    // other opens it.
    return KeptView<CurrencyExchangePopupUIView>("CurrencyExchangePopupUIView", container);
}

LazyView<CurrencyExchangePopupUIView> LazyCreateCurrencyExchangeOfferPopup(Node& container)
{
    return LazyCall(CreateCurrencyExchangeOfferPopup, container);
}

DailyRewardBadgeUIView& CreateDailyRewardBadge(Node& container)
{
    return KeptView<DailyRewardBadgeUIView>("DailyRewardBadgeUIView", container);
}

LazyView<DailyRewardBadgeUIView> LazyCreateDailyRewardBadge(Node& container)
{
    return LazyCall(CreateDailyRewardBadge, container);
}

DailyRewardPopupUIView& CreateDailyRewardPopup(Node& container)
{
    return KeptView<DailyRewardPopupUIView>("DailyRewardPopupUIView", container);
}

LazyView<DailyRewardPopupUIView> LazyCreateDailyRewardPopup(Node& container)
{
    return LazyCall(CreateDailyRewardPopup, container);
}

}
