#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

enum class OfferBadgeId
{
    DailyReward = 4,
    CurrencyExchange = 5,
};
DESCRIBE_ENUM(OfferBadgeId, DailyReward, CurrencyExchange)

/// An offer that lasts as long as the loaded save, and announces itself with a badge at the right of the HUD.
class IProductOffer : public Disposable
{
public:
    /// After it was accepted, with the id given to `AcceptOffer`.
    Event<const std::string&> OnPurchased;
    Event<> OnBadgeShow, OnBadgeHide, OnPopupShow, OnPopupHide;

    virtual OfferBadgeId OfferId() const = 0;
    /// The smaller comes first.
    virtual int Priority() const = 0;
    virtual bool AllActive() = 0;
    virtual bool IsActive(const std::string& id) = 0;
    virtual void AcceptOffer(const std::string& id) = 0;
    /// Shows the badge if its time has come.
    virtual void EvaluateBadgeState() = 0;
    /// The badge was tapped.
    virtual void Interact() = 0;
    virtual void DismissOffer() = 0;
};

/// The usual way for an offer to raise its events.
class BaseOfferModel : public IProductOffer
{
public:
    void DismissOffer() override { HideOffer(); }
    void Interact() override { ShowPopup(); }

protected:
    virtual void InternalHandleShowPopup() = 0;
    virtual void InternalHandleShowBadge() = 0;

    virtual void HideOffer()
    {
        OnBadgeHide.Raise();
        OnPopupHide.Raise();
    }

    void ShowBadge()
    {
        InternalHandleShowBadge();
        OnBadgeShow.Raise();
    }

    void ShowPopup()
    {
        InternalHandleShowPopup();
        OnPopupShow.Raise();
    }

    void OnPurchaseComplete(const std::string& id)
    {
        HideOffer();
        OnPurchased.Raise(id);
        EvaluateBadgeState();
    }
};

}
