#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"

namespace Velmora
{
/// A component of which one serves the whole process; `T` is the deriving type.
/// It survives scene changes, and a copy that is created later removes itself.
/// Main thread only.
template <class T>
class SingletonComponent : public Component
{
public:
    /// The one in the loaded scenes, else a copy of the template
    /// "Singletons/<T>", else a new one on an empty node.
    static T& Instance()
    {
        if (!instance)
        {
            instance = FindOrCreate();
            if (!instance->initialized)
            {
                instance->Initialize();
                instance->initialized = true;
            }
        }
        return static_cast<T&>(*instance);
    }

protected:
    /// An override calls this first.
    void WhenCreated() override
    {
        GetNode().KeepAcrossScenes();
        if (instance && instance.Get() != this)
            GetNode().Destroy();
    }

    /// Runs once, when this becomes the shared instance.
    virtual void Initialize() {}

private:
    static SingletonComponent& FindOrCreate()
    {
        if (T* found = Scenes::FindComponent<T>())
            return *found;
        const std::string name = ShortTypeName(typeid(T));
        const Template authored("Singletons/" + name);
        return authored.Exists() ? authored.Instantiate<T>() : Node::Create(name).AddComponent<T>();
    }

    static inline Handle<SingletonComponent> instance;
    bool initialized = false;
};
} // namespace Velmora
