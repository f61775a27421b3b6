#pragma once

#include "engine/core/record.h"
#include "engine/scene/node.h"

#include <string>

namespace Engine
{

class Scene;

/// A tree of nodes described in assets/templates/<path>.yaml. It is only a name: the file is read on first use, once.
/// As an authored field it is that path, and is checked to exist.
class Template
{
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    bool Exists() const;

    /// Makes a copy as the last child of `parent`, or at the top of the active scene. Creation hooks run inside the
    /// call.
    Node& Instantiate(Node* parent = nullptr) const;

    /// Makes a copy and gives the component that its top node must have.
    template <class T>
    T& Instantiate(Node* parent = nullptr) const
    {
        return *static_cast<T*>(
            Instantiate(parent, typeid(T), [](Node& top) -> void* { return top.GetComponent<T>(); }));
    }

    bool operator==(const Template&) const = default;

private:
    void* Instantiate(Node* parent, const std::type_info& type, void* (*find)(Node&)) const;

    std::string path;
};

DECLARE_CODEC(Template);

/// Turns expanded content into nodes, in two steps, so that no hook sees a half-made tree.
class TreeBuilder
{
public:
    /// Makes the nodes and reads every authored field. The tree belongs to nobody, and no hook has run: place it or
    /// destroy it. Nodes that name no layer take their parent's, the top one `layer`.
    static Node& Build(const Value& description, int layer = Layers::Default);

    static void Place(Node& tree, Node* parent);
    /// The tree's children become top nodes of the scene.
    static void PlaceAsScene(Node& tree, Scene& scene);

private:
    struct Unread;
    static void Shape(Node& node, const Value& description, std::vector<Unread>& unread);
};

}
