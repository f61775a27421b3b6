#pragma once

namespace Engine
{

/// Chooses how large the lean frame draws the world, as a share of the screen's width and height, from how long the
/// frames take to make. A run of frames that is late draws fewer pixels, and one with time to spare draws more, one
/// step at a time between a floor, below which the picture grows too soft, and a ceiling. The times that make it fall
/// and rise lie well apart, and a step that was given up is not tried again for a while, twice as long each time that
/// a step up proves late at once, so that it settles rather than pumps. It reads no clock: the caller reports each
/// frame's time.
class WorldScale
{
public:
    /// Of the screen's width and height.
    static constexpr float Floor = 0.5f;
    static constexpr float Ceiling = 0.75f;
    static constexpr float Step = 1.0f / 16;
    /// Frames judged together, half a second at sixty a second.
    static constexpr int Run = 30;
    /// Shares of the time that a frame has: a run slower than Fall on average gives up a step, and one faster than
    /// Rise takes one.
    static constexpr double Fall = 0.95;
    static constexpr double Rise = 0.7;
    /// Runs after giving up a step before one is taken again, and the longest wait after steps up that failed.
    static constexpr int Hold = 8;
    static constexpr int LongestHold = 128;

    /// The fewest pixels across the screen's shorter side that the world is drawn with, however late the frames: below
    /// about half the width of a phone's screen the town's signs and guests no longer read.
    static constexpr int SharpEnough = 540;

    /// The share of the screen below which the world would be drawn with fewer than `fewest` pixels across a shorter
    /// side of `shortSide`, held between the floor and the ceiling.
    static float LowestFor(int shortSide, int fewest);

    /// Starts at the ceiling.
    WorldScale() = default;

    float Current() const { return Floor + static_cast<float>(level) * Step; }

    /// Takes how long the last frame took to make, and how long the frame rate gives it. Times that are not finite
    /// and positive are not counted.
    void Report(double frameSeconds, double budgetSeconds);

private:
    static constexpr int Levels = static_cast<int>((Ceiling - Floor) / Step + 0.5f);

    int level = Levels;
    int frames = 0;
    /// Of the budget, over the run so far.
    double share = 0;
    /// Runs left before a step up, and how long the next wait is.
    int held = 0;
    int hold = Hold;
    bool rose = false;
};

}
