#pragma once

#include "engine/core/record.h"
#include "engine/render/shapes.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{

DESCRIBE_ENUM(Joint, Body, Head, LeftArm, RightArm, LeftLeg, RightLeg)

/// Points as content writes them: one or a list, each [x, y, z], or [x, z] on the ground.
struct PointList
{
    std::vector<Vector3> Points;
};

DECLARE_CODEC(PointList);

/// One entry of a model, as docs/models.md describes it: a shape, another model or a group, with its paint, its place
/// and its copies.
struct ModelPart
{
    std::optional<Vector3> Box, Wedge, Roof, Sphere, Dome;
    std::optional<Vector2> Cylinder, Cone, Rect, Frame;
    std::optional<float> Disc, Ring;
    std::vector<Vector2> Lathe, Profile;
    PointList Outline, Line, Beam;
    Value Text, Model;
    std::vector<ModelPart> Parts;

    float Height = 0;
    float Width = 0.2f;
    float Round = 0;
    int Sides = 0;
    std::optional<Vector2> Taper, Dash;
    Vector2 Arc{0, 360};
    std::vector<Vector2> Section;
    bool IsClosed = false;

    Value Color, Top, Stripes, Colors;
    std::optional<float> Opacity, Glow;
    std::optional<Joint> Limb;
    bool IsWhole = false;

    PointList At;
    float Y = 0;
    Value Turn;
    Vector3 Scale{1};

    int Row = 0, Around = 0, Scatter = 0, Seed = 0;
    std::optional<Vector2Int> Grid;
    PointList Step, Along;
    float Every = 5;
    Vector2 Within{10, 10};
    float Wild = 0;
    std::string Mirror;

    static void Describe(auto& fields, auto& self)
    {
        fields("box", self.Box)("wedge", self.Wedge)("roof", self.Roof)("sphere", self.Sphere)("dome", self.Dome);
        fields("cylinder", self.Cylinder)("cone", self.Cone)("rect", self.Rect)("frame", self.Frame);
        fields("disc", self.Disc)("ring", self.Ring)("lathe", self.Lathe)("profile", self.Profile);
        fields("outline", self.Outline)("line", self.Line)("beam", self.Beam)("text", self.Text);
        fields("model", self.Model)("parts", self.Parts);
        fields("height", self.Height)("width", self.Width)("round", self.Round)("sides", self.Sides);
        fields("taper", self.Taper)("dash", self.Dash)("arc", self.Arc)("section", self.Section)("closed",
                                                                                                 self.IsClosed);
        fields("color", self.Color)("top", self.Top)("stripes", self.Stripes)("colors", self.Colors);
        fields("opacity", self.Opacity)("glow", self.Glow)("joint", self.Limb)("whole", self.IsWhole);
        fields("at", self.At)("y", self.Y)("turn", self.Turn)("scale", self.Scale);
        fields("row", self.Row)("grid", self.Grid)("step", self.Step)("around", self.Around)("along", self.Along);
        fields("every", self.Every)("scatter", self.Scatter)("within", self.Within)("wild", self.Wild);
        fields("seed", self.Seed)("mirror", self.Mirror);
    }

    /// Writes this part's own shape, if it has one.
    void WriteShape(ShapeWriter& writer) const;

    /// Where each copy stands in the enclosing part. The same seed gives the same scatter.
    std::vector<Matrix4> Placements(unsigned seed) const;
};

}
