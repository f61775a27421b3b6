#pragma once

#include "engine/scene/template.h"
#include "foundation/errors.h"

#include <vector>

namespace Velmora
{
class ObjectPool;

class IPoolableObject
{
public:
    virtual ~IPoolableObject() = default;

    /// Hands the object back to its pool.
    virtual void Despawn() = 0;
    virtual void OnCreate(ObjectPool& pool) = 0;

    /// Each time the object is handed out, and each time it is handed back.
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

/// The component on the top node of a pooled template.
class PoolableObject : public Component, public IPoolableObject
{
public:
    /// An object whose pool is gone, or that never had one, is destroyed instead.
    void Despawn() override;
    void OnCreate(ObjectPool& owner) override;

private:
    friend ObjectPool;

    Handle<ObjectPool> pool;
    bool idle = false;
};

class BasicPoolableObject : public PoolableObject
{
protected:
    void OnSpawn() override {}
    void OnDespawn() override {}
};

/// The idle copies of one template. The one that came back last goes out first.
/// Main thread only.
class ObjectPool : public Object
{
public:
    /// Preloaded copies lie under `parent`, as active as the template is.
    ObjectPool(Template objectTemplate, int preloadSize, Node& parent);

    /// A copy under the holder that is neither idle nor told that it is handed
    /// out.
    PoolableObject& CreateNew();

    /// An idle copy, or else a new one. The caller places it and activates it.
    PoolableObject& GetElement();

    template <class T>
    T& GetElement()
    {
        if (T* element = dynamic_cast<T*>(&GetElement()))
            return *element;
        throw InvalidCastError("The pool of \"" + objectTemplate.Path() + "\" holds no " + ShortTypeName(typeid(T)) +
                               ".");
    }

    /// Deactivates the element and parks it under the holder. One that is already
    /// idle, or destroyed, is ignored.
    void RestoreElement(Handle<PoolableObject> element);

private:
    Template objectTemplate;
    std::vector<Handle<PoolableObject>> pool;
    Handle<Node> parent;
};
} // namespace Velmora
