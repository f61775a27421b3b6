#include "cityview/entrance/map_entrance_view.h"

#include "foundation/pools/object_pool_manager.h"
#include "ui/particles/poolable_particle_system.h"

namespace Fennowick
{
namespace
{
constexpr const char* POOL_NAME = "SoftCurrencyParticlePool";
}

REGISTER_COMPONENT(MapEntranceView);

void MapEntranceView::HandleMeshChange(Node& mesh)
{
    const auto lanes = mesh.GetComponentsInChildren<MapEntranceQueueView>();
    queueViews.assign(lanes.begin(), lanes.end());
    expressLineView = mesh.GetComponentInChildren<Fennowick::ExpressLineView>();
}

void MapEntranceView::PlayParticles(const BaseParticleLineView& lineView)
{
    ObjectPool& pool = ObjectPoolManager::Instance().GetOrCreatePool(POOL_NAME, coinParticles);
    auto& coins = pool.GetElement<PoolableParticleSystem>();
    // Coins that are in the air when the city closes would never be handed back, so they go with it.
    coins.GetNode().SetParent(&GetNode());
    coins.Particles().Texture = currencyTexture;
    StartCoroutine(coins.Play(lineView.ParticlePivot()));
}

}
