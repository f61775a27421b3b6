/*
 * Draws the player to a button, with a hand that follows it or with repeated click flashes. The
 * hand is placed once and then moved in LateUpdate. The flashes are separate coroutines, started
 * by a loop that shares a counter with them.
 */
#include "progression/tutorial/tutorial_pointers.h"

#include "engine/canvas/rect_transform.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/world/canvas_sorting_order.h"

namespace Fennowick
{

REGISTER_COMPONENT(TutorialWorldSpacePointer);
REGISTER_COMPONENT(TutorialScreenSpacePointer);
REGISTER_COMPONENT(TutorialStadiumUpgradeAnimation);

namespace
{

constexpr int FramesForLayout = 2;
constexpr float BackButtonDegrees = 270;

// Takes the counter by value, so that it lives as long as the flash does, even if the component is
// gone.
Routine Flash(Handle<Component> button, std::shared_ptr<int> playing)
{
    ++*playing;
    co_yield ButtonClickFeedback::PlayButtonClick(button, ButtonFeedbackOptions::Visual);
    --*playing;
}

}

void TutorialScreenSpacePointer::PlacePointer(Node& button, Quaternion rotation, CanvasId canvasId)
{
    GetNode().RequireComponent<CanvasSortingOrder>().SetCanvasId(canvasId);
    target = button;
    framesToWait = FramesForLayout;
    pointer->SetActive(false);
    pointer->SetLocalRotation(rotation);
}

void TutorialScreenSpacePointer::PlacePointerOverBackButton(Node& button, CanvasId canvasId)
{
    PlacePointer(button, glm::angleAxis(glm::radians(BackButtonDegrees), Vector3(0, 0, 1)), canvasId);
}

void TutorialScreenSpacePointer::LateUpdate()
{
    if (framesToWait > 0)
    {
        --framesToWait;
        return;
    }
    pointer->SetActive(target && target->IsActiveInHierarchy());
    // An active hand implies that the target exists, so it can be dereferenced here.
    if (pointer->IsActive())
        pointer->SetPosition(Vector3(RectTransform::Of(*target).ScreenRect().Center(), 0));
}

// Starts nothing itself: flashing begins when the node is next enabled or PlayParticles is called,
// and both rely on the runner set here.
void TutorialStadiumUpgradeAnimation::Setup(ICoroutineRunner& runner, ButtonBehaviourUI& target)
{
    routine.Setup(runner);
    Target = target;
}

void TutorialStadiumUpgradeAnimation::WhenEnabled()
{
    if (Target)
        PlayParticles();
}

void TutorialStadiumUpgradeAnimation::PlayParticles()
{
    routine.Start(Loop());
}

void TutorialStadiumUpgradeAnimation::StopParticles()
{
    routine.Stop();
    // A new counter and not a reset: two flashes still under way would take a shared zero down to
    // -2, and the next loop would start too many.
    particleCount = std::make_shared<int>(0);
}

Routine TutorialStadiumUpgradeAnimation::Loop()
{
    while (Target)
    {
        if (*particleCount < MAX_PARTICLES)
            routine.CoroutineRunner()->StartCoroutine(Flash(Target, particleCount));
        co_yield NextFrame();
    }
}

}
