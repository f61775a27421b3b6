/*
 * Forwards taps on the HUD's buttons, plays the trembling for news and runs the calendar
 * countdown. `SetTimerText` decides from the remaining time whether the countdown shows and
 * blinks, and `Update` then does the blinking from frame to frame.
 */
#include "ui/hud/hud_buttons.h"

#include "engine/core/clock.h"
#include "foundation/formatters/time_formatter.h"

namespace Fennowick
{

REGISTER_COMPONENT(SettingsButtonUIView);
REGISTER_COMPONENT(OpenProductionMultiplierButton);
REGISTER_COMPONENT(OpenShopButton);
REGISTER_COMPONENT(OpenCityManagementButton);
REGISTER_COMPONENT(OpenQuestsButton);
REGISTER_COMPONENT(OpenCalendarButtonTriggerNotification);
REGISTER_COMPONENT(OpenCalendarButton);
REGISTER_COMPONENT(OpenCardCollectionButtonView);

namespace
{
// All in seconds.
constexpr double CountdownShowsBelow = 121;
constexpr double CountdownBlinksBelow = 16;
constexpr float BlinkPeriod = 1;
constexpr float BlinkHidden = 0.3f;
}

void SettingsButtonUIView::WhenCreated()
{
    BaseTaggedUI::WhenCreated();
    subscriptions += GetNode().RequireComponent<Button>().OnClick.Subscribe([this] { OnClick.Raise(); });
}

void TremblingBottomBarButton::SetNotificationActive(bool active)
{
    LockableBottomBarButton::SetNotificationActive(active);
    // Remembered so that `WhenEnabled` can set the right trigger again.
    hasNews = active;
    notificationAnimator->SetTrigger(active ? "tremble" : "idle");
}

void OpenQuestsButton::SetNotificationActive(bool active)
{
    // A call during the glow is dropped, not kept for later: neither the dot nor `hasNews`
    // changes.
    if (!GlowEnabled())
        TremblingBottomBarButton::SetNotificationActive(active);
}

void OpenCalendarButtonTriggerNotification::WhenCreated()
{
    subscriptions += GetNode().RequireComponent<Button>().OnClick.Subscribe([this] { OnClick.Raise(); });
}

void OpenCalendarButton::SetTimerText(TimeSpan remaining)
{
    timerText->SetText(TimeFormatter::Format(remaining, TimeFormatterUnit::All));
    const double seconds = remaining.TotalSeconds();
    const bool shows = seconds > 0 && seconds < CountdownShowsBelow;
    SetTimerActive(shows);
    // Once begun, blinking lasts until the countdown hides: 100 seconds is steady, 15 starts it,
    // and a later call with 20 keeps it going.
    blink = shows && (blink || seconds < CountdownBlinksBelow);
    // A countdown that ended in the hidden part of a blink would otherwise come back without its
    // text.
    if (!shows)
        timerText->SetEnabled(true);
}

void OpenCalendarButton::Update()
{
    if (!blink)
        return;
    timer += Time::DeltaTime();
    // The text goes off as a period ends and comes back 0.3 seconds into the next, so it is
    // visible for about 0.7 of each second.
    if (timer >= BlinkHidden)
        timerText->SetEnabled(timer < BlinkPeriod);
    if (timer >= BlinkPeriod)
        timer = 0;
}

}
