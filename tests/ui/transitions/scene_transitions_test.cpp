/*
 * Steps simulated time through fades to black and a delayed scene load. The fade is judged by its
 * effects: the alpha of its image, and whether a fixed point on the screen hits a canvas.
 */
#include "ui/transitions/scene_transitions.h"

#include "app/session/scene_utils.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace Fennowick
{
namespace
{

class SceneTransitionsTest : public EngineTest
{
protected:
    static bool TakesTouches() { return Canvas::HitTest({200, 400}) != nullptr; }
    float Darkness() const { return fade.GetNode().RequireComponent<Image>().Tint().A; }

    SceneTransitionsManager& manager = Resources::Instantiate<SceneTransitionsManager>("SceneTransitionsManager");
    FadeToBlackSceneTransition& fade = *manager.FadeToBlackSceneTransition;
};

TEST_F(SceneTransitionsTest, TheCallbackComesInTheDarkAndTouchesPassAgainAfterwards)
{
    StepFrames();
    EXPECT_FALSE(TakesTouches());

    std::optional<float> darknessAtCallback;
    fade.FadeIn([&] {
        darknessAtCallback = Darkness();
        fade.FadeOut(0.5f);
    });
    ASSERT_TRUE(StepUntil([&] { return darknessAtCallback.has_value(); }, 2));
    EXPECT_EQ(darknessAtCallback, 1);

    // The 0.5 given to FadeOut is a wait in the dark: after 0.4 seconds the screen is still black
    // and takes touches, and a second later it is clear.
    StepSeconds(0.4);
    EXPECT_EQ(Darkness(), 1);
    EXPECT_TRUE(TakesTouches());
    StepSeconds(1);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_FALSE(TakesTouches());
}

TEST_F(SceneTransitionsTest, AReplacedOrInactiveFadeNeverCallsBack)
{
    fade.FadeIn([] { ADD_FAILURE() << "replaced"; });
    // Starting the fade out drops the callback of the fade in before it.
    fade.FadeOut(0);
    StepSeconds(2);
    fade.SetEnabled(false);
    fade.FadeIn([] { ADD_FAILURE() << "inactive"; });
    StepSeconds(2);
    EXPECT_FALSE(fade.Showing());
}

TEST_F(SceneTransitionsTest, ADelayedLoadIsHandedOutAtOnceAndHeldBackForAFifthOfASecond)
{
    std::shared_ptr<SceneOperation> load;
    const auto keep = [&](std::shared_ptr<SceneOperation> started) { load = std::move(started); };
    manager.StartCoroutine(Utils::SceneUtils::LoadSceneAsync("Main", keep, LoadSceneMode::Additive));
    // The operation is there before any step, though the scene is missing at 0.15 seconds and
    // loaded by 0.35.
    ASSERT_TRUE(load);
    StepSeconds(0.15);
    EXPECT_FALSE(Scenes::Find("Main"));
    StepSeconds(0.2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(Scenes::Find("Main"));
}

}
}
