/*
 * Declares the two daily reward badges, their factory and the controllers that keep them up to
 * date.
 */
#pragma once

#include "economy/boosts/timed_boost_data.h"
#include "engine/canvas/image.h"
#include "foundation/timers/unique_coroutine.h"
#include "offers/badges/offer_badge.h"
#include "offers/placements/ad_placement_views.h"

namespace Fennowick
{

class IDailyRewardModel;

/// The calendar's badge: a present to open, or a countdown to midnight.
class DailyRewardBadgeUIView : public BaseOfferBadge
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseOfferBadge::Describe(fields, self);
        fields("activeIcon", self.activeIcon)("inactiveIcon", self.inactiveIcon)("timer", self.timer);
    }

    OfferBadgeId Id() const override { return OfferBadgeId::DailyReward; }
    void SetActiveIcon(bool isActive);
    void SetTimer(std::string text) { timer->SetText(std::move(text)); }

private:
    // SetActiveIcon shows one and hides the other, so the two are not seen together after it.
    Handle<Node> activeIcon, inactiveIcon;
    Handle<Text> timer;
};

// A type of its own lets the boost badge be registered and instantiated from its own template,
// while its behaviour comes from BoostTimerUIView.
class DailyRewardBoostBadgeUIView : public BoostTimerUIView
{
};

namespace DailyRewardBadgeUIViewFactory
{
DailyRewardBadgeUIView& Create(Node& container);
LazyView<DailyRewardBadgeUIView> CreateLazy(Node& container);
DailyRewardBoostBadgeUIView& CreateBoostBadge(Node& container);
LazyView<DailyRewardBoostBadgeUIView> CreateBoostBadgeLazy(Node& container);
}

/// The model shows the badge again every second, which is what makes the countdown tick.
class DailyRewardBadgeUIController final : public BaseOfferBadgeUIController
{
public:
    DailyRewardBadgeUIController(IDailyRewardModel& model, LazyView<DailyRewardBadgeUIView> view);

private:
    void OnBadgeViewInitialize() override;
    void OnBadgeShow() override { UpdateBadgeState(); }
    void UpdateBadgeState();

    IDailyRewardModel& calendar;
    // The base is given the view too; this one has the badge's own type, which SetActiveIcon and
    // SetTimer need.
    LazyView<DailyRewardBadgeUIView> view;
};

/// Counts down the longest of the income boosts that the calendar has granted.
class DailyRewardBoostBadgeUIController final : public Disposable
{
public:
    DailyRewardBoostBadgeUIController(IDailyRewardModel& model, LazyView<DailyRewardBoostBadgeUIView> view);

    // Picks up boosts that are already running, since the constructor's subscription reports only
    // later purchases.
    void Initialize() { Evaluate(); }

private:
    // CountDown uses this object and its view at each tick, so it must not go on after the
    // controller is disposed.
    void WhenDisposed() override { countdown.Stop(); }
    void Evaluate();
    Routine CountDown(SharedBoost boost);

    IDailyRewardModel& model;
    LazyView<DailyRewardBoostBadgeUIView> view;
    UniqueCoroutine countdown;
};

}
