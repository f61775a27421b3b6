#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace Engine
{

struct AnimatedProperty;

/// Puts the nodes under one player into the pose of a clip. It finds them when
/// the clip is chosen, and remembers how each property was authored, for the
/// tracks that work on top of that.
class ClipPose
{
public:
    static bool IsNodeProperty(std::string_view name);
    /// Says what a clip needs and does not find under `root`; empty if all is
    /// there.
    static std::string FindMistake(Node& root, const ClipData& clip);

    void Bind(Node& root, std::shared_ptr<const ClipData> clip);
    void Apply(double time);

private:
    enum class Kind
    {
        Position,
        Rotation,
        Scale,
        Active,
        OfComponent,
    };

    /// One property of one node.
    struct Channel
    {
        Handle<Node> Target;
        std::string Name;
        Kind What = Kind::OfComponent;
        Handle<Component> Owner;
        const AnimatedProperty* Property = nullptr;
        Vector4 Authored{0};
        Vector4 Next{0};
        glm::bvec4 Driven{false};

        Vector4 Read() const;
        void Write(Vector4 value) const;
    };

    /// One track on one of its nodes.
    struct Drive
    {
        const Track* Source = nullptr;
        float Lag = 0;
        size_t Driven = 0;
        size_t Turned = 0; ///< the node's rotation, if the track faces
        std::optional<Vector2> Heading;
    };

    size_t ChannelOf(Node& node, const std::string& property);
    void Face(Drive& drive, Vector3 here, double time);

    std::shared_ptr<const ClipData> bound;
    std::vector<Channel> channels;
    std::vector<Drive> drives;
};

} // namespace Engine
