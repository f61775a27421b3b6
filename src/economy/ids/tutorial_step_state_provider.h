#pragma once

#include "economy/ids/tutorial_step_id.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// How far the player has come in the tutorial. Features that should not appear before their lesson ask here.
class ITutorialStepStateProvider
{
public:
    /// For a main step, `IsStepComplete` only turns true one frame after this is raised.
    Event<TutorialStepId> OnStepCompleted;

    virtual ~ITutorialStepStateProvider() = default;

    virtual bool WasStepTriggered(TutorialStepId id) const = 0;
    virtual bool IsStepInProgress(TutorialStepId id) const = 0;
    virtual bool IsStepComplete(TutorialStepId id) const = 0;
};

}
