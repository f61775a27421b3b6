/*
 * Declares a pooled bubble whose parts and sprite lists come in through Describe. Its owner calls
 * Show after taking it from the pool, then polls AnimationComplete and despawns it once that is
 * true. The bubble does not despawn itself.
 */
#pragma once

#include "city/guests/guest.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/pools/object_pool.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{

/// The pooled bubble over a guest who reacts. It shows a face and then, for a complaint, what is wrong.
class GuestReactionView : public PoolableObject
{
public:
    /// The bubble closes by itself after a tap.
    Event<GuestReactionView&> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("animator", self.animator)("icon", self.icon)("worldClickable", self.worldClickable);
        fields("queueSprite", self.queueSprite)("capacitySprite", self.capacitySprite);
        fields("angrySprites", self.angrySprites)("happySprites", self.happySprites)("neutralSprites",
                                                                                     self.neutralSprites);
    }

    void Show(GuestReaction reaction);
    GuestReaction ActiveReaction() const { return activeReaction; }
    bool AnimationComplete() const { return animationComplete; }

    void OnSpawn() override;
    void OnDespawn() override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void ShowIcon(bool shown) { icon->GetNode().SetActive(shown); }
    // `targetSprite` replaces the face halfway through; for a happy or neutral guest it is the
    // same face.
    Routine Animate(Sprite targetSprite);
    Routine Exit();

    Handle<Animator> animator;
    Handle<SpriteRenderer> icon;
    Handle<WorldClickable> worldClickable;
    // Stands for every complaint except Capacity.
    Sprite queueSprite;
    Sprite capacitySprite;
    std::vector<Sprite> angrySprites;
    std::vector<Sprite> happySprites;
    std::vector<Sprite> neutralSprites;

    // Animate and Exit share this one routine, so a tap's Exit takes over from a running Animate.
    UniqueCoroutine animationRoutine{*this};
    GuestReaction activeReaction = GuestReaction::Neutral;
    // True after a despawn as well; OnSpawn clears it.
    bool animationComplete = true;
};

}
