/*
 * Hands out particle systems from named pools, so that effects are reused rather than built each
 * time. Both factories go through `Take`, which places an element at its parent's origin. Smoke
 * and stars are also reset and shown for a caller who returns them, while `PlayAndDisable` leaves
 * the return to the element.
 */
#include "cityview/effects/particle_pools.h"

#include "foundation/pools/object_pool_manager.h"
#include "ui/particles/poolable_particle_system.h"

namespace Fennowick
{
namespace
{

PoolableParticleSystem& Take(const char* poolName, const char* templatePath, Node& parent)
{
    ObjectPool& pool = ObjectPoolManager::Instance().GetOrCreatePool(poolName, Template(templatePath));
    auto& particles = pool.GetElement<PoolableParticleSystem>();
    particles.GetNode().SetParent(&parent);
    particles.GetNode().SetLocalPosition(Vector3(0));
    return particles;
}

PoolableParticleSystem& TakeAndShow(const char* poolName, const char* templatePath, Node& parent)
{
    PoolableParticleSystem& particles = Take(poolName, templatePath, parent);
    // The caller despawns these, so hiding the node must not also hand them back.
    particles.DespawnOnDisable = false;
    // A reused element can still carry the scale and rotation of its last use.
    particles.GetNode().SetLocalScale(Vector3(1));
    particles.GetNode().SetLocalRotation(FromEuler(Vector3(0)));
    particles.GetNode().SetActive(true);
    return particles;
}

}

PoolableParticleSystem& BuildFeedbackParticlesFactory::GetSmokeParticles(Node& parent)
{
    return TakeAndShow("SmokeParticlesPool", "Particles/smoke", parent);
}

PoolableParticleSystem& BuildFeedbackParticlesFactory::GetStarParticles(Node& parent)
{
    return TakeAndShow("StarParticlesPool", "Particles/stars", parent);
}

PoolableParticleSystem& HappyParticlesViewFactory::GetParticles(Node& parent)
{
    return Take("HappyParticlesPool", "happy_face_fx", parent);
}

void HappyParticlesViewFactory::PlayAndDisable(Node& parent, ICoroutineRunner& runner)
{
    PoolableParticleSystem& particles = GetParticles(parent);
    // Set before playing, because nobody keeps a reference through which to despawn these faces
    // later.
    particles.DespawnOnDisable = true;
    runner.StartCoroutine(particles.Play());
}

}
