/*
 * Tests the tutorial's companion from his speeches up to his views. A speech goes from
 * TutorialCompanion, which applies the remote settings, to TutorialCompanionModel, which splits it
 * into pages and reports them as events; TutorialCompanionManager decides whose turn it is to use
 * him. CompanionTest records the events and end callbacks as lines in one list, so the order
 * between them is tested too. CompanionStepTest puts tutorial steps on top, and CompanionViewTest
 * looks at the bubbles on screen in a launched game.
 */
#include "app/session/game_session.h"
#include "app/session/session_tutorial_world.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/localization/localization_provider.h"
#include "progression/tutorial/companion/companion_manager.h"
#include "progression/tutorial/companion/companion_views.h"
#include "progression/tutorial/tutorial_model.h"
#include "progression/tutorial/tutorial_step.h"
#include "support/game_test.h"

#include <map>

namespace Fennowick
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Texts by term; an unknown term reads as itself.
struct Texts final : ILocalizationProvider
{
    // Because an unknown term comes back unchanged, most tests pass the words of a speech as its
    // term and set up no texts.
    std::string GetTranslation(std::string_view term, const TranslationOptions& = {}) const override
    {
        const auto found = Terms.find(std::string(term));
        return found == Terms.end() ? std::string(term) : found->second;
    }

    std::map<std::string, std::string> Terms;
};

struct Settings final : ITutorialSettingsProvider
{
    // Looked up in Value at the time of the call, so a test can change the settings between two
    // speeches.
    std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId step) const override { return Value.Find(step); }

    TutorialSettings Value;
};

// Has no content: the manager tells its users apart by the object itself, so a bare one is enough
// to own him or to wait for him.
struct Speaker final : Object
{
};

/// Ovric without his views, and what his model tells them, as lines: "show Big", "Title|Body", "dismiss".
class CompanionTest : public EngineTest
{
protected:
    CompanionTest()
    {
        Owned<TutorialCompanionModel> owned = MakeOwned<TutorialCompanionModel>(texts);
        // Taken before the model moves into the companion. The pointer stays good because the move
        // hands over ownership and leaves the object where it is.
        model = owned.Get();
        heard += model->OnShow.Subscribe([this](CompanionType type, CompanionAnchor) {
            seen.push_back(type == CompanionType::Big ? "show Big" : "show Small");
        });
        heard += model->OnSpeechUpdate.Subscribe(
            [this](const CompanionSpeech& speech) { seen.push_back(speech.Title + "|" + speech.Body); });
        heard += model->OnDismiss.Subscribe([this] { seen.push_back("dismiss"); });
        manager = MakeOwned<TutorialCompanionManager>(MakeOwned<TutorialCompanion>(std::move(owned), settings));
        // Each test starts with step as the owner, so anyone else has to wait until step frees
        // him.
        companion = manager->TryGetInstance(step);
    }

    // Adds flags for one speech of the Welcome step, one flag for each page in order, where true
    // skips the page. It appends, so entries from earlier calls remain.
    void SkipPages(std::string term, std::deque<bool> skips)
    {
        settings.Value.StepSettings.push_back({"Welcome", false, {{std::move(term), std::move(skips)}}});
    }

    /// Turns pages until the bubble is gone.
    void ReadToTheEnd()
    {
        // The bound of 10 keeps a bubble that never closes from hanging the test. It is more than
        // the pages of any text used here.
        for (int page = 0; page < 10 && model->Showing(); ++page)
            model->EvaluateNextDialogue();
    }

    // The line is captured by value because the callback runs long after this call has returned.
    std::function<void()> Note(std::string line)
    {
        return [this, line] { seen.push_back(line); };
    }

    Texts texts;
    Settings settings;
    Speaker step, lesson, otherLesson;
    // Not owned here: it lives in the companion, which lives in the manager below.
    TutorialCompanionModel* model = nullptr;
    Owned<TutorialCompanionManager> manager;
    TutorialCompanion* companion = nullptr;
    std::vector<std::string> seen;
    // Must stay the last member. It is destroyed first, which ends the subscriptions before the
    // list they write to and the model they listen to are gone.
    Subscriptions heard;
};

TEST_F(CompanionTest, BreaksATextIntoPagesAtEitherFormOfTheFormFeed)
{
    // "\f" is the form feed character itself, and "\\f" is a backslash followed by the letter f,
    // as a text may spell it. Empty pages are dropped: "One\f\fTwo\\f" has an empty stretch in the
    // middle and another at the end, and still gives two pages.
    const struct
    {
        std::string text;
        std::vector<std::string> pages;
    } cases[] = {
        {"One", {"One"}},
        {"One\fTwo", {"One", "Two"}},
        {"One\\fTwo\\fThree", {"One", "Two", "Three"}},
        {"One\f\fTwo\\f", {"One", "Two"}},
        {"\\f\fあいう\fえお", {"あいう", "えお"}},
    };
    for (const auto& [text, pages] : cases)
    {
        texts.Terms["Speech"] = text;
        seen.clear();
        companion->ShowBig(TutorialStepId::Welcome, "", "Speech", {}, true);
        ReadToTheEnd();
        std::vector<std::string> shown;
        // Each speech is noted as its title, "|" and its body, so a line that starts with "|" is
        // an untitled page, and cutting one character leaves the body.
        for (const std::string& line : seen)
            if (line.starts_with("|"))
                shown.push_back(line.substr(1));
        EXPECT_EQ(shown, pages) << text;
    }
}

TEST_F(CompanionTest, PassesOverThePagesThatTheRemoteSettingsSkip)
{
    texts.Terms = {{"Three", "A\fB\fC"}, {"One", "A"}};
    // Flags without a single false skip the whole speech, whatever its length. So {true, true}
    // drops all of A, B and C, and so does an empty list, though {false, true} still shows C,
    // which has no flag either. The flags {true, false} for the one page of "One" do contain a
    // false, so the speech is started, finds no page to show, and is dismissed without a "show".
    const struct
    {
        std::string term;
        std::deque<bool> skips;
        std::vector<std::string> seen;
    } cases[] = {
        {"Three", {true, false, true}, {"show Big", "|B", "dismiss", "end"}},
        {"Three", {false, true}, {"show Big", "|A", "|C", "dismiss", "end"}},
        // A speech with no page left is not shown at all, and its speaker hears of it at once.
        {"Three", {true, true, true}, {"end"}},
        {"Three", {true, true}, {"end"}},
        {"Three", {}, {"end"}},
        // This one is only found to be empty while it is being shown.
        {"One", {true, false}, {"dismiss", "end"}},
    };
    for (const auto& [term, skips, expected] : cases)
    {
        // SkipPages appends, so the entry of the case before has to go first.
        settings.Value.StepSettings.clear();
        SkipPages(term, skips);
        seen.clear();
        companion->ShowBig(TutorialStepId::Welcome, "", term, Note("end"), true);
        ReadToTheEnd();
        EXPECT_EQ(seen, expected) << term << " with " << skips.size() << " flags";
        EXPECT_FALSE(model->Showing());
    }

    // Another step's speech of the same term, and this step's other speeches, are not touched.
    companion->ShowBig(TutorialStepId::Start, "", "One", {}, true);
    // The settings still hold the last case, whose flags leave nothing of "One" at the Welcome
    // step. At the Start step the same term is shown.
    EXPECT_TRUE(model->Showing());
    companion->ShowBig(TutorialStepId::Welcome, "", "Three", {}, true);
    EXPECT_TRUE(model->Showing());
}

TEST_F(CompanionTest, AWhollySkippedSpeechCallsBackOnlyWhenAskedTo)
{
    // An empty list of flags skips the speech as a whole.
    SkipPages("Gone", {});
    // The last argument decides whether a speech that is skipped entirely still runs its end
    // callback. With false the caller hears nothing.
    companion->ShowBig(TutorialStepId::Welcome, "Gone", Note("end"), false);
    companion->ShowSmall(TutorialStepId::Welcome, CompanionAnchor::BotLeft, "Gone", Note("end small"), false);
    EXPECT_THAT(seen, IsEmpty());
    companion->ShowSmall(TutorialStepId::Welcome, CompanionAnchor::BotLeft, "Gone", Note("end small"), true);
    EXPECT_THAT(seen, ElementsAre("end small"));
}

TEST_F(CompanionTest, TheLastTitlePageStaysForTheRestOfTheBody)
{
    texts.Terms = {{"Names", "Ovric\fOvric's cousin"}, {"Speech", "1\f2\f3\f4"}};
    // Title and body turn their pages together until the titles run out. Two titles over four body
    // pages give title 1, then title 2 three times.
    companion->ShowBig(TutorialStepId::Welcome, "Names", "Speech", {}, true);
    ReadToTheEnd();
    EXPECT_THAT(seen, ElementsAre("show Big", "Ovric|1", "Ovric's cousin|2", "Ovric's cousin|3", "Ovric's cousin|4",
                                  "dismiss"));

    // A small bubble has no title of its own: the last speech's pages stand, counted from the first again.
    seen.clear();
    texts.Terms["Speech"] = "5\f6";
    companion->ShowSmall(TutorialStepId::Welcome, CompanionAnchor::MidLeft, "Speech");
    model->EvaluateNextDialogue();
    EXPECT_THAT(seen, ElementsAre("show Small", "Ovric|5", "Ovric's cousin|6"));
}

TEST_F(CompanionTest, ASmallBubbleEndsTheOneOnShowButABigOneReplacesIt)
{
    companion->ShowBig(TutorialStepId::Welcome, "First", Note("first ended"));
    companion->ShowSmall(TutorialStepId::Welcome, CompanionAnchor::BotLeft, "Second", Note("second ended"));
    // The order matters: the first speech is dismissed and its callback has run before the second
    // appears, so the callback never finds the new bubble in its place.
    EXPECT_THAT(seen, ElementsAre("show Big", "Ovric|First", "dismiss", "first ended", "show Small", "Ovric|Second"));

    seen.clear();
    companion->ShowBig(TutorialStepId::Welcome, "Third", Note("third ended"));
    model->EvaluateNextDialogue();
    // The small bubble gets no "dismiss", and "second ended" is never heard: a big bubble takes
    // its place and its callback is dropped.
    EXPECT_THAT(seen, ElementsAre("show Big", "Ovric|Third", "dismiss", "third ended"));

    // A callback may speak again, and runs only once.
    seen.clear();
    // The callback sets a new speech with a callback of its own while it is still running. The
    // model must therefore let go of the old one before calling it; clearing it afterwards would
    // lose "fifth ended".
    companion->ShowBig(TutorialStepId::Welcome, "Fourth", [this] {
        seen.push_back("fourth ended");
        companion->ShowBig(TutorialStepId::Welcome, "Fifth", Note("fifth ended"));
    });
    // The first turn ends the fourth speech and, through its callback, shows the fifth. The second
    // turn ends the fifth.
    model->EvaluateNextDialogue();
    model->EvaluateNextDialogue();
    EXPECT_THAT(seen, ElementsAre("show Big", "Ovric|Fourth", "dismiss", "fourth ended", "show Big", "Ovric|Fifth",
                                  "dismiss", "fifth ended"));
}

TEST_F(CompanionTest, OnlyHisOwnerCanHideHim)
{
    companion->ShowBig(TutorialStepId::Welcome, "Speech", Note("end"));
    // The lesson does not own him, so its request changes nothing, and the speech keeps its
    // callback for later.
    companion->Hide(lesson, true);
    EXPECT_TRUE(model->Showing());
    // Hidden by the owner with true, the speech still runs its end callback, after the dismissal.
    companion->Hide(step, true);
    EXPECT_FALSE(model->Showing());
    EXPECT_EQ(seen.back(), "end");
}

TEST_F(CompanionTest, ThoseWhoWaitAreServedInTheOrderInWhichTheyAsked)
{
    // The fixture's step has held him since the constructor.
    EXPECT_EQ(manager->TryGetInstance(lesson), nullptr);
    // The last argument says whether the asker keeps him once the request has run. With false he
    // goes straight on to the next in line; with true he stays with the asker until FreeInstance.
    manager->ScheduleExecution(
        lesson, [this](TutorialCompanion&) { seen.push_back("lesson"); }, false);
    manager->ScheduleExecution(
        otherLesson, [this](TutorialCompanion&) { seen.push_back("other lesson"); }, true);
    manager->ScheduleExecution(
        lesson, [this](TutorialCompanion&) { seen.push_back("lesson again"); }, false);
    EXPECT_THAT(seen, IsEmpty());

    // The lesson only waits and does not own him, so its release neither frees him nor moves the
    // queue.
    manager->FreeInstance(lesson);
    EXPECT_THAT(seen, IsEmpty());
    manager->FreeInstance(step);
    // The other lesson holds him, so the lesson's second request waits for it.
    EXPECT_THAT(seen, ElementsAre("lesson", "other lesson"));
    EXPECT_EQ(manager->TryGetOwnedInstance(otherLesson), companion);
    EXPECT_EQ(manager->TryGetOwnedInstance(lesson), nullptr);

    // The last request does not keep him, so when the queue is empty he is free.
    manager->FreeInstance(otherLesson);
    EXPECT_THAT(seen, ElementsAre("lesson", "other lesson", "lesson again"));
    EXPECT_FALSE(manager->InUse());

    // Free, he runs a request at once; a release with nobody waiting only frees him.
    manager->ScheduleExecution(
        step, [this](TutorialCompanion&) { seen.push_back("now"); }, true);
    EXPECT_EQ(seen.back(), "now");
    EXPECT_TRUE(manager->InUse());
    manager->FreeInstance(step);
    EXPECT_FALSE(manager->InUse());
    // Asking for him while he is free also takes him.
    EXPECT_EQ(manager->TryGetInstance(lesson), companion);
}

TEST_F(CompanionTest, ARequestCanBeWithdrawnAndOneWhoseSpeakerEndedIsDropped)
{
    const auto say = [this](std::string line) { return [this, line](TutorialCompanion&) { seen.push_back(line); }; };
    // The ticket names this one request. The lesson asks twice, and withdrawing by speaker would
    // take "second" away as well.
    const TutorialCompanionManager::Ticket first = manager->ScheduleExecution(lesson, say("first"), false);
    manager->ScheduleExecution(lesson, say("second"), false);
    // An optional, so that the speaker's life can be ended in the middle of the test while its
    // request is still in the queue.
    std::optional<Speaker> guest(std::in_place);
    manager->ScheduleExecution(*guest, say("guest"), true);
    manager->ScheduleExecution(otherLesson, say("other"), false);
    manager->UnscheduleExecution(lesson, first);
    guest.reset();

    // Two of the four requests are left. The guest had asked to keep him, so if its request still
    // ran, "other" would never get its turn and he would stay in use.
    manager->FreeInstance(step);
    EXPECT_THAT(seen, ElementsAre("second", "other"));
    EXPECT_FALSE(manager->InUse());
}

/// A step of no content on the running game's session, speaking through a companion of its own.
class TestStep final : public DynamicGameContextTutorialStep
{
public:
    void EndStepAnalytics() override {}

    using TutorialStep::HoldCompanion;
    using TutorialStep::OwnsCompanion;
    using TutorialStep::SayBig;
    using TutorialStep::SayLocked;
};

// Runs steps in a launched game, but on a manager, companion and model made here. The session's
// own companion is left out of it, and what is said can be read from the model.
class CompanionStepTest : public GameTest
{
protected:
    CompanionStepTest()
    {
        // Has to come first: the world below is built on GameSession::Current().
        Launch();
        Owned<TutorialCompanionModel> owned = MakeOwned<TutorialCompanionModel>(texts);
        model = owned.Get();
        manager = MakeOwned<TutorialCompanionManager>(MakeOwned<TutorialCompanion>(std::move(owned), settings));
        world = MakeOwned<SessionTutorialWorld>(*GameSession::Current());
    }

    // The step goes on writing to the record it is given, so the record must outlive it. The tests
    // pass members of the fixture for that reason.
    TestStep& MakeStep(TutorialStepData& record)
    {
        TestStep& step = Node::Create("Step").AddComponent<TestStep>();
        step.Setup(record, *world, *GameSession::Current()->TutorialModel, *manager);
        return step;
    }

    Texts texts;
    Settings settings;
    TutorialCompanionModel* model = nullptr;
    Owned<TutorialCompanionManager> manager;
    Owned<SessionTutorialWorld> world;
    // One record for each step, so that a test can tell which of them a skip has marked as
    // completed.
    TutorialStepData mainRecord{TutorialStepId::Start}, lessonRecord{TutorialStepId::AdvertisementCampaignUnlock},
        otherRecord{TutorialStepId::QuestsUnlock};
    std::vector<std::string> seen;
};

TEST_F(CompanionStepTest, AStepThatLeavesDropsWhatItWaitsForAndPassesHimOn)
{
    TestStep& main = MakeStep(mainRecord);
    TestStep& lesson = MakeStep(lessonRecord);
    TestStep& other = MakeStep(otherRecord);
    // He is free at this point, so the callback runs at once and main becomes his owner.
    main.HoldCompanion([this] { seen.push_back("main"); });

    // Two taps on a padlock while he is busy, and a speech of the lesson's own.
    lesson.SayLocked();
    lesson.SayLocked();
    lesson.HoldCompanion([this] { seen.push_back("lesson"); });
    other.HoldCompanion([this] { seen.push_back("other"); });

    // The lesson leaves while it still waits, which must take all its requests out of the queue:
    // both padlock remarks and its own speech.
    lesson.Leave();
    // Passes him to the next in line. Had a request of the lesson's remained, "lesson" would be
    // noted before "other", or a padlock remark would be on show.
    main.Leave();
    EXPECT_THAT(seen, ElementsAre("main", "other"));
    EXPECT_TRUE(other.OwnsCompanion());
    EXPECT_FALSE(model->Showing());

    other.Leave();
    EXPECT_FALSE(manager->InUse());
}

TEST_F(CompanionStepTest, ASkippedStepHidesHisBubbleWithoutGoingOnToItsNextSpeech)
{
    TestStep& step = MakeStep(mainRecord);
    TestStep& lesson = MakeStep(lessonRecord);
    // The callback stands for what a step does when its speech has been read, which is to go on to
    // the next one. A skip must hide the bubble without running it.
    step.SayBig("First", [this] { seen.push_back("next speech"); });
    ASSERT_TRUE(model->Showing());

    // Not his owner: the bubble stays.
    lesson.Skip();
    // Skipping completes the lesson's own record even though he belongs to another step.
    EXPECT_TRUE(lessonRecord.Completed);
    EXPECT_TRUE(model->Showing());

    step.Skip();
    EXPECT_TRUE(mainRecord.Completed);
    EXPECT_FALSE(model->Showing());
    step.Leave();
    // Asked after the step has left too, so a callback that was merely put off until then would
    // also be caught.
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_FALSE(manager->InUse());
}

/// The session's own Ovric, with his views on screen.
using CompanionViewTest = GameTest;

TEST_F(CompanionViewTest, ABigBubbleOverASmallOneTakesItAway)
{
    Launch();
    TutorialCompanionManager& manager = GameSession::Current()->TutorialModel->CompanionManager;
    const Speaker speaker;
    // Dereferenced without a check, so the test relies on nobody holding him right after the
    // launch.
    TutorialCompanion& companion = *manager.TryGetInstance(speaker);
    // A view may not exist, may have been told to close, or may sit on an inactive node; it counts
    // as showing only if none of these holds.
    const auto showing = [](auto* view) { return view && view->Showing() && view->GetNode().IsActive(); };

    companion.ShowCustomSmall(CompanionAnchor::MidRight, "Main/tutorial_helper_locked_generic", true);
    // Gives the bubble time to come up before it is looked for.
    StepSeconds(1);
    // The search takes in inactive nodes, so a view that exists but is hidden is found and fails
    // in showing. The pointer is used again once the big bubble is up.
    const auto* small = Scenes::FindComponent<TutorialCompanionSmallCustomUIView>(Search::IncludeInactive);
    ASSERT_TRUE(showing(small));

    companion.ShowBig(TutorialStepId::Welcome, "Main/tutorial_welcome_1");
    // Long enough for the small bubble to go and the big one to come, since the change takes some
    // frames.
    StepSeconds(2);
    EXPECT_FALSE(showing(small));
    EXPECT_TRUE(showing(Scenes::FindComponent<TutorialCompanionBigUIView>()));
    // The speaker is a local of this test, so it gives him back before it ends.
    manager.FreeInstance(speaker);
}

TEST_F(CompanionViewTest, ARemarkTakesATapOnItsBubbleFromItsFirstFrame)
{
    Launch();
    TutorialCompanionManager& manager = GameSession::Current()->TutorialModel->CompanionManager;
    const Speaker speaker;
    TutorialCompanion& companion = *manager.TryGetInstance(speaker);
    companion.ShowCustomSmall(CompanionAnchor::MidRight, "Main/tutorial_helper_locked_generic", true);
    // The first showing is there to be measured: after two seconds the bubble has its full size,
    // and the flush brings the layout up to date before the rectangle is read.
    StepSeconds(2);
    Layout::Flush();
    Node* next = Scenes::FindNode("SmallCustom/MidRight/Right/Next");
    ASSERT_NE(next, nullptr);
    // Off the middle, where a growing bubble would reach last.
    const Rect area = RectTransform::Of(*next).ScreenRect();
    // A fifth of the width and three tenths of the height from the lower bound. For an area of 100
    // by 50 that starts at (10, 10), this is (30, 25).
    const Vector2 point = area.Min() + area.Size() * Vector2(0.2f, 0.3f);
    // Puts the bubble away so that the next call shows it growing from the start. The node found
    // above is used again for that second showing.
    companion.Hide(speaker, true);

    // While it grows, a tap there is still its own and does not go past it to the city behind.
    companion.ShowCustomSmall(CompanionAnchor::MidRight, "Main/tutorial_helper_locked_generic", false);
    // Each of the first 30 frames is tested, with the layout flushed after the step so that the
    // check sees the size of that very frame. The assertion stops at the first frame that misses
    // the point.
    for (int frame = 0; frame < 30; ++frame)
    {
        StepFrames();
        Layout::Flush();
        ASSERT_TRUE(RectTransform::Of(*next).ContainsScreenPoint(point)) << "frame " << frame;
    }
    manager.FreeInstance(speaker);
}

}
}
