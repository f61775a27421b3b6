/*
 * Gives a node its mesh and answers what drawing asks of it. Reading the fields ends in Compose,
 * which either notes a model's path for later or builds a mesh at once. Bounds and shadow both go
 * through GetMesh, so asking for either also merges a model that is still waiting.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/model.h"

namespace Engine
{

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Compose(const Value& model, const Value& parts, const Value& colors)
{
    if (parts.IsNull() && colors.IsNull())
    {
        if (model.IsNull())
            return;
        Models::Require(model);
        unmergedModel = model.AsString();
        return;
    }

    // Nothing else would check what is written here, so it is merged at once.
    Value part = Value::Object();
    for (const auto& [key, value] :
         {std::pair("model", &model), std::pair("parts", &parts), std::pair("colors", &colors)})
        if (!value->IsNull())
            part.Set(key, *value);
    SetMesh(Models::Build(part));
}

const Mesh* MeshRenderer::GetMesh() const
{
    // Taking the path also empties it, so later calls go straight to the mesh.
    if (!unmergedModel.empty())
        mesh = Models::Load(std::exchange(unmergedModel, {}));
    return mesh.get();
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value)
{
    unmergedModel.clear();
    mesh = std::move(value);
    // The node may not have moved, so only forgetting the version makes WorldBounds measure the
    // new mesh.
    worldBoundsVersion.reset();
}

const Bounds& MeshRenderer::WorldBounds() const
{
    if (worldBoundsVersion != GetNode().TransformVersion())
    {
        worldBounds = GetMesh() ? GetMesh()->Bounds().Transformed(GetNode().WorldMatrix()) : Bounds();
        worldBoundsVersion = GetNode().TransformVersion();
    }
    return worldBounds;
}

ShadowKind MeshRenderer::EffectiveShadow() const
{
    constexpr float SmallestCaster = 8;   // world units, corner to corner
    constexpr float LowestCaster = 0.25f; // world units

    if (!GetMesh() || GetMesh()->Bounds().IsEmpty())
        return ShadowKind::None;
    if (Shadow != ShadowKind::Auto)
        return Shadow;
    // The size is the mesh's own, before the node scales it: 4 by 3 by 4 measures 6.4 and gets a
    // Blob.
    const Vector3 size = GetMesh()->Bounds().Size();
    if (size.y < LowestCaster)
        return ShadowKind::None;
    return glm::length(size) < SmallestCaster ? ShadowKind::Blob : ShadowKind::Cast;
}

}
