#include "engine/render/world_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Engine;

namespace
{

constexpr double Budget = 1.0 / 60;

/// Frames of one time, as shares of the budget, for a number of whole runs.
struct Stretch
{
    double Share;
    int Runs;
};

float After(const std::vector<Stretch>& stretches)
{
    WorldScale scale;
    for (const auto& [share, runs] : stretches)
        for (int frame = 0; frame < runs * WorldScale::Run; ++frame)
            scale.Report(share * Budget, Budget);
    return scale.Current();
}

TEST(WorldScaleTest, FollowsTheFramesTimesOneStepARunBetweenItsBounds)
{
    const struct
    {
        const char* Name;
        std::vector<Stretch> Frames;
        float Scale;
    } cases[] = {
        {"nothing reported yet", {}, WorldScale::Ceiling},
        {"time to spare stays at the ceiling", {{0.3, 20}}, WorldScale::Ceiling},
        {"on time, between falling and rising", {{0.9, 20}}, WorldScale::Ceiling},
        {"one late run", {{1.5, 1}}, 0.6875f},
        {"three late runs", {{1.5, 3}}, 0.5625f},
        {"late for ever stops at the floor", {{3, 40}}, WorldScale::Floor},
        {"on time after falling stays", {{1.5, 2}, {0.8, 30}}, 0.625f},
        {"time to spare after falling waits before it rises", {{1.5, 1}, {0.3, WorldScale::Hold - 1}}, 0.6875f},
        {"and then rises", {{1.5, 1}, {0.3, WorldScale::Hold}}, WorldScale::Ceiling},
        {"from the floor back to the ceiling", {{3, 4}, {0.3, WorldScale::Hold + 3}}, WorldScale::Ceiling},
        {"one step a run on the way up", {{3, 4}, {0.3, WorldScale::Hold + 1}}, 0.625f},
    };
    for (const auto& [name, frames, expected] : cases)
        EXPECT_FLOAT_EQ(After(frames), expected) << name;
}

TEST(WorldScaleTest, JudgesWholeRunsOfFrames)
{
    WorldScale scale;
    // A single long frame among quick ones, as when a city opens, is not a late run.
    scale.Report(10 * Budget, Budget);
    for (int frame = 1; frame < WorldScale::Run; ++frame)
        scale.Report(0.5 * Budget, Budget);
    EXPECT_FLOAT_EQ(scale.Current(), WorldScale::Ceiling);

    for (int frame = 1; frame < WorldScale::Run; ++frame)
        scale.Report(2 * Budget, Budget);
    EXPECT_FLOAT_EQ(scale.Current(), WorldScale::Ceiling);
    scale.Report(2 * Budget, Budget);
    EXPECT_FLOAT_EQ(scale.Current(), WorldScale::Ceiling - WorldScale::Step);
}

TEST(WorldScaleTest, CountsNoTimeThatIsNotOne)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        double Frame;
        double Budget;
    } cases[] = {{nan, Budget}, {infinity, Budget}, {-1, Budget}, {1, 0}, {1, -Budget}, {1, nan}, {1, infinity}};
    for (const auto& [frame, budget] : cases)
    {
        WorldScale scale;
        for (int run = 0; run < 10 * WorldScale::Run; ++run)
            scale.Report(frame, budget);
        EXPECT_FLOAT_EQ(scale.Current(), WorldScale::Ceiling) << frame << " of " << budget;
    }
}

TEST(WorldScaleTest, SettlesWhereTheNextStepUpWouldBeLate)
{
    // Frames that follow the world's pixels: with time to spare at 0.5625, late at 0.625 and above.
    const auto frameShare = [](float scale) {
        return scale < 0.55f ? 0.5 : scale < 0.6f ? 0.65 : 1.0 + scale - 0.625f;
    };
    WorldScale scale;
    std::vector<float> scales;
    for (int frame = 0; frame < 200 * WorldScale::Run; ++frame)
    {
        scale.Report(frameShare(scale.Current()) * Budget, Budget);
        if (scales.empty() || scales.back() != scale.Current())
            scales.push_back(scale.Current());
    }
    // Down from the ceiling three steps; then each try a step up is late at once, and the waits between tries double.
    const std::vector<float> expected = {0.75f,  0.6875f, 0.625f, 0.5625f, 0.625f, 0.5625f,
                                         0.625f, 0.5625f, 0.625f, 0.5625f, 0.625f, 0.5625f};
    EXPECT_EQ(scales, expected);
}

}

TEST(WorldScaleTest, TheWorldKeepsEnoughPixelsAcrossHoweverLateTheFramesAre)
{
    struct Case
    {
        int ShortSide;
        int Fewest;
        float Lowest;
    };
    for (const auto& [shortSide, fewest, lowest] : std::vector<Case>{
             {1080, WorldScale::SharpEnough, 0.5f},  // the phone's screen goes down to its floor
             {2160, WorldScale::SharpEnough, 0.5f},  // a larger one too, never below the floor
             {864, WorldScale::SharpEnough, 0.625f}, // between: as many pixels as are sharp enough
             {720, WorldScale::SharpEnough, 0.75f},  // exactly the ceiling
             {540, WorldScale::SharpEnough, 0.75f},  // a small window keeps its ceiling
             {1080, 0, 0.5f},                        // nothing asked
             {0, WorldScale::SharpEnough, 0.75f},    // no screen yet
         })
        EXPECT_EQ(WorldScale::LowestFor(shortSide, fewest), lowest) << shortSide << " " << fewest;
}
