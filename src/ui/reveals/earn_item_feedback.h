#pragma once

#include "economy/rewards/reward_reveal.h"
#include "foundation/prelude.h"

#include <memory>
#include <string>

namespace Fennowick
{

class ICatalogModel;
class IEarnableItem;

/// The queue of reward reveals: each comes up over the game and waits for the
/// player's tap, one after another.
class IEarnItemFeedback : public IRewardReveal
{
public:
    /// From the first queued reward until the last has been closed.
    virtual bool IsAnimating() const = 0;

    using IRewardReveal::Show;
    virtual void Show(const std::string& itemId, ICatalogModel& catalog) = 0;
    /// A reward of a feature that knows how it is shown: a calendar prize, a card.
    virtual void Show(std::shared_ptr<const IEarnableItem> item) = 0;
};

} // namespace Fennowick
