/*
 * Starts, ends and inspects the whole game: progress is read from the current GameContext, results
 * from the files that its phone keeps.
 */
#include "support/game_test.h"

#include "app/session/game_context.h"
#include "app/session/launch.h"
#include "app/session/scene_names.h"
#include "engine/core/frame.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "platform/phone/application.h"

#include <sstream>

using namespace Fennowick;

// `phone` is destroyed before the base class's destructor runs, so the shutdown there would come
// too late.
GameTest::~GameTest()
{
    // The game has to end while its phone still exists.
    Frame::Shutdown();
}

void GameTest::Launch()
{
    LaunchGame();
    // A failure here leaves Launch but not the test that called it.
    ASSERT_TRUE(StepUntilCityIsOpen());
}

bool GameTest::StepUntilCityIsOpen()
{
    return StepUntil([] {
        const GameContext* city = GameContext::Current();
        return city && city->Initialized && !Scenes::Find(SceneNames::Loading) && !Scenes::Find(SceneNames::Reload);
    });
}

void GameTest::Quit()
{
    // Listeners to quitting run while the game is still whole; the phone restarts once nothing
    // uses it.
    Platform::Application::OnQuitting.Raise();
    Frame::Shutdown();
    phone.Restart();
}

std::filesystem::path GameTest::SavePath()
{
    return Platform::DataFolder::Path() / "GameSaves/ActiveSave.json";
}

Value GameTest::SavedModel()
{
    // A missing file reads as an empty object, which has no "model".
    return Value::ParseJson(Platform::Files::Read(SavePath()).value_or("{}"))["model"];
}

std::vector<Value> GameTest::AnalyticsEvents(std::string_view name)
{
    std::vector<Value> events;
    std::istringstream lines(Platform::ServicesFolder::Read("analytics.jsonl").value_or(""));
    // The log holds one JSON object per line.
    for (std::string line; std::getline(lines, line);)
        if (const Value entry = Value::ParseJson(line); entry["event"] == Value(name))
            events.push_back(entry["parameters"]);
    return events;
}
