/*
 * Builds the city boost offer's badge, popup and timer from their templates, and fills in the
 * popup's texts. Each view can be had in two forms: one function instantiates it at once in the
 * container, the other wraps that same function in a LazyView, which calls it when the view is
 * first needed.
 */
#include "offers/cityboost/city_boost_views.h"

#include "foundation/formatters/time_formatter.h"
#include "ui/kept_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(CityBoostPopupUIView);
REGISTER_COMPONENT(CityBoostTimerUIView);

void CityBoostPopupUIView::Setup(float durationSeconds, float speedMultiplier, float fansMultiplier)
{
    SetTitle(titleString);
    SetDescription(
        descriptionString.Format(TimeFormatter::FormatSingleUnit(durationSeconds, TimeFormatterUnit::Seconds)));
    // The speed multiplier is the text's first argument and the fans multiplier its second, so the
    // translations depend on this order.
    SetRewardText(rewardString.Format(speedMultiplier, fansMultiplier));
}

namespace CityBoostViewFactory
{

AdPlacementBadgeUIView& CreateBadge(Node& container)
{
    return Template(BADGE_PATH).Instantiate<AdPlacementBadgeUIView>(&container);
}

LazyView<AdPlacementBadgeUIView> CreateBadgeLazy(Node& container)
{
    return LazyCall(CreateBadge, container);
}

CityBoostPopupUIView& CreatePopup(Node& container)
{
    return Template(POPUP_PATH).Instantiate<CityBoostPopupUIView>(&container);
}

LazyView<CityBoostPopupUIView> CreatePopupLazy(Node& container)
{
    return LazyCall(CreatePopup, container);
}

CityBoostTimerUIView& CreateTimer(Node& container)
{
    return Template(TIMER_PATH).Instantiate<CityBoostTimerUIView>(&container);
}

LazyView<CityBoostTimerUIView> CreateTimerLazy(Node& container)
{
    return LazyCall(CreateTimer, container);
}

}

}
