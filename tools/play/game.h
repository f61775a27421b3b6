#pragma once

#include "engine/core/log.h"
#include "platform/phone/phone.h"
#include "platform/phone/running_game.h"
#include "play/state.h"

#include <functional>
#include <mutex>

namespace Engine
{
class Graphics;
class OffscreenContext;
}

namespace Play
{

/// The real game in this process, on a stepped clock. Workers finish between frames and randomness is seeded, so a
/// script plays the same way on any machine. Nothing is drawn until a picture is asked for.
class Game
{
public:
    Platform::RecordingShell Shell;
    /// The names of the clips played since the launch or the last `Forget`.
    std::vector<std::string> Sounds;

    explicit Game(State& state);
    ~Game();

    void Launch();
    void Quit();
    /// Catches up with what the script's process may have changed: the wall clock, and the device's language.
    void BeginLine();

    /// Each of these fails as soon as the log holds an error that the script has not allowed.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// One frame that lasts that long, as on a phone that stalls with the game in front.
    void StepLongFrame(double seconds) { StepOnce(seconds); }
    /// Tests before the first frame too. False when the time ran out.
    bool StepUntil(const std::function<bool()>& done, double seconds);

    void Resize();
    /// Draws the game as it stands. A name without a folder goes among the script's pictures.
    std::filesystem::path Screenshot(const std::string& name);

    int CountLogged(std::string_view part);
    /// Starts the log and the sounds afresh.
    void Forget();
    void RequireCleanLog();
    /// What is on screen, the end of the log, and where a picture of it all has been saved.
    std::string ExplainFailure();

private:
    void StepOnce(double seconds);

    State& state;
    std::mutex logMutex;
    std::vector<Engine::LogEntry> log;
    std::size_t checkedEntries = 0;
    Engine::Subscriptions subscriptions;
    std::unique_ptr<Platform::Phone> phone;
    std::unique_ptr<Platform::FrontDoor> frontDoor;
    std::unique_ptr<Engine::OffscreenContext> context;
    std::unique_ptr<Engine::Graphics> graphics;
};

}
