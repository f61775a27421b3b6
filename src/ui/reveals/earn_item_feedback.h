#pragma once

#include "events/cards/card_interfaces.h"
#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

class CalendarEventModel;
class ICatalogModel;
struct CurrencyInfo;

/// The queue of reward reveals: each comes up over the game and waits for the
/// player's tap, one after another.
class IEarnItemFeedback
{
public:
    virtual ~IEarnItemFeedback() = default;

    /// From the first queued reward until the last has been closed.
    virtual bool IsAnimating() const = 0;

    virtual void Show(const CurrencyInfo& currency) = 0;
    virtual void Show(CalendarEventModel& eventData) = 0;
    virtual void Show(const std::string& itemId, ICatalogModel& catalog) = 0;
    virtual void Show(const ICollectibleCardCatalogData& cardData, ICollectibleCardCollectionModel& cardModel) = 0;
};

} // namespace Fennowick
