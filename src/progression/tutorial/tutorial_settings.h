#pragma once

#include "economy/ids/tutorial_step_skips.h"
#include "foundation/settings/remote_settings.h"

#include <deque>
#include <optional>

namespace Fennowick
{

/// Which pages of one speech are passed over.
struct CompanionSpeechSettings
{
    std::string SpeechTerm;
    /// By page. Pages beyond the end are shown, unless no flag is false: that skips the whole speech.
    std::optional<std::deque<bool>> DialogSkips;

    bool SkipsPage(size_t page) const { return DialogSkips && page < DialogSkips->size() && (*DialogSkips)[page]; }
    bool SkipsSpeech() const;
    bool operator==(const CompanionSpeechSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("speechTerm", self.SpeechTerm)("dialogSkips", self.DialogSkips);
    }
};

struct TutorialStepSettings
{
    /// The name of a step in any case, or its number.
    std::string StepName;
    bool Skip = false;
    std::vector<CompanionSpeechSettings> SpeechSettings;

    /// `Invalid` for a name that is no step's.
    TutorialStepId Step() const;
    bool operator==(const TutorialStepSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("step", self.StepName)("skip", self.Skip)("speechSettings", self.SpeechSettings);
    }
};

/// Lets the game's operators skip steps, and single pages of Ovric's speeches. By default nothing is skipped.
struct TutorialSettings
{
    std::vector<TutorialStepSettings> StepSettings;

    /// The first entry for that step.
    std::optional<TutorialStepSettings> Find(TutorialStepId step) const;
    bool operator==(const TutorialSettings&) const = default;

    static void Describe(auto& fields, auto& self) { fields("stepSettings", self.StepSettings); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<TutorialSettings> Tutorial;
}

using ITutorialSettings = SettingsSource<TutorialSettings>;
using RemoteTutorialSettings = RemoteAdapter<RemoteSettings::Tutorial>;

class ITutorialSettingsProvider : public ITutorialStepSkips
{
public:
    virtual std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId step) const = 0;

    bool IsStepSkipped(TutorialStepId step) const override
    {
        const auto settings = TryGetSettings(step);
        return settings && settings->Skip;
    }
};

}
