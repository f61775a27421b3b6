#pragma once

#include "cityview/camera/ui_camera_movement.h"
#include "economy/ids/workstation_id.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

class AttractionEvolutionController;
class FullscreenRaycastBlocker;
class IManagementCenterModel;
class IMapAttractionModel;
class MapAttractionView;
class MapView;

/// One venue being built before the player's eyes: the camera centres on it, the empty plot sinks into smoke, the first
/// look rises, and then the queue and the grandstand appear. It disposes itself at its end.
class BuildFeedbackAnimation : public Disposable
{
public:
    Event<> OnAnimationEnd;

    BuildFeedbackAnimation(IMapAttractionModel& model, MapAttractionView& view, ICoroutineRunner& runner,
                           UICameraMovement& camera);

    void Start() { routine.Start(RemoveEmptyPlot()); }

private:
    void WhenDisposed() override;
    Routine RemoveEmptyPlot();
    Routine RaiseVenue();

    IMapAttractionModel& currentModel;
    Handle<MapAttractionView> currentView;
    UniqueCoroutine routine;
    UICameraMovement& camera;
    Owned<AttractionEvolutionController> currentEvolutionController;
};

/// Plays that animation for every venue that is built, and blocks touches and the back key while any is running.
class AttractionBuildFeedbackController : public Disposable
{
public:
    AttractionBuildFeedbackController(IManagementCenterModel& model, MapView& mapView, Handle<CameraDrag> camera,
                                      Handle<FullscreenRaycastBlocker> raycastBlocker);

private:
    void WhenDisposed() override;
    void HandleEntityBuilt(WorkstationId id);

    IManagementCenterModel& model;
    Handle<MapView> mapView;
    UICameraMovement camera;
    Handle<FullscreenRaycastBlocker> raycastBlocker;
    int runningAnimations = 0;
};

}
