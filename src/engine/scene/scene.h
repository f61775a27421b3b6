#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A named set of top nodes that is loaded and unloaded as one.
class Scene final : public Disposable
{
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::vector<Node*>& Roots() const { return roots; }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const
    {
        for (const Node* root : roots)
            if (root->IsActive() || search == Search::IncludeInactive)
                if (T* found = root->GetComponentInChildren<T>(search))
                    return found;
        return nullptr;
    }

private:
    friend class Node;

    void WhenDisposed() override;

    std::string name;
    std::vector<Node*> roots;
};

/// A scene load or unload under way. It goes on whether or not anyone holds it.
class SceneOperation
{
public:
    /// Raised in a later frame than the request.
    Event<> OnCompleted;

    /// While this is false a load parks at progress 0.9, and the requests behind it wait.
    bool AllowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    /// The scene that a finished load brought in; null if the content was faulty.
    Scene* LoadedScene() const { return loaded.Get(); }

private:
    friend class SceneQueue;

    float progress = 0;
    Handle<Scene> loaded;
};

/// A wait for routines.
Wait WaitFor(std::shared_ptr<SceneOperation> operation);

enum class LoadSceneMode
{
    /// Unloads every other scene.
    Single,
    Additive
};

/// The loaded scenes. Requests are carried out in order, from the next frame on.
namespace Scenes
{

/// Loads assets/scenes/<name>.yaml, whose `children` become the scene's top nodes.
std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);
/// Completes without effect if no such scene is loaded when its turn comes.
std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

/// An empty scene, at once.
Scene& Create(std::string name);
Scene* Find(std::string_view name);

/// Where new top nodes go: the scene set last, or else the oldest loaded one.
Scene& Active();
void SetActive(Scene& scene);
/// The home of nodes that are kept across scenes.
Scene& Persistent();

/// Oldest first, then the persistent one.
std::vector<Scene*> All();

/// Raised after the creation hooks of the scene's nodes have run.
Event<Scene&>& OnLoaded();
/// Runs the hook once, right after the first scene that is loaded; at once if that has happened already. Shutting down
/// forgets the hooks and that a scene was loaded.
void AfterFirstLoad(std::function<void()> hook);
Event<const std::string&>& OnUnloaded();

template <class T>
T* FindComponent(Search search = Search::ActiveOnly)
{
    for (const Scene* scene : All())
        if (T* found = scene->FindComponent<T>(search))
            return found;
    return nullptr;
}

/// The nearest node at that path of names in any scene, active or not.
Node* FindNode(std::string_view path);

}
}
