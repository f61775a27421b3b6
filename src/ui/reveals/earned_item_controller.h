#pragma once

#include "ui/reveals/earned_item_view.h"

namespace Fennowick
{

/// Shows rewards of one kind in one view.
class EarnedItemController : public Disposable
{
public:
    /// The player has closed the reveal.
    Event<> ShowComplete;

    explicit EarnedItemController(LazyView<IEarnedItemView> view) : view(std::move(view)) {}

    /// Until the view waits for the player.
    bool IsAnimating() const { return isAnimating; }
    virtual void Show(const IEarnableItem& item);

protected:
    LazyView<IEarnedItemView> view;

private:
    bool isListening = false;
    bool isAnimating = false;
};

}
