/*
 * Puts texts, icons and button looks onto the calendar's widgets and makes the views themselves.
 * The views know no model: a controller sets their values, and their buttons' clicks are raised
 * again as the view's own event. Cards are made anew on each call, while the whole screen is one
 * shared instance.
 */
#include "events/calendar/calendar_views.h"

#include "engine/resources/resources.h"

namespace Fennowick
{

REGISTER_COMPONENT(CalendarEventUIView);
REGISTER_COMPONENT(NextScheduleUIView);
REGISTER_COMPONENT(CalendarScheduleUIView);
REGISTER_COMPONENT(CalendarUIView);
REGISTER_COMPONENT(CalendarTimerUIView);

void CalendarEventUIView::WhenCreated()
{
    subscriptions += interactButton->Button().OnClick.Subscribe([this] { OnClick.Raise(); });
}

void CalendarEventUIView::SetVenue(Sprite sprite, Color background)
{
    icon->SetSprite(sprite);
    iconBackground->SetTint(background);
}

void CalendarEventUIView::SetTexts(std::string titleText, std::string descriptionText)
{
    title->SetText(std::move(titleText));
    description->SetText(std::move(descriptionText));
}

void CalendarEventUIView::SetBoost(std::string text, Sprite sprite, Color background)
{
    boostDescription->SetText(std::move(text));
    bonusIcon->SetSprite(sprite);
    bonusIconBackground->SetTint(background);
}

void CalendarEventUIView::SetInteractButton(CalendarEventState state)
{
    // The caption is set as a term, not as finished text.
    const auto show = [this](ButtonColors color, const char* term) {
        interactButton->SetButtonColor(color);
        interactButton->Text().SetTerm(term);
    };
    switch (state)
    {
    case CalendarEventState::Unavailable: show(ButtonColors::Gray, "Main/schedule_timer_start"); break;
    case CalendarEventState::Available: show(ButtonColors::Green, "Main/schedule_button_host"); break;
    case CalendarEventState::InProgress: show(ButtonColors::LightBlue, "Main/schedule_event_ongoing"); break;
    }
    // In the other two states the button only serves as a caption, telling that the event is yet
    // to start or is under way.
    interactButton->SetInteractable(state == CalendarEventState::Available);
}

void CalendarTimerUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

CalendarUIView& CalendarViewFactory::Create(Node& parent)
{
    // Being static, the handle gives every caller the same screen, and `parent` matters only to
    // the call that makes it. If the screen is gone, the next call makes another under its own
    // parent.
    static Handle<CalendarUIView> instance;
    if (!instance)
        instance = Resources::Instantiate<CalendarUIView>("CalendarUIView", &parent);
    return *instance;
}

LazyView<CalendarUIView> CalendarViewFactory::CreateLazyCalendarUIView(Handle<Node> parent)
{
    // Goes through `Create` instead of the general helper, so that separate lazy views still end
    // in the one screen. The parent is dereferenced only when the screen is first asked for, and
    // must still exist then.
    return LazyView<CalendarUIView>([parent] { return Handle(Create(*parent)); });
}

CalendarEventUIView& CalendarViewFactory::CreateCalendarEventUIView(Node& parent)
{
    return Resources::Instantiate<CalendarEventUIView>("CalendarEventUIView", &parent);
}

LazyView<CalendarTimerUIView> CalendarViewFactory::CreateTimerLazy(Handle<Node> container)
{
    return CreateLazyView<CalendarTimerUIView>("CalendarTimerUIView", std::move(container));
}

}
