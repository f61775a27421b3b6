#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/enabled_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

#include <memory>

namespace Engine
{

enum class ShadowKind
{
    /// Cast for a mesh as big as a building, Blob for a small one, None for a flat one.
    Auto,
    /// A true shadow. It is kept from frame to frame, and drawn again whenever the mesh moves.
    Cast,
    /// A soft patch on the ground below, which costs next to nothing: for whatever keeps moving.
    Blob,
    None,
};

DESCRIBE_ENUM(ShadowKind, Auto, Cast, Blob, None)

/// Shows a mesh at its node: a `model`, or `parts` of its own, or both, perhaps in other `colors`.
/// All who show the same mesh are drawn in one call.
class MeshRenderer : public Component, public EnabledList<MeshRenderer>
{
public:
    /// Multiplies the mesh's colours; below full opacity the whole mesh is see-through.
    Color Tint;
    ShadowKind Shadow = ShadowKind::Auto;

    /// Multiplies the colours too. It is read at uv * scale + offset, and its edge goes on for ever unless it repeats.
    Sprite Texture;
    Vector2 TextureScale{1};
    Vector2 TextureOffset{0};
    bool TextureRepeats = false;

    static void Describe(auto& fields, auto& self)
    {
        Value model, parts, colors;
        fields("model", model)("parts", parts)("colors", colors)("tint", self.Tint)("shadow", self.Shadow);
        fields("texture", self.Texture)("textureScale", self.TextureScale)("textureOffset", self.TextureOffset);
        fields("textureRepeats", self.TextureRepeats);
        self.Compose(model, parts, colors);
    }

    /// Null if it has none. A named model is merged when it is first asked for.
    const Mesh* GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> value);

    const Bounds& WorldBounds() const;
    /// Never Auto.
    ShadowKind EffectiveShadow() const;

private:
    void WhenEnabled() override { JoinList(); }
    void WhenDisabled() override { LeaveList(); }

    void Compose(const Value& model, const Value& parts, const Value& colors);

    mutable std::string unmergedModel;
    mutable std::shared_ptr<const Mesh> mesh;
    mutable Bounds worldBounds;
    mutable std::optional<uint32_t> worldBoundsVersion;
};

}
