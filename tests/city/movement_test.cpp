/*
 * Drives agent movers directly, without guests, along corner paths at a speed of 8 units a second.
 * A Walker joins a mover to the node it moves and counts arrivals; the shared AgentUpdater
 * advances the enabled movers as frames are stepped. The tests compare positions with distances
 * worked out from speed and time, and try pauses, callbacks that interfere with other movers, and
 * speed boosts.
 */
#include "city/movement/agent_mover.h"
#include "city/movement/agent_updater.h"
#include "economy/boosts/timed_boost_handler.h"
#include "engine/scene/node.h"
#include "support/city_test.h"

using namespace Fennowick;

namespace
{

class MovementTest : public CityTest
{
protected:
    struct Walker
    {
        Owned<AgentMover> Mover;
        Node& Body = Node::Create("Body");
        int Arrivals = 0;

        // The arrival callback keeps a pointer to this Walker, so a Walker must not change its
        // address once it walks.
        void Walk(const std::vector<Vector3>& corners)
        {
            Mover->Setup(AgentPath(corners), [this] { ++Arrivals; });
            Mover->Enable();
        }
    };

    Walker& NewWalker()
    {
        Walker& walker = walkers.emplace_back(MakeOwned<AgentMover>(8, 8, updater));
        walker.Mover->SetTransform(walker.Body);
        return walker;
    }

    // Declared before the walkers and so destroyed after them, because their movers were given
    // this updater. Its settings name 2 guests, which lets a test outgrow that number with a few
    // walkers.
    AgentUpdater updater{MapGuestSettingsData{.MaxGuests = 2}, *save.Runner};
    // A deque keeps references to its elements valid when more are added at the end. NewWalker()
    // hands out such references, and one callback adds 50 walkers while others are in use.
    std::deque<Walker> walkers;
};

TEST_F(MovementTest, WalksItsCornersAtItsSpeedAndFacesTheWay)
{
    Walker& walker = NewWalker();
    walker.Walk({{0, 0, 0}, {8, 0, 0}, {8, 0, -8}, {8, 5, -8}});

    // 0.9 seconds at speed 8 make about 7.2 units, still on the first stretch.
    StepSeconds(0.9);
    EXPECT_NEAR(walker.Body.Position().x, 7.1, 0.3);
    EXPECT_NEAR(walker.Body.Forward().x, 1, 0.01);

    // Both stretches together are 16 units or 2 seconds, so after 2.4 the walk is over. The last
    // corner differs from the one before it in height alone and adds no way to go.
    StepSeconds(1.5);
    EXPECT_EQ(walker.Arrivals, 1);
    EXPECT_LT(glm::distance(walker.Body.Position(), {8, 0, -8}), 0.04) << "height alone is no distance";
    EXPECT_NEAR(walker.Body.Forward().z, -1, 0.01);
}

// The mover works in the world: a body under a turned and grown parent, and what it carries, stand where it walks.
TEST_F(MovementTest, ABodyUnderATurnedParentWalksTheWorldRoute)
{
    Node& raft = Node::Create("Raft");
    raft.SetLocalPosition({3, 1, -2});
    raft.SetLocalRotation(FromEuler({0, 90, 0}));
    raft.SetLocalScale(Vector3(2));
    Walker& walker = NewWalker();
    walker.Body.SetParent(&raft);
    Node& hat = Node::Create("Hat", &walker.Body);
    hat.SetLocalPosition({0, 1, 0});
    walker.Walk({{0, 0, 0}, {8, 0, 0}, {8, 0, -8}});

    for (const auto& [seconds, position, forward] : std::vector<std::tuple<double, Vector3, Vector3>>{
             {0.5, {4, 0, 0}, {1, 0, 0}}, {0.5, {8, 0, 0}, {1, 0, 0}}, {1.5, {8, 0, -8}, {0, 0, -1}}})
    {
        StepSeconds(seconds);
        EXPECT_LT(glm::distance(walker.Body.Position(), position), 0.2f) << seconds;
        EXPECT_LT(glm::distance(walker.Body.Forward(), forward), 0.05f) << seconds;
        // The hat sits 1 above the body in local terms, which the raft's scale of 2 turns into 2
        // in the world.
        EXPECT_LT(glm::distance(hat.Position(), walker.Body.Position() + Vector3(0, 2, 0)), 1e-4f) << seconds;
    }
}

TEST_F(MovementTest, APauseOnlyRunsDownWhileEnabled)
{
    Walker& walker = NewWalker();
    const int& pauseEnds = Count(walker.Mover->OnPauseEnd);
    walker.Walk({{0, 0, 100}});
    // The pause is set and the mover disabled at once, so the 2 seconds that follow must not use
    // it up.
    walker.Mover->Pause(1);
    walker.Mover->Disable();
    StepSeconds(2);

    walker.Mover->Enable();
    StepSeconds(0.9);
    EXPECT_EQ(walker.Mover->Position().z, 0);
    StepSeconds(0.5);
    // 1.4 seconds after enabling, the pause of 1 is over and about 0.4 seconds have been walked,
    // roughly 3.2 units.
    EXPECT_GT(walker.Mover->Position().z, 2);
    EXPECT_EQ(pauseEnds, 1);
}

TEST_F(MovementTest, CallbacksMayFailRedirectOthersAndOutgrowTheSlots)
{
    Walker& failing = NewWalker();
    Walker& bossy = NewWalker();
    Walker& redirected = NewWalker();
    failing.Mover->Setup({}, [] { throw Error("lost"); });
    // An empty path arrives in the next update. In that one callback the mover redirects another
    // whose own arrival is due, adds far more movers than the settings name, and destroys itself,
    // so the updater must cope with its set of movers changing while it goes through them.
    bossy.Mover->Setup({}, [&] {
        redirected.Walk({{0, 0, 8}});
        for (int i = 0; i < 50; ++i)
            NewWalker().Walk({{4, 0, 0}});
        bossy.Mover.Reset();
    });
    failing.Mover->Enable();
    bossy.Mover->Enable();
    // This arrival is due in the same update, but the new path set by the callback above must
    // cancel it.
    redirected.Walk({});

    ExpectLogError("lost");
    StepFrames(3);
    EXPECT_EQ(redirected.Arrivals, 0) << "it had reached its old target, not the new one";
    StepSeconds(1.2);
    EXPECT_EQ(redirected.Arrivals, 1);
    EXPECT_EQ(walkers.back().Arrivals, 1);
}

TEST_F(MovementTest, QueuePriorityAndBoostsAddUp)
{
    LocalTimedBoostHandler boosts(save.Boosts.GuestMoveSpeedBoosts(), MapId::Map0);
    const auto mover = MakeOwned<GuestMover>(8, 8, updater, boosts);
    mover->SetMoveSpeedMultiplier(1.12f);
    boosts.ActivateLocalBoost("Hurry", 2, 5);
    // The multiplier and the boost are added, not multiplied: 8 * (1.12 + 2) = 24.96. When the
    // boost has run out after 5 seconds, 8 * 1.12 = 8.96 remains.
    EXPECT_FLOAT_EQ(mover->MoveSpeed(), 24.96f);

    StepSeconds(7);
    EXPECT_FLOAT_EQ(mover->MoveSpeed(), 8.96f);
}

}
