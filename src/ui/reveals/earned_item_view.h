#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/lazy_view.h"
#include "ui/reveals/earnable_item.h"

namespace Fennowick
{

/// What shows one reward. It is no closeable, so nothing counts it as an open panel; while it is on screen it is an
/// answer of the stack, and the back key presses its button.
class IEarnedItemView : public IBackKeyAnswer
{
public:
    virtual ~IEarnedItemView() = default;

    /// It now waits for the player.
    Event<> OnAnimationComplete;
    /// The player has taken the reward. Clear `CanClose` first, or a second tap would skip the next reveal.
    Event<> OnClose;

    bool CanClose = false;

    /// The item lives until the next reveal begins.
    virtual void Show(const IEarnableItem& item) = 0;
};

/// A title, a large picture, a line of text and a button. Its animator has the states "Enter" and "Hide".
class EarnedItemView : public Component, public IEarnedItemView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("title", self.title)("description", self.description)("animator", self.animator)("image", self.image);
        fields("overlay", self.overlay)("closeButton", self.closeButton)("background", self.background);
    }

    void Show(const IEarnableItem& item) override;
    void AnimateClose();
    void PressBack() override;
    void SetBackgroundColor(Color color) { background->SetTint(color); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Routine Enter();
    Routine Leave();

    Handle<Text> title, description;
    Handle<Animator> animator;
    Handle<Image> image, overlay, background;
    Handle<Button> closeButton;
    UniqueCoroutine animationRoutine;
    bool isAnimating = false;
};

/// From now on, until it goes, the back key acts on it while nothing opens over it.
void ComeAsAnswer(IBackKeyAnswer& reveal);
void GoAsAnswer(const IBackKeyAnswer& reveal);

namespace EarnedItemViewFactory
{
LazyView<IEarnedItemView> CreateDefaultViewLazy(Node& container);
LazyView<IEarnedItemView> CreateCalendarViewLazy(Node& container);
LazyView<IEarnedItemView> CreateCollectibleViewLazy(Node& container);
}

}
