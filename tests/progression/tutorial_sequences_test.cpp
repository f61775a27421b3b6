/*
 * Launches the game from hand-written save files and checks how the tutorial model takes up what
 * they hold. A test alters the record that Taught returns, LaunchWith stores it and starts the
 * game, and the test then compares the live model with the session's save data. Both are reached
 * through the current session, so they can be read only between the launch and Quit. Looping cases
 * quit at the end of each round, before the next save is written.
 */
#include "app/save/game_save_data.h"
#include "app/session/game_session.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "progression/tutorial/tutorial_model.h"
#include "support/game_test.h"

namespace Fennowick
{
namespace
{

using enum TutorialStepId;

/// A game launched from a save whose tutorial record the test writes.
class TutorialSequences : public GameTest
{
protected:
    // The save has to be on disk before Launch, which starts from it. It carries the running
    // application's version and an already triggered schedule tutorial, so between launches only
    // the tutorial record differs.
    void LaunchWith(const TutorialData& tutorial)
    {
        GameSave save;
        save.Model.UpdateVersion(SemanticVersion(Platform::Application::Version()));
        save.Model.GameSessionData.Tutorial = tutorial;
        save.Model.GameSessionData.SportsCalendar.WasTutorialScheduleTriggered = true;
        Platform::Files::Replace(SavePath(), save.ToJson());
        Launch();
    }

    // Leaves nothing to teach: the main sequence is complete and each step from EntranceBottleneck
    // upwards has a finished entry. The comparison rests on the order of the enum's values.
    static TutorialData Taught()
    {
        TutorialData tutorial;
        tutorial.Main.Completed = true;
        for (const TutorialStepId step : EnumValues<TutorialStepId>())
            if (step >= EntranceBottleneck)
                tutorial.Dynamic.Steps.push_back({step, 0, true});
        return tutorial;
    }

    static TutorialModel& Tutorial() { return *GameSession::Current()->TutorialModel; }
    static TutorialData& Saved() { return GameSession::Current()->SaveData().GameSessionData.Tutorial; }
};

TEST_F(TutorialSequences, AStartFindsTheMainStepWhereTheSaveLeftIt)
{
    const struct
    {
        int index;
        bool completed;
        TutorialStepId running; // Invalid: the main sequence is done
    } cases[] = {
        {8, false, FirstPrestige},
        // The game stopped between the completion and the advance.
        {7, true, FirstPrestige},
        {9, true, Invalid},
    };
    // In the second row step 7 is saved as completed but still active, so the launch has to move
    // on to step 8, FirstPrestige, and put that id into the save data. The third row completes
    // step 9, after which no step runs.
    for (const auto& [index, completed, running] : cases)
    {
        TutorialData tutorial = Taught();
        tutorial.Main.Completed = false;
        tutorial.Main.ActiveStep.StepIndex = index;
        tutorial.Main.ActiveStep.StepId = static_cast<TutorialStepId>(index);
        tutorial.Main.ActiveStep.Completed = completed;
        LaunchWith(tutorial);

        EXPECT_EQ(Tutorial().Completed(), running == Invalid) << index;
        if (running != Invalid)
        {
            EXPECT_TRUE(Tutorial().IsStepInProgress(running)) << index;
            EXPECT_FALSE(Tutorial().IsStepComplete(running)) << index;
            EXPECT_EQ(Saved().Main.ActiveStep.StepId, running) << index;
        }
        EXPECT_TRUE(Tutorial().IsStepComplete(BuildSecondStadium)) << index;
        EXPECT_TRUE(Tutorial().WasStepTriggered(FirstPrestige)) << index;
        Quit();
    }
}

// The cases above cast a step's index straight to its id. That holds only while the configured
// sequence is the ids 0 to MainSteps - 1 without a gap.
TEST_F(TutorialSequences, TheMainSequenceIsItsStepsInTheOrderOfTheirIdsAsTheSaveReadsThem)
{
    std::vector<TutorialStepId> steps;
    for (int id = 0; id < TutorialSequenceData::MainSteps; ++id)
        steps.push_back(static_cast<TutorialStepId>(id));
    EXPECT_EQ(TutorialConfig::Instance()->StepSequences, steps);
}

TEST_F(TutorialSequences, ASavedStepOutsideTheMainSequenceIsMendedAsItsEndWithALineThatNamesIt)
{
    // A step past the last one was past the whole sequence; one before the first, in a sequence that is not complete,
    // names none, and a save from before the tutorial, which holds it, needs none.
    const struct
    {
        int index;
        const char* line;
    } cases[] = {
        {12, "tutorial.main.activeStep.stepIndex was 12, past the last step of the main sequence, which counts as "
             "complete, and is now 9."},
        {10, "tutorial.main.activeStep.stepIndex was 10, past the last step"},
        {2147483647, "tutorial.main.activeStep.stepIndex was 2147483647, past the last step"},
        {-1, "tutorial.main.completed is not, while no step of the main sequence is under way, and reads as true."},
    };
    for (const auto& [index, line] : cases)
    {
        TutorialData tutorial = Taught();
        tutorial.Main.Completed = false;
        tutorial.Main.ActiveStep.StepIndex = index;
        // Earlier rounds may have logged the same texts, so both counts are taken before the
        // launch. One more line with the common prefix means that a bad index is mended with a
        // single message.
        const int before = CountLogged("The save: ");
        const int naming = CountLogged(line);
        LaunchWith(tutorial);
        EXPECT_EQ(CountLogged("The save: "), before + 1) << index;
        EXPECT_EQ(CountLogged(line), naming + 1) << index;
        EXPECT_TRUE(Tutorial().Completed()) << index;
        EXPECT_TRUE(Saved().Main.Completed) << index;
        EXPECT_TRUE(Tutorial().IsStepComplete(PrestigeCompleted)) << index;
        Quit();
    }
}

TEST_F(TutorialSequences, LessonsWithoutARecordGetOneAndWaitForTheirFeature)
{
    TutorialData tutorial = Taught();
    tutorial.Dynamic.Steps.clear();
    tutorial.Dynamic.Steps.push_back({QuestsUnlock, 0, true});
    LaunchWith(tutorial);

    std::vector<TutorialStepId> ids;
    for (const TutorialStepData& lesson : Saved().Dynamic.Steps)
        ids.push_back(lesson.StepId);
    // The one saved record keeps its place at the front, and the six lessons without one are
    // appended behind it.
    EXPECT_THAT(ids, testing::ElementsAre(QuestsUnlock, EntranceBottleneck, ScheduleUnlock, AdvertisementCampaignUnlock,
                                          ShopEpicUpgrade, CityManagementUnlock, TobbinTutorialStep));
    EXPECT_FALSE(Tutorial().WasStepTriggered(EntranceBottleneck));
    EXPECT_FALSE(Tutorial().IsStepInProgress(EntranceBottleneck));
    EXPECT_FALSE(Tutorial().SkipStep(EntranceBottleneck));
    // The city-management lesson counts as under way from the start.
    EXPECT_TRUE(Tutorial().IsStepInProgress(CityManagementUnlock));
    // A waiting lesson refuses a skip with false, whereas a step of the main sequence throws.
    EXPECT_THROW(Tutorial().SkipStep(FirstPrestige), NotSupportedError);

    // A remote skip ends a waiting lesson at once, and the others go on waiting.
    RemoteTutorialSettings::Instance().Replace({{{"entrancebottleneck", true, {}}}});
    EXPECT_TRUE(Tutorial().IsStepComplete(EntranceBottleneck));
    EXPECT_FALSE(Tutorial().IsStepComplete(ScheduleUnlock));
    EXPECT_TRUE(Tutorial().SkipStep(CityManagementUnlock));
    EXPECT_TRUE(Tutorial().IsStepComplete(CityManagementUnlock));
}

}
}
