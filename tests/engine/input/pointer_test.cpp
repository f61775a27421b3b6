/*
 * Feeds touches to a canvas and checks which node receives them and what buttons, lists, sliders
 * and swipes make of them. Watch collects the names of clicked buttons in one string, so a test
 * can compare the whole run of clicks at its end. The screen is 540 by 960 pixels with y counted
 * from the bottom, and a pixel spans two canvas units.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/core/frame.h"
#include "engine/input/event_system.h"
#include "engine/input/swipe_recognizer.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "support/canvas_test.h"

using namespace Engine;

namespace
{

class PointerTest : public CanvasTest
{
protected:
    /// Notes the name of each button below the node when it is clicked.
    Node& Watch(Node& node)
    {
        for (Button* button : node.GetComponentsInChildren<Button>())
            watching += button->OnClick.Subscribe([this, button] { clicked += button->GetNode().Name(); });
        return node;
    }

    /// A window of 200 pixels at the bottom of the screen, onto ten buttons of 100.
    ScrollRect& ShowList()
    {
        // The 400 units of the window are 200 pixels and each 200-unit row is 100. The content is
        // 1000 pixels high, so it can travel 800 between the normalized positions 1 at the top and
        // 0 at the bottom.
        return Watch(Show(R"(
rect: {anchor: bottom-stretch, size: [0, 400]}
ScrollRect: {content: Items}
children:
  - name: Items
    rect: {anchor: top-stretch}
    VerticalLayoutGroup: {}
    ContentSizeFitter: {vertical: true}
    children: [{repeat: 10, name: "R${i}", rect: {size: [0, 200]}, Button: {}}]
)"))
            .RequireComponent<ScrollRect>();
    }

    std::string clicked;
    // Declared after the string, so the subscriptions end before the string they append to is
    // destroyed.
    Subscriptions watching;
};

struct ClickStealer : Component, IPointerDownHandler
{
    // Runs at the press, so the release that follows no longer counts as a click.
    void OnPointerDown(PointerEventData& pointer) override { pointer.EligibleForClick = false; }
};

}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAWillingButton)
{
    // The press lands on the child image, and the click must find its way up to the button. The
    // button covers 100 pixels around the centre, from 220 to 320 across.
    Node& button = Watch(Show("{name: A, rect: {size: [200, 200]}, Button: {}, children: [{Image: {}}]}"));
    // Press and release are both fed before a frame runs, and the tap must not be lost.
    Input::FeedFingerDown(0, {270, 480});
    Input::FeedFingerUp(0, {270, 480});
    StepFrames(2);
    EXPECT_EQ(clicked, "A");

    // From here on nothing may click: a release outside, a press outside, a cancelled touch, a
    // button that is not interactable, and a press whose click is withdrawn.
    Drag({270, 480}, {270, 700});
    Drag({270, 700}, {270, 480});
    Input::FeedFingerDown(0, {270, 480});
    Input::FeedCancel();
    StepFrames(3);
    button.RequireComponent<Button>().SetInteractable(false);
    Tap({270, 480});
    button.RequireComponent<Button>().SetInteractable(true);
    button.AddComponent<ClickStealer>();
    Tap({270, 480});
    EXPECT_EQ(clicked, "A");
}

TEST_F(PointerTest, AButtonMayDestroyItselfInItsClick)
{
    Node& button = Watch(Show("{name: A, Button: {}}"));
    // Subscribed after the watcher, and it destroys the button while its own event is being
    // raised. The second tap must then find nothing.
    watching += button.RequireComponent<Button>().OnClick.Subscribe([&] { button.Destroy(); });
    Tap({270, 480});
    Tap({270, 480});
    EXPECT_EQ(clicked, "A");
}

TEST_F(PointerTest, TouchesLandOnTheTopmostElementElseInTheWorld)
{
    Node::Create("Camera").AddComponent<Camera>();
    Node& venue = Node::Create("Venue");
    venue.SetPosition({0, 0, 50});
    venue.AddComponent<Collider>();
    EXPECT_EQ(EventSystem::NodeAt({270, 480}), &venue);

    Resources::Provide("templates/Test/Sign.yaml",
                       "{scale: 0.01, rect: {size: [100, 100]}, Canvas: {mode: world}, Image: {}}");
    // The sign is 100 units at a scale of 0.01, so one unit wide and 50 away from the camera. Ten
    // pixels off the centre still hit it, while thirty miss both the sign and the venue's
    // collider.
    Node& sign = Template("Test/Sign").Instantiate(&venue);
    EXPECT_EQ(EventSystem::NodeAt({280, 490}), &sign);
    EXPECT_EQ(EventSystem::NodeAt({300, 480}), nullptr);

    // Its order of 5 puts the popup above siblings that are shown later. The canvas of order 9
    // would lie higher still, but the group around it lets touches through.
    Node& popup = Show("{Canvas: {order: 5}, Image: {}}");
    Show("{Image: {}}");
    Node& later = Show("{Image: {}}");
    Show("{CanvasGroup: {blocksRaycasts: false}, children: [{Canvas: {order: 9}, Image: {}}]}");
    EXPECT_EQ(EventSystem::NodeAt({270, 480}), &popup);
    EXPECT_EQ(popup.Layer(), Layers::UI);
    popup.SetActive(false);
    EXPECT_EQ(EventSystem::NodeAt({270, 480}), &later);
}

TEST_F(PointerTest, AListTakesOverADragGlidesAndComesToRestInside)
{
    ScrollRect& list = ShowList();
    // The finger moves 160 of the 800 pixels of travel, so the position falls from 1 to about 0.8.
    Drag({270, 20}, {270, 180});
    const float released = list.VerticalNormalizedPosition();
    EXPECT_NEAR(released, 0.8f, 0.03f);
    StepSeconds(3);
    EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.2f);
    EXPECT_EQ(clicked, "");

    list.SetVerticalNormalizedPosition(1);
    // Pulling down at the top drags the list past its end, hence a position above 1, and it must
    // spring back once released.
    Drag({270, 180}, {270, 20});
    EXPECT_GT(list.VerticalNormalizedPosition(), 1);
    StepSeconds(1);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-4f);

    // The list scrolls just far enough: R5 lies 500 to 600 pixels down the content, so it comes to
    // rest in the window's lowest 100. The tap at 250 is above the window, where rows are clipped
    // and must not click.
    list.Reveal(RectTransform::Of(*canvas.Find("R5")));
    Tap({270, 50});
    Tap({270, 250});
    EXPECT_EQ(clicked, "R5");
}

TEST_F(PointerTest, ADisabledListStandsStillButStillClips)
{
    ScrollRect& list = ShowList();
    list.SetVerticalNormalizedPosition(0);
    list.SetEnabled(false);
    Drag({270, 180}, {270, 20});
    EXPECT_THAT(PixelsOf("R9"), IsRect(0, 0, 540, 100));
    // R7 would lie at this height if the window did not cut it off.
    EXPECT_EQ(EventSystem::NodeAt({270, 250}), nullptr);
}

TEST_F(PointerTest, ABarInsideAButtonLeavesTheTouchToItUntilItIsASlider)
{
    Node& button =
        Watch(Show("{name: A, Button: {}, children: [{Image: {}, Slider: {fill: Fill}, children: [{name: Fill}]}]}"));
    auto& slider = *button.GetComponentInChildren<Slider>();
    // Until it is made interactable the slider ignores the drag, and since press and release both
    // fall on the button, this counts as a click.
    Drag({100, 480}, {135, 480});
    EXPECT_EQ(clicked, "A");
    EXPECT_EQ(slider.GetValue(), 0);

    slider.Interactable = true;
    // The release at 135 of 540 pixels sets the fill to a quarter of the width.
    Drag({100, 480}, {135, 480});
    EXPECT_THAT(PixelsOf("Fill"), IsRect(0, 0, 135, 960));
}

TEST_F(PointerTest, OnlyALongSidewaysStrokeIsASwipe)
{
    SwipeRecognizer swipe;
    std::vector<float> ways;
    watching += swipe.OnSwipe.Subscribe([&](Vector2 way) { ways.push_back(way.x); });
    // The recognizer has no update of its own here, so the test runs it once a frame.
    watching += Frame::Join(Frame::Phase::Update, [&] { swipe.Update(); });
    // 200 pixels sideways against 20 upwards is a swipe. The next stroke is too short, and the
    // last goes as far up as it goes sideways.
    Drag({300, 400}, {100, 420});
    Drag({300, 400}, {320, 400});
    Drag({300, 400}, {400, 500});
    EXPECT_EQ(ways, std::vector{-200.0f});
}
