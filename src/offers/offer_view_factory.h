#pragma once

#include "ui/lazy_view.h"

namespace Fennowick
{

class AdPlacementBadgeUIView;
class CurrencyExchangeBadgeUIView;
class CurrencyExchangePopupUIView;
class DailyRewardBadgeUIView;
class DailyRewardPopupUIView;

/// The views of the session's offers. There is one of each, so all handles of a view lead to the same one.
namespace OfferViewFactory
{

CurrencyExchangeBadgeUIView& CreateCurrencyExchangeOfferBadge(Node& container);
LazyView<CurrencyExchangeBadgeUIView> LazyCreateCurrencyExchangeOfferBadge(Node& container);

AdPlacementBadgeUIView& CreateCurrencyExchangeCyclicOfferBadge(Node& container);
LazyView<AdPlacementBadgeUIView> LazyCreateCurrencyExchangeCyclicOfferBadge(Node& container);

CurrencyExchangePopupUIView& CreateCurrencyExchangeOfferPopup(Node& container);
LazyView<CurrencyExchangePopupUIView> LazyCreateCurrencyExchangeOfferPopup(Node& container);

DailyRewardBadgeUIView& CreateDailyRewardBadge(Node& container);
LazyView<DailyRewardBadgeUIView> LazyCreateDailyRewardBadge(Node& container);

DailyRewardPopupUIView& CreateDailyRewardPopup(Node& container);
LazyView<DailyRewardPopupUIView> LazyCreateDailyRewardPopup(Node& container);

}

}
