#pragma once

#include "offers/badges/product_offer.h"
#include "ui/lazy_view.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

class BaseOfferBadge : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("button", self.button); }

    virtual OfferBadgeId Id() const = 0;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void SetBadgePriority(int priority) { GetNode().SetSiblingIndex(priority); }

protected:
    void WhenCreated() override;

private:
    Handle<ButtonBehaviourUI> button;
};

/// Shows and hides an offer's badge as the offer says, and passes its taps on. The badge is made when it first shows.
class BaseOfferBadgeUIController : public Disposable
{
public:
    virtual void Initialize();

protected:
    template <class Badge>
    BaseOfferBadgeUIController(IProductOffer& model, LazyView<Badge> view)
        : model(model), view([view] { return view.Value(); })
    {
    }

    virtual void OnBadgeViewInitialize() {}
    virtual void OnBadgeShow() {}
    void ShowBadge();

    IProductOffer& model;

private:
    void HideBadge();

    LazyView<BaseOfferBadge> view;
};

}
