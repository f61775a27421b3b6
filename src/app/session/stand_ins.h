#pragma once

#include "progression/tutorial/tutorial_settings.h"
#include "progression/tutorial/tutorial_step_state_provider.h"

/// What the roots hand out in the place of features that are not built yet.
namespace Fennowick::StandIns
{

class CompletedTutorial final : public ITutorialStepStateProvider
{
public:
    bool WasStepTriggered(TutorialStepId) const override { return true; }
    bool IsStepInProgress(TutorialStepId) const override { return false; }
    bool IsStepComplete(TutorialStepId) const override { return true; }
};

class UnskippedTutorial final : public ITutorialSettingsProvider
{
public:
    std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId) const override { return std::nullopt; }
};

}
