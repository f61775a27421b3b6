/*
 * Runs the engine inside this process and moves it on only when a script line asks. The time steps
 * go through `StepOnce`, which runs a frame, waits for the workers, saves the clock into the
 * shared `State` and then checks the log. Log entries arrive through a subscription and are kept
 * under `logMutex`, with `checkedEntries` marking how far the check has come. Drawing objects are
 * made at the first screenshot. After `Quit` the phone is gone, so only the log may still be used.
 */
#include "play/game.h"

#include "app/session/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/threads.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/settings/remote_settings.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"
#include "play/command.h"
#include "play/crash_report.h"
#include "play/first_save.h"
#include "play/screen_view.h"

#include <algorithm>

namespace Play
{
using namespace Engine;
using Platform::Application;

namespace
{

constexpr std::size_t ShownLogLines = 8;
constexpr int MostBackgroundSteps = 300; // however long the game stays in the background

/// A remote value that only this tool knows, for scripts that see the game open again without its remote values: the
/// city of that number cannot be built while the value holds it, as a value that no check refuses might do. -1 is off.
Fennowick::RemoteConfigObject<int> unbuildableCity{"unbuildableCity", -1};

// The searches and the allowed errors match against this text, so a script can name an exception
// type as well as a message.
std::string LineOf(const LogEntry& entry)
{
    return entry.ExceptionType.empty() ? entry.Message : entry.ExceptionType + ": " + entry.Message;
}

}

// Keeps a reference to the caller's `State`, which must outlive the game and may be overwritten in
// place between lines. The subscriptions come before the phone, so that whatever its construction
// logs is recorded too.
Game::Game(State& state) : state(state)
{
    if (state.Values["verbose"] == "true")
        Log::SetConsoleLevel(LogLevel::Info);
    else
        Log::SilenceConsole();
    subscriptions += Log::OnEntry().Subscribe([this](const LogEntry& entry) {
        const std::scoped_lock lock(logMutex);
        log.push_back(entry);
    });
    subscriptions += Engine::Scenes::OnLoaded().Subscribe([](Engine::Scene& scene) {
        // With a value of 3, loading the scene Map3 switches off its root nodes; a scene of
        // another name is left alone.
        const auto city = unbuildableCity.Value();
        if (city && *city >= 0 && scene.Name() == fmt::format("Map{}", *city))
            for (Engine::Node* root : scene.Roots())
                root->SetActive(false);
    });
    subscriptions += AudioSource::OnPlayed().Subscribe(
        [this](const AudioClip& clip, float, float) { Sounds.push_back(clip.Name()); });

    BeginLine();
    // The raised seed goes back to the runner with the state. If this launch uses 7, the next uses
    // 8: different, yet the same in each run of the script.
    Random::Seed(static_cast<uint64_t>(state.Seed++));
    phone = std::make_unique<Platform::Phone>(state.Values.at("data"), state.Values.at("services"), Shell);
    frontDoor = std::make_unique<Platform::FrontDoor>();
    Resize();
}

// Defined here because the header only declares `Graphics` and `OffscreenContext`, and a
// `unique_ptr` needs the whole type to delete it. Members die in reverse order, so the graphics go
// before their context.
Game::~Game() = default;

void Game::Launch()
{
    PlaceFirstSave(state);
    Fennowick::LaunchGame();
    Step();
}

void Game::Quit()
{
    // The graphics and the front door go while the phone still exists. The log stays, so an error
    // logged during the shutdown can still fail the line.
    graphics.reset();
    frontDoor.reset();
    phone->ShutDown();
    phone.reset();
}

void Game::BeginLine()
{
    WallClock::FollowFramesFrom(WallClock::TimePoint(std::chrono::microseconds(state.ClockMicroseconds)));
    Shell.SystemLanguage = state.Language;
}

void Game::StepOnce(double seconds)
{
    if (Application::IsPaused())
        Frame::StepPaused(seconds);
    else
        Frame::Step(seconds);
    // Must precede the log check, so that an error from a worker fails the frame that caused it
    // and not a later one.
    Threads::WaitForIdleWorkers();
    state.ClockMicroseconds = WallClock::UtcNow().time_since_epoch().count();
    WatchForHang(true);
    RequireCleanLog();
}

void Game::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        StepOnce(1.0 / state.FrameRate);
}

void Game::StepSeconds(double seconds)
{
    StepUntil([] { return false; }, seconds);
}

bool Game::StepUntil(const std::function<bool()>& done, double seconds)
{
    // The condition is tested once more after the last frame, so a frame that fulfils it just in
    // time still counts. With zero seconds it is tested once and no frame runs.
    const double frame = 1.0 / state.FrameRate;
    for (double left = seconds; !done();)
    {
        // Half a frame of tolerance absorbs rounding: one second at 60 frames a second leaves
        // almost nothing after 60 steps, and no 61st frame is run.
        if (left < frame / 2)
            return false;
        // In the background an hour passes in 300 steps of 12 s, while 2 s still go by in ordinary
        // frames, as 2/300 s is shorter than one. The pause is looked up before each step, so
        // normal frames return once the game is in front.
        const double step = Application::IsPaused() ? std::max(frame, seconds / MostBackgroundSteps) : frame;
        StepOnce(step);
        left -= step;
    }
    return true;
}

void Game::Resize()
{
    Screen::Resize(state.Width, state.Height, Platform::Device::UnsafeInsets());
}

std::filesystem::path Game::Screenshot(const std::string& name)
{
    if (!context)
        context = std::make_unique<OffscreenContext>();
    if (!graphics)
        graphics = std::make_unique<Graphics>();
    graphics->DrawFrame();

    // "city" becomes city.png in the pictures folder. An absolute name replaces that folder, as
    // `/` does with paths.
    const auto file =
        std::filesystem::path(state.Values.at("pictures")) / (name.ends_with(".png") ? name : name + ".png");
    std::filesystem::create_directories(file.parent_path());
    graphics->Screenshot().SavePng(file);
    return file;
}

int Game::CountLogged(std::string_view part)
{
    const std::scoped_lock lock(logMutex);
    return static_cast<int>(std::ranges::count_if(
        log, [&](const LogEntry& entry) { return LineOf(entry).find(part) != std::string::npos; }));
}

void Game::Forget()
{
    // Checks first, so that an error the script has not allowed is never erased unseen. Only the
    // checked entries are erased: if 5 were checked and 2 came in before the second lock, those 2
    // remain and are the next to be checked.
    RequireCleanLog();
    const std::scoped_lock lock(logMutex);
    log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(std::exchange(checkedEntries, 0)));
    Sounds.clear();
}

void Game::RequireCleanLog()
{
    const std::scoped_lock lock(logMutex);
    while (checkedEntries < log.size())
    {
        // The mark moves on before the test, so an error is reported once and the next call
        // continues behind it.
        const LogEntry& entry = log[checkedEntries++];
        const auto allows = [&](const std::string& part) { return LineOf(entry).find(part) != std::string::npos; };
        if (entry.Level >= LogLevel::Error && std::ranges::none_of(state.AllowedErrors, allows))
            Fail("an error in the log: {}", LineOf(entry));
    }
}

std::string Game::ExplainFailure()
{
    std::string text = "\nOn screen:\n" + ScreenView().Describe() + "The end of the log:\n";
    {
        // The block ends the lock before the screenshot. Drawing may log, and the subscription
        // takes the same mutex, which cannot be locked twice by one thread.
        const std::scoped_lock lock(logMutex);
        // Subtracting the smaller number keeps the unsigned index from wrapping: 3 entries start
        // at 0, 20 entries at 12.
        for (std::size_t i = log.size() - std::min(log.size(), ShownLogLines); i < log.size(); ++i)
            text += "  " + LineOf(log[i]) + "\n";
    }
    // A picture that cannot be made must not hide the failure being explained, so its error
    // becomes part of the text.
    try
    {
        return text + "Picture: " + Screenshot(state.Values.at("script") + "-failure").string();
    }
    catch (const std::exception& error)
    {
        return text + "No picture: " + error.what();
    }
}

}
