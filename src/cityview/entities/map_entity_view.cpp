#include "cityview/entities/map_entity_view.h"

#include "cityview/effects/particle_pools.h"
#include "foundation/util/animation_extensions.h"
#include "ui/particles/poolable_particle_system.h"

namespace Fennowick
{

void MapEntityView::PlayMilestoneAnimation()
{
    StartCoroutine(
        PlayWithParticles("stadium_bounce", BuildFeedbackParticlesFactory::GetStarParticles(*buildStarParticlesPivot)));
}

Routine MapEntityView::PlayWithParticles(std::string state, Handle<PoolableParticleSystem> particles)
{
    co_yield AnimatorExtensions::PlayAndDisable(attractionAnimator, state);
    if (particles)
        particles->Despawn();
}

}
