#pragma once

#include "economy/ids/tutorial_step_id.h"

namespace Fennowick
{

/// Whether the game's operators have the tutorial skip a step. A feature that waits for a lesson does not wait for
/// one that never comes.
class ITutorialStepSkips
{
public:
    virtual ~ITutorialStepSkips() = default;

    virtual bool IsStepSkipped(TutorialStepId step) const = 0;
};

}
