/*
 * Declares the city boost offer's popup and timer views, and the functions that make them and the
 * badge, at once or lazily.
 */
#pragma once

#include "foundation/localization/localized_text.h"
#include "offers/placements/ad_placement_views.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class CityBoostPopupUIView : public AdPlacementCyclicOfferPopupUIView
{
public:
    void Setup(float durationSeconds, float speedMultiplier, float fansMultiplier);

private:
    LocalizedText titleString{"Main/city_boost_ad_title"};
    LocalizedText descriptionString{"Main/city_boost_ad_description"};
    LocalizedText rewardString{"Main/city_boost_ad_bonus_description"};
};

/* Adds nothing to its base, but gives the component a type of its own to be registered and
   instantiated by. */
class CityBoostTimerUIView : public BoostTimerUIView
{
};

namespace CityBoostViewFactory
{
/* CreateBadge asks this template for an AdPlacementBadgeUIView, whereas the other two paths are
   also the names of their classes. */
inline constexpr const char* BADGE_PATH = "CityBoostBadgeUIView";
inline constexpr const char* POPUP_PATH = "CityBoostPopupUIView";
inline constexpr const char* TIMER_PATH = "CityBoostTimerUIView";

AdPlacementBadgeUIView& CreateBadge(Node& container);
CityBoostPopupUIView& CreatePopup(Node& container);
CityBoostTimerUIView& CreateTimer(Node& container);
LazyView<AdPlacementBadgeUIView> CreateBadgeLazy(Node& container);
LazyView<CityBoostPopupUIView> CreatePopupLazy(Node& container);
LazyView<CityBoostTimerUIView> CreateTimerLazy(Node& container);
}

}
