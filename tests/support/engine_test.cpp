/*
 * Runs a test on stepped clocks and seeded randomness, gathers what is logged meanwhile, and
 * judges it when the fixture is destroyed. StepSeconds and StepUntil both come down to StepFrames,
 * which is where frames advance. The log listener appends to `logged` under `logLock`, and the
 * destructor holds the errors there against the texts given to ExpectLogError.
 */
#include "support/engine_test.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"

using namespace Engine;

EngineTest::EngineTest()
{
    using namespace std::chrono;
    Log::SilenceConsole();
    Random::Seed(1);
    Time::SetTimeScale(1);
    Screen::Resize(540, 960);
    WallClock::FollowFramesFrom(sys_days(2026y / March / 2) + 12h);
    logSubscription = Log::OnEntry().Subscribe([this](const LogEntry& entry) {
        const std::scoped_lock lock(logLock);
        logged.push_back(entry);
    });
}

EngineTest::~EngineTest()
{
    // Ends the engine while the listener is still subscribed, so errors raised by the shutdown are
    // judged too.
    Frame::Shutdown();
    WallClock::SetSource(nullptr);

    std::vector<std::string> unmet = expectedErrors;
    for (const LogEntry& entry : logged)
    {
        if (entry.Level < LogLevel::Error)
            continue;
        const auto matches = [&](const std::string& part) { return entry.Message.find(part) != std::string::npos; };
        // One entry can meet several expected texts, and one text can excuse several entries.
        std::erase_if(unmet, matches);
        if (std::ranges::none_of(expectedErrors, matches))
            ADD_FAILURE() << "Unexpected error in the log: " << entry.ExceptionType << " " << entry.Message;
    }
    for (const std::string& part : unmet)
        ADD_FAILURE() << "Expected an error in the log with: " << part;
}

void EngineTest::StepFrames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Lets background work finish first, so that the frame does not race with it.
        Threads::WaitForIdleWorkers();
        Frame::Step(FrameSeconds);
    }
}

void EngineTest::StepSeconds(double seconds)
{
    // Rounds to whole frames: 0.05 seconds makes 3, and less than half a frame makes none.
    StepFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& done, double maxSeconds)
{
    for (const double end = Time::RealTime() + maxSeconds; !done() && Time::RealTime() < end;)
        StepFrames();
    // Asks once more, so a condition met by the last frame counts.
    return done();
}

void EngineTest::ExpectLogError(std::string part)
{
    expectedErrors.push_back(std::move(part));
}

int EngineTest::CountLogged(std::string_view part)
{
    const std::scoped_lock lock(logLock);
    return static_cast<int>(std::ranges::count_if(
        logged, [&](const LogEntry& entry) { return entry.Message.find(part) != std::string::npos; }));
}
