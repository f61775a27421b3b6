/*
 * Tests clips written as YAML: how their tracks move nodes and drive components, how an animator
 * passes from state to state, and how plain clips queue. Templates are built from text at run
 * time. Poses are either read straight after starting a clip at a given moment, or after stepping
 * frames where time, events or state changes matter. Errors in a clip must already appear while
 * its template is being instantiated.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "support/canvas_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

MATCHER_P(IsAbout, expected, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // Curves and rotations are computed in floats, so a few hundredths are allowed.
    return glm::distance(Vector3(arg), Vector3(expected)) < 0.03f;
}

class Clips : public CanvasTest
{
protected:
    /// An animator over two runners, each with an arm; the first stands at x = 1.
    Animator& Stage(const std::string& fields)
    {
        // Each call provides its template under a new path, so several stages in one test stay
        // apart. The counter is static and goes on across tests.
        const std::string path = "Test/Stage" + std::to_string(++stages);
        Resources::Provide("templates/" + path + ".yaml",
                           "Animator: {" + fields +
                               "}\nchildren:\n"
                               "  - {name: Runner1, position: [1, 0, 0], children: [{name: Arm}]}\n"
                               "  - {name: Runner2, children: [{name: Arm}]}\n");
        return Template(path).Instantiate<Animator>();
    }

    /// The node at that second of a looping clip of four.
    Node& PoseAt(const std::string& tracks, float seconds, const char* node = "Runner1")
    {
        Animator& animator = Stage("states: {Go: {length: 4, loop: true, tracks: {" + tracks + "}}}");
        // The start is given as a fraction of the clip: second 1 of 4 is 0.25. Second 5 is 1.25,
        // which lies in the second round.
        animator.Play("Go", 0, seconds / 4);
        return *animator.GetNode().Find(node);
    }

    static inline int stages = 0;
};

}

TEST_F(Clips, EveryFormOfTrackPutsItsNodeWhereItSays)
{
    // "position" replaces the place, while "move" adds to it, and a single axis leaves the others,
    // so x = 1 remains. With [0, 8, 0] spread over 4 seconds, second 1 gives 4 + 1 = 5; a phase of
    // 0.25 is one second further, at the peak, 8 + 1 = 9. With period 1 and delay 0.25, second 2.5
    // is 2.25 in, a quarter through its round: 2 + 1 = 3.
    const struct
    {
        const char* Properties;
        float Seconds;
        Vector3 Expected;
    } cases[] = {
        {"position: {0: [0, 0, 0], 2: [4, 0, 2]}", 1, {2, 0, 1}},
        {"position: {0: [0, 0, 0], 2: [4, 0, 2]}", 3, {4, 0, 2}},
        {"position.z: {0: 0, 2 in: 8}", 1, {1, 0, 2}},
        {"position.z: {ease: step, 0: 0, 2: 8}", 1.9f, {1, 0, 0}},
        {"position: {0: [0, 1, 0], 2 arc 3: [4, 1, 0]}", 1, {2, 4, 0}},
        {"move.x: [0, 8, 0]", 1, {5, 0, 0}},
        {"move.x: [0, 8, 0]", 5, {5, 0, 0}},
        {"move.x: [0, 8, 0], phase: 0.25", 1, {9, 0, 0}},
        {"move.x: {values: [0, 8], period: 1, delay: 0.25}", 2.5f, {3, 0, 0}},
        {"move.y: {wave: 2, period: 2}, position: {0: [0, 5, 0]}", 0.5f, {0, 7, 0}},
        // Closed, this path is 12 long and its first side 3.
        {"path: [[0, 0, 0], [3, 0, 0], [3, 0, 4]], spline: false", 1, {3, 0, 0}},
        {"path: [[0, 0, 0], [3, 0, 0], [3, 0, 4]], spline: false", 2, {3, 0, 3}},
        {"path: [[4, 0, 0], [0, 0, 4], [-4, 0, 0], [0, 0, -4]]", 3.5f, {2.5f, 0, -2.5f}},
    };
    // The closed path has sides of 3, 4 and 5, so in 4 seconds a runner covers 3 a second: the
    // first corner at second 1, and 3 along the second side at second 2. The last path is a
    // spline; halfway between its last and first points it bulges out to 2.5, where a straight
    // side would pass through 2.
    for (const auto& [properties, seconds, expected] : cases)
        EXPECT_THAT(PoseAt(fmt::format("Runner1: {{{}}}", properties), seconds).LocalPosition(), IsAbout(expected))
            << properties << " at " << seconds;
}

TEST_F(Clips, ARunnerFacesItsWayAlsoWhereTheLoopStartsOver)
{
    const std::string run = "Runner1: {face: true, position: [[0, 0, 0], [9, 0, 0]]}";
    // Just before the end of the round the next position is back at x = 0. A direction taken
    // across that jump would point backwards, so the moments next to both ends are tried.
    for (const float seconds : {0.01f, 2.0f, 3.99f})
        EXPECT_THAT(PoseAt(run, seconds).Forward(), IsAbout(Vector3(1, 0, 0))) << seconds;
}

TEST_F(Clips, OneClipPlaysInsideAnotherOnEveryMatchingNodeInTurn)
{
    Resources::Provide("clips/Test/Swing.yaml", "{length: 2, loop: true, tracks: {Arm: {move.z: [0, 8]}}}");
    const std::string team = "Runner*: {clip: Test/Swing, speed: 2, stagger: 0.25}";
    // At speed 2, second 1.5 is second 3 of a clip of 2, so second 1 of its next round: halfway to
    // 8. Runner2 is half a clip second behind, a quarter of the way, which gives 2.
    EXPECT_THAT(PoseAt(team, 1.5f, "Runner1/Arm").LocalPosition(), IsAbout(Vector3(0, 0, 4)));
    EXPECT_THAT(PoseAt(team, 1.5f, "Runner2/Arm").LocalPosition(), IsAbout(Vector3(0, 0, 2)));
}

TEST_F(Clips, TracksDriveComponentsByName)
{
    Node& card = Show(R"(
rect: {anchor: bottom, size: [100, 100], offset: [0, 40]}
CanvasGroup: {}
Image: {}
Animation: {clip: {length: 1, tracks: {.: {move.y: [0, 200], opacity: [1, 0.5], color: ["#ffffff", "#ff0000"], fill: [1, 0.25]}}}}
)");
    // Longer than the clip, which does not loop, so the checks see the last values being held.
    StepSeconds(2);
    // The canvas is shown at half size: 40 + 200 = 240 units up is 120 on screen, and 100 wide is
    // 50.
    EXPECT_THAT(RectTransform::Of(card).ScreenRect(), IsRect(245, 120, 50, 50));
    EXPECT_EQ(card.RequireComponent<CanvasGroup>().Alpha, 0.5f);
    EXPECT_EQ(card.RequireComponent<Image>().Tint(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(card.RequireComponent<Image>().FillAmount(), 0.25f);
}

TEST_F(Clips, AnAnimatorHoldsItsPoseWhileDisabledAndGoesOnToItsNextState)
{
    Animator& animator = Stage(R"(default: Enter, states: {
        Enter: {name: walk_in, next: Rest, tracks: {Runner1: {move.z: {0: 0, 2: 2}}, Runner2: {active: {0: true, 1.5: false}}}},
        Rest: {}})");
    const Node& runner = *animator.GetNode().Find("Runner1");
    EXPECT_EQ(animator.CurrentClip()->Name, "walk_in");
    // No length is written, so it comes from the latest key, at second 2.
    EXPECT_EQ(animator.CurrentClip()->Length(), 2);

    StepSeconds(1);
    animator.SetEnabled(false);
    // These five seconds must not count: the clip stays at second 1 and needs only one more to
    // finish.
    StepSeconds(5);
    EXPECT_THAT(runner.LocalPosition(), IsAbout(Vector3(1, 0, 1)));

    animator.SetEnabled(true);
    StepSeconds(1.1);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    EXPECT_THAT(runner.LocalPosition(), IsAbout(Vector3(1, 0, 0))) << "what the new clip does not move goes back";
    EXPECT_FALSE(animator.GetNode().Find("Runner2")->IsActive()) << "what was switched stays switched";

    // Switching the node off and on restarts the default state, whereas disabling the component
    // above only paused it.
    animator.GetNode().SetActive(false);
    animator.GetNode().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Enter");
}

TEST_F(Clips, EventsComeOnceARoundAndMayEndTheirPlayer)
{
    // Half and Late are only a thousandth of a second apart, so that one frame can pass both of
    // them.
    Animator& animator =
        Stage("default: Go, states: {Go: {length: 1, loop: true, events: {0: Start, 0.5: Half, 0.501: Late}}}");
    std::vector<std::string> heard;
    const Subscription listening = animator.OnEvent.Subscribe([&](const std::string& name) {
        heard.push_back(name);
        // The fifth event is the second Half. The listener destroys the animator while it is still
        // raising events, and the Late that follows must not arrive.
        if (heard.size() == 5)
            animator.GetNode().Destroy();
    });
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("Start", "Half", "Late", "Start", "Half"));
}

TEST_F(Clips, PlainClipsQueueUp)
{
    auto& animation =
        Show("Animation: {clips: {Jump: {length: 1}, Walk: {length: 1, loop: true}}}").RequireComponent<Animation>();
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play("Jump");
    animation.PlayQueued("Walk");
    StepSeconds(0.9);
    EXPECT_TRUE(animation.IsPlaying("Jump"));
    StepSeconds(5);
    EXPECT_TRUE(animation.IsPlaying("Walk"));
    // A direct Play replaces the looping Walk and leaves nothing queued behind it, so all is quiet
    // once Jump has run its one second.
    animation.Play("Jump");
    StepSeconds(1.1);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Clips, MistakesAreFoundWhenTheTemplateIsRead)
{
    // A list of values is spread over the length of the clip, so it needs one; keyed tracks bring
    // their own times. The other entries name a clip, node, property, easing or state that cannot
    // be found, or a property that the node has no component for.
    const std::pair<const char*, const char*> cases[] = {
        {"No/Such/Clip", "no clip"},
        {"{tracks: {Ball: {scale: 2}}}", "no node 'Ball'"},
        {"{tracks: {Arm: {opacity: 0}}}", "no 'opacity' on 'Arm'"},
        {"{tracks: {Arm: {size2: 0}}}", "property 'size2'"},
        {"{tracks: {Arm: {scale: {1 bouncy: 2}}}}", "easing 'bouncy'"},
        {"{tracks: {Arm: {scale: [1, 2]}}}", "needs a length"},
        {"{next: Nowhere}", "no state 'Nowhere'"},
    };
    // Stage throws before anything is played. The message must also contain ".yaml", so that it
    // points to the file and not just to the mistake.
    for (const auto& [clip, complaint] : cases)
        EXPECT_THAT([&] { Stage(fmt::format("states: {{Go: {}}}", clip)); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(complaint), HasSubstr(".yaml"))));
}
