#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace Velmora
{
/// Shows the frames per second in a small window over the game. It needs no set-up.
class FPSCounter final : public Component
{
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Measure();

    Handle<Node> window;
};
}
