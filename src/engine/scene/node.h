#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Scene;

enum class Search
{
    ActiveOnly,
    IncludeInactive
};

/// A place in the scene graph: a name, a layer, a transform, ordered children and components. Its parent owns it, or
/// its scene if it has none. Main thread only.
class Node final : public Object
{
public:
    /// A new, active node on its parent's layer; without a parent it joins the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    ~Node() override;

    /// Ends this node and everything under it at once. The memory goes at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top down, joined by slashes.
    std::string Path() const;

    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// Its own flag.
    bool IsActive() const { return active; }
    /// Its own flag and that of every node above it.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Node* Parent() const { return parent; }
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Node*>& Children() const { return children; }
    /// The node becomes the last child and keeps its local transform, unless told to keep its place in the world.
    void SetParent(Node* newParent, bool keepWorldPlacement = false);
    /// Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The nearest node of that name below this one, active or not. In "A/B", B is sought below A.
    Node* Find(std::string_view path) const;

    /// Null once the node has ended.
    Scene* GetScene() const;
    /// Makes it a top node that no scene load unloads.
    void KeepAcrossScenes();

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);

    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Changes whenever the world matrix has, so that what is derived from it can be cached.
    uint32_t TransformVersion() const;

    /// On an active node the creation hook runs inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(static_cast<Component*>(component)));
        return *component;
    }

    const std::vector<Component*>& Components() const { return components; }

    /// The first component that is a `T`, which may be an interface; null if there is none.
    template <class T>
    T* GetComponent() const
    {
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    /// Like `GetComponent`, but throws when there is none.
    template <class T>
    T& RequireComponent() const
    {
        T* found = GetComponent<T>();
        if (!found)
            ThrowMissingComponent(typeid(T));
        return *found;
    }

    /// On this node or the nearest one above it, active or not.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Node* node = this; node; node = node->parent)
            if (T* found = node->GetComponent<T>())
                return found;
        return nullptr;
    }

    /// On this node and below, depth first. `ActiveOnly` skips inactive nodes below this one; whether this node and its
    /// parents are active does not matter.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        if (T* found = GetComponent<T>())
            return found;
        for (const Node* child : children)
            if (child->active || search == Search::IncludeInactive)
                if (T* found = child->GetComponentInChildren<T>(search))
                    return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> found;
        for (Component* component : AllComponents(search))
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    /// Counts every change of parent, order, active flag or components anywhere, for caches of a tree's shape.
    static uint64_t HierarchyVersion();

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    explicit Node(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::vector<Component*> AllComponents(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::vector<Node*>* Siblings() const;
    void Link(Node* newParent, Scene* newScene);
    void Unlink();
    void NotifyChildrenChanged();
    void RefreshActivation();
    void SpreadActivation(bool value, std::vector<Component*>& affected);
    bool IsBeingDestroyed() const;
    void EndTree();
    void InvalidateWorld();

    // What a move reads and writes comes first and together, so that moving many nodes touches little memory.
    Node* parent = nullptr;
    std::vector<Node*> children;
    mutable bool worldIsStale = true;
    mutable uint32_t transformVersion = 0;
    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    mutable Matrix4 world{1};

    std::string name;
    /// Set on top nodes only.
    Scene* scene = nullptr;
    std::vector<Component*> components;

    int layer = Layers::Default;
    bool active = true;
    bool activeInHierarchy = false;
    bool destroying = false;
};

namespace Detail
{
/// The nearest node of that name that `fits`: below the node being read, else below each of its parents in turn.
Node& ResolveReference(const Value& name, const ReadOptions& options, bool (*fits)(const Node&),
                       const std::type_info& wanted);
}

/// A reference inside a template: a node's name, a path of names, "." for the component's own node or "..".
template <class T>
struct Codec<Handle<T>>
{
    static void Read(const Value& value, Handle<T>& handle, const ReadOptions& options)
    {
        if constexpr (std::same_as<T, Node>)
            handle = &Detail::ResolveReference(
                value, options, [](const Node&) { return true; }, typeid(T));
        else
        {
            const auto fits = [](const Node& node) { return node.GetComponent<T>() != nullptr; };
            const Node& node = Detail::ResolveReference(value, options, fits, typeid(T));
            handle = node.GetComponent<T>();
        }
    }
};

}
