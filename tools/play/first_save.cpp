#include "play/first_save.h"

#include "app/save/game_save_data.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "play/command.h"

namespace Play
{
using namespace Fennowick;

namespace
{

const Command newPlayer{"new-player", "from now on, a phone without a save starts with none, and gets the tutorial",
                        [](Call& call) { call.State.IsNewPlayer = true; }, Needs::Nothing};

}

void PlaceFirstSave(const State& state)
{
    const std::filesystem::path file = state.Values.at("save");
    if (state.IsNewPlayer || std::filesystem::exists(file.parent_path()))
        return;

    GameSave save;
    save.Model.UpdateVersion(SemanticVersion(Platform::Application::Version()));
    GameSessionData& session = save.Model.GameSessionData;
    session.Tutorial.Main.Completed = true;
    for (const TutorialStepId step : EnumValues<TutorialStepId>())
        if (step >= TutorialStepId::EntranceBottleneck)
            session.Tutorial.Dynamic.Steps.push_back({step, 0, true});
    session.SportsCalendar.WasTutorialScheduleTriggered = true;
    Platform::Files::Replace(file, save.ToJson());
}

}
