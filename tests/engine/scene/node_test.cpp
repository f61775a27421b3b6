#include "engine/scene/node.h"

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

std::string journal;

/// Writes its hooks into the journal.
class Lighthouse : public Component
{
public:
    Handle<Node> Lamp;
    float Period = 1;
    bool Shy = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("lamp", self.Lamp)("period", self.Period)("shy", self.Shy);
    }

    Routine Blink(int times)
    {
        for (int i = 0; i < times; ++i)
        {
            Lamp->SetActive(!Lamp->IsActive());
            co_yield WaitForSeconds(Period);
        }
        GetNode().Destroy();
        journal += GetNode().Name() + " ";
        co_yield NextFrame();
        journal += "undead ";
    }

private:
    void WhenCreated() override
    {
        journal += "created ";
        if (Shy)
            GetNode().SetActive(false);
    }

    void WhenEnabled() override { journal += "enabled "; }
    void WhenStarted() override { journal += "started "; }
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
    StepSeconds(1);
    EXPECT_TRUE(lighthouse.Lamp->IsActive());
    EXPECT_EQ(journal, "created enabled disabled ");

    lighthouse.GetNode().SetActive(false);
    EXPECT_FALSE(blinking.IsRunning());
    EXPECT_FALSE(lighthouse.StartCoroutine(lighthouse.Blink(1)));
    ExpectLogError("inactive");
}

TEST_F(Nodes, ANodeMayDestroyItselfInsideItsOwnRoutine)
{
    Lighthouse& lighthouse = Make("lamp: Lamp, period: 0.1");
    lighthouse.StartCoroutine(lighthouse.Blink(1));
    StepSeconds(1);
    EXPECT_THAT(journal, testing::EndsWith("disabled destroyed Tower "));
}

TEST_F(Nodes, AMistakeInContentNamesTheFileTheLineAndTheField)
{
    for (const auto& [fields, problem] : {std::pair{"lamp: Lump", "no node \"Lump\""},
                                          {"perod: 2", "no field \"perod\""},
                                          {"period: [1]", "in \"period\""}})
        EXPECT_THAT([&] { Make(fields); }, ThrowsMessage<ContentError>(testing::AllOf(
                                               HasSubstr("templates/Test/Tower.yaml:1"), HasSubstr(problem))));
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
    EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f);

    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 10})), {30, 200, 10}), 1e-3f);
}

TEST_F(Nodes, ScenesArriveLaterCanBeHeldBackAndCanBeReloadedInOneFrame)
{
    Resources::Provide("scenes/Bay.yaml", "children: [{name: Tower, Lighthouse: {}}]");
    const auto load = Scenes::LoadAsync("Bay");
    load->AllowActivation = false;
    StepFrames(3);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(Scenes::Find("Bay"));

    load->AllowActivation = true;
    StepFrames();
    const Handle<Lighthouse> first = Scenes::FindComponent<Lighthouse>();
    Scenes::UnloadAsync("Bay");
    Scenes::LoadAsync("Bay");
    EXPECT_TRUE(first);
    StepFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Scenes::FindComponent<Lighthouse>());
}

TEST_F(Nodes, TheFirstLoadHookRunsOnceAfterTheFirstSceneHasArrived)
{
    Resources::Provide("scenes/Bay.yaml", "children: [{name: Tower, Lighthouse: {}}]");
    Scenes::AfterFirstLoad([] { journal += Scenes::FindComponent<Lighthouse>() ? "hook " : "early "; });
    Scenes::LoadAsync("Bay");
    EXPECT_EQ(journal, "");
    StepFrames();
    Scenes::LoadAsync("Bay", LoadSceneMode::Single);
    StepFrames();
    EXPECT_EQ(journal, "created enabled hook started updated disabled destroyed created enabled started updated ");

    Scenes::AfterFirstLoad([] { journal = "late"; });
    EXPECT_EQ(journal, "late");
}
