#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class CameraDrag;
class FullscreenRaycastBlocker;
class PrestigeAnimationView;

/// Plays the camera flight over a city that has just been bought, and tells the tutorial when it is over.
class PrestigeAnimationManager : public Disposable
{
public:
    Event<> OnPrestigeAnimationComplete;

    bool Running() const { return static_cast<bool>(activeAnimation); }
    void PlayPrestigeAnimation(CameraDrag& mainCamera, FullscreenRaycastBlocker& raycastBlocker);

private:
    void WhenDisposed() override;

    Handle<PrestigeAnimationView> activeAnimation;
};

}
