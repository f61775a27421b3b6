#include "cityview/entities/map_entity_view.h"

#include "cityview/effects/particle_pools.h"
#include "foundation/util/animation_extensions.h"
#include "ui/particles/poolable_particle_system.h"

namespace Fennowick
{

// The stars are taken from their pool here, and the routine gives them back after the bounce.
void MapEntityView::PlayMilestoneAnimation()
{
    StartCoroutine(
        PlayWithParticles("stadium_bounce", BuildFeedbackParticlesFactory::GetStarParticles(*buildStarParticlesPivot)));
}

Routine MapEntityView::PlayWithParticles(std::string state, Handle<PoolableParticleSystem> particles)
{
    const Handle<MapEntityView> self = this;
    // Numbers this run. If a second bounce starts during the first, `plays` becomes 2; the first
    // run, holding 1, leaves the animator on, and the second switches it off.
    const int play = ++plays;
    co_yield AnimatorExtensions::PlayAndWait(attractionAnimator, state);

    // Switching the animator off under a later bounce would leave the look stretched.
    if (self && play == plays)
        attractionAnimator->SetEnabled(false);
    // Outside the check above, as each run must return its own particles even when a later bounce
    // has overtaken it.
    if (particles)
        particles->Despawn();
}

}
