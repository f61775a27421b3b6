/*
 * Builds a small town of walkable areas around one obstacle and asks its navigation mesh for paths
 * and nearest points. The constructor places areas and obstacle under one node and adds the
 * surface to that node last, after which the tests query the active mesh. Points and sizes of
 * areas are given in x and z.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

using namespace Engine;

namespace
{

/// A U-shaped street that leads to a square with a kiosk on it, and an island off to the side.
class NavSurfaceTest : public EngineTest
{
protected:
    NavSurfaceTest()
    {
        // The street reaches 3 to each side of its line and ends at z = 0, where the square
        // begins. The square covers x from 20 to 40 and z from -20 to 0, the kiosk x from 27 to 33
        // and z from -13 to -7.
        auto& street = Place({0, 0, 0}).AddComponent<NavArea>();
        street.Points = {{0, 0}, {0, 40}, {30, 40}, {30, 0}};
        street.Width = 6;
        Place({30, 0, -10}).AddComponent<NavArea>().Size = {20, 20};
        Place({30, 0, -10}).AddComponent<NavObstacle>().Size = {6, 6};
        Place({-60, 0, 0}).AddComponent<NavArea>().Size = {10, 10};
        town.AddComponent<NavSurface>();
    }

    Node& Place(Vector3 position)
    {
        Node& node = Node::Create("Place", &town);
        node.SetLocalPosition(position);
        return node;
    }

    static const NavMesh& Mesh() { return *NavSurface::ActiveMesh(); }

    static void ExpectOnTheMesh(const NavPath& path)
    {
        // Tests 21 points along each leg, because two corners may both lie on the mesh while the
        // line between them cuts across a gap.
        for (size_t i = 1; i < path.Corners.size(); ++i)
            for (int step = 0; step <= 20; ++step)
                EXPECT_TRUE(Mesh().SamplePosition(glm::mix(path.Corners[i - 1], path.Corners[i], step / 20.0f), 0.05f));
    }

    // Created by its initialiser before the constructor's body runs, which hangs the places under
    // it.
    Node& town = Node::Create("Town");
    NavPath path;
};

TEST_F(NavSurfaceTest, PathsKeepToTheStreetAndGoRoundObstacles)
{
    ASSERT_TRUE(Mesh().CalculatePath({0, 0, 0}, {30, 0, -17}, path));

    EXPECT_EQ(path.Status, NavPathStatus::PathComplete);
    EXPECT_LT(glm::distance(path.Corners.back(), {30, 0, -17}), 0.01f);
    // The street's far side starts at z = 37, so a corner beyond 36 proves that the path went
    // round the U and not straight across.
    EXPECT_TRUE(std::ranges::any_of(path.Corners, [](Vector3 corner) { return corner.z > 36; }));
    // From the kiosk's centre the nearest edge is 3 away, out of reach of a radius of 2.
    EXPECT_FALSE(Mesh().SamplePosition({30, 0, -10}, 2));
    ExpectOnTheMesh(path);

    ASSERT_TRUE(Mesh().CalculatePath({0, 0, 0}, {1, 0, 35}, path));
    EXPECT_EQ(path.Corners.size(), 2u);
}

TEST_F(NavSurfaceTest, EndsOffTheMeshSnapOrFail)
{
    // The start lies 2 beside the street and 2 above it, and is moved onto the mesh.
    ASSERT_TRUE(Mesh().CalculatePath({-5, 2, 10}, {0, 0, 30}, path));
    EXPECT_EQ(path.Status, NavPathStatus::PathComplete);
    ExpectOnTheMesh(path);

    // No way leads to the island, so the call succeeds with a path that ends short of it.
    ASSERT_TRUE(Mesh().CalculatePath({0, 0, 10}, {-60, 0, 0}, path));
    EXPECT_EQ(path.Status, NavPathStatus::PathPartial);
    ExpectOnTheMesh(path);

    // Nothing lies near enough to snap to, and the corners of the earlier path must be cleared.
    EXPECT_FALSE(Mesh().CalculatePath({0, 0, 10}, {200, 0, 0}, path));
    EXPECT_EQ(path.Status, NavPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners.empty());
}

TEST_F(NavSurfaceTest, NearestPointsReachFarAndTheMeshGoesWithItsScene)
{
    // The square's edge at x = 40 is 160 away: 180 reaches it and 150 does not. The point found
    // lies about half a unit inside the edge.
    const auto nearest = Mesh().SamplePosition({200, 0, -10}, 180);
    ASSERT_TRUE(nearest);
    EXPECT_LT(glm::distance(*nearest, {39.5f, 0, -10}), 1);
    EXPECT_FALSE(Mesh().SamplePosition({200, 0, -10}, 150));

    town.Destroy();
    EXPECT_EQ(NavSurface::ActiveMesh(), nullptr);
}

}
