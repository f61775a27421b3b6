/*
 * Chooses the popup's button by asking the model whether free uses remain.
 */
#pragma once

#include "offers/cyclic/cyclic_offer_controller.h"
#include "offers/placements/ad_placement_model.h"
#include "offers/placements/ad_placement_views.h"

namespace Fennowick
{

/// Gives a placement's popup its free button or its advertisement button. A subclass then fills in the texts.
class BaseAdPlacementsController : public BaseCyclicOfferController
{
protected:
    // `Popup` must convert to the general advertisement popup, because the second lazy view wraps
    // the first under that type.
    template <class Popup>
    BaseAdPlacementsController(LazyView<AdPlacementBadgeUIView> badgeView, LazyView<Popup> popupView,
                               BaseAdPlacementModel& model, ISoundEffectsModel& audioModel)
        : BaseCyclicOfferController(std::move(badgeView), popupView, model, audioModel), model(model),
          popupView([popupView] { return popupView.Value(); })
    {
    }

    // Decided afresh on each call: with a `FreeAmount` of 1, a count of 0 gives the free button
    // and a count of 1 the advertisement button.
    void SetupPopup() override
    {
        if (model.HasFreeAds())
            popupView.Value()->SetAsFreeReward();
        else
            popupView.Value()->SetAsDefaultReward();
    }

private:
    BaseAdPlacementModel& model;
    LazyView<AdPlacementCyclicOfferPopupUIView> popupView;
};

}
