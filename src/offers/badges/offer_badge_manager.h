#pragma once

#include "offers/badges/offer_badge.h"

#include <vector>

namespace Fennowick
{

class IOfferBadgeManagerModel : public Disposable
{
public:
    /// Some offer's badge is about to be shown or hidden.
    Event<> OnBadgeChange;

    /// Throws for an id that no offer has.
    virtual int GetBadgePriority(OfferBadgeId id) const = 0;
};

class OfferBadgeManagerModel final : public IOfferBadgeManagerModel
{
public:
    explicit OfferBadgeManagerModel(std::vector<IProductOffer*> offers);

    int GetBadgePriority(OfferBadgeId id) const override;

private:
    std::vector<IProductOffer*> offers;
};

/// Sits on the container of the offers' badges.
class OfferBadgeManagerView : public Component
{
public:
    /// Those that show at this moment.
    std::vector<BaseOfferBadge*> Badges() const { return GetNode().GetComponentsInChildren<BaseOfferBadge>(); }
};

/// Keeps the badges in the order of their priorities. It hears of a badge before that shows, so a new one takes its
/// place only at the next change.
class BadgeManagerController final : public Disposable
{
public:
    BadgeManagerController(IOfferBadgeManagerModel& model, OfferBadgeManagerView& view);

private:
    struct Entry
    {
        Handle<BaseOfferBadge> Badge;
        int Priority = 0;
    };

    void HandleBadgeChange();

    IOfferBadgeManagerModel& model;
    Handle<OfferBadgeManagerView> view;
    /// Every badge seen so far, by priority.
    std::vector<Entry> badgesPriorities;
};

}
