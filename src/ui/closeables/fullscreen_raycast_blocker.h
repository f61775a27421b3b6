#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// Swallows every touch while a scripted sequence plays.
class FullscreenRaycastBlocker : public Component
{
public:
    void Enable(bool disableBackButton);
    void Disable();

private:
    void Block(bool blocks, bool handleBackButton);
};

}
