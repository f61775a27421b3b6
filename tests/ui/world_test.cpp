/*
 * Covers what ties the world to the canvas: clicks on colliders, an anchor that follows a world
 * point, a pooled particle effect and the sorting order of canvases. The camera is fixed so that a
 * node left at the origin lies under the pixel that the taps aim at.
 */
#include "support/canvas_test.h"
#include "ui/particles/poolable_particle_system.h"
#include "ui/world/canvas_sorting_order.h"
#include "ui/world/world_clickable.h"
#include "ui/world/world_space_anchor.h"

using namespace Fennowick;

namespace
{

/// The camera looks along z at the origin, which is the middle of the screen.
class WorldUI : public CanvasTest
{
protected:
    WorldUI() { Node::Create("Camera").AddComponent<Camera>().GetNode().SetPosition({0, 0, -100}); }

    static Node& Place(const std::string& name, const std::string& yaml)
    {
        Resources::Provide("templates/Test/" + name + ".yaml", yaml);
        return Template("Test/" + name).Instantiate();
    }

    // Half of a screen of 540 by 960.
    const Vector2 middle{270, 480};
};

}

TEST_F(WorldUI, ATapClicksAndAPanDoesNot)
{
    auto& kiosk =
        Place("Kiosk", "{WorldClickable: {}, Collider: {size: [40, 40, 2]}}").RequireComponent<WorldClickable>();
    int clicks = 0;
    const Subscription listening = kiosk.OnClick.Subscribe([&] { ++clicks; });
    Drag(middle, middle + Vector2(60, 0));
    EXPECT_EQ(clicks, 0);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    kiosk.Interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldUI, AnAnchorFollowsItsPointAndIsParkedAboveTheScreen)
{
    Node& pivot = Node::Create("Roof");
    auto& anchor = Show("{rect: {size: [100, 100]}, WorldSpaceAnchor: {}}").RequireComponent<WorldSpaceAnchor>();
    std::vector<bool> changes;
    const Subscription listening = anchor.OnOutOfScreenBounds.Subscribe([&](bool isOut) { changes.push_back(isOut); });
    // Lets two frames pass so that the anchor can follow the pivot, then rounds away fractions
    // left by the projection.
    const auto shownAt = [&](Vector3 pivotPosition) {
        pivot.SetPosition(pivotPosition);
        StepFrames(2);
        return glm::round(Vector2(anchor.GetNode().Position()));
    };
    anchor.SetPivot(&pivot);
    EXPECT_EQ(shownAt({0, 90, 0}), middle) << "a static anchor stays";
    anchor.SetIsDynamicPivot(true);
    // Both coordinates become -1000, and the listener hears true. Coming back into view gives the
    // one false.
    EXPECT_EQ(shownAt({0, 90, 0}), Vector2(-1000));
    EXPECT_EQ(shownAt({-90, 0, 0}).y, middle.y) << "the sides do not hide it";
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    // Losing its pivot destroys the anchor.
    anchor.SetPivot(nullptr);
    EXPECT_FALSE(anchor.IsAlive());
}

TEST_F(WorldUI, APooledEffectReturnsOnceWhenItHasPlayed)
{
    Resources::Provide(
        "templates/Test/Puff.yaml",
        "{active: false, PoolableParticleSystem: {}, ParticleSystem: {burst: 3, duration: 0.1, lifetime: 0.5}}");
    Node& holder = Node::Create("Pool");
    ObjectPool pool(Template("Test/Puff"), 0, holder);
    auto& puff = pool.GetElement<PoolableParticleSystem>();
    auto& runner = Node::Create("Venue").AddComponent<Component>();
    runner.StartCoroutine(puff.Play(runner.GetNode()));
    // The effect needs 0.1 + 0.5 = 0.6 seconds. At 0.3 it is still out, so the pool hands over
    // another; at 0.8 it is back and is taken again. At 0.9 it must not turn up once more, or a
    // double return would give it to two users.
    StepSeconds(0.3);
    EXPECT_NE(&pool.GetElement(), &puff);
    StepSeconds(0.5);
    EXPECT_EQ(&pool.GetElement(), &puff);
    StepSeconds(0.1);
    EXPECT_NE(&pool.GetElement(), &puff);
}

TEST_F(WorldUI, SlotsAreSortedByTheirPlaceInTheList)
{
    CanvasSortingOrderSettings settings;
    settings.Entries = {{CanvasId::FullscreenUI, 5}, {CanvasId::World, 1}, {CanvasId::World, 3}};
    // After the round trip, World comes first with 0 and its two entries share one place, so
    // FullscreenUI, listed first with 5, gets 1.
    Codec<CanvasSortingOrderSettings>::Read(WriteValue(settings), settings, {});
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::World), 0);
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::FullscreenUI), 1);
    ExpectLogError("Canvas Id not found. CanvasId: WorldSpaceUI");
    // A missing slot logs an error and falls back to 0, the same number World has.
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::WorldSpaceUI), 0);

    EXPECT_EQ(CanvasSortingOrderSettings::Instance().Entries.size(), EnumValues<CanvasId>().size())
        << "the game's table lists every slot";
}
