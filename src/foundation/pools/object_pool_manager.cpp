/*
 * Finds or makes pools in a map by name, giving each a holder node under this component's own
 * node.
 */
#include "foundation/pools/object_pool_manager.h"

namespace Velmora
{
REGISTER_COMPONENT(ObjectPoolManager);

void ObjectPoolManager::WhenCreated()
{
    SingletonComponent::WhenCreated();
    GetNode().SetPosition(outOfBoundsPosition);
}

ObjectPool& ObjectPoolManager::GetOrCreatePool(const std::string& poolName, const Template& objectTemplate,
                                               int preloadSize)
{
    const auto found = pools.find(poolName);
    return found != pools.end() ? found->second : CreatePool(poolName, objectTemplate, preloadSize);
}

ObjectPool& ObjectPoolManager::CreatePool(const std::string& poolName, const Template& objectTemplate, int preloadSize)
{
    // Checked first, because the holder below is created before try_emplace could notice the
    // duplicate, and would be left over.
    if (pools.contains(poolName))
        throw DuplicateKeyError("There is already a pool named \"" + poolName + "\".");
    // Built inside the map entry, which never moves, so references given out earlier survive later
    // additions.
    return pools.try_emplace(poolName, objectTemplate, preloadSize, Node::Create(poolName, &GetNode())).first->second;
}

ObjectPool& ObjectPoolManager::GetPool(const std::string& poolName)
{
    const auto found = pools.find(poolName);
    if (found == pools.end())
        throw KeyNotFoundError("There is no pool named \"" + poolName + "\".");
    return found->second;
}
} // namespace Velmora
