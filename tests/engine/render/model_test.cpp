#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

using namespace Engine;

namespace
{

class ModelTest : public EngineTest
{
protected:
    std::shared_ptr<const Mesh> Merge(const std::string& yaml)
    {
        const std::string path = "test/" + std::to_string(++count);
        Resources::Provide("models/" + path + ".yaml", yaml);
        return Models::Load(path);
    }

    int count = 0;
};

template <class Measure>
float SumOverTriangles(const Mesh& mesh, Measure measure)
{
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]].Position; };
    float sum = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
        sum += measure(corner(i), glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)));
    return sum;
}

// A hole, or a face that looks inwards, changes the volume that the triangles enclose.
TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards)
{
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
    for (const auto& [part, volume] : volumes)
        EXPECT_NEAR(SumOverTriangles(*Merge("{at: [1, 1, 1], " + part + "}"),
                                     [](Vector3 a, Vector3 normal) { return glm::dot(a, normal) / 6; }),
                    volume, 1e-3)
            << part;
}

TEST_F(ModelTest, FlatShapesCoverTheirAreaFacingUp)
{
    const std::vector<std::pair<std::string, float>> areas = {
        {"outline: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]", 7},
        {"frame: [4, 6], width: 1", 20},
        {"line: [[0, 0], [0, 4], [3, 4]], width: 1", 7},
        {"line: [[0, 0], [0, 10]], width: 1, dash: [2, 1]", 7},
        {"rect: 2, round: 1, sides: 64", 3.141f},
        {"rect: 1, grid: [2, 3], step: [2, 2], around: 2", 12},
    };
    for (const auto& [part, area] : areas)
        EXPECT_NEAR(SumOverTriangles(*Merge("{" + part + "}"), [](Vector3, Vector3 normal) { return normal.y / 2; }),
                    area, 1e-2)
            << part;
}

TEST_F(ModelTest, AUsersColoursReplaceAModelsDefaults)
{
    Resources::Provide("models/test/tile.yaml", "{colors: {main: '#00ff00'}, rect: 1, color: main*0.5}");
    EXPECT_EQ(Merge("{model: test/tile}")->Vertices()[0].Color, glm::u8vec4(0, 128, 0, 255));
    EXPECT_EQ(Merge("parts: [{model: test/tile, colors: {main: '#ff0000'}}]")->Vertices()[0].Color,
              glm::u8vec4(128, 0, 0, 255));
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
