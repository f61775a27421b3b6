/*
 * Puts a queue on a line with waypoints at z 0, 4 and 12, then checks the geometry of its paths
 * and the order in which members join, walk and leave. The members are stubs that keep the last
 * walk they were handed and count as arrived once a test calls Arrive, so each test decides who is
 * still on the way. The path types are also tried alone, with the errors they raise for places
 * beyond the end of the line.
 */
#include "city/queues/queue_model.h"
#include "engine/scene/node.h"
#include "support/city_test.h"

using namespace Fennowick;
using testing::ElementsAre;

namespace
{

/// Walks only when told to.
struct Member : Object, IQueueableEntity
{
    std::vector<Vector3> Walk;
    int Priority = 0;
    bool Arrived = false;

    // The old walk is cleared before the event is raised, because the queue may answer the event
    // with a new walk through FollowPath, and clearing afterwards would wipe it.
    void Arrive()
    {
        Walk.clear();
        Arrived = true;
        OnQueueDestinationReached.Raise(*this);
    }

    bool HasReachedDestination() const override { return Arrived; }
    void OnEnterQueue() override {}
    void OnLeaveQueue() override {}
    void SetPosition(Vector3) override { Walk.clear(); }
    void FollowPath(std::span<const Vector3> path, int priority) override
    {
        Walk.assign(path.begin(), path.end());
        Priority = priority;
    }
};

Vector3 Z(float z)
{
    return {0, 0, z};
}

class QueueTest : public EngineTest
{
protected:
    QueueTest()
    {
        queue.SetWaypoints(line);
        queue.SetCapacity(3);
    }

    // The node comes before the line built on it, since members are initialised in the order of
    // declaration.
    Node& look = Node::Create("Look");
    Waypoints line = PlaceWaypoints(look, {Z(0), Z(4), Z(12)});
    Member first, second, third;
    QueueModel<Member> queue{1};
};

TEST_F(QueueTest, SpotsAndWalksFollowTheWaypoints)
{
    QueuePath path(1);
    path.SetWaypoints(line);

    // Spots lie 3 apart from the head, so spot 2 is at z 6. Spot 4 would be at 12, and a distance
    // equal to the length of the line is already refused.
    EXPECT_EQ(path.GetPositionInQueue(1), Z(3));
    EXPECT_EQ(path.GetOffsetByDistance(6).ToString(), "WaypointIndex=1, Offset=2");
    // Spot 3 is at z 9. The walk passes the waypoint at 4 and ends at 3, and the starting place is
    // not part of it.
    EXPECT_THAT(path.GetPath(3, 1), ElementsAre(Z(4), Z(3)));
    EXPECT_THAT(path.GetPath(1, 0), ElementsAre(Z(0)));
    EXPECT_THAT(path.GetPath(QueuePath::FROM_OUTSIDE, 2), ElementsAre(Z(12), Z(6)));

    EXPECT_THROW_SAYING(path.GetOffsetByDistance(12), "Queue length (12) is not big enough for distance 12");
    EXPECT_THROW_SAYING(path.GetPositionInQueue(4), "Queue is not big enough for position 4");
    ExpectLogError("Queue is not big enough for position 4");
    EXPECT_THAT(path.GetPath(QueuePath::FROM_OUTSIDE, 4), ElementsAre(Z(12)));
    EXPECT_THROW_SAYING(path.GetPathToTail(), "Queue can only move to head");

    // A plain line walks its points in order, or back to its head.
    LinePath exit;
    exit.SetWaypoints(line);
    EXPECT_THAT(exit.GetPath(0, 2), ElementsAre(Z(0), Z(4), Z(12)));
    EXPECT_THAT(exit.GetPath(2, 0), ElementsAre(Z(12), Z(4), Z(0)));
    EXPECT_THAT(exit.GetPathToTail(), ElementsAre(Z(0), Z(4), Z(12)));
}

TEST_F(QueueTest, AWalkWrittenOverABufferIsTheWalkReturned)
{
    QueuePath path(1);
    path.SetWaypoints(line);

    ExpectLogError("Queue is not big enough for position 4");
    const std::vector<std::pair<int, int>> walks = {
        {3, 1}, {1, 0}, {QueuePath::FROM_OUTSIDE, 2}, {2, 2}, {QueuePath::FROM_OUTSIDE, 4}, {3, 0}};
    // Starts longer than the first walk and is then reused, so any value left from an earlier call
    // would break the comparison.
    std::vector<Vector3> buffer = {Z(99), Z(98), Z(97), Z(96), Z(95)};
    for (const auto& [from, to] : walks)
    {
        path.GetPath(from, to, buffer);
        EXPECT_EQ(buffer, path.GetPath(from, to)) << from << " to " << to;
    }
}

TEST_F(QueueTest, TheFrontLeavesAndLateArrivalsAreSentOn)
{
    for (Member* member : {&first, &second, &third})
        EXPECT_TRUE(queue.Enqueue(*member, false));
    Member oneTooMany;
    EXPECT_FALSE(queue.Enqueue(oneTooMany, false));
    EXPECT_EQ(first.Priority, 3);
    EXPECT_TRUE(queue.DequeueEntities(3, true).empty());

    // Readiness only bounds how many leave: the first goes although it is the second who stands there.
    second.Arrive();
    EXPECT_THAT(queue.DequeueEntities(3, true), ElementsAre(Handle<Member>(first)));
    EXPECT_THAT(second.Walk, ElementsAre(Z(0)));
    // The third member was on its way to spot 2 at z 6 and keeps that walk, although it has moved
    // up to spot 1. Only its arrival sends it on.
    EXPECT_EQ(third.Walk.back(), Z(6));

    third.Arrive();
    EXPECT_THAT(third.Walk, ElementsAre(Z(4), Z(3)));
}

TEST_F(QueueTest, ANewLookSendsAWalkingMemberToItsSpotAgain)
{
    queue.Enqueue(first, false);
    look.Destroy();
    EXPECT_FALSE(queue.PathValid());
    // Without a valid path the member still joins but gets no walk. The new waypoints then send
    // both to their spots, 20 and 20 + 3.
    queue.Enqueue(second, false);
    EXPECT_TRUE(second.Walk.empty());

    queue.SetWaypoints(PlaceWaypoints(Node::Create("Next look"), {Z(20), Z(40)}));

    EXPECT_THAT(first.Walk, ElementsAre(Z(20)));
    EXPECT_THAT(second.Walk, ElementsAre(Z(23)));
}

}
