#pragma once

#include "offers/cyclic/cyclic_offer_views.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class ICyclicOfferModel;
class ISoundEffectsModel;

/// Shows a periodic offer's badge while it is available, and its popup when the player asks. Both are made at first
/// use, and go when the model does.
class BaseCyclicOfferController : public Disposable
{
public:
    /// Called once, right after construction.
    void Initialize() { AddModelListeners(); }

protected:
    template <class Popup>
    BaseCyclicOfferController(LazyView<AdPlacementBadgeUIView> badgeView, LazyView<Popup> popupView,
                              ICyclicOfferModel& model, ISoundEffectsModel& audioModel)
        : audioModel(audioModel), model(model), badgeView(std::move(badgeView)),
          popupView([popupView] { return popupView.Value(); })
    {
    }

    virtual void AddModelListeners();
    virtual void AddPopupViewListeners();
    /// Fills the popup, just before it opens.
    virtual void SetupPopup() = 0;
    /// The offer has ended, in whatever way.
    virtual void OnEventDismiss();
    void WhenDisposed() override;

    ISoundEffectsModel& audioModel;
    /// They last for one opening of the popup.
    Subscriptions popupListeners;

private:
    void OnEventTrigger();
    void EnablePopup();
    void DisablePopup();

    ICyclicOfferModel& model;
    LazyView<AdPlacementBadgeUIView> badgeView;
    LazyView<IBaseCyclicOfferPopupUIView> popupView;
    /// The exchange popup is shared, so its being open does not mean that it shows this offer.
    bool showsPopup = false;
};

}
