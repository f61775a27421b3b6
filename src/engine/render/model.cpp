/*
 * Merges a tree of model parts into one mesh and keeps it under the JSON text of the part that was
 * asked for. Build hands the outermost part to a Merger, whose Add and AddCopy call each other
 * down the tree: one places the copies, the other settles colours, writes the shape and descends.
 * What a part inherits travels by value in Surroundings, while the triangles gather in a single
 * geometry.
 */
#include "engine/render/model.h"

#include "engine/core/frame.h"
#include "engine/render/model_part.h"
#include "engine/render/palette.h"
#include "engine/resources/content_check.h"
#include "engine/scene/scene.h"

#include <unordered_map>

namespace Engine::Models
{
namespace
{

constexpr int DeepestNesting = 24;
constexpr float SmallestBuilding = 12; // world units, corner to corner

// The constant exists for its initialiser, which registers a full merge as the check of a model.
[[maybe_unused]] const bool isChecked =
    ContentCheck::Register("models", "", [](const std::string& path) { Load(path); });

/// The meshes stay for the life of the process. The parts read from model files are only kept while a scene is built,
/// which reads many files many times; a file that is needed after that is read again, and kept until the next scene.
struct Cache
{
    std::unordered_map<std::string, ModelPart> Files;
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> Meshes;
    // The cache is a static and would outlive main, so the meshes are let go at shutdown instead.
    Subscription Shutdown = Frame::OnShutdown().Subscribe([this] {
        Files.clear();
        Meshes.clear();
    });
    Subscription Loaded = Scenes::OnLoaded().Subscribe([this](Scene&) { Files.clear(); });
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

// The reference stays good while nested models are read, since an unordered_map does not move its
// elements as it grows. Only clearing Files ends it.
const ModelPart& ReadFile(const Value& path)
{
    auto& files = TheCache().Files;
    if (const auto known = files.find(path.AsString()); known != files.end())
        return known->second;
    Require(path);
    const ModelPart& read =
        files.emplace(path.AsString(), ReadContent<ModelPart>(Resources::LoadContent("models", path.AsString())))
            .first->second;
    // The part holds all that its file said.
    Resources::Release("models", path.AsString());
    return read;
}

// Unsigned numbers wrap, so overflow is well defined here. The last shift brings high bits down to
// the low ones, on which the remainder in AddCopy depends.
unsigned Mix(unsigned seed, std::size_t salt)
{
    seed = (seed ^ static_cast<unsigned>(salt)) * 0x9e3779b1u + 0x7f4a7c15u;
    return seed ^ (seed >> 15);
}

/// What a part hands down to those inside it.
struct Surroundings
{
    Matrix4 Placement{1};
    Palette Colors;
    Paint Color;
    float Opacity = 1;
    float Glow = 0;
    Joint Limb = Joint::Body;
    unsigned Seed = 1;
    int Depth = 0;
};

class Merger
{
public:
    void Add(const ModelPart& part, const Surroundings& outer, bool isFile)
    {
        // One whole part anywhere in the tree keeps the undersides of the entire mesh.
        keepsUndersides |= part.IsWhole;
        // Seeds come only from the part, its place in the tree and the copy's index, so a model
        // looks the same each time it is merged.
        const unsigned seed = Mix(outer.Seed, part.Seed);
        const std::vector<Matrix4> placements = part.Placements(seed);
        for (std::size_t copy = 0; copy < placements.size(); ++copy)
        {
            Surroundings inner = outer;
            inner.Placement *= placements[copy];
            inner.Seed = Mix(seed, copy);
            ++inner.Depth;
            AddCopy(part, copy, isFile, inner);
        }
    }

    // Moves the geometry out, so it comes last and once.
    Geometry Finish()
    {
        Bounds bounds;
        for (const MeshVertex& vertex : geometry.Vertices)
            bounds.Add(vertex.Position);
        if (!keepsUndersides && !bounds.IsEmpty() && glm::length(bounds.Size()) > SmallestBuilding)
            DropUndersides();
        return std::move(geometry);
    }

private:
    void AddCopy(const ModelPart& part, std::size_t copy, bool isFile, Surroundings& here)
    {
        // Of a list, regular copies take the entries in turn; wild ones, and a part that stands alone, take any.
        const bool isRegular =
            part.Wild == 0 && (part.Row > 0 || part.Grid || part.Around > 0 || part.At.Points.size() > 1 ||
                               !part.Along.Points.empty() || !part.Mirror.empty());
        // Regular copies go by index: of three entries, copy 4 takes entry 1. Others go by the
        // dice, which are mixed again at each pick so that two lists in one part need not agree.
        unsigned dice = here.Seed;
        // Choices are members of the part, which outlives every use of what is picked.
        const auto pick = [&](const Value& choice) -> const Value& {
            if (!choice.IsArray())
                return choice; // NOLINT(bugprone-return-const-ref-from-parameter)
            if (choice.Items().empty())
                choice.Fail("the list is empty");
            dice = Mix(dice, 1);
            return choice.Items()[(isRegular ? copy : dice) % choice.Items().size()];
        };

        if (!part.Colors.IsNull())
        {
            // New colours are read from the palette as it was on entry, so that two names can
            // trade colours whatever their order.
            const Palette outer = here.Colors;
            for (const auto& [name, color] : part.Colors.Members())
                here.Colors.Rename(name, outer.Read(pick(color)), isFile);
        }
        // Read after the renaming above, so a part's own colour already goes by its own names.
        if (!part.Color.IsNull())
            here.Color = here.Colors.Read(pick(part.Color));
        // A part's own opacity replaces the inherited one and is not multiplied with it: 0.5
        // inside 0.5 stays 0.5.
        here.Opacity = part.Opacity.value_or(here.Opacity);
        here.Glow = part.Glow.value_or(here.Glow);
        here.Limb = part.Limb.value_or(here.Limb);
        AddShape(part, part.Top.IsNull() ? part.Top : pick(part.Top), here);

        if (!part.Model.IsNull())
        {
            // Depth counts nested parts as well as files, the outermost being 1. It is tested only
            // where a model is named, because parts written inside one another end by themselves.
            if (here.Depth > DeepestNesting)
                part.Model.Fail("the model holds itself");
            Add(ReadFile(pick(part.Model)), here, true);
        }
        for (const ModelPart& child : part.Parts)
        {
            Add(child, here, false);
            // Moves the seed on, so that two equal children do not make the same choices.
            here.Seed = Mix(here.Seed, 2);
        }
    }

    void AddShape(const ModelPart& part, const Value& top, const Surroundings& here)
    {
        const auto faded = [&](Paint paint) {
            paint.Color.a *= here.Opacity;
            return paint;
        };
        ShapeWriter writer(geometry);
        writer.Placement = here.Placement;
        writer.Limb = here.Limb;
        writer.Glow = here.Glow;
        // There is at least one paint from here on, which WriteLine needs when it rotates them.
        writer.Paints = {faded(here.Color)};
        if (!part.Stripes.IsNull() && !part.Stripes.Items().empty())
        {
            writer.Paints.clear();
            for (const Value& stripe : part.Stripes.Items())
                writer.Paints.push_back(faded(here.Colors.Read(stripe)));
        }
        if (!top.IsNull())
            writer.TopPaint = faded(here.Colors.Read(top));
        part.WriteShape(writer);
    }

    // The camera always looks down, and buildings do not turn over.
    void DropUndersides()
    {
        // 110 of 127 is about the cosine of 30 degrees, so faces within 30 degrees of straight
        // down are dropped.
        constexpr int FacingDown = -110; // of 127
        std::vector<std::uint32_t> kept;
        for (std::size_t i = 0; i < geometry.Indices.size(); i += 3)
            if (geometry.Vertices[geometry.Indices[i]].Normal.y > FacingDown)
                kept.insert(kept.end(), &geometry.Indices[i], &geometry.Indices[i] + 3);
        // The vertices stay: Mesh copies only those that an index names, though its bounds still
        // take in the others.
        geometry.Indices = std::move(kept);
    }

    Geometry geometry;
    bool keepsUndersides = false;
};

}

std::shared_ptr<const Mesh> Load(const std::string& path)
{
    return Build(Value::Object({{"model", path}}));
}

std::shared_ptr<const Mesh> Build(const Value& part, bool forFigure)
{
    auto& meshes = TheCache().Meshes;
    // A figure's mesh shares corners, so the same part needs a second entry under another key.
    std::string key = (forFigure ? "figure " : "") + part.ToJson();
    if (const auto known = meshes.find(key); known != meshes.end())
        return known->second;
    Merger merger;
    merger.Add(ReadContent<ModelPart>(part), {}, false);
    // The entry is made only after the merge has succeeded, so a part that throws leaves no empty
    // mesh behind.
    return meshes[std::move(key)] = std::make_shared<Mesh>(merger.Finish(), forFigure);
}

std::size_t FilesInMemory()
{
    return TheCache().Files.size();
}

void Require(const Value& path)
{
    if (!Resources::HasContent("models", path.AsString()))
        path.Fail("there is no model '" + path.AsString() + "'");
}

}
