#pragma once

#include "engine/core/log.h"
#include "engine/core/task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// The base of tests that need frames, nodes or tasks. The clocks are stepped (the wall clock starts at noon UTC on
/// 2 March 2026) and randomness is seeded. An error in the log fails the test unless the test expects it.
class EngineTest : public testing::Test
{
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    static void StepFrames(int count = 1);
    static void StepSeconds(double seconds);
    /// Tells whether the condition came true in time.
    static bool StepUntil(const std::function<bool()>& done, double maxSeconds = 60);

    /// Steps until the task has ended, and gives its value or throws its failure.
    template <class T>
    static T Finish(const Engine::Task<T>& task)
    {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// At least one error or exception report that contains this text must be logged, before or after this call.
    void ExpectLogError(std::string part);
    /// How many entries of any level have contained this text.
    int CountLogged(std::string_view part);

private:
    std::mutex logLock;
    std::vector<Engine::LogEntry> logged;
    std::vector<std::string> expectedErrors;
    Engine::Subscription logSubscription;
};
