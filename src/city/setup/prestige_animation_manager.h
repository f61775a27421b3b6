#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// Plays the camera flight over a city that has just been bought, and tells the tutorial when it is over.
class PrestigeAnimationManager : public Disposable
{
public:
    Event<> OnPrestigeAnimationComplete;

    bool Running() const { return running; }

    /// Over the session's camera rig, with all input blocked.
    void PlayPrestigeAnimation();

private:
    void HandleAnimationComplete();

    bool running = false;
};

} // namespace Fennowick
