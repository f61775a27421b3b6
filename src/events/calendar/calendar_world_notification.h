#pragma once

#include "economy/ids/map_id.h"
#include "ui/lazy_view.h"
#include "ui/tags/ui_tag_manager.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{

class CalendarModel;
class ITutorialStepStateProvider;
class MapAttractionView;

/// The marker that floats over a venue's queue while its event can be accepted.
class CalendarWorldNotificationView : public WorldClickable, public ITaggedUI
{
public:
    std::vector<std::string> UITags() const override { return {UITag::EssentialTutorialDisabled}; }
    void SetActive(bool active) override { GetNode().SetActive(active); }

private:
    void WhenCreated() override { SubscribeSelf(); }
    void WhenDestroyed() override { UnsubscribeSelf(); }
};

/// Shows one venue's marker. Opening the calendar's screen hides it until something next happens in the calendar.
class CalendarWorldNotificationController : public Disposable
{
public:
    CalendarWorldNotificationController(MapId mapId, CalendarModel& model, MapAttractionView& attractionView,
                                        ITutorialStepStateProvider& tutorialStepState);

private:
    void WhenDisposed() override { HideView(); }
    bool HasAvailableEvent() const;
    void EvaluateNotification();
    void HideView();

    MapId mapId;
    CalendarModel& model;
    Handle<MapAttractionView> attractionView;
    ITutorialStepStateProvider& tutorialStepState;
    LazyView<CalendarWorldNotificationView> view;
};

}
