/*
 * Checks how nodes, components, routines, transforms and scenes behave, mostly by comparing the
 * order in which lifecycle hooks ran with an expected string. Two test components append a word
 * per hook to a shared journal, which the fixture clears before each test. One component is built
 * from a template given as text, so its tests also cover reading fields from content; the other is
 * added in code. Nearly all expectations depend on when frames are stepped, as the steps let
 * loads, routines and updates go forward. The transform tests compare world values with ones
 * multiplied out by hand.
 */
#include "engine/scene/node.h"

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

// Each entry ends in a space, so the expected strings do too.
std::string journal;

/// Writes its hooks into the journal.
class Lighthouse : public Component
{
public:
    Handle<Node> Lamp;
    float Period = 1;
    bool Shy = false;

    // The names given here are the keys that content may use: "perod" is refused because it is not
    // among them. A node field is written as a node's name, and "Lamp" is found even two levels
    // down.
    static void Describe(auto& fields, auto& self)
    {
        fields("lamp", self.Lamp)("period", self.Period)("shy", self.Shy);
    }

    // Everything up to the first co_yield runs inside StartCoroutine, so the lamp has already
    // switched once when that call returns.
    Routine Blink(int times)
    {
        for (int i = 0; i < times; ++i)
        {
            Lamp->SetActive(!Lamp->IsActive());
            co_yield WaitForSeconds(Period);
        }
        // The disabled and destroyed hooks run inside this call, before the name is written below.
        // The node must stay readable until the routine next yields.
        GetNode().Destroy();
        journal += GetNode().Name() + " ";
        // The routine must not resume after this yield, or "undead " would land behind the name
        // and spoil the expected ending.
        co_yield NextFrame();
        journal += "undead ";
    }

private:
    void WhenCreated() override
    {
        journal += "created ";
        // Hiding here, before the component is first enabled, holds back its enabled and started
        // hooks until the node is turned on.
        if (Shy)
            GetNode().SetActive(false);
    }

    void WhenEnabled() override { journal += "enabled "; }
    void WhenStarted() override { journal += "started "; }
    // Writes once for a run of frames, so the expected strings don't depend on how many frames
    // were stepped.
    void Update() override { journal += journal.ends_with("updated ") ? "" : "updated "; }
    void WhenDisabled() override { journal += "disabled "; }
    void WhenDestroyed() override { journal += "destroyed "; }
};

REGISTER_COMPONENT(Lighthouse);

class Nodes : public EngineTest
{
protected:
    Nodes() { journal.clear(); }

    static Lighthouse& Make(const std::string& fields)
    {
        Resources::Provide("templates/Test/Tower.yaml",
                           "Lighthouse: {" + fields + "}\nchildren: [{name: Top, children: [{name: Lamp}]}]");
        return Resources::Instantiate<Lighthouse>("Test/Tower");
    }
};

}

TEST_F(Nodes, AComponentMayHideItselfInItsCreationHookWhichRunsOnce)
{
    Lighthouse& lighthouse = Make("lamp: Lamp, shy: true");
    EXPECT_EQ(journal, "created ");
    EXPECT_EQ(lighthouse.Lamp->Path(), "Tower/Top/Lamp");

    lighthouse.GetNode().SetActive(true);
    StepFrames();
    // Copied out first, as the component that holds the field is destroyed together with its node.
    const Handle<Node> lamp = lighthouse.Lamp;
    lighthouse.GetNode().Destroy();
    EXPECT_EQ(journal, "created enabled started updated disabled destroyed ");
    EXPECT_FALSE(lamp);
}

TEST_F(Nodes, RoutinesOutliveDisablingButNotDeactivation)
{
    Lighthouse& lighthouse = Make("lamp: Lamp");
    const RoutineHandle blinking = lighthouse.StartCoroutine(lighthouse.Blink(9));
    EXPECT_FALSE(lighthouse.Lamp->IsActive()) << "the first step runs inside the call";

    lighthouse.SetEnabled(false);
    // One period passes, so the second switch of the nine turns the lamp on again although the
    // component is disabled.
    StepSeconds(1);
    EXPECT_TRUE(lighthouse.Lamp->IsActive());
    // No "started ", as the component was disabled before a frame was stepped.
    EXPECT_EQ(journal, "created enabled disabled ");

    lighthouse.GetNode().SetActive(false);
    EXPECT_FALSE(blinking.IsRunning());
    // Starting a routine on an inactive node gives an empty handle and logs an error instead of
    // throwing.
    EXPECT_FALSE(lighthouse.StartCoroutine(lighthouse.Blink(1)));
    ExpectLogError("inactive");
}

TEST_F(Nodes, ANodeMayDestroyItselfInsideItsOwnRoutine)
{
    Lighthouse& lighthouse = Make("lamp: Lamp, period: 0.1");
    // Switches once, waits 0.1 s and destroys the node, which leaves most of the second stepped
    // below for a wrongly surviving routine to show itself.
    lighthouse.StartCoroutine(lighthouse.Blink(1));
    StepSeconds(1);
    EXPECT_THAT(journal, testing::EndsWith("disabled destroyed Tower "));
}

TEST_F(Nodes, AMistakeInContentNamesTheFileTheLineAndTheField)
{
    // A node that isn't there, a misspelt field, and a list where a number belongs.
    for (const auto& [fields, problem] : {std::pair{"lamp: Lump", "no node \"Lump\""},
                                          {"perod: 2", "no field \"perod\""},
                                          {"period: [1]", "in \"period\""}})
        EXPECT_THAT([&] { Make(fields); }, ThrowsMessage<ContentError>(testing::AllOf(
                                               HasSubstr("templates/Test/Tower.yaml:1"), HasSubstr(problem))));
    // The mistakes are found before the creation hook runs.
    EXPECT_EQ(journal, "");
}

TEST_F(Nodes, TransformsComposeAndSurviveReparenting)
{
    Node& turned = Node::Create("Turned");
    Node& child = Node::Create("Child", &turned);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));

    turned.SetLocalRotation(FromEuler({0, 90, 0}));
    turned.SetLocalScale(Vector3(2));
    // Scale first, then rotation: (0, 0, 1) doubles to (0, 0, 2), and a quarter turn about Y takes
    // that to (2, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f);

    // With `true` the world position is kept, and without a parent the local position equals it.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    // A yaw of 200 must come back as 200, not as the equal angle -160.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 10})), {30, 200, 10}), 1e-3f);
}

TEST_F(Nodes, ScenesArriveLaterCanBeHeldBackAndCanBeReloadedInOneFrame)
{
    Resources::Provide("scenes/Bay.yaml", "children: [{name: Tower, Lighthouse: {}}]");
    const auto load = Scenes::LoadAsync("Bay");
    load->AllowActivation = false;
    StepFrames(3);
    // A load that is held back stops at 0.9, and its scene can't be found yet.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(Scenes::Find("Bay"));

    load->AllowActivation = true;
    StepFrames();
    const Handle<Lighthouse> first = Scenes::FindComponent<Lighthouse>();
    Scenes::UnloadAsync("Bay");
    Scenes::LoadAsync("Bay");
    // Both requests wait for the next frame, so the old scene is still whole here. Afterwards the
    // old handle is empty although an equal component exists, as that is a new object.
    EXPECT_TRUE(first);
    StepFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Scenes::FindComponent<Lighthouse>());
}

TEST_F(Nodes, TheFirstLoadHookRunsOnceAfterTheFirstSceneHasArrived)
{
    Resources::Provide("scenes/Bay.yaml", "children: [{name: Tower, Lighthouse: {}}]");
    // Writes "early " if it runs before the scene's components can be found.
    Scenes::AfterFirstLoad([] { journal += Scenes::FindComponent<Lighthouse>() ? "hook " : "early "; });
    Scenes::LoadAsync("Bay");
    EXPECT_EQ(journal, "");
    StepFrames();
    Scenes::LoadAsync("Bay", LoadSceneMode::Single);
    StepFrames();
    // The hook falls between enabling and the first frame's start, and the second load doesn't run
    // it again.
    EXPECT_EQ(journal, "created enabled hook started updated disabled destroyed created enabled started updated ");

    // Once a first load has happened, the hook runs inside the call itself.
    Scenes::AfterFirstLoad([] { journal = "late"; });
    EXPECT_EQ(journal, "late");
}

namespace
{

/// The world matrix worked out afresh from the local transforms up to the top.
Matrix4 ComposedFromTheTop(const Node& node)
{
    const Matrix4 own = ComposeMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    // The parent's matrix stands on the left, so a point goes through the node's own transform
    // first and the topmost one last.
    return node.Parent() ? ComposedFromTheTop(*node.Parent()) * own : own;
}

void ExpectWorldsFollow(const std::vector<Node*>& nodes, const std::string& step)
{
    for (const Node* node : nodes)
    {
        SCOPED_TRACE(step + ": " + node->Path());
        const Matrix4 expected = ComposedFromTheTop(*node);
        for (int column = 0; column < 4; ++column)
            EXPECT_LT(glm::distance(node->WorldMatrix()[column], expected[column]), 1e-4f) << column;
        // The fourth column of the matrix holds the translation.
        EXPECT_LT(glm::distance(node->Position(), Vector3(expected[3])), 1e-4f);
    }
}

}

// Each step changes one node; every node below it must see the change, and no other node's version may move.
TEST_F(Nodes, EveryMoveReachesTheWholeSubtreeAndNothingElse)
{
    Node& ground = Node::Create("Ground");
    Node& cart = Node::Create("Cart", &ground);
    Node& seat = Node::Create("Seat", &cart);
    Node& rider = Node::Create("Rider", &seat);
    Node& hat = Node::Create("Hat", &rider);
    Node& flag = Node::Create("Flag", &ground);
    Node& lamp = Node::Create("Lamp", &flag);
    // Being inactive must not keep a node from following its parents.
    lamp.SetActive(false);
    const std::vector<Node*> all = {&ground, &cart, &seat, &rider, &hat, &flag, &lamp};
    seat.SetLocalPosition({0, 1, 0});
    hat.SetLocalPosition({0, 0.5f, 0});
    lamp.SetLocalPosition({0, 3, 0});

    struct Step
    {
        // Also steers the test: a name containing "keeping its place" turns on the check that the
        // rider stayed where it was.
        const char* Name;
        Node* Moved;
        std::function<void()> Move;
    };
    // The steps build on each other, so their order matters. By the last one Rider hangs below
    // Cart, no longer below Seat, and so Rider and Hat must not change when Seat leaves.
    const std::vector<Step> steps = {
        {"the top moves", &ground,
         [&] {
             ground.SetLocalPosition({5, 0, -2});
         }},
        {"the top turns", &ground,
         [&] {
             ground.SetLocalRotation(FromEuler({0, 90, 0}));
         }},
        {"the top grows", &ground,
         [&] {
             ground.SetLocalScale({2, 1, 2});
         }},
        {"a middle node moves in the world", &cart,
         [&] {
             cart.SetPosition({1, 0, 1});
         }},
        {"a middle node turns in the world", &seat,
         [&] {
             seat.SetRotation(FromEuler({0, 45, 0}));
         }},
        {"a leaf moves", &hat,
         [&] {
             hat.SetLocalPosition({0, 0.7f, 0.1f});
         }},
        {"a node under an inactive one moves", &lamp,
         [&] {
             lamp.SetLocalPosition({0, 4, 0});
         }},
        {"the top moves again", &ground,
         [&] {
             ground.SetLocalPosition({-3, 0, 8});
         }},
        {"a node moves to another parent", &rider, [&] { rider.SetParent(&flag); }},
        {"and back, keeping its place", &rider, [&] { rider.SetParent(&cart, true); }},
        {"a node leaves for the top, keeping its place", &seat, [&] { seat.SetParent(nullptr, true); }},
    };
    for (const Step& step : steps)
    {
        std::vector<uint32_t> versions;
        for (const Node* node : all)
            versions.push_back(node->TransformVersion());
        const Vector3 riderBefore = rider.Position();
        step.Move();
        ExpectWorldsFollow(all, step.Name);
        for (size_t i = 0; i < all.size(); ++i)
        {
            // Asked after the move, but a node takes its subtree along to a new parent, so the
            // answer is the same as before. Versions are checked only for nodes outside it; the
            // matrices above cover those inside.
            const bool moved = all[i]->IsUnder(*step.Moved);
            EXPECT_TRUE(moved || all[i]->TransformVersion() == versions[i]) << step.Name << ": " << all[i]->Path();
        }
        if (std::string_view(step.Name).find("keeping its place") != std::string_view::npos)
        {
            EXPECT_LT(glm::distance(rider.Position(), riderBefore), 1e-4f) << step.Name;
        }
    }

    // Setting what is already set changes nothing.
    const uint32_t version = hat.TransformVersion();
    hat.SetLocalPosition(hat.LocalPosition());
    // Hat is still below Cart, by way of Rider, so its version would show a change made by either
    // call.
    cart.SetLocalRotation(cart.LocalRotation());
    EXPECT_EQ(hat.TransformVersion(), version);
}

namespace
{

/// Writes its hooks into the journal under its name, and may turn another node on or off as it is enabled.
class Switch : public Component
{
public:
    Switch(std::string name, Node* other = nullptr, bool otherActive = true)
        : name(std::move(name)), other(other), otherActive(otherActive)
    {
    }

private:
    void WhenCreated() override { journal += name + ".created "; }
    void WhenEnabled() override
    {
        journal += name + ".enabled ";
        if (other)
            other->SetActive(otherActive);
    }
    void WhenDisabled() override { journal += name + ".disabled "; }

    std::string name;
    // Not owned; null for a switch that only writes to the journal.
    Node* other;
    bool otherActive;
};

}

// A hook may turn other nodes on or off in the middle of an activation; the activation still reaches all of its own.
TEST_F(Nodes, AnActivationInsideAnotherLeavesTheOuterOneWhole)
{
    Node& hall = Node::Create("Hall");
    hall.SetActive(false);
    Node& lamp = Node::Create("Lamp");
    lamp.SetActive(false);
    // Below an inactive node, so even the creation hook of its switch waits until Lamp is turned
    // on.
    Node& fan = Node::Create("Fan", &lamp);
    Node& door = Node::Create("Door");
    fan.AddComponent<Switch>("fan");
    door.AddComponent<Switch>("door");
    hall.AddComponent<Switch>("light", &lamp);
    hall.AddComponent<Switch>("bell", &door, false);
    hall.AddComponent<Switch>("clock");
    // Drops what Door's switch wrote when it was added, as Door was already active.
    journal.clear();

    for (int round = 0; round < 2; ++round)
    {
        // Creation hooks run once.
        hall.SetActive(true);
        // Hall's three creation hooks come before its first enabled hook. Light then turns Lamp
        // on, and fan's hooks run to their end inside that call before bell's turn comes.
        EXPECT_EQ(journal, round == 0
                               ? "light.created bell.created clock.created light.enabled fan.created fan.enabled "
                                 "bell.enabled door.disabled clock.enabled "
                               : "light.enabled fan.enabled bell.enabled door.disabled clock.enabled ")
            << round;
        journal.clear();
        hall.SetActive(false);
        // Turning Hall off doesn't undo what its switches did, so Lamp and Door are put back by
        // hand for the next round.
        lamp.SetActive(false);
        door.SetActive(true);
        EXPECT_EQ(journal, "light.disabled bell.disabled clock.disabled fan.disabled door.enabled ") << round;
        journal.clear();
    }
}
