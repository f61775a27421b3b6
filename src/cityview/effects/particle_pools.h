#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class PoolableParticleSystem;

/// The pooled smoke and stars of the build and milestone animations. The caller hands them back with `Despawn`.
namespace BuildFeedbackParticlesFactory
{
PoolableParticleSystem& GetSmokeParticles(Node& parent);
PoolableParticleSystem& GetStarParticles(Node& parent);
}

/// The pooled happy faces that the upgrade panels throw.
namespace HappyParticlesViewFactory
{
PoolableParticleSystem& GetParticles(Node& parent);
/// They return to their pool by themselves.
void PlayAndDisable(Node& parent, ICoroutineRunner& runner);
}

}
