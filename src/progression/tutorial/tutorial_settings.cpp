/*
 * Answers which steps and speeches the remote settings skip, by matching each entry's text to a
 * step id.
 */
#include "progression/tutorial/tutorial_settings.h"

#include <algorithm>
#include <charconv>

namespace Fennowick
{

RemoteConfigObject<TutorialSettings> RemoteSettings::Tutorial{"tutorialStepSettings", TutorialSettings{}};

bool CompanionSpeechSettings::SkipsSpeech() const
{
    // An empty list skips the whole speech too, since all_of holds for no elements; a missing list
    // skips nothing.
    return DialogSkips && std::ranges::all_of(*DialogSkips, std::identity());
}

TutorialStepId TutorialStepSettings::Step() const
{
    int number = 0;
    const char* end = StepName.data() + StepName.size();
    // The whole text must be a number: "7" is read as one, while "7a" is looked up as a name.
    if (const auto [rest, error] = std::from_chars(StepName.data(), end, number); error == std::errc() && rest == end)
        return static_cast<TutorialStepId>(number);
    return ParseEnum<TutorialStepId>(StepName).value_or(TutorialStepId::Invalid);
}

std::optional<TutorialStepSettings> TutorialSettings::Find(TutorialStepId step) const
{
    const auto found = std::ranges::find(StepSettings, step, &TutorialStepSettings::Step);
    return found == StepSettings.end() ? std::nullopt : std::optional(*found);
}

}
