#pragma once

#include "cityview/entities/mesh_replaceable.h"
#include "economy/ids/workstation_id.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "ui/widgets/interactable.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{

class PoolableParticleSystem;

/// A building that the player can tap: a venue or the entrance. Its look lies under an animated node, which bounces.
class MapEntityView : public BaseMeshReplaceable, public IInteractable
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseMeshReplaceable::Describe(fields, self);
        fields("clickable", self.clickable)("workstationId", self.workstationId)("audioSource", self.audioSource);
        fields("tutorialPointerPivot", self.tutorialPointerPivot)("attractionAnimator", self.attractionAnimator);
        fields("buildStarParticlesPivot", self.buildStarParticlesPivot);
    }

    Event<>& OnClick() const { return clickable->OnClick; }
    bool Interactable() const override { return clickable->Interactable; }
    void SetInteractable(bool value) override { clickable->Interactable = value; }

    Node& Transform() const override { return attractionAnimator->GetNode(); }
    Vector3 Position() const { return GetNode().Position(); }
    Fennowick::WorkstationId WorkstationId() const { return workstationId; }
    Node& TutorialPointerPivot() const { return *tutorialPointerPivot; }
    Engine::AudioSource& AudioSource() const { return *audioSource; }

    void SetEntityActive(bool active) { GetNode().SetActive(active); }
    /// The bounce with stars, for a bonus level or an epic upgrade.
    void PlayMilestoneAnimation();

protected:
    /// Plays a state of the look's animator to its end, then hands the particles back.
    Routine PlayWithParticles(std::string state, Handle<PoolableParticleSystem> particles);

private:
    Handle<WorldClickable> clickable;
    Fennowick::WorkstationId workstationId{};
    Handle<Engine::AudioSource> audioSource;
    Handle<Node> tutorialPointerPivot;
    Handle<Animator> attractionAnimator;
    Handle<Node> buildStarParticlesPivot;
    int plays = 0;
};

}
