/*
 * Gives tutorial steps their guarded callbacks, waits and input switches. Actions passed to After,
 * WhenCalm and the event helpers go through Guarded(), which checks at the moment of the call
 * whether the actor still exists and has not fallen silent. Camera moves made with CenterCamera()
 * leave their target and arrival time behind, which SetCameraDragActive() uses later.
 */
#include "progression/tutorial/tutorial_actor.h"

#include "city/map/map_model.h"
#include "city/venues/attraction.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/entrance/map_entrance_view.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "engine/core/clock.h"
#include "ui/closeables/close_button.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"
#include "ui/hud/balance_views.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

namespace
{

// Takes the action by value, so the coroutine owns it for as long as it waits.
Routine RunAfter(float seconds, std::function<void()> action)
{
    co_yield WaitForSeconds(seconds);
    action();
}

}

TutorialActor::Action TutorialActor::Guarded(Action action)
{
    return [self = Handle(*this), action = std::move(action)] {
        // The handle is tested first, since the actor may be destroyed by then and its flag
        // unreadable. An empty action is allowed and does nothing.
        if (self && !self->silent && action)
            action();
    };
}

void TutorialActor::FallSilent()
{
    silent = true;
    StopAllCoroutines();
    // Empties each subscription but keeps the list entries, because a handler made by Once() may
    // be running and holds a reference to its own entry.
    for (Subscription& listener : listeners)
        listener = {};
    if (CompanionManager)
        CompanionManager->UnscheduleAll(*this);
}

bool TutorialActor::ReadyCity() const
{
    return World && !World->IsEnding() && World->IsCityOpen();
}

IMapAttractionModel& TutorialActor::Venue(WorkstationId id) const
{
    for (IMapAttractionModel* venue : World->CityMap().Attractions())
        if (venue->Id() == id)
            return *venue;
    // An absent venue throws instead of returning null, so callers need no check.
    throw KeyNotFoundError("The city has no " + EnumName(id) + ".");
}

CameraDrag& TutorialActor::ActiveCamera() const
{
    return World->ActiveCamera();
}

PersistentUI& TutorialActor::Hud() const
{
    return *World->UI().PersistentUIView;
}

Node& TutorialActor::HudNode() const
{
    return Hud().GetNode();
}

CloseableUIManager& TutorialActor::Closeables() const
{
    return *World->UI().Closeables;
}

void TutorialActor::After(float seconds, Action action)
{
    StartCoroutine(RunAfter(seconds, Guarded(std::move(action))));
}

void TutorialActor::WhenCalm(Action action)
{
    StartCoroutine(AwaitCalm(Guarded(std::move(action))));
}

Routine TutorialActor::AwaitCalm(Action action)
{
    // At least a frame: the welcome-back popup opens just after a city has said that it is ready.
    do
        co_yield NextFrame();
    // ReadyCity() stands first so that the other tests, which go through World, run only when
    // there is one. All must pass in the same frame.
    while (!ReadyCity() || World->IsFlightPlaying() || Closeables().AnyCloseableOpen() ||
           World->UI().FullscreenRaycastBlocker->GetNode().IsActive());
    action();
}

void TutorialActor::CenterCamera(Vector3 position, bool enableDragOnEnd)
{
    // Remembered for SetCameraDragActive(). A move begun at 10.0 takes half a second but counts as
    // under way until 11.0.
    cameraTarget = position;
    // With a margin, because the move ends on a frame after its time.
    cameraArrival = Time::GameTime() + 2 * CameraMoveSeconds;
    ActiveCamera().AnimateToPosition(position, enableDragOnEnd, CameraMoveSeconds);
}

void TutorialActor::SetCameraDragActive(bool active)
{
    if (!ReadyCity())
        return;
    // Enabling during a move restarts it to the same target with dragging switched on at its end,
    // so the player still arrives there. With a panel open, or when disabling, the camera is
    // switched directly.
    if (active && Time::GameTime() < cameraArrival && !Closeables().AnyCloseableOpen())
        ActiveCamera().AnimateToPosition(cameraTarget, true, CameraMoveSeconds);
    else
        ActiveCamera().SetEnabled(active);
}

void TutorialActor::SetEntitiesClickable(bool clickable)
{
    if (!ReadyCity())
        return;
    const MapView& city = World->CityView();
    for (const Handle<MapAttractionView>& venue : city.Attractions)
        venue->SetInteractable(clickable);
    city.Entrance->SetInteractable(clickable);
    city.ManagementCenter->SetInteractable(clickable);
}

void TutorialActor::SetBackButtonInteractable(bool interactable)
{
    // A shared flag that keeps its last value, so whoever turns it off must turn it on again
    // before leaving.
    Closeables().HandleBackButton = interactable;
}

void TutorialActor::SetHardCurrencyShopButtonInteractable(bool active)
{
    Hud().HardCurrencyUIView->SetInteractable(active);
}

void TutorialActor::SetBottomBarInteractable(bool interactable)
{
    Hud().OpenProductionMultiplierButton->SetInteractable(interactable);
    Hud().OpenCityManagementButton->SetInteractable(interactable);
    Hud().OpenQuestsButton->SetInteractable(interactable);
    Hud().OpenShopButton->SetInteractable(interactable);
    Hud().OpenCalendarButton->SetInteractable(interactable);
}

void TutorialActor::SetCloseButtonsInteractable(const Component& panel, bool interactable)
{
    // Includes inactive buttons, so those on hidden parts of the panel are switched as well.
    for (CloseButton* button : panel.GetNode().GetComponentsInChildren<CloseButton>(Search::IncludeInactive))
        button->SetInteractable(interactable);
}

}
