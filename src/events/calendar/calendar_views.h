/*
 * Declares the calendar's views: the cards, the entry that counts down to the next schedule, the
 * list that holds both, the screen around it and the HUD's badge. Each names its parts in
 * `Describe`, takes ready values through setters and leaves decisions to its controller. Cards and
 * badge report clicks through an event of their own, so that controllers need not know the buttons
 * inside. Factory functions make the views, some of them only on first use.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "events/calendar/calendar_event_model.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/colored_button_ui.h"
#include "ui/widgets/fill_bar_ui.h"

namespace Fennowick
{

/// One event of the calendar's list.
class CalendarEventUIView : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        // The setters dereference these handles without a test, and nothing else in the class
        // fills them, so a widget left out here would be missing when its setter runs.
        fields("icon", self.icon)("iconBackground", self.iconBackground)("bonusIcon", self.bonusIcon);
        fields("bonusIconBackground", self.bonusIconBackground)("title", self.title)("description", self.description);
        fields("boostDescription", self.boostDescription)("interactButton", self.interactButton);
        fields("timerContainer", self.timerContainer)("timerText", self.timerText);
    }

    void SetVenue(Sprite sprite, Color background);
    void SetTexts(std::string titleText, std::string descriptionText);
    void SetBoost(std::string text, Sprite sprite, Color background);
    // Hides the container and not just the text. A time set meanwhile is there when the container
    // shows again.
    void SetTimerActive(bool active) { timerContainer->SetActive(active); }
    void SetTimerText(std::string text) { timerText->SetText(std::move(text)); }
    // Sets the button's colour, its caption and whether it can be pressed, all from the one state.
    void SetInteractButton(CalendarEventState state);

private:
    // Hooks up the inner button, which is reached through a handle that is still empty at
    // construction.
    void WhenCreated() override;

    Handle<Image> icon, iconBackground, bonusIcon, bonusIconBackground;
    Handle<Text> title, description, boostDescription, timerText;
    Handle<ColoredButtonUI> interactButton;
    Handle<Node> timerContainer;
};

/// The last entry of the list, which counts down to the next schedule.
class NextScheduleUIView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("text", self.text); }

    void SetTimerText(std::string value) { text->SetText(std::move(value)); }

private:
    Handle<Text> text;
};

/// The prize line over the list of events.
class CalendarScheduleUIView : public Component
{
public:
    /// Every card made so far. They outlast the city, and spare ones are hidden.
    std::vector<Handle<CalendarEventUIView>> EventViews;

    static void Describe(auto& fields, auto& self)
    {
        fields("bonusRewardContainer", self.bonusRewardContainer)("bonusRewardText", self.bonusRewardText);
        fields("fillbar", self.fillbar)("nextSchedule", self.nextSchedule);
        fields("eventsContainer", self.eventsContainer)("scrollRect", self.scrollRect);
    }

    // The parent for new cards.
    Node& EventsContainer() const { return *eventsContainer; }
    void SetBonusRewardActive(bool active) { bonusRewardContainer->SetActive(active); }
    void SetBonusRewardText(std::string text) { bonusRewardText->SetText(std::move(text)); }
    void SetProgress(int current, int max)
    {
        fillbar->UpdateSlider(static_cast<float>(current), static_cast<float>(max));
    }
    void SetNextScheduleActive(bool active) { nextSchedule->GetNode().SetActive(active); }
    // Handed on to the entry, which keeps its text widget to itself.
    void SetNextScheduleTimerText(std::string text) { nextSchedule->SetTimerText(std::move(text)); }
    // To be called after cards are added, since a new child goes behind those already there.
    void SetNextScheduleEntryAsLastSibling() { nextSchedule->GetNode().SetAsLastSibling(); }
    // Position 1 is the top of the list.
    void ResetScroll() { scrollRect->SetVerticalNormalizedPosition(1); }

private:
    Handle<Node> bonusRewardContainer, eventsContainer;
    Handle<Text> bonusRewardText;
    Handle<TextContinuousFillBarUI> fillbar;
    Handle<NextScheduleUIView> nextSchedule;
    Handle<ScrollRect> scrollRect;
};

// The calendar's whole screen. Opening and closing come from the base, and this adds only the
// list, left public so that the screen's controller can pass it to the schedule's.
class CalendarUIView : public OverlayedCloseableUI
{
public:
    Handle<CalendarScheduleUIView> ScheduleView;

    static void Describe(auto& fields, auto& self)
    {
        // The base has parts of its own to describe, which would be missed without this call.
        OverlayedCloseableUI::Describe(fields, self);
        fields("scheduleView", self.ScheduleView);
    }
};

/// The HUD's badge that counts down an event's boost.
class CalendarTimerUIView : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("button", self.button)("timerText", self.timerText); }

    // Switches the whole node, so the button comes and goes with the text.
    void ShowTimer() { GetNode().SetActive(true); }
    void HideTimer() { GetNode().SetActive(false); }
    void SetTimerText(std::string text) { timerText->SetText(std::move(text)); }
    // Final, unlike `HideTimer`: the node is destroyed, and the view must not be used afterwards.
    void Dispose() { GetNode().Destroy(); }

private:
    void WhenCreated() override;

    Handle<Button> button;
    Handle<Text> timerText;
};

namespace CalendarViewFactory
{
/// Every city's calendar gets the same screen, for as long as the HUD lasts.
CalendarUIView& Create(Node& parent);
// Makes nothing until its value is first asked for, and then yields the shared screen from
// `Create`.
LazyView<CalendarUIView> CreateLazyCalendarUIView(Handle<Node> parent);
// Makes another card on each call, so the caller has to keep it for reuse, as `EventViews` does.
CalendarEventUIView& CreateCalendarEventUIView(Node& parent);
LazyView<CalendarTimerUIView> CreateTimerLazy(Handle<Node> container);
}

}
