#pragma once

#include "engine/render/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// A pooled particle effect that plays once in the city and goes back to its pool a frame after it was disabled.
class PoolableParticleSystem : public PoolableObject
{
public:
    /// True again each time it returns to its pool.
    bool DespawnOnDisable = true;

    /// The particle system on its node.
    ParticleSystem& Particles() const { return GetNode().RequireComponent<ParticleSystem>(); }

    /// Routines that end when the last particle has. Any runner may run them.
    Routine Play() { return PlayOnce(this); }
    Routine Play(const Node& parent);

    void OnSpawn() override { isOut = true; }
    void OnDespawn() override;

protected:
    void WhenDisabled() override;

private:
    static Routine PlayOnce(Handle<PoolableParticleSystem> effect);

    bool isOut = false;
};

}
