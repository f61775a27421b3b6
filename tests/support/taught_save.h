/*
 * Fills a new GameSave with finished lessons and writes it as JSON, so that a game launched on it
 * starts past them.
 */
#pragma once

#include "app/save/game_save_data.h"
#include "platform/files.h"
#include "platform/phone/application.h"

namespace Testing
{

/// Writes the save of a new game whose tutorial and lessons are finished.
inline void WriteTaughtSave(const std::filesystem::path& file, bool startCalendar = true)
{
    using namespace Fennowick;
    GameSave save;
    save.Model.UpdateVersion(SemanticVersion(Platform::Application::Version()));
    GameSessionData& session = save.Model.GameSessionData;
    session.Tutorial.Main.Completed = true;
    // Relies on the order of the enumerators: the steps from EntranceBottleneck on are recorded
    // one by one, while the earlier ones are covered by the main tutorial's flag.
    for (const TutorialStepId step : EnumValues<TutorialStepId>())
        if (step >= TutorialStepId::EntranceBottleneck)
            session.Tutorial.Dynamic.Steps.push_back({step, 0, true});
    session.SportsCalendar.WasTutorialScheduleTriggered = startCalendar;
    Platform::Files::Replace(file, save.ToJson());
}

}
