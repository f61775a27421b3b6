#pragma once

#include "support/engine_test.h"
#include "support/test_phone.h"

#include <filesystem>

/// The base of tests that run the whole game, without a screen, on a phone of their own. What a player does is better
/// tested by a play script; this is for what needs to reach inside.
class GameTest : public EngineTest
{
protected:
    Testing::TestPhone phone;

    ~GameTest() override;

    /// Plays until the saved city is open.
    void Launch();
    /// Plays until a city is open and the loading screen has gone.
    static bool StepUntilCityIsOpen();
    /// Ends the game in order, as closing the window does. It can be launched again.
    void Quit();

    static std::filesystem::path SavePath();
    /// The "model" of the save on disk; null if there is none.
    static Engine::Value SavedModel();
    /// The reported analytics events of that name, oldest first.
    static std::vector<Engine::Value> AnalyticsEvents(std::string_view name);
};
