/*
 * Shows a pooled effect until its particles run out, then switches its node off. That disabling,
 * and not the routine itself, is what sends the effect back to its pool.
 */
#include "ui/particles/poolable_particle_system.h"

#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{

REGISTER_COMPONENT(PoolableParticleSystem);

Routine PoolableParticleSystem::Play(const Node& parent)
{
    GetNode().SetPosition(parent.Position());
    return PlayOnce(this);
}

Routine PoolableParticleSystem::PlayOnce(Handle<PoolableParticleSystem> effect)
{
    effect->GetNode().SetActive(true);
    effect->Particles().Play();
    // The handle is tested again after each wait, since the effect may be destroyed while the
    // routine sleeps.
    while (effect && effect->Particles().IsPlaying())
        co_yield NextFrame();
    if (effect)
        effect->GetNode().SetActive(false);
}

void PoolableParticleSystem::OnDespawn()
{
    DespawnOnDisable = true;
    isOut = false;
}

void PoolableParticleSystem::WhenDisabled()
{
    // The pool disables what it takes back; returning that again would take it from its next user.
    if (!DespawnOnDisable || !isOut)
        return;
    // An effect that has been switched on again within that frame is in use and stays out.
    CoroutineRunner::DelayCallByFrames(1, [effect = Handle(this)] {
        if (effect && !effect->IsActiveAndEnabled())
            effect->Despawn();
    });
}

}
