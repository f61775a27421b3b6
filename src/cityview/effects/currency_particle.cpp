/*
 * Puts a city's coin picture on a group of particle systems and replays them together; the picture
 * stays set between bursts.
 */
#include "cityview/effects/currency_particle.h"

#include "economy/currency/currency_database.h"

namespace Fennowick
{

REGISTER_COMPONENT(CurrencyParticle);

Sprite CoinTextureOf(MapId map)
{
    return CurrencyDatabase::Instance()->GetByMap(map).HighQualityIcon;
}

void CurrencyParticle::SetCurrencyParticlesTexture(const Sprite& texture)
{
    for (const Handle<ParticleSystem>& system : particles)
        system->Texture = texture;
}

void CurrencyParticle::Play()
{
    for (const Handle<ParticleSystem>& system : particles)
    {
        // Woken first, since a system's node may have been left inactive.
        system->GetNode().SetActive(true);
        system->Play();
    }
}

}
