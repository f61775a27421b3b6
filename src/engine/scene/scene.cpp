/*
 * Holds the loaded scenes and carries out requests to load and unload them. `LoadAsync` and
 * `UnloadAsync` only queue a closure; `SceneQueue::Run`, in the loading phase of a later frame,
 * takes the closures out in order, and these change the list of scenes. `Create`, `SetActive` and
 * the lookups work on the same state at once. Shutdown empties both the list and the queue.
 */
#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace Engine
{
namespace
{

struct LoadedScenes
{
    std::vector<Owned<Scene>> InOrder;
    Owned<Scene> Persistent;
    Handle<Scene> Active;
};

LoadedScenes& Loaded()
{
    static auto* loaded = new LoadedScenes;
    return *loaded;
}

void Unload(Scene* scene)
{
    auto& scenes = Loaded().InOrder;
    const auto found = std::ranges::find(scenes, scene, &Owned<Scene>::Get);
    if (found == scenes.end())
        return;
    // Taken off the list before it ends, so that hooks running meanwhile no longer find it there
    // and may change the list themselves.
    Owned<Scene> leaving = std::move(*found);
    scenes.erase(found);
    leaving.Reset();
    Log::Guard([&] { Scenes::OnUnloaded().Raise(scene->Name()); });
}

/// What waits for the first scene. Empty and false again after a shutdown.
struct FirstLoad
{
    std::vector<std::function<void()>> Hooks;
    bool Happened = false;
};

FirstLoad& First()
{
    static auto* first = new FirstLoad;
    return *first;
}

void RunFirstLoadHooks()
{
    // The flag is set before the hooks run, so a hook that itself calls `AfterFirstLoad` has its
    // new hook run at once.
    if (std::exchange(First().Happened, true))
        return;
    for (const auto& hook : std::exchange(First().Hooks, {}))
        Log::Guard(hook);
}

void UnloadAll()
{
    while (!Loaded().InOrder.empty())
        Unload(Loaded().InOrder.back().Get());
}

}

/// The requests that have not been carried out yet.
class SceneQueue
{
public:
    /// The action gives the scene that it loaded, if any.
    static std::shared_ptr<SceneOperation> Add(std::function<Scene*()> action)
    {
        auto operation = std::make_shared<SceneOperation>();
        Waiting().push_back({operation, std::move(action), Time::FrameCount()});
        return operation;
    }

    static void Run()
    {
        auto& waiting = Waiting();
        // A request made in frame 10 runs in frame 11 at the earliest. One made by an action below
        // carries the current frame, so it ends the loop instead of prolonging it.
        while (!waiting.empty() && waiting.front().Frame < Time::FrameCount())
        {
            const auto operation = waiting.front().Operation;
            operation->progress = 0.9f;
            if (!operation->AllowActivation)
                return;
            const auto action = std::move(waiting.front().Action);
            waiting.pop_front();
            Log::Guard([&] { operation->loaded = action(); });
            // Reached after a failed action too: `loaded` is then still null, but whoever waits
            // for the operation is released.
            operation->progress = 1;
            Log::Guard([&] { operation->OnCompleted.Raise(); });
        }
    }

    static void Shutdown()
    {
        // Destruction hooks may create nodes and make requests, so this goes on until nothing is left.
        while (!Loaded().InOrder.empty() || Loaded().Persistent)
        {
            UnloadAll();
            // Moving it out empties the slot, and the scene ends with this local. If a hook then
            // asks for `Persistent()`, the new one takes another turn of the loop.
            const Owned<Scene> persistent = std::move(Loaded().Persistent);
        }
        Waiting().clear();
        First() = {};
    }

private:
    struct Request
    {
        std::shared_ptr<SceneOperation> Operation;
        std::function<Scene*()> Action;
        int64_t Frame;
    };

    static std::deque<Request>& Waiting()
    {
        static auto* waiting = new std::deque<Request>;
        return *waiting;
    }
};

namespace
{
const Subscription loading = Frame::Join(Frame::Phase::Loading, SceneQueue::Run);
const Subscription shutdown = Frame::OnShutdown().Subscribe(&SceneQueue::Shutdown);
}

void Scene::WhenDisposed()
{
    // A copy, since destroying a root changes `roots`. The test passes over a root that an earlier
    // one's hooks have destroyed or moved elsewhere.
    for (Node* root : std::vector(roots))
        if (root->GetScene() == this)
            root->Destroy();
}

Wait WaitFor(std::shared_ptr<SceneOperation> operation)
{
    return WaitUntil([operation = std::move(operation)] { return operation->IsDone(); });
}

namespace Scenes
{

std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode)
{
    return SceneQueue::Add([name = std::move(name), mode] {
        Node& tree = TreeBuilder::Build(Resources::LoadContent("scenes", name));
        // A scene is built once a visit, from a file that only it reads.
        Resources::Release("scenes", name);
        // By now the tree is built, so faulty content has thrown before any scene is given up. The
        // new scene is created only afterwards, or it would be unloaded too.
        if (mode == LoadSceneMode::Single)
            UnloadAll();
        Scene& scene = Create(name);
        TreeBuilder::PlaceAsScene(tree, scene);
        Log::Guard([&] { OnLoaded().Raise(scene); });
        RunFirstLoadHooks();
        return &scene;
    });
}

std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene)
{
    // The scene may be gone when its turn comes, hence a handle. `Unload` ignores a pointer that
    // is not in the list.
    return SceneQueue::Add([handle = Handle<Scene>(scene)] {
        Unload(handle.Get());
        return nullptr;
    });
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string name)
{
    return SceneQueue::Add([name = std::move(name)] {
        // Looked up only now, so a load queued earlier counts. Of two scenes with one name the
        // older goes.
        Unload(Find(name));
        return nullptr;
    });
}

Scene& Create(std::string name)
{
    return *Loaded().InOrder.emplace_back(MakeOwned<Scene>(std::move(name)));
}

Scene* Find(std::string_view name)
{
    for (const Owned<Scene>& scene : Loaded().InOrder)
        if (scene->Name() == name)
            return scene.Get();
    return nullptr;
}

Scene& Active()
{
    if (Loaded().Active && !Loaded().Active->IsDisposed())
        return *Loaded().Active;
    return Loaded().InOrder.empty() ? Persistent() : *Loaded().InOrder.front();
}

void SetActive(Scene& scene)
{
    Loaded().Active = scene;
}

Scene& Persistent()
{
    if (!Loaded().Persistent)
        Loaded().Persistent = MakeOwned<Scene>("Persistent");
    return *Loaded().Persistent;
}

std::vector<Scene*> All()
{
    std::vector<Scene*> all;
    for (const Owned<Scene>& scene : Loaded().InOrder)
        all.push_back(scene.Get());
    all.push_back(&Persistent());
    return all;
}

Event<Scene&>& OnLoaded()
{
    static Event<Scene&> event;
    return event;
}

void AfterFirstLoad(std::function<void()> hook)
{
    if (First().Happened)
        Log::Guard(hook);
    else
        First().Hooks.push_back(std::move(hook));
}

Event<const std::string&>& OnUnloaded()
{
    static Event<const std::string&> event;
    return event;
}

Node* FindNode(std::string_view path)
{
    const size_t slash = path.find('/');
    for (const Scene* scene : All())
        for (Node* root : scene->Roots())
        {
            Node* found = nullptr;
            // `Node::Find` looks only below a node, so the root's own name is compared here. For
            // "A/B", a root named A is asked for "B"; failing that, the whole "A/B" is sought
            // below the root.
            if (root->Name() == path.substr(0, slash))
                found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
            if (!found)
                found = root->Find(path);
            if (found)
                return found;
        }
    return nullptr;
}

}
}
