/*
 * Runs the scene, layout and input helpers in a small simulated scene and checks what can be seen
 * of them afterwards. Tests build nodes in code or from short descriptions, step time or frames
 * forward so that components and coroutines can act, and then read positions, states or drawn
 * output. Unless a test says otherwise, sizes in the descriptions are canvas units, and two of
 * them make one screen pixel.
 */
#include "engine/animation/animation.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timers/coroutine_runner.h"
#include "foundation/ui/flexible_grid_layout_group.h"
#include "foundation/ui/input_module.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/rect_transform_extensions.h"
#include "foundation/util/animation_extensions.h"
#include "foundation/util/manual_state_machine.h"
#include "foundation/util/render_utils.h"
#include "foundation/util/scene_extensions.h"
#include "support/canvas_test.h"
#include "support/test_phone.h"

using namespace Velmora;

namespace
{
using SceneHelpers = CanvasTest;

TEST_F(SceneHelpers, APoolNeverGivesOneObjectToTwoUsers)
{
    Resources::Provide("templates/Spark.yaml", "BasicPoolableObject: {}");
    ObjectPool& pool = ObjectPoolManager::Instance().GetOrCreatePool("Sparks", Template("Spark"), 1);
    // A known name returns its existing pool, and the template passed with it is not used.
    EXPECT_EQ(&ObjectPoolManager::Instance().GetOrCreatePool("Sparks", Template("Ignored")), &pool);
    EXPECT_EQ(&ObjectPoolManager::Instance().GetPool("Sparks"), &pool);
    EXPECT_THROW(ObjectPoolManager::Instance().GetPool("Embers"), KeyNotFoundError);
    EXPECT_THROW(ObjectPoolManager::Instance().CreatePool("Sparks", Template("Spark")), DuplicateKeyError);

    PoolableObject& first = pool.GetElement();
    first.GetNode().SetParent(&canvas);
    first.Despawn();
    // The second call must do nothing. If it stored the object again, the next two requests would
    // both be given it.
    first.Despawn();
    EXPECT_FALSE(first.GetNode().IsActive());
    // A despawned object is switched off and also parked at this fixed place.
    EXPECT_EQ(first.GetNode().Position(), Vector3(-999, 0, 0));
    EXPECT_EQ(&pool.GetElement<BasicPoolableObject>(), &first);
    PoolableObject& second = pool.GetElement();
    EXPECT_NE(&second, &first);

    first.Despawn();
    second.Despawn();
    // Destroyed while waiting in the pool: the next request has to pass over it and give out the
    // first object.
    second.GetNode().Destroy();
    StepFrames();
    EXPECT_EQ(&pool.GetElement(), &first);
}

struct Lighthouse : SingletonComponent<Lighthouse>
{
    // Belongs to the instance, so a replacement starts again from 0.
    int Initializations = 0;
    void Initialize() override { ++Initializations; }
};

TEST_F(SceneHelpers, ASingletonIsFoundOnceAndOutlivesItsCopies)
{
    auto& placed = Node::Create("Placed").AddComponent<Lighthouse>();
    EXPECT_EQ(&Lighthouse::Instance(), &placed);
    // A second component removes itself and leaves the count of the placed one at 1.
    EXPECT_FALSE(Node::Create("Copy").AddComponent<Lighthouse>().IsAlive());
    EXPECT_EQ(Lighthouse::Instance().Initializations, 1);
    placed.GetNode().Destroy();
    // With the placed one gone, asking for the instance creates a new node named after the type.
    // Its count of 1 is its own.
    EXPECT_EQ(Lighthouse::Instance().GetNode().Name(), "Lighthouse");
    EXPECT_EQ(Lighthouse::Instance().Initializations, 1);
}

// Base type of the states; the machine tells them apart by their derived type.
struct Door : Component
{
};
struct OpenDoor : Door
{
};
struct ShutDoor : Door
{
};

TEST_F(SceneHelpers, AStateMachineShowsOneStateAlsoAfterHidingAll)
{
    Node& open = Node::Create("Door", &Node::Create("Frame", &canvas)).AddComponent<OpenDoor>().GetNode();
    Node& shut = Node::Create("Door", &canvas).AddComponent<ShutDoor>().GetNode();
    // Both nodes are called Door. The one inside Frame is found first, so the search goes down
    // into each child before it moves to the next.
    EXPECT_EQ(TransformExtensions::FindChildRecursive("Door", canvas), &open);

    ManualStateMachine<Door> machine(canvas);
    // Building the machine hides all states until one is chosen.
    EXPECT_FALSE(open.IsActive() || shut.IsActive());
    machine.ChangeState<OpenDoor>();
    machine.ChangeState<ShutDoor>();
    // No state satisfies the condition, so null comes back and the current state stays visible.
    EXPECT_EQ(machine.ChangeState([](Door&) { return false; }), nullptr);
    EXPECT_TRUE(!open.IsActive() && shut.IsActive());
    machine.DisableAll();
    // ShutDoor was current before DisableAll. If the machine still remembered it as current, it
    // could treat this as no change and leave the door hidden.
    machine.ChangeState<ShutDoor>();
    EXPECT_TRUE(shut.IsActive());
    // The base type matches neither state, as a state is looked up by its exact type.
    EXPECT_THROW(machine.ChangeState<Door>(), KeyNotFoundError);
    open.AddComponent<ShutDoor>();
    EXPECT_THROW(machine.Setup(canvas), DuplicateKeyError);
}

TEST_F(SceneHelpers, AnAnimatorIsDisabledAfterItsClipHasPlayedOut)
{
    // The animator starts disabled, so PlayAndDisable has to enable it before the clip can run.
    auto& animator = Show("Animator: {enabled: false, states: {Grow: {tracks: {.: {scale: {0: 1, 0.5: 2}}}}}}")
                         .RequireComponent<Animator>();
    CoroutineRunner::Instance().StartCoroutine(AnimatorExtensions::PlayAndDisable(animator, "Grow"));
    StepSeconds(0.5);
    EXPECT_TRUE(animator.IsEnabled());
    // The clip lasts 0.5 seconds. A few more frames let the coroutine notice the end and disable
    // the animator, and the final scale of 2 must remain.
    StepFrames(4);
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(animator.GetNode().LocalScale(), Vector3(2));
}

TEST_F(SceneHelpers, AClipCanBeWoundBackToItsFirstFrameWithoutPlaying)
{
    Node& card = Show("CanvasGroup: {}\nAnimation: {clips: {Fade: {length: 1, tracks: {.: {opacity: [1, 0.5]}}}}}");
    auto& fade = card.RequireComponent<Animation>();
    fade.Play("Fade");
    StepSeconds(2);
    EXPECT_EQ(card.RequireComponent<CanvasGroup>().Alpha, 0.5f);
    AnimationExtensions::ResetToFirstFrame(fade, "Fade");
    EXPECT_EQ(card.RequireComponent<CanvasGroup>().Alpha, 1);
    EXPECT_FALSE(fade.IsPlaying("Fade"));
    // If the clip were still running, half a second would bring the opacity down to 0.75.
    StepSeconds(0.5);
    EXPECT_EQ(card.RequireComponent<CanvasGroup>().Alpha, 1);
}

TEST(BoundsHelpers, TheAggregateEnclosesEveryBox)
{
    const Bounds one{{0, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(BoundsUtils::GetAggregatedBounds(std::array{one}), one);
    // The third box has no width, from x = 2 to x = 2, but its y of -1 and z of 9 still widen the
    // result.
    const Bounds boxes[] = {one, {{-4, 1, 1}, {-3, 5, 2}}, {{2, -1, 0}, {2, 0, 9}}};
    EXPECT_EQ(BoundsUtils::GetAggregatedBounds(boxes), (Bounds{{-4, -1, 0}, {2, 5, 9}}));
}

TEST_F(SceneHelpers, AFlowLayoutWrapsAndAligns)
{
    // In pixels, of which there are two units each: the group is 50 square, in the screen's corner.
    const std::tuple<const char*, Vector2, Vector2> cases[] = {{"top-left", {0, 40}, {0, 25}},
                                                               {"top-right", {0, 40}, {27.5, 25}},
                                                               {"center", {0, 27.5}, {13.75, 12.5}},
                                                               {"bottom-right", {27.5, 15}, {27.5, 0}}};
    // Cells are 22.5 by 10 pixels and 5 apart, so two fill the width of 50 exactly and the third
    // wraps. Centred, both rows take up 25 of 50 in height, which leaves 12.5 below, and the lone
    // cell starts at (50 - 22.5) / 2 = 13.75.
    for (const auto& [alignment, first, last] : cases)
    {
        Node& group = Show(fmt::format(
            "rect: {{anchor: bottom-left, size: [100, 100]}}\nFlexibleGridLayoutGroup: {{spacing: 10, align: {}}}\n"
            "children: [{{repeat: 3, name: Cell$i, rect: {{size: [45, 20]}}}}]",
            alignment));
        EXPECT_THAT(PixelsOf("Cell0"), IsRect(first.x, first.y, 22.5f, 10)) << alignment;
        EXPECT_THAT(PixelsOf("Cell2"), IsRect(last.x, last.y, 22.5f, 10)) << alignment;
        // The next case uses the same cell names, so this group has to go first.
        group.Destroy();
    }
}

TEST_F(SceneHelpers, ElementsLeaveTheNotchAndTheSystemBar)
{
    Screen::Resize(540, 960, {0, 20, 0, 44});
    // The last two values are the bottom edge and the height in pixels. At the top the element
    // ends 44 below the screen's edge: 960 - 44 - 50 = 866. Shrinking leaves 960 - 20 - 44 = 896,
    // while SafeAreaHeightAdjustment gives up only the lower 20. The centred element is clear of
    // both and does not move.
    const std::tuple<const char*, const char*, float, float> cases[] = {
        {"top", "KeepInsideSafeArea: {}", 866, 50},
        {"bottom", "KeepInsideSafeArea: {}", 20, 50},
        {"center", "KeepInsideSafeArea: {}", 455, 50},
        {"center", "KeepInsideSafeArea: {settings: snap-top}", 856, 50},
        {"stretch-center", "KeepInsideSafeArea: {settings: shrink}", 20, 896},
        {"stretch-center", "SafeAreaHeightAdjustment: {}", 20, 940}};
    for (const auto& [anchor, component, bottom, height] : cases)
    {
        Node& node = Show(fmt::format("rect: {{anchor: {}, size: [100, 100]}}\n{}", anchor, component));
        StepFrames(2);
        EXPECT_THAT(RectTransform::Of(node).ScreenRect(), IsRect(245, bottom, 50, height))
            << anchor << " " << component;
    }
}

TEST_F(SceneHelpers, AnAnchorFollowsUntilItsTargetIsGone)
{
    Node& target = Show("rect: {anchor: top-left, size: [200, 100], pivot: [0.25, 0.5]}");
    auto& anchor = Show("rect: {size: [10, 10]}\nUIAnchor: {offset: [20, 0]}").RequireComponent<UI::UIAnchor>();
    // The pivot is a quarter of the way in, so three quarters of the 200 units lie to its right:
    // 150 units, or 75 pixels.
    EXPECT_EQ(RectTransformExtensions::GetRightExtent(RectTransform::Of(target), true), 150);
    EXPECT_EQ(RectTransformExtensions::GetRightExtent(RectTransform::Of(target)), 75);
    anchor.SetTargetTransform(&target);
    target.SetPosition({100, 300, 0});
    StepFrames(2);
    // The offset of 20 is in canvas units and adds 10 pixels to the target's x of 100.
    EXPECT_EQ(anchor.GetNode().Position(), Vector3(110, 300, 0));

    // The canvas halves every size on this screen.
    using namespace RectTransformExtensions;
    RectTransform& rect = RectTransform::Of(target);
    EXPECT_EQ(GetTopExtent(rect, true), 50);
    EXPECT_EQ(GetBottomExtent(rect), 25);
    EXPECT_EQ(GetLeftExtent(rect, true), 50);
    // A quarter of the 100 pixel width lies left of the pivot, so 100 - 25 = 75, and half the
    // height below it, so 300 - 25 = 275.
    EXPECT_EQ(GetBottomLeftWorldCorner(rect), Vector3(75, 275, 0));
    EXPECT_EQ(GetTopLeftWorldCorner(rect), Vector3(75, 325, 0));
    EXPECT_EQ(GetBottomRightWorldCorner(rect), Vector3(175, 275, 0));
    EXPECT_THAT(GetWorldRect(rect), IsRect(75, 275, 100, 50));
    EXPECT_THAT(ToScreenSpace(rect), IsRect(50, 275, 100, 50));
    EXPECT_EQ(GetRandomAnchoredPosition(rect), Vector2(0, 1));
    for (int i = 0; i < 20; ++i)
    {
        const Vector2 inside = GetRandomLocalPosition(rect);
        // Local positions are canvas units measured from the pivot: 50 to the left, 150 to the
        // right and 50 up and down.
        EXPECT_TRUE(inside.x >= -50 && inside.x <= 150 && inside.y >= -50 && inside.y <= 50) << inside.x << inside.y;
    }
    target.Destroy();
    StepFrames();
    // The anchor switches itself off once its target is destroyed, instead of going on following
    // it.
    EXPECT_FALSE(anchor.IsEnabled());
}

TEST_F(SceneHelpers, SmoothScrollingBringsARowToTheMiddle)
{
    auto& list = Show(R"(
rect: {size: [400, 400]}
ScrollRect: {content: Items}
children: [{name: Items, rect: {anchor: top-stretch, size: [0, 4000]}, children: [{name: Row, rect: {size: [100, 100]}}]}]
)")
                     .RequireComponent<ScrollRect>();
    list.StartCoroutine(ScrollRectExtensions::SmoothScrollRoutine(
        list, ScrollRectExtensions::GetPositionToScroll(list, *canvas.Find("Row")), 1));
    // A little longer than the 1 passed to the routine, so that the scroll has ended before the
    // row is measured.
    StepSeconds(1.2);
    EXPECT_NEAR(PixelsOf("Row").Center().y, 480, 16);
}

TEST_F(SceneHelpers, AResetLaysOutOnceAndLeavesTheGroupDisabled)
{
    Node& row = Show(
        "HorizontalLayoutGroup: {enabled: false, align: left}\nchildren: [{name: Cell, rect: {size: [100, 100]}}]");
    // The group is disabled and would not arrange its cell by itself. The reset must move the cell
    // to the left edge and leave the group disabled.
    UI::LayoutResetter::ResetLayout(row);
    StepFrames(2);
    EXPECT_EQ(PixelsOf("Cell").X, 0);
    EXPECT_FALSE(row.RequireComponent<LayoutGroup>().IsEnabled());
}

TEST_F(SceneHelpers, OnlyATapOnALinkOpensIt)
{
    Testing::TestPhone phone;
    Show("layer: UI\nText: {text: '<link=https://harbourdale.example>Terms</link>'}\nHyperlinkListener: {}\nrect: "
         "{size: [800, 200]}");
    // The text is 400 pixels wide around the middle of the screen, from 70 to 470. This tap hits
    // the short link at its left, while the touch at 270 is still on the element but beyond the
    // link.
    Tap({100, 480});
    Input::FeedFingerDown(0, {270, 480});
    StepFrames();
    // Checked while the finger is down; once it is lifted, the pointer no longer counts as being
    // over the layer.
    EXPECT_TRUE(EventSystems::VelmoraInputModule::Current().IsPointerOverLayer(MouseButton::Primary, Layers::UI));
    Input::FeedFingerUp(0, {270, 480});
    StepFrames(2);
    EXPECT_FALSE(EventSystems::VelmoraInputModule::Current().IsPointerOverLayer(MouseButton::Primary, Layers::UI));
    // Exactly one entry: the first tap opened the link and the second touch did not.
    EXPECT_THAT(phone.Shell.OpenedUrls, testing::ElementsAre("https://harbourdale.example"));
}

TEST_F(SceneHelpers, ARepeatedBackgroundKeepsSquareTiles)
{
    const Image& image =
        Show("Image: {sprite: kit/Circle, textureScale: [9, 9]}\nScrollingTextureShaderAspectFixerUI: {}")
            .RequireComponent<Image>();
    // The screen is 540 by 960, so 9 tiles across need 9 * 960 / 540 = 16 down to stay square.
    EXPECT_EQ(image.TextureScale, Vector2(9, 16));
    // Each tile is drawn as two triangles, which makes six vertices.
    EXPECT_EQ(PaintAll().Vertices().size(), 9u * 16 * 6);
}

TEST_F(SceneHelpers, ADebugLineJoinsItsEndsOnScreenForAWhile)
{
    const auto& camera = Node::Create("Camera").AddComponent<Camera>();
    DrawDebugLine({0, 0, 100}, {5, 10, 100}, Color::White(), 1);
    StepFrames(2);
    const Rect drawn = RectTransform::Of(*Scenes::FindNode("DebugLine/Line")).ScreenRect();
    // The line rises to the right from the middle of the screen, so the lower left and upper right
    // corners of its rectangle are its two ends.
    EXPECT_LT(glm::distance(drawn.Min(), Screen::Size() / 2.0f), 2);
    EXPECT_LT(glm::distance(drawn.Max(), Vector2(camera.WorldToScreenPoint({5, 10, 100}))), 2);
    StepSeconds(1);
    // The line was given a duration of 1 second, so by now its whole node must be gone.
    EXPECT_EQ(Scenes::FindNode("DebugLine"), nullptr);
}

TEST_F(SceneHelpers, TheFrameRateIsShown)
{
    Node& counter = Show("FPSCounter: {}");
    // A little over a second, which gives the counter time to show a measured rate.
    StepSeconds(1.1);
    EXPECT_EQ(counter.GetComponentInChildren<Text>()->PlainText(), "60 FPS");
}
}
