/*
 * Turns parsed content into node trees. `TreeBuilder::Build` makes a tree that belongs to no scene
 * yet: `Shape` creates the nodes and components, then a second pass reads the components' fields.
 * `Place` or `PlaceAsScene` links the finished tree, which lets its hooks run. Templates go
 * through `Build` and `Place`; a tree that fails on the way is destroyed and the error passed on.
 */
#include "engine/scene/template.h"

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <filesystem>

namespace Engine
{
namespace
{

Node& BuildTemplate(const std::string& path, const Node* parent)
{
    const Value& description = Resources::LoadContent("templates", path);
    Node& tree = TreeBuilder::Build(description, parent ? parent->Layer() : Layers::Default);
    // For "enemies/bat" the name is "bat". Without a slash `rfind` gives `npos`, and adding 1
    // wraps to 0, so the whole path is taken.
    if (!description.Find("name"))
        tree.SetName(path.substr(path.rfind('/') + 1));
    return tree;
}

}

bool Template::Exists() const
{
    return Resources::HasContent("templates", path);
}

Node& Template::Instantiate(Node* parent) const
{
    Node& tree = BuildTemplate(path, parent);
    TreeBuilder::Place(tree, parent);
    return tree;
}

void* Template::Instantiate(Node* parent, const std::type_info& type, void* (*find)(Node&)) const
{
    Node& tree = BuildTemplate(path, parent);
    void* component = find(tree);
    if (!component)
    {
        // Nothing owns the tree before it is placed, so it must be ended here.
        tree.Destroy();
        throw ContentError(fmt::format("templates/{}.yaml: its top node has no {}", path, ShortTypeName(type)));
    }
    TreeBuilder::Place(tree, parent);
    return component;
}

Value Codec<Template>::Write(const Template& object, const WriteOptions&)
{
    return object.Path();
}

void Codec<Template>::Read(const Value& value, Template& object, const ReadOptions&)
{
    object = Template(value.AsString());
    if (!object.Exists())
        value.Fail(fmt::format("there is no template \"{}\"", object.Path()));
}

struct TreeBuilder::Unread
{
    Component* Target;
    const ComponentType* Type;
    const Value::Member* Fields;
};

Node& TreeBuilder::Build(const Value& description, int layer)
{
    Node& tree = *new Node("");
    tree.layer = layer;
    try
    {
        std::vector<Unread> unread;
        Shape(tree, description, unread);
        // Fields wait until the whole tree stands, because a reference may name a node or
        // component that comes later in the description.
        for (const Unread& entry : unread)
        {
            const Value& fields = entry.Fields->Content;
            try
            {
                entry.Type->Read(fields, *entry.Target, {true, &entry.Target->GetNode(), &tree});
            }
            catch (const Error& error)
            {
                throw ContentError(
                    fmt::format("{}, of {} on {}", error.what(), entry.Fields->Key, entry.Target->GetNode().Path()));
            }
            if (const Value* enabled = fields.Find("enabled"))
                entry.Target->SetEnabled(enabled->AsBool());
        }
    }
    catch (...)
    {
        tree.Destroy();
        throw;
    }
    return tree;
}

void TreeBuilder::Shape(Node& node, const Value& description, std::vector<Unread>& unread)
{
    if (const char* file = description.GetOrigin().File; file && !description.Find("name"))
        node.name = std::filesystem::path(file).stem();

    // Values go straight into the node's fields, as the tree is in no scene yet. A component given
    // as `false` is left out.
    for (const Value::Member& member : description.Members())
    {
        const auto& [key, value] = member;
        if (key == "name")
            node.name = value.AsText();
        else if (key == "active")
            node.active = value.AsBool();
        else if (key == "layer")
            node.layer = Layers::NumberOf(value.AsString());
        else if (key == "position")
            node.localPosition = ReadContent<Vector3>(value);
        else if (key == "rotation")
            node.localRotation =
                FromEuler(value.IsNumber() ? Vector3(0, value.AsFloat(), 0) : ReadContent<Vector3>(value));
        else if (key == "scale")
            node.localScale = ReadContent<Vector3>(value);
        else if (key == "children" || (value.IsBool() && !value.AsBool()))
            continue;
        else if (const ComponentType* type = ComponentType::Find(key == "rect" ? "RectTransform" : key))
        {
            node.Attach(type->Make());
            unread.push_back({node.components.back(), type, &member});
        }
        else
            value.Fail(fmt::format("\"{}\" is neither a node's field nor a component", key));
    }

    // Done after the loop, so that children inherit the layer wherever its key stands. Their own
    // `layer` key overrides it.
    if (const Value& children = description["children"]; !children.IsNull())
        for (const Value& childDescription : children.Items())
        {
            // Hung under its parent before it is shaped, so that if shaping throws, destroying the
            // top node reaches it.
            Node& child = *node.children.emplace_back(new Node(""));
            child.parent = &node;
            child.layer = node.layer;
            Shape(child, childDescription, unread);
        }
}

void TreeBuilder::Place(Node& tree, Node* parent)
{
    tree.Link(parent, &Scenes::Active());
}

void TreeBuilder::PlaceAsScene(Node& tree, Scene& scene)
{
    // Every top node is in the scene before the first hook runs, so that hooks find one another.
    const std::vector<Node*> tops = std::exchange(tree.children, {});
    // The children were taken out first and so outlive this top node, which only held them
    // together.
    tree.Destroy();
    for (Node* top : tops)
    {
        top->parent = nullptr;
        top->scene = &scene;
        top->Siblings()->push_back(top);
    }
    // A hook of an earlier top node may have destroyed or moved a later one, which is then left
    // alone.
    for (Node* top : tops)
        if (top->scene == &scene && !top->destroying)
        {
            // Going to the end one by one keeps the order: A, B, C becomes B, C, A, then C, A, B,
            // then A, B, C again.
            top->Unlink();
            top->Link(nullptr, &scene);
        }
}

}
