/*
 * Feeds finger events to the camera rig frame by frame and checks where the camera ends up and how
 * far it is zoomed. Dragging, flinging, pinching, focusing and following all move the same rig, so
 * much of this concerns how one gives way to another. The bounds come from a small template made
 * for these tests, and the safe area limits how far the camera can go.
 */
#include "cityview/camera/camera_bounds.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/camera/camera_input.h"
#include "cityview/camera/camera_position_database.h"
#include "engine/render/camera.h"
#include "support/canvas_test.h"

using namespace Fennowick;

namespace
{

class CameraRig : public CanvasTest
{
protected:
    // The template must be provided before it is instantiated. Its two markers span a safe area
    // from -60 to 60 in both x and z.
    CameraRig()
    {
        Resources::Provide("templates/Test/Bounds.yaml", R"(
CameraBoundsManager: {safeBottom: Bottom, safeTop: Top}
children: [{name: Bottom, position: [60, 0, -60]}, {name: Top, position: [-60, 0, 60]}])");
        rig.SetBounds(Resources::Instantiate<CameraBoundsManager>("Test/Bounds"));
    }

    Vector3 Position() const { return rig.GetNode().Position(); }

    // A frame passes after each change so that the rig sees every stage of the gesture. The first
    // finger stays down at the end, so callers need Lift before another gesture.
    static void Pinch(float fromApart, float toApart)
    {
        Input::FeedFingerDown(0, {270, 300});
        Input::FeedFingerDown(1, {270, 300 + fromApart});
        StepFrames();
        Input::FeedFingerMove(1, {270, 300 + toApart});
        StepFrames();
        Input::FeedFingerUp(1, {270, 300 + toApart});
        StepFrames();
    }

    static void Lift()
    {
        // Releasing at the last known position keeps the release itself from counting as a move.
        Input::FeedFingerUp(0, Input::MousePosition());
        StepFrames(2);
    }

    CameraDrag& rig = Resources::Instantiate<CameraDrag>("Cameras/MainCamera");
};

}

TEST_F(CameraRig, TheSafeAreaIsSetOnceBothMarkersArePlacedInEitherOrder)
{
    auto& bounds = Node::Create("Bounds").AddComponent<CameraBoundsManager>();
    Node& right = Node::Create("Right");
    Node& left = Node::Create("Left");
    right.SetPosition({30, 0, -20});
    left.SetPosition({-10, 0, 40});
    bounds.SetSafeBottom(&right);
    // One marker does not make an area yet. With both, it covers x from -10 to 30 and z from -20
    // to 40, edges included, and height does not matter.
    EXPECT_FALSE(bounds.SafeArea().Contains({5, 0, 5}));
    bounds.SetSafeTop(&left);
    EXPECT_TRUE(bounds.SafeArea().Contains({5, 0, 5}));
    EXPECT_TRUE(bounds.SafeArea().Contains({30, 5, 40}));
    EXPECT_FALSE(bounds.SafeArea().Contains({31, 0, 0}));
    EXPECT_FALSE(bounds.SafeArea().Contains({0, 0, -21}));
}

TEST_F(CameraRig, TheGroundStaysUnderADraggingFinger)
{
    const Vector3 grabbed = rig.GetTouchWorldPosition({200, 400});
    Input::FeedFingerDown(0, {200, 400});
    StepFrames();
    Input::FeedFingerMove(0, {320, 520});
    // The second frame passes without movement, so the last step before the release is zero and
    // there is nothing left to coast on.
    StepFrames(2);
    EXPECT_LT(glm::distance(rig.GetTouchWorldPosition({320, 520}), grabbed), 0.01f);

    const Vector3 held = Position();
    Lift();
    StepSeconds(1);
    EXPECT_LT(glm::distance(Position(), held), 0.01f) << "a finger that had come to rest throws nothing";
}

TEST_F(CameraRig, AFlingCoastsTenTimesItsLastStepAndStopsAtTheEdge)
{
    Input::FeedFingerDown(0, {270, 480});
    StepFrames();
    const Vector3 start = Position();
    Input::FeedFingerMove(0, {265, 480});
    StepFrames();
    const Vector3 step = Position() - start;
    Lift();
    StepSeconds(4);
    // The drag itself made one step and the coasting adds ten more, hence eleven from the start.
    EXPECT_LT(glm::distance(Position(), start + 11.0f * step), 0.05f);

    // This fling is long enough to overshoot the safe area, whose top marker lies at z 60.
    Drag({500, 900}, {40, 60}, 3);
    StepSeconds(4);
    EXPECT_EQ(Position().z, 60);
    EXPECT_TRUE(rig.Bounds()->SafeArea().Contains(Position()));
}

TEST_F(CameraRig, ADragThatStartsOnTheInterfaceOrWhileFrozenDoesNotPan)
{
    const Vector3 start = Position();
    Show("layer: UI\nrect: {size: [200, 200]}\nImage: {}");
    // This drag begins on the image. The next one begins beside it, so there it is DisableDrag
    // that holds the camera.
    Drag({270, 480}, {100, 100});
    rig.DisableDrag();
    Drag({100, 100}, {400, 400});
    EXPECT_EQ(Position(), start);
}

TEST_F(CameraRig, APinchFollowsTheSquaredDistanceWithinItsLimits)
{
    const float startZoom = rig.CurrentZoom();
    const Vector3 start = Position();
    Pinch(300, 310);
    // 310 * 310 - 300 * 300 = 6100, and divided by 540 that changes the zoom by about 11.3.
    EXPECT_NEAR(rig.CurrentZoom() - startZoom, (310 * 310 - 300 * 300) / 540.0, 1e-3);

    Input::FeedFingerMove(0, {100, 100});
    StepFrames();
    EXPECT_EQ(Position(), start) << "the finger that is left does not pan";

    // Either pinch would change the zoom by 240000 / 540, about 444, so each one has to stop at
    // its limit of 100 or 50.
    for (const auto& [from, to, limit] : {std::tuple{100.0f, 500.0f, 100.0f}, {500.0f, 100.0f, 50.0f}})
    {
        Lift();
        Pinch(from, to);
        EXPECT_EQ(rig.CurrentZoom(), limit);
    }
}

TEST_F(CameraRig, AFocusFramesItsPointAboveThePanelAndEndsWithDragOn)
{
    const float startZoom = rig.CurrentZoom();
    rig.DisableDrag();
    rig.FocusOnInterestPoint({InterestPoint::EntranceUI, {20, 0, 30}, startZoom});
    StepSeconds(0.4);
    // The point has to appear in the middle of the width and at 0.8 of the height, not in the
    // centre of the screen.
    EXPECT_LT(glm::distance(Vector2(rig.Camera().WorldToViewportPoint({20, 0, 30})), {0.5f, 0.8f}), 0.001f);
    // Dragging was switched off before the focus, and the end of the focus switches it on again.
    EXPECT_TRUE(rig.IsEnabled());

    rig.FocusOnInterestPoint({InterestPoint::City, {0, 0, 0}, 55});
    StepSeconds(0.4);
    EXPECT_EQ(rig.CurrentZoom(), 55);

    // The centred form puts the camera on the point itself and ignores the zoom of 99 given here.
    rig.FocusOnInterestPoint({InterestPointExtensions::ToCentered(InterestPoint::EntranceUI), {20, 0, 30}, 99});
    StepSeconds(0.4);
    EXPECT_EQ(Position(), Vector3(20, 0, 30));
    EXPECT_EQ(rig.CurrentZoom(), startZoom) << "a centred point goes back to the zoom of the last pinch";
    EXPECT_THROW(InterestPointExtensions::ToCentered(InterestPoint::City), ArgumentError);
}

TEST_F(CameraRig, FollowingEndsWhenDragComesBack)
{
    Node& guest = Node::Create("Guest");
    guest.SetPosition({30, 0, 10});
    rig.FollowTarget(guest, 0.3f);
    StepSeconds(3);
    EXPECT_LT(glm::distance(Position(), guest.Position()), 0.01f);

    rig.EnableDrag();
    // The target moves only after dragging is back, so a rig that still followed it would leave x
    // 30.
    guest.SetPosition({0, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(Position().x, 30, 0.01);
}

TEST_F(CameraRig, TheDeskHandlerMakesTwoFingersFromAMouseAndAKey)
{
    CameraEditorInputHandler desk;
    Input::FeedFingerDown(0, {50, 60});
    StepFrames();
    EXPECT_EQ(desk.TouchCount(), 1);
    EXPECT_TRUE(desk.IsTouchStart(desk.GetTouch(0)));

    desk.PinchKey = {.Pressed = true, .Held = true};
    EXPECT_EQ(desk.TouchCount(), 2);
    // The gap between the two fingers equals the mouse position, so moving the mouse away from the
    // origin spreads them.
    EXPECT_EQ(desk.GetTouch(1).Position - desk.GetTouch(0).Position, Vector2(50, 60));
    EXPECT_THROW(desk.IsTouching({.FingerId = 2}), InvalidOperationError);
}
