/*
 * Builds meshes from small YAML texts and checks them by measurement, by comparison and by the
 * errors they raise. The fixture stores each text under a fresh name and loads it as a model;
 * volumes and areas then come from summing over the triangles, while figure meshes with shared
 * corners are compared with plain ones in a form that ignores vertex numbering. Geometry can be
 * read only while a mesh holds it in memory: binding it to a graphics context gives that up, and
 * the end of the context brings it back.
 */
#include "engine/render/graphics.h"
#include "engine/render/model.h"
#include "engine/render/offscreen_context.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

#include <algorithm>
#include <array>
#include <tuple>

using namespace Engine;

namespace
{

class ModelTest : public EngineTest
{
protected:
    // The number makes every path new within a test, so no text replaces an earlier one. It starts
    // at test/1 for each test, since every test gets its own fixture, and
    // MistakesNameTheirFileAndLine counts on that.
    std::shared_ptr<const Mesh> Merge(const std::string& yaml)
    {
        const std::string path = "test/" + std::to_string(++count);
        Resources::Provide("models/" + path + ".yaml", yaml);
        return Models::Load(path);
    }

    int count = 0;
};

// Hands the measure one corner and the unnormalised cross product of two edges, whose length is
// twice the triangle's area and whose direction follows the winding. The mesh must still be in
// memory, as the pointer is used unchecked.
template <class Measure>
float SumOverTriangles(const Mesh& mesh, Measure measure)
{
    const Geometry& geometry = *mesh.InMemory();
    const auto corner = [&](std::size_t i) { return geometry.Vertices[geometry.Indices[i]].Position; };
    float sum = 0;
    for (std::size_t i = 0; i < geometry.Indices.size(); i += 3)
        sum += measure(corner(i), glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)));
    return sum;
}

// A hole, or a face that looks inwards, changes the volume that the triangles enclose.
TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards)
{
    // Expected volumes follow from the shapes: four sides at radius 1 make a square of area 2, so
    // the cylinder of height 2 holds 4 and the cone of height 3 holds 2 * 3 / 3 = 2. The mirrored
    // box counts both copies; if the copy kept its winding unturned, it would add -6 and the sum
    // would be 0.
    const std::vector<std::pair<std::string, float>> volumes = {
        {"box: [1, 2, 3]", 6},
        {"box: [1, 2, 3], mirror: x", 12},
        {"roof: [2, 1, 2]", 2},
        {"wedge: [2, 1, 2]", 2},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"sphere: 1, sides: 4", 4.0f / 3},
        {"profile: [[0, 0], [2, 0], [0, 2]], width: 0.5", 1},
        {"beam: [[0, 0, 0], [0, 3, 4]], width: 1", 5},
        {"outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2", 6},
    };
    // Each triangle spans a signed tetrahedron with the origin, a sixth of the dot product in
    // volume. A triangle whose plane passes through the origin adds nothing, so where the solid
    // stands decides which missing faces show.
    for (const auto& [part, volume] : volumes)
        EXPECT_NEAR(SumOverTriangles(*Merge("{at: [1, 1, 1], " + part + "}"),
                                     [](Vector3 a, Vector3 normal) { return glm::dot(a, normal) / 6; }),
                    volume, 1e-3)
            << part;
}

TEST_F(ModelTest, FlatShapesCoverTheirAreaFacingUp)
{
    // The frame's width straddles its outline: 5 * 7 outside less 3 * 5 inside is 20. The dashes
    // on a line of 10 cover 0-2, 3-5, 6-8 and a cut-off 9-10, which makes 7.
    const std::vector<std::pair<std::string, float>> areas = {
        {"outline: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]", 7},
        {"frame: [4, 6], width: 1", 20},
        {"line: [[0, 0], [0, 4], [3, 4]], width: 1", 7},
        {"line: [[0, 0], [0, 10]], width: 1, dash: [2, 1]", 7},
        {"rect: 2, round: 1, sides: 64", 3.141f},
        {"rect: 1, grid: [2, 3], step: [2, 2], around: 2", 12},
    };
    // Half the cross product's height is the area seen from above, and it turns negative for a
    // triangle that faces down.
    for (const auto& [part, area] : areas)
        EXPECT_NEAR(SumOverTriangles(*Merge("{" + part + "}"), [](Vector3, Vector3 normal) { return normal.y / 2; }),
                    area, 1e-2)
            << part;
}

TEST_F(ModelTest, AUsersColoursReplaceAModelsDefaults)
{
    // The formula is worked out after the colours are replaced: half of 255 rounds to 128, in
    // green by default and in red for the user.
    Resources::Provide("models/test/tile.yaml", "{colors: {main: '#00ff00'}, rect: 1, color: main*0.5}");
    EXPECT_EQ(Merge("{model: test/tile}")->InMemory()->Vertices[0].Color, glm::u8vec4(0, 128, 0, 255));
    EXPECT_EQ(Merge("parts: [{model: test/tile, colors: {main: '#ff0000'}}]")->InMemory()->Vertices[0].Color,
              glm::u8vec4(128, 0, 0, 255));
}

/// A triangle as it is drawn: its corners where they stand on their joints, in their turning order from the least,
/// and the paint and facing of its last corner, which the figures' shader takes for the whole face.
using DrawnTriangle =
    std::tuple<std::array<std::tuple<float, float, float, Joint>, 3>, std::array<int, 8>, ColorSlot, std::uint8_t>;

std::vector<DrawnTriangle> AsDrawn(const Mesh& mesh)
{
    const Geometry& geometry = *mesh.InMemory();
    std::vector<DrawnTriangle> triangles;
    for (std::size_t i = 0; i < geometry.Indices.size(); i += 3)
    {
        std::array<std::tuple<float, float, float, Joint>, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner)
        {
            const MeshVertex& vertex = geometry.Vertices[geometry.Indices[i + corner]];
            corners[corner] = {vertex.Position.x, vertex.Position.y, vertex.Position.z, vertex.Limb};
        }
        // Rotating, unlike sorting, keeps the winding, so a flipped triangle still compares as
        // different.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        // Read through the index order and not from the rotated corners, because the last index
        // decides the paint.
        const MeshVertex& last = geometry.Vertices[geometry.Indices[i + 2]];
        const std::array<int, 8> paint = {last.Normal.x, last.Normal.y, last.Normal.z, last.Color.r,
                                          last.Color.g,  last.Color.b,  last.Color.a};
        triangles.emplace_back(corners, paint, last.Slot, last.Glow);
    }
    std::ranges::sort(triangles);
    return triangles;
}

// Faces that meet share the vertices of their corners in a figure's mesh, and each triangle, turned to end at a corner
// that holds its own paint and facing, keeps its winding. Corners on different joints stay apart, since they move
// apart.
TEST_F(ModelTest, AFiguresFacesShareTheirCornersAndEachTriangleEndsAtItsOwnPaint)
{
    // The number is the most vertices the shared mesh may have, such as one for each of a box's 8
    // corners. The Head and Body boxes are written alike, so corners joined across them would
    // change a Limb that AsDrawn compares.
    const std::vector<std::pair<std::string, std::size_t>> parts = {
        {"{box: 1, color: red}", 8},
        {"{box: [1, 2, 1], taper: 0.5, stripes: [red, blue, green]}", 8},
        {"{cylinder: [1, 2], sides: 6, stripes: [red, white]}", 15},
        {"{wedge: [1, 1, 1], top: yellow}", 7},
        {"parts: [{box: 1, joint: LeftArm}, {box: 1, y: 1, joint: Head}, {box: 1, y: 1, joint: Body}]", 24},
    };
    for (const auto& [part, mostVertices] : parts)
    {
        const std::string path = "test/" + std::to_string(++count);
        Resources::Provide("models/" + path + ".yaml", part);
        const auto apart = Models::Load(path);
        const auto shared = Models::Build(Value::Object({{"model", path}}), true);
        EXPECT_EQ(AsDrawn(*shared), AsDrawn(*apart)) << part;
        EXPECT_LE(shared->InMemory()->Vertices.size(), mostVertices) << part;
        EXPECT_LT(shared->InMemory()->Vertices.size(), apart->InMemory()->Vertices.size()) << part;
    }
}

TEST_F(ModelTest, MemoryLetsGoOfTrianglesTheDriverHoldsAndGetsThemBackForTheNextContext)
{
    const auto mesh = Merge("parts: [{box: [1, 2, 3]}, {at: [4, 0, 0], cylinder: [1, 2], sides: 9, opacity: 0.5}]");
    ASSERT_NE(mesh->InMemory(), nullptr);
    // A copy, because the mesh's own geometry is gone after the bind.
    const Geometry made = *mesh->InMemory();
    const int triangles = mesh->TriangleCount();
    ASSERT_GT(triangles, 12);
    const auto bytesOf = [](const auto& items) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
        return std::vector<std::uint8_t>(first, first + items.size() * sizeof(items[0]));
    };
    {
        // The context is declared first and so outlives the Graphics. Leaving this block ends
        // both, and only then can the geometry be read again.
        const OffscreenContext context;
        Graphics graphics;
        mesh->Bind({});
        EXPECT_EQ(mesh->InMemory(), nullptr);
        EXPECT_EQ(mesh->TriangleCount(), triangles);
    }
    ASSERT_NE(mesh->InMemory(), nullptr);
    EXPECT_EQ(bytesOf(mesh->InMemory()->Vertices), bytesOf(made.Vertices));
    EXPECT_EQ(mesh->InMemory()->Indices, made.Indices);

    const OffscreenContext context;
    Graphics graphics;
    mesh->Bind({});
    EXPECT_EQ(mesh->InMemory(), nullptr);
}

TEST_F(ModelTest, MistakesNameTheirFileAndLine)
{
    for (const char* mistake :
         {"{box: 1, color: puce}", "{bocks: 1}", "{model: test/none}", "{text: a}", "{model: test/5}"})
        EXPECT_THAT([&] { Merge(std::string("parts:\n  - ") + mistake); },
                    testing::ThrowsMessage<std::exception>(testing::ContainsRegex("test/[0-9].yaml:2")))
            << mistake;
}

}
