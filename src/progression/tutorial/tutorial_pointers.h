#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/world/canvas_id.h"

namespace Fennowick
{

class ButtonBehaviourUI;

/// A hand that shows what to tap, and catches no tap itself. Placing it does not show it.
class TutorialPointer : public Component
{
public:
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
};

/// The hand over a building.
class TutorialWorldSpacePointer final : public TutorialPointer
{
public:
    void PlacePointer(Vector3 position) { GetNode().SetPosition(position); }
};

/// The hand over a button. It appears two frames after it was placed, when its target has been laid out. From then on
/// it keeps to the target, which may be sliding in with its panel, and is not drawn while that is hidden.
class TutorialScreenSpacePointer final : public TutorialPointer
{
public:
    static void Describe(auto& fields, auto& self) { fields("pointer", self.pointer); }

    void PlacePointer(Node& button, CanvasId canvasId) { PlacePointer(button, Quaternion(1, 0, 0, 0), canvasId); }
    void PlacePointer(Node& button, Quaternion rotation, CanvasId canvasId);
    /// Turned, so that it stays on screen beside a close button in the corner.
    void PlacePointerOverBackButton(Node& button, CanvasId canvasId);

private:
    void LateUpdate() override;

    Handle<Node> pointer;
    Handle<Node> target;
    int framesToWait = 0;
};

/// Keeps the click flash going on a button for as long as its own node is active, to invite a hold.
class TutorialStadiumUpgradeAnimation final : public Component
{
public:
    static constexpr int MAX_PARTICLES = 2;

    Handle<ButtonBehaviourUI> Target;

    void Setup(ICoroutineRunner& runner, ButtonBehaviourUI& target);
    void PlayParticles();
    /// Flashes under way run to their end.
    void StopParticles();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopParticles(); }

    Routine Loop();

    UniqueCoroutine routine;
    /// Shared with the flashes, which may outlive the step.
    std::shared_ptr<int> particleCount = std::make_shared<int>(0);
};

}
