/*
 * Plays the building of a venue in two routines, split where the new look has to load. The first
 * clears the plot and starts the evolution controller; the mesh change then starts the second,
 * which raises the venue. The feedback controller starts one animation per built venue and counts
 * them, so input stays blocked until the last has ended.
 */
#include "cityview/venues/build_feedback.h"

#include "city/management/management_center.h"
#include "city/venues/attraction.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "cityview/venues/venue_evolution.h"
#include "economy/visuals/workstation_id_extensions.h"
#include "foundation/timers/yielder.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"

namespace Fennowick
{

BuildFeedbackAnimation::BuildFeedbackAnimation(IMapAttractionModel& model, MapAttractionView& view,
                                               ICoroutineRunner& runner, UICameraMovement& camera)
    : currentModel(model), currentView(view), routine(runner), camera(camera)
{
}

void BuildFeedbackAnimation::WhenDisposed()
{
    routine.Stop();
    currentEvolutionController.Reset();
}

Routine BuildFeedbackAnimation::RemoveEmptyPlot()
{
    camera.FocusCamera(
        InterestPointExtensions::ToCentered(WorkstationIdExtensions::ToInterestPoint(currentModel.Id())));
    currentView->SetLineAndGrandstandActive(false);
    co_yield Yielder::WaitHalfSecond;
    co_yield currentView->PlayDestructionAnimation();

    // Hidden while the look is exchanged, so the new one isn't seen before its build animation;
    // `RaiseVenue` shows it again.
    currentView->Hide();
    // Subscribed before the evolution controller starts, so that even a look that loads at once is
    // noticed.
    subscriptions += currentView->OnMeshChanged.Subscribe([this] {
        // Only the first mesh change counts; a later one must not start the raising again.
        subscriptions.Clear();
        currentEvolutionController.Reset();
        routine.Start(RaiseVenue());
    });
    currentEvolutionController = MakeOwned<AttractionEvolutionController>(currentModel, *currentView);
    currentEvolutionController->Initialize();
}

Routine BuildFeedbackAnimation::RaiseVenue()
{
    co_yield NextFrame();
    currentView->Show();
    currentView->PlayMatchAnimation();
    co_yield currentView->PlayBuildAnimation();
    currentView->SetLineAndGrandstandActive(true);
    co_yield Yielder::WaitHalfSecond;
    Dispose();
    OnAnimationEnd.Raise();
}

AttractionBuildFeedbackController::AttractionBuildFeedbackController(IManagementCenterModel& model, MapView& mapView,
                                                                     Handle<CameraDrag> camera,
                                                                     Handle<FullscreenRaycastBlocker> raycastBlocker)
    : model(model), mapView(mapView), camera(std::move(camera), model.CurrentMap()),
      raycastBlocker(std::move(raycastBlocker))
{
    subscriptions += model.OnEntityBuilt.Subscribe([this](WorkstationId id) { HandleEntityBuilt(id); });
    subscriptions += mapView.OnDestroyed.Subscribe([this] { Dispose(); });
}

void AttractionBuildFeedbackController::WhenDisposed()
{
    // Animations cut short here no longer report their end, so the block is lifted now. With a
    // count of zero there is nothing to lift.
    if (runningAnimations > 0 && raycastBlocker)
        raycastBlocker->Disable();
}

void AttractionBuildFeedbackController::HandleEntityBuilt(WorkstationId id)
{
    const auto& venues = model.UnlockableEntities();
    const auto venue = std::ranges::find(venues, id, &IMapAttractionModel::Id);
    // An unknown id throws before anything is counted or blocked.
    if (venue == venues.end())
        throw InvalidOperationError("The city has no venue " + EnumName(id));

    auto& animation = Own<BuildFeedbackAnimation>(**venue, mapView->Attraction(id), *mapView, camera);
    subscriptions += animation.OnAnimationEnd.Subscribe([this] {
        // With two venues under way the count is 2; the first end leaves 1 and input stays
        // blocked, and the second reaches 0 and frees it.
        if (--runningAnimations == 0)
            raycastBlocker->Disable();
    });
    // Counted and blocked before the start, so the end always finds its own animation in the
    // count.
    ++runningAnimations;
    raycastBlocker->Enable(true);
    animation.Start();
}

}
