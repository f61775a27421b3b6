/*
 * Keeps idle copies of a template on a stack: Despawn leads to RestoreElement, which pushes, and
 * GetElement pops or instantiates. The idle flag marks what is stacked, so nothing is stacked
 * twice.
 */
#include "foundation/pools/object_pool.h"

namespace Velmora
{
REGISTER_COMPONENT(BasicPoolableObject);

void PoolableObject::Despawn()
{
    if (pool)
        pool->RestoreElement(*this);
    else if (IsAlive())
        GetNode().Destroy();
}

void PoolableObject::OnCreate(ObjectPool& owner)
{
    pool = owner;
}

ObjectPool::ObjectPool(Template objectTemplate, int preloadSize, Node& parent)
    : objectTemplate(std::move(objectTemplate)), parent(parent)
{
    for (int i = 0; i < preloadSize; ++i)
    {
        pool.emplace_back(CreateNew());
        pool.back()->idle = true;
    }
}

PoolableObject& ObjectPool::CreateNew()
{
    auto& element = objectTemplate.Instantiate<PoolableObject>(parent.Get());
    element.OnCreate(*this);
    return element;
}

PoolableObject& ObjectPool::GetElement()
{
    PoolableObject* element = nullptr;
    // Each turn pops the entry just looked at, so destroyed objects fall out too: with two dead
    // handles above a live one, the third turn finds it.
    for (; !element && !pool.empty(); pool.pop_back())
        element = pool.back().Get();
    if (!element)
        element = &CreateNew();
    element->idle = false;
    element->OnSpawn();
    return *element;
}

void ObjectPool::RestoreElement(Handle<PoolableObject> element)
{
    if (!element || !parent || element->idle)
        return;
    // Set before the hook, so that a Despawn from inside OnDespawn is ignored.
    element->idle = true;
    element->OnDespawn();
    // The hook may have destroyed it.
    if (!element)
        return;
    pool.push_back(element);
    Node& node = element->GetNode();
    node.SetParent(parent.Get());
    node.SetLocalPosition(Vector3(0));
    node.SetActive(false);
}
} // namespace Velmora
