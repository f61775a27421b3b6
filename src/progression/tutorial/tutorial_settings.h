#pragma once

#include "foundation/prelude.h"
#include "progression/tutorial/tutorial_step_id.h"

#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// Which pages of one of the companion's speeches are left out.
struct CompanionSpeechSettings
{
    std::string SpeechTerm;
    /// Pages beyond its end are shown.
    std::vector<bool> DialogSkips;

    bool operator==(const CompanionSpeechSettings&) const = default;
    static void Describe(auto& fields, auto& self)
    {
        fields("speechTerm", self.SpeechTerm)("dialogSkips", self.DialogSkips);
    }
};

/// What the game's operators have switched off in one step.
struct TutorialStepSettings
{
    std::string StepName;
    bool Skip = false;
    std::vector<CompanionSpeechSettings> SpeechSettings;

    bool operator==(const TutorialStepSettings&) const = default;
    static void Describe(auto& fields, auto& self)
    {
        fields("step", self.StepName)("skip", self.Skip)("speechSettings", self.SpeechSettings);
    }
};

class ITutorialSettingsProvider
{
public:
    virtual ~ITutorialSettingsProvider() = default;

    /// The first remote entry for that step, if it has one.
    virtual std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId step) const = 0;
};

}
