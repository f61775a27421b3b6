/*
 * Turns the wheel by whole, negative and half notches on screens of several sizes, and adds up the
 * zoom that the resulting pair of touches makes frame by frame.
 */
#include "engine/input/input.h"
#include "platform/window/wheel_pinch.h"
#include "support/engine_test.h"

using namespace Engine;
using Platform::WheelPinch;

using WheelPinchTest = EngineTest;

TEST_F(WheelPinchTest, EveryNotchZoomsAlikeOnAnyScreenAndNeverTaps)
{
    for (const auto& [notches, shorterSide] : {std::pair(1.0f, 540.0f), {-1, 540}, {7, 1440}, {-0.5f, 200}})
    {
        WheelPinch pinch;
        pinch.Turn(notches, Vector2(100));
        float zoom = 0;
        float lastSquared = 0;
        for (int frame = 0; frame < 20; ++frame)
        {
            pinch.Advance(shorterSide);
            StepFrames();
            if (Input::TouchCount() != 2)
                continue;
            const Touch& second = Input::GetTouch(1);
            const float squared = std::pow(glm::distance(Input::GetTouch(0).Position, second.Position), 2.0f);
            EXPECT_NE(second.Phase, TouchPhase::Ended);
            // The frame in which the touches begin only sets lastSquared. Counted as a move, it
            // would add the whole starting distance, measured from 0.
            if (second.Phase == TouchPhase::Moved)
                zoom += (squared - lastSquared) / shorterSide;
            lastSquared = squared;
        }
        EXPECT_NEAR(zoom, notches * WheelPinch::ZoomPerNotch, 0.01) << notches;
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}
