/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where they stand in the
 * world. Structural changes go through `Link` and `Unlink`, which keep sibling lists, scene and
 * parent in step and call the hooks of the components concerned. Activation spreads downwards from
 * `RefreshActivation`, while world matrices are marked stale downwards and computed on demand.
 * Ended nodes and components are freed only at the end of the frame, so pointers held by a running
 * walk stay valid.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Goes up whenever nodes or components are added, removed, reordered or switched, so that a caller
// can tell whether what it gathered is still current.
uint64_t hierarchyVersion = 0;

/// Breadth first, so that the nearest match wins.
Node* FindBelow(const Node& top, std::string_view path, bool (*fits)(const Node&))
{
    // For "Panel/Title" each node named "Panel" is tried in turn, and "Title" may lie at any depth
    // below it. Only the last name has to pass `fits`.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<Node*> queue = top.Children();
    for (size_t i = 0; i < queue.size(); ++i)
    {
        Node* node = queue[i];
        if (node->Name() == first)
        {
            if (slash == std::string_view::npos && fits(*node))
                return node;
            if (slash != std::string_view::npos)
                if (Node* found = FindBelow(*node, path.substr(slash + 1), fits))
                    return found;
        }
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

/// A list of components lent for one walk of the tree and given back empty, so that the lists of one frame serve the
/// next and a steady frame allocates none. A hook that runs during a walk may start another, which borrows its own.
class BorrowedComponents
{
public:
    BorrowedComponents()
    {
        if (!Spare().empty())
        {
            list = std::move(Spare().back());
            Spare().pop_back();
        }
    }
    BorrowedComponents(const BorrowedComponents&) = delete;
    ~BorrowedComponents()
    {
        // Clearing keeps the capacity, which is what the next borrower gains.
        list.clear();
        Spare().push_back(std::move(list));
    }

    std::vector<Component*>& operator*() { return list; }

private:
    /// Never freed, since a node may end during the program's exit.
    static std::vector<std::vector<Component*>>& Spare()
    {
        static auto* spare = new std::vector<std::vector<Component*>>;
        return *spare;
    }

    std::vector<Component*> list;
};

/// Counts down on the node, so that the destruction is forgotten if the node goes first.
class DelayedDestruction : public Component
{
public:
    explicit DelayedDestruction(float seconds) { timer.Start(Run(seconds)); }

private:
    Routine Run(float seconds)
    {
        co_yield WaitForSeconds(seconds);
        // The node is asked for only here, since it is still null in the constructor.
        GetNode().Destroy();
    }

    /// Not the component's own routines, which would end when the node is deactivated.
    RoutineHost timer;
};

}

Node::Node(std::string name) : name(std::move(name)) {}

// Runs no hooks; `EndTree` has to come first where they matter.
Node::~Node()
{
    for (const Node* child : children)
        delete child;
    for (const Component* component : components)
        delete component;
}

Node& Node::Create(std::string name, Node* parent)
{
    Node& node = *new Node(std::move(name));
    // Set before linking, because that already runs hooks of the parent. Later changes to the
    // parent's layer do not come through here.
    node.layer = parent ? parent->layer : Layers::Default;
    node.Link(parent, &Scenes::Active());
    return node;
}

void Node::Destroy()
{
    if (std::exchange(destroying, true))
        return;
    // Runs the disable hooks of the whole subtree while it is still linked; only then do the
    // destroy hooks follow.
    RefreshActivation();
    EndTree();
    Unlink();
    Detail::FreeAtEndOfFrame(this, [](void* node) { delete static_cast<Node*>(node); });
}

void Node::DestroyAfter(float gameSeconds)
{
    AddComponent<DelayedDestruction>(gameSeconds);
}

void Node::EndTree()
{
    destroying = true;
    // Walks a copy, because a hook may add or remove components. The node's own components end
    // before those of its children.
    for (Component* component : std::vector(components))
        component->Finish();
    // A hook may have moved a child to safety, or begun to destroy it.
    for (Node* child : std::vector(children))
        if (child->parent == this && !child->destroying)
            child->EndTree();
    End();
}

bool Node::IsBeingDestroyed() const
{
    // Asks the ancestors too, since a child gets its own flag only when `EndTree` reaches it.
    return destroying || (parent && parent->IsBeingDestroyed());
}

std::string Node::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool value)
{
    if (std::exchange(active, value) == value)
        return;
    ++hierarchyVersion;
    if (parent)
        parent->NotifyChildrenChanged();
    RefreshActivation();
}

void Node::RefreshActivation()
{
    // A root needs a scene to be active. While a node moves it is briefly unlinked, but this is
    // evaluated only after the new link, so a move between two active places causes no disable and
    // enable.
    const bool value = active && !destroying && (parent ? parent->activeInHierarchy : scene != nullptr);
    if (value == activeInHierarchy)
        return;

    // All flags change before any hook runs, and all creation hooks run before any enable hook. Each hook may change
    // the tree again, so every step looks at the state anew.
    BorrowedComponents borrowed;
    std::vector<Component*>& affected = *borrowed;
    SpreadActivation(value, affected);
    for (Component* component : affected)
        value ? component->Create() : component->routines.StopAll();
    for (Component* component : affected)
        component->Reconcile();
}

void Node::SpreadActivation(bool value, std::vector<Component*>& affected)
{
    activeInHierarchy = value;
    affected.insert(affected.end(), components.begin(), components.end());
    // An inactive child keeps its whole subtree as it is, for that was inactive before and remains
    // so.
    for (Node* child : children)
        if (child->active && !child->destroying)
            child->SpreadActivation(value, affected);
}

std::vector<Node*>* Node::Siblings() const
{
    // Null for a node that is unlinked.
    return parent ? &parent->children : scene ? &scene->roots : nullptr;
}

// The node must be unlinked, and either the parent or the scene must be given.
void Node::Link(Node* newParent, Scene* newScene)
{
    parent = newParent;
    // Only roots store their scene; the others find it through their ancestors, so moving a
    // subtree updates a single node.
    scene = newParent ? nullptr : newScene;
    Siblings()->push_back(this);
    ++hierarchyVersion;
    InvalidateWorld();
    BorrowedComponents moved;
    CollectComponents(Search::IncludeInactive, *moved);
    for (Component* component : *moved)
        Log::Guard([&] { component->WhenParentChanged(); });
    if (parent)
        parent->NotifyChildrenChanged();
    RefreshActivation();
}

void Node::Unlink()
{
    // The list is found through `parent` and `scene`, so this has to precede their clearing.
    if (auto* siblings = Siblings())
        std::erase(*siblings, this);
    ++hierarchyVersion;
    scene = nullptr;
    if (Node* former = std::exchange(parent, nullptr))
        former->NotifyChildrenChanged();
}

void Node::NotifyChildrenChanged()
{
    // The size and the flag are tested anew each time, because a hook may add components or
    // destroy the node.
    for (size_t i = 0; i < components.size() && !destroying; ++i)
        Log::Guard([&] { components[i]->WhenChildrenChanged(); });
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement)
{
    if (destroying)
        return;
    if (newParent && newParent->IsUnder(*this))
        throw InvalidOperationError("A node cannot be placed under itself: " + Path());
    // A node sent to a parent that has ended shares its fate.
    if (newParent && !newParent->IsAlive())
        return Destroy();

    if (keepWorldPlacement)
    {
        // Read before the local values change, since it depends on them. The fields are set
        // without the setters because `Link` marks the matrices stale.
        const Vector3 position = Position();
        localRotation = newParent ? glm::inverse(newParent->Rotation()) * Rotation() : Rotation();
        localScale = newParent ? WorldScale() / glm::max(newParent->WorldScale(), 1e-12f) : WorldScale();
        localPosition = newParent ? newParent->InverseTransformPoint(position) : position;
    }
    // Asked before unlinking, which would lose the answer. It matters only when the node becomes a
    // root.
    Scene* home = GetScene();
    Unlink();
    Link(newParent, home && !home->IsDisposed() ? home : &Scenes::Active());
}

void Node::KeepAcrossScenes()
{
    if (destroying)
        return;
    Unlink();
    Link(nullptr, &Scenes::Persistent());
}

bool Node::IsUnder(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const
{
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index)
{
    auto* siblings = Siblings();
    if (!siblings)
        return;
    std::erase(*siblings, this);
    // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Values
    // out of range end up first or last.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
    ++hierarchyVersion;
    if (parent)
        parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Find(std::string_view path) const
{
    return FindBelow(*this, path, [](const Node&) { return true; });
}

Scene* Node::GetScene() const
{
    return parent ? parent->GetScene() : scene;
}

void Node::SetLocalPosition(Vector3 value)
{
    // Setting the same value again leaves the matrix and its version alone.
    if (std::exchange(localPosition, value) != value)
        InvalidateWorld();
}

void Node::SetLocalRotation(Quaternion value)
{
    if (std::exchange(localRotation, value) != value)
        InvalidateWorld();
}

void Node::SetLocalScale(Vector3 value)
{
    if (std::exchange(localScale, value) != value)
        InvalidateWorld();
}

Quaternion Node::Rotation() const
{
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Node::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(Vector3 value)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Node::SetRotation(Quaternion value)
{
    // Undoes the parent's rotation, so that `Rotation` multiplies back to the given value.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

void Node::InvalidateWorld()
{
    // Below a stale node everything is stale already.
    if (std::exchange(worldIsStale, true))
        return;
    for (Node* child : children)
        child->InvalidateWorld();
}

const Matrix4& Node::WorldMatrix() const
{
    if (worldIsStale)
    {
        world = ComposeMatrix(localPosition, localRotation, localScale);
        // Fetching the parent's matrix refreshes it first, so no node is ever fresh below a stale
        // one. `InvalidateWorld` relies on this when it stops early.
        if (parent)
            world = parent->WorldMatrix() * world;
        worldIsStale = false;
        ++transformVersion;
    }
    return world;
}

uint32_t Node::TransformVersion() const
{
    // Brings the matrix up to date, so that a pending change is counted. Several changes between
    // two calls count as one.
    WorldMatrix();
    return transformVersion;
}

Vector3 Node::TransformPoint(Vector3 local) const
{
    return WorldMatrix() * Vector4(local, 1);
}

Vector3 Node::InverseTransformPoint(Vector3 point) const
{
    // Goes up to the root first and then undoes one level at a time. With an unrotated parent at x
    // = 10 and scale 2, the point x = 14 gives an offset of 4 and a local x of 2.
    const Vector3 offset = (parent ? parent->InverseTransformPoint(point) : point) - localPosition;
    Vector3 local = localRotation == Quaternion(1, 0, 0, 0) ? offset : glm::conjugate(localRotation) * offset;
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

void Node::Attach(std::unique_ptr<Component> owned)
{
    Component* component = components.emplace_back(owned.release());
    component->node = this;
    ++hierarchyVersion;
    // Ended at once without ever being created; it stays in the list and is deleted with the node.
    if (destroying)
        return component->Finish();
    // On an inactive node neither call runs a hook; `RefreshActivation` makes up for it later.
    component->Create();
    component->Reconcile();
}

void Node::Detach(Component& component)
{
    std::erase(components, &component);
    ++hierarchyVersion;
    Detail::FreeAtEndOfFrame(&component, [](void* memory) { delete static_cast<Component*>(memory); });
}

std::vector<Component*> Node::AllComponents(Search search) const
{
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const
{
    found.insert(found.end(), components.begin(), components.end());
    // Only children are tested, so the starting node contributes even when it is inactive.
    for (const Node* child : children)
        if (child->active || search == Search::IncludeInactive)
            child->CollectComponents(search, found);
}

void Node::ThrowMissingComponent(const std::type_info& type) const
{
    throw MissingObjectError(fmt::format("{} has no {}.", Path(), ShortTypeName(type)));
}

uint64_t Node::HierarchyVersion()
{
    return hierarchyVersion;
}

Node& Detail::ResolveReference(const Value& name, const ReadOptions& options, bool (*fits)(const Node&),
                               const std::type_info& wanted)
{
    const std::string path = name.AsText();
    if (!options.Owner)
        name.Fail("only a template can refer to a node");
    // If the node meant by "." or ".." does not fit, the search by name goes on below.
    if (Node* relative = path == "." ? options.Owner : path == ".." ? options.Owner->Parent() : nullptr)
        if (fits(*relative))
            return *relative;
    // Searches outwards from the owner: first below each node, then the node itself, so the
    // closest surroundings win over a namesake further up.
    for (Node* from = options.Owner; from; from = from->Parent())
    {
        if (Node* found = FindBelow(*from, path, fits))
            return *found;
        if (from->Name() == path && fits(*from))
            return *from;
    }
    name.Fail(fmt::format("there is no node \"{}\" that is or has a {}", path, ShortTypeName(wanted)));
}

}
