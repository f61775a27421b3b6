/*
 * Drives two badges of the daily rewards: the calendar's, with an active icon or the time left,
 * and one that counts down an income boost. UpdateBadgeState redraws the first when it is shown or
 * clicked, when the calendar changes and when its popup hides. For the second, Evaluate picks the
 * longest boost and starts CountDown, which calls Evaluate again at its end, so that the badge
 * hides or passes to another boost.
 */
#include "offers/daily/daily_reward_badges.h"

#include "foundation/formatters/time_formatter.h"
#include "foundation/timers/yielder.h"
#include "offers/daily/daily_reward_model.h"
#include "ui/kept_view.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_COMPONENT(DailyRewardBadgeUIView);
REGISTER_COMPONENT(DailyRewardBoostBadgeUIView);

void DailyRewardBadgeUIView::SetActiveIcon(bool isActive)
{
    activeIcon->SetActive(isActive);
    inactiveIcon->SetActive(!isActive);
}

namespace DailyRewardBadgeUIViewFactory
{

DailyRewardBadgeUIView& Create(Node& container)
{
    return Template("DailyRewardBadgeUIView").Instantiate<DailyRewardBadgeUIView>(&container);
}

LazyView<DailyRewardBadgeUIView> CreateLazy(Node& container)
{
    return LazyCall(Create, container);
}

DailyRewardBoostBadgeUIView& CreateBoostBadge(Node& container)
{
    return Template("DailyRewardCalendarElements/DailyRewardBoostBadgeUIView")
        .Instantiate<DailyRewardBoostBadgeUIView>(&container);
}

LazyView<DailyRewardBoostBadgeUIView> CreateBoostBadgeLazy(Node& container)
{
    return LazyCall(CreateBoostBadge, container);
}

}

DailyRewardBadgeUIController::DailyRewardBadgeUIController(IDailyRewardModel& model,
                                                           LazyView<DailyRewardBadgeUIView> view)
    : BaseOfferBadgeUIController(model, view), calendar(model), view(view)
{
}

void DailyRewardBadgeUIController::OnBadgeViewInitialize()
{
    for (Event<>* event : {&view.Value()->OnClick, &calendar.OnCalendarUpdate, &calendar.OnPopupHide})
        subscriptions += event->Subscribe([this] { UpdateBadgeState(); });
}

void DailyRewardBadgeUIController::UpdateBadgeState()
{
    const bool canClaim = calendar.AllActive();
    view.Value()->SetActiveIcon(canClaim);
    if (!canClaim)
        view.Value()->SetTimer(TimeFormatter::Format(calendar.TimeLeft(), TimeFormatterUnit::All));
}

DailyRewardBoostBadgeUIController::DailyRewardBoostBadgeUIController(IDailyRewardModel& model,
                                                                     LazyView<DailyRewardBoostBadgeUIView> view)
    : model(model), view(std::move(view))
{
    subscriptions += model.OnPurchased.Subscribe([this] { Evaluate(); });
}

void DailyRewardBoostBadgeUIController::Evaluate()
{
    const BoostList boosts = model.ActiveBoosts();
    // An empty list gives end(), which is tested before it is dereferenced; a longest boost with
    // no time left counts as none.
    const auto longest = std::ranges::max_element(boosts, {}, &TimedBoostActivation::TimeLeft);
    if (longest != boosts.end() && (*longest)->TimeLeft() > TimeSpan::Zero)
    {
        view.Value()->ShowTimer();
        // The view itself runs the coroutine and is made lazily, so the runner is set here and not
        // in the constructor.
        countdown.SetRunner(*view.Value());
        countdown.Start(CountDown(*longest));
    }
    else if (DailyRewardBoostBadgeUIView* badge = Existing(view))
        badge->HideTimer();
}

// Takes the boost by value, because the coroutine outlives the list in Evaluate that it came from.
Routine DailyRewardBoostBadgeUIController::CountDown(SharedBoost boost)
{
    TimeSpan timeLeft;
    do
    {
        timeLeft = boost->TimeLeft();
        view.Value()->SetTimerText(timeLeft);
        // The loop tests the reading taken before this wait: with readings of 1.4 s, 0.4 s and 0,
        // the zero stays on show for a second before the loop ends.
        co_yield Yielder::WaitOneSecond;
    } while (timeLeft > TimeSpan::Zero);
    Evaluate();
}

}
