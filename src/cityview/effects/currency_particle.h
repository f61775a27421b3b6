#pragma once

#include "economy/ids/map_id.h"
#include "engine/canvas/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// The picture on a city's coins.
Sprite CoinTextureOf(MapId map);

/// A burst of the city's coins. One group is moved and replayed for every payment.
class CurrencyParticle : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("particles", self.particles); }

    void SetCurrencyParticlesTexture(const Sprite& texture);
    void Play();

private:
    std::vector<Handle<ParticleSystem>> particles;
};

}
