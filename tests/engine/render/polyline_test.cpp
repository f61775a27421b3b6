/*
 * Checks where a distance along a polyline leads, and which way the line runs there. Every lookup
 * is made twice, by the line itself and by a MeasuredLine built from it, and both must give the
 * same place. Tables of hand-worked cases cover corners, ends, closed lines and lines too short to
 * walk, and a last test compares many lookups on a rounded route with a plain walk over its
 * pieces.
 */
#include "engine/render/polyline.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// Direction is a unit vector, and Name only labels a failure.
struct PlaceCase
{
    const char* Name;
    float Distance;
    Vector3 Position;
    Vector3 Direction;
};

/// Walked from the start, and found on the line measured beforehand.
void ExpectPlaces(const Polyline& line, const std::vector<PlaceCase>& cases)
{
    const MeasuredLine measured(line);
    for (const PlaceCase& place : cases)
    {
        SCOPED_TRACE(place.Name);
        for (const Polyline::Place& found : {line.At(place.Distance), measured.At(place.Distance)})
        {
            EXPECT_LT(glm::distance(found.Position, place.Position), 1e-5f);
            EXPECT_LT(glm::distance(found.Direction, place.Direction), 1e-5f);
        }
    }
}

// Two pieces, 2 and 3 long, with the corner given twice: a piece too short to count is passed over.
const Polyline Corner{{{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {3, 0, 2}}};

}

TEST(PolylineTest, APlaceAlongAnOpenLineIsClampedToItsEnds)
{
    // A distance that falls exactly on a corner belongs to the piece that starts there, so 2
    // already faces along x while 1.999 does not. At 5 no piece follows, and the last direction
    // stays. The 3.5 lies 3.5 - 2 = 1.5 into the second piece.
    ExpectPlaces(Corner, {
                             {"far behind the start", -10, {0, 0, 0}, {0, 0, 1}},
                             {"just behind the start", -0.5f, {0, 0, 0}, {0, 0, 1}},
                             {"at the start", 0, {0, 0, 0}, {0, 0, 1}},
                             {"along the first piece", 1.25f, {0, 0, 1.25f}, {0, 0, 1}},
                             {"just before the corner", 1.999f, {0, 0, 1.999f}, {0, 0, 1}},
                             {"at the corner, facing the next piece", 2, {0, 0, 2}, {1, 0, 0}},
                             {"along the second piece", 3.5f, {1.5f, 0, 2}, {1, 0, 0}},
                             {"at the end", 5, {3, 0, 2}, {1, 0, 0}},
                             {"past the end", 9, {3, 0, 2}, {1, 0, 0}},
                         });
}

TEST(PolylineTest, AClosedLineRunsBackToItsFirstPointButDoesNotWrap)
{
    // The corners start at (-1, 0, -1) and go along z first, each side 2 long. At 7.5 the walk is
    // 1.5 into the closing side, at x = 1 - 1.5 = -0.5. A distance of 12 stops where 8 does, and a
    // caller that wants laps must wrap the distance itself.
    const Polyline square = Polyline::Rectangle(2, 2);
    EXPECT_FLOAT_EQ(square.Length(), 8);
    ExpectPlaces(square, {
                             {"behind the start", -1, {-1, 0, -1}, {0, 0, 1}},
                             {"first side", 1, {-1, 0, 0}, {0, 0, 1}},
                             {"second corner", 2, {-1, 0, 1}, {1, 0, 0}},
                             {"third side", 5, {1, 0, 0}, {0, 0, -1}},
                             {"closing side", 7.5f, {-0.5f, 0, -1}, {-1, 0, 0}},
                             {"the whole way round", 8, {-1, 0, -1}, {-1, 0, 0}},
                             {"more than once round", 12, {-1, 0, -1}, {-1, 0, 0}},
                         });
}

TEST(PolylineTest, ALineWithNothingToWalkStaysAtItsFirstPoint)
{
    ExpectPlaces(Polyline{}, {{"empty", 3, {0, 0, 0}, {0, 0, 1}}});
    ExpectPlaces(Polyline{{{1, 2, 3}}}, {{"one point", 3, {1, 2, 3}, {0, 0, 1}}});
    // The far end lies about 1e-4 away, ten times the tolerance, so stepping onto it would fail.
    // Without a piece to follow, the direction is forward along z.
    ExpectPlaces(Polyline{{{1, 2, 3}, {1, 2, 3.0001f}}}, {{"one tiny piece", 3, {1, 2, 3}, {0, 0, 1}}});
}

// Many lookups along a long rounded route, against a walk of the pieces written out here.
TEST(PolylineTest, PlacesAlongALongRoundedRouteMatchAWalkFromTheStart)
{
    const Polyline route = Polyline{{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {5, 0, -3}}, true}.Rounded(2, 8);
    const float length = route.Length();
    const MeasuredLine measured(route);
    // Makes sure that the rounding really cut the corners into many pieces for the lookups to
    // cross.
    ASSERT_GT(route.PieceCount(), 30);
    // Begins before the start and runs beyond the end, so both clamps are covered as well.
    for (float distance = -1; distance < length + 1; distance += 0.173f)
    {
        float left = distance;
        Polyline::Place walked{route.Points.front()};
        for (int i = 0; i < route.PieceCount(); ++i)
        {
            const Vector3 from = route.Points[i];
            // The remainder leads the last piece of the closed route back to the first point.
            const Vector3 to = route.Points[(i + 1) % route.Points.size()];
            const float piece = glm::distance(from, to);
            // The clamp holds a negative distance at the first point and one past the end at the
            // last. Dividing by the piece's length requires that no two neighbouring points
            // coincide.
            walked = {from + (to - from) * std::clamp(left / piece, 0.0f, 1.0f), (to - from) / piece};
            left -= piece;
            // Strictly less, so that a distance at the very end of a piece moves on to the next,
            // as the lookups do.
            if (left < 0)
                break;
        }
        SCOPED_TRACE(distance);
        for (const Polyline::Place& found : {route.At(distance), measured.At(distance)})
        {
            EXPECT_LT(glm::distance(found.Position, walked.Position), 1e-4f);
            EXPECT_LT(glm::distance(found.Direction, walked.Direction), 1e-4f);
        }
    }
}
