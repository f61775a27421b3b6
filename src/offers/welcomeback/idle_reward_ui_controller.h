/*
 * Declares the link between the offline earnings, their popup and the camera, whose work starts
 * from events of the manager and the popup.
 */
#pragma once

#include "cityview/camera/ui_camera_movement.h"
#include "offers/welcomeback/idle_reward_ui_view.h"

namespace Fennowick
{

class IdleRewardManager;
class ISoundEffectsModel;
class UIParticles;

/// Greets a returning player with the city's offline earnings. The manager pays; this only passes the choice on.
class IdleRewardUIController final : public Disposable
{
public:
    // Raised after the camera has been told to return.
    Event<> OnViewClosed;

    IdleRewardUIController(IdleRewardManager& model, LazyView<IdleRewardUIView> view, ISoundEffectsModel& audioModel,
                           Handle<CameraDrag> activeCamera, UIParticles& rewardParticle);

    // False while the popup has not been created; asking does not create it.
    bool IsOpen() const;

private:
    void WhenDisposed() override;

    void AddViewListeners();
    void HandleRewardReady(Number reward, TimeSpan idleTime);
    void HandleRewardApplied(bool silent);
    void HandleViewClose();

    IdleRewardManager& model;
    // One popup serves all rewards of this controller.
    LazyView<IdleRewardUIView> view;
    ISoundEffectsModel& audioModel;
    Handle<UIParticles> rewardParticle;
    UICameraMovement camera;
};

}
