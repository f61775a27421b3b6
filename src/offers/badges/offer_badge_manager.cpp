/*
 * Orders the offers' badges by priority. The model turns the show and hide events of its offers
 * into one change event, and the controller answers by recording badges it has not met and placing
 * all recorded ones again.
 */
#include "offers/badges/offer_badge_manager.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_COMPONENT(OfferBadgeManagerView);

OfferBadgeManagerModel::OfferBadgeManagerModel(std::vector<IProductOffer*> offers) : offers(std::move(offers))
{
    // The parameter of the same name has been moved from, so the member must be named explicitly.
    for (IProductOffer* offer : this->offers)
    {
        subscriptions += offer->OnBadgeShow.Subscribe([this] { OnBadgeChange.Raise(); });
        subscriptions += offer->OnBadgeHide.Subscribe([this] { OnBadgeChange.Raise(); });
    }
}

int OfferBadgeManagerModel::GetBadgePriority(OfferBadgeId id) const
{
    const auto found = std::ranges::find(offers, id, &IProductOffer::OfferId);
    if (found == offers.end())
        throw KeyNotFoundError("No offer has the badge " + EnumName(id) + ".");
    return (*found)->Priority();
}

BadgeManagerController::BadgeManagerController(IOfferBadgeManagerModel& model, OfferBadgeManagerView& view)
    : model(model), view(view)
{
    subscriptions += model.OnBadgeChange.Subscribe([this] { HandleBadgeChange(); });
    // Places the badges that show already, without waiting for a change.
    HandleBadgeChange();
}

void BadgeManagerController::HandleBadgeChange()
{
    // The priority is read once, when a badge is first seen, and kept from then on.
    for (BaseOfferBadge* badge : view->Badges())
        if (std::ranges::none_of(badgesPriorities, [badge](const Entry& entry) { return entry.Badge == badge; }))
            badgesPriorities.push_back({badge, model.GetBadgePriority(badge->Id())});

    // Indices are applied from the smallest up, and equal priorities keep the order in which their
    // badges were first seen.
    std::ranges::stable_sort(badgesPriorities, {}, &Entry::Priority);
    for (const Entry& entry : badgesPriorities)
        entry.Badge->SetBadgePriority(entry.Priority);
}

}
