#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "foundation/collections/range.h"
#include "foundation/pools/object_pool.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

/// The bus stop: two markers span the box in which passengers appear.
class GuestsTransportStopView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("spawnMin", self.spawnMin)("spawnMax", self.spawnMax); }

    Range<Vector3> SpawnRange() const { return {spawnMin->Position(), spawnMax->Position()}; }

private:
    Handle<Node> spawnMin;
    Handle<Node> spawnMax;
};

/// The pooled bus. Its two clips drive it along the road that all cities share.
class GuestsTransportView : public BasicPoolableObject
{
public:
    Event<AudioSource&> OnPlayBusSound;
    Event<> OnArrive;
    Event<> OnLeft;

    static void Describe(auto& fields, auto& self)
    {
        fields("audioSource", self.audioSource)("animator", self.animator);
    }

    void Enter() { animateRoutine.Start(Drive("Enter", OnArrive)); }
    void Leave() { animateRoutine.Start(Drive("Leave", OnLeft)); }

private:
    void WhenCreated() override;
    Routine Drive(std::string state, Event<>& done);

    Handle<AudioSource> audioSource;
    Handle<Animator> animator;
    UniqueCoroutine animateRoutine{*this};
};

}
