/*
 * Drives the platform layer the way an application would, then breaks what it stores and checks
 * what survives a restart. The fixture owns one simulated phone, and a typical test writes state,
 * damages a file or makes the disk fail through a process-wide hook, restarts the phone and reads
 * the state back. Since a restart rebuilds state from the data folder, values read after it show
 * what reached the disk and not what was in memory. The services folder is the second channel:
 * tests write conditions there and the running phone sees them without a restart. Work that is
 * answered later completes only once frames are stepped.
 */
#include "platform/files.h"
#include "platform/identity/authentication.h"
#include "platform/notifications/notification_center.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"
#include "platform/phone/preferences.h"
#include "platform/review/rate_box.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/file_sighting.h"
#include "platform/services/services_folder.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

using namespace Platform;
using testing::ElementsAre;

class PhoneTest : public EngineTest
{
protected:
    // The test framework builds a new fixture for each test, so each gets its own phone. As a
    // member it is built after the engine fixture's base part and destroyed before it.
    Testing::TestPhone phone;
};

// A value must come back under the kind it was stored with, so a whole-numbered float may not turn
// into an integer on its way through the file.
TEST_F(PhoneTest, PreferencesKeepTheirKindsAcrossARestart)
{
    Preferences::SetInt("count", 2);
    Preferences::SetFloat("volume", 2);
    // JSON has no number for infinity, so this value shows that the stored form can carry it some
    // other way.
    Preferences::SetFloat("limit", INFINITY);
    // Text beyond ASCII, a line break and quotes all need correct encoding or escaping to come
    // back unchanged.
    Preferences::SetString("name", "港\n\"x\"");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    phone.Restart();

    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    EXPECT_EQ(Preferences::GetFloat("limit"), INFINITY);
    EXPECT_EQ(Preferences::GetString("name"), "港\n\"x\"");
    // Asking for the wrong kind gives the caller's default: volume holds the float 2, so the
    // integer read yields -1 and not 2.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Preferences refuse to be used off the main thread, and the worker's error comes out when its
    // result is collected.
    EXPECT_THROW(Finish(Engine::RunOnWorker([] { return Preferences::GetInt("count"); })),
                 Engine::InvalidOperationError);
}

// Settings, the consent answer, the review counters, the reminders and the last user are worth a copy: what cannot
// be read in them goes aside whole, and the defaults apply.
TEST_F(PhoneTest, DamagedSmallFilesAreSetAsideWholeAndTheDefaultsApply)
{
    ExpectLogError("the defaults apply");
    // One row for each file: its name, contents that cannot be used, and a check that the defaults
    // are in force. The contents cover both text cut short and text that parses but has the wrong
    // shape.
    const struct
    {
        const char* Name;
        std::vector<std::string> Damaged;
        std::function<void()> ExpectDefaults;
    } files[] = {
        {"preferences.json",
         {"{\"count\": 2, \"na", "[]", "{\"count\": 2, \"name\": [1]}"},
         [] { EXPECT_EQ(Preferences::GetInt("count", 7), 7); }},
        {"notifications.json",
         {"{\"pending\": [", "{\"pending\": 3}"},
         [] { EXPECT_EQ(INotificationCenter::Instance().LastOpened(), std::nullopt); }},
        {"last-user.json",
         {"{\"id\": \"ad", "[1]"},
         [] {
             // Restoring is started here and finishes over the stepped frames, so the user is
             // looked at only afterwards.
             IAuthentication::Instance().RestoreLastUser();
             StepFrames();
             EXPECT_EQ(IAuthentication::Instance().CurrentUser(), nullptr);
         }},
        {"device-id", {"not an id", ""}, [] { EXPECT_EQ(Device::UniqueIdentifier().size(), 32u); }},
    };
    for (const auto& file : files)
    {
        const std::filesystem::path at = DataFolder::Path(file.Name);
        // Copies are numbered for each file from 1, and earlier ones stay. The third damaged
        // preferences.json therefore ends up as preferences.json.damaged-3, which fails if a copy
        // overwrites or reuses a number.
        int number = 0;
        for (const std::string& damaged : file.Damaged)
        {
            SCOPED_TRACE(fmt::format("{} holding {}", file.Name, damaged));
            Files::Replace(at, damaged);
            phone.Restart();
            file.ExpectDefaults();
            // The suffix is appended to a temporary copy of the path, so the original path stays
            // usable for the next round.
            EXPECT_EQ(Files::Read(std::filesystem::path(at) += fmt::format(".damaged-{}", ++number)), damaged);
        }
    }
    // Nine is the sum of the damaged contents above: 3 + 2 + 2 + 2, one copy kept for each.
    EXPECT_EQ(CountLogged("so it is kept as"), 9);
    EXPECT_EQ(CountLogged("the defaults apply"), 3);
}

// A read that the disk fails, also after the retries, says nothing of the file: the phone goes on with the defaults and
// one identifier for the start, and leaves the file for a later read.
TEST_F(PhoneTest, AFailingDiskLeavesThePhonesFilesAsTheyAreAndMintsOneIdentifierAStart)
{
    Preferences::SetInt("count", 5);
    Preferences::Save();
    const std::string id = Device::UniqueIdentifier();
    const std::filesystem::path preferences = DataFolder::Path("preferences.json");
    const std::optional<std::string> stored = Files::Read(preferences);
    PhoneNotification reminder;
    reminder.Title = "Come back";
    // Five hours ahead keeps the reminder pending for the whole test, so it stays in the stored
    // file.
    reminder.FireTime = Engine::WallClock::UtcNow() + std::chrono::hours(5);
    INotificationCenter::Instance().Send(reminder, "reminders", std::nullopt);
    const std::filesystem::path notifications = DataFolder::Path("notifications.json");
    const std::optional<std::string> pending = Files::Read(notifications);
    // Without this the later comparison could pass on a file that never held the reminder.
    ASSERT_NE(pending->find("Come back"), std::string::npos);

    ExpectLogError("cannot be read for now");
    ExpectLogError("Failed to save");
    ExpectLogError("notifications.json: Input/output error");
    bool failing = true;
    // The hook is asked before a file operation and returns an errno value to fail it with, or 0
    // to let it through. It holds the flag by reference, so clearing the flag heals the disk while
    // the hook stays in place.
    Files::SetFaultHook([&](std::string_view operation, const std::filesystem::path& path) {
        const std::string name = path.filename().string();
        return failing && operation == "read" &&
                       (name == "preferences.json" || name == "device-id" || name == "notifications.json")
                   ? EIO
                   : 0;
    });
    phone.Restart();
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    const std::string forNow = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), forNow) << "one for the start, whoever asks";
    Preferences::SetInt("volume", 3);
    Preferences::Save();
    // Cancelling while the stored reminders are unreadable must not write an empty list over them.
    INotificationCenter::Instance().CancelAll();

    // The test's own reads pass through the same hook, so the disk has to work again before the
    // files are compared.
    failing = false;
    EXPECT_EQ(Files::Read(preferences), stored);
    EXPECT_EQ(Files::Read(notifications), pending);
    EXPECT_EQ(Files::Read(DataFolder::Path("device-id")), id);
    // A failed read is not damage, so no file may have been set aside.
    EXPECT_TRUE(std::ranges::none_of(std::filesystem::directory_iterator(DataFolder::Path()), [](const auto& entry) {
        return entry.path().string().find(".damaged-") != std::string::npos;
    }));

    // Once the disk gives the file again, it takes what was changed meanwhile.
    Preferences::Save();
    Files::SetFaultHook(nullptr);
    phone.Restart();
    // The save merged both sides: count 5 comes from the file, although 7 was seen as the default
    // meanwhile, and volume 3 comes from the change made while the disk failed.
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}

// What a start worked out from the defaults, while the disk would not give the file, is no reason to lose what the
// file holds: a count or a record read and written back is kept as the file has it, and only what was set without
// being read first takes the file's place.
TEST_F(PhoneTest, WhatWasWorkedOutFromTheDefaultsWhileTheDiskFailedLeavesTheFileAsItIs)
{
    const std::string review = R"({"answeredIn": "1.0", "sessions": 10, "installedAt": 5})";
    Preferences::SetString("RateBoxStatistics", review);
    Preferences::SetInt("starts", 40);
    Preferences::SetInt("kept", 1);
    Preferences::Save();

    ExpectLogError("cannot be read for now");
    bool failing = true;
    Files::SetFaultHook([&](std::string_view operation, const std::filesystem::path& path) {
        return failing && operation == "read" && path.filename() == "preferences.json" ? EIO : 0;
    });
    phone.Restart();
    RateBox().Initialize("https://example.org/store", {});
    // The read gives the default 0, so 1 is written back. Saving that would wipe out the stored
    // 40, which is why a value that was read first yields to the file.
    Preferences::SetInt("starts", Preferences::GetInt("starts", 0) + 1);
    // Asking whether a key exists counts as reading it too: the key seems absent, 0 is set, and
    // the stored 1 still wins.
    if (!Preferences::HasKey("kept"))
        Preferences::SetInt("kept", 0);
    // Nothing read this key beforehand, so it is a real change and must reach the file.
    Preferences::SetInt("fetched", 1);
    failing = false;
    Preferences::Save();

    Files::SetFaultHook(nullptr);
    phone.Restart();
    EXPECT_EQ(Preferences::GetString("RateBoxStatistics"), review);
    EXPECT_EQ(Preferences::GetInt("starts"), 40);
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_EQ(Preferences::GetInt("fetched"), 1);
}

// A write that the disk fails at any step, or that finds it full, leaves the stored preferences as they were, and the
// next save that reaches the disk takes what changed meanwhile.
TEST_F(PhoneTest, APreferencesWriteThatTheDiskFailsAtAnyStepLosesNothing)
{
    ExpectLogError("Failed to save");
    int round = 0;
    // Six steps with two errors each make twelve rounds, which is the least number of failed saves
    // expected at the end.
    for (const std::string_view step : {"remove", "open", "write", "sync", "examine", "move"})
        for (const int error : {ENOSPC, EIO})
        {
            SCOPED_TRACE(fmt::format("{} fails with {}", step, std::strerror(error)));
            // In the first round 1 is saved, 1001 is set and its save fails. The file must still
            // say 1, and after the restart the count must be 1001.
            Preferences::SetInt("count", ++round);
            Preferences::Save();
            Preferences::SetInt("count", round + 1000);
            // Matching the start of the name also catches a neighbouring file whose name adds a
            // suffix to it. The hook refers to this round's variables, so it has to be removed
            // before the round ends.
            Files::SetFaultHook([&](std::string_view operation, const std::filesystem::path& path) {
                return operation == step && path.filename().string().starts_with("preferences.json") ? error : 0;
            });
            Preferences::Save();
            Files::SetFaultHook(nullptr);
            const Engine::Value stored = Engine::Value::ParseJson(*Files::Read(DataFolder::Path("preferences.json")));
            EXPECT_EQ(stored["count"].AsInteger(), round);

            // The phone saves again as it stops.
            phone.Restart();
            EXPECT_EQ(Preferences::GetInt("count"), round + 1000);
        }
    EXPECT_GE(CountLogged("Failed to save"), 12);
}

// A pipe would hold up whoever opens it, and a folder cannot be replaced by a file: the phone sets either aside, keeps
// what it writes from then on, and reads no more of the world outside than is there.
TEST_F(PhoneTest, APipeOrAFolderInThePlaceOfAFileIsSetAsideOrSkipped)
{
    for (const char* name : {"preferences.json", "device-id"})
        for (const bool pipe : {true, false})
        {
            SCOPED_TRACE(fmt::format("{} in the place of {}", pipe ? "a pipe" : "a folder", name));
            const std::filesystem::path at = DataFolder::Path(name);
            std::filesystem::remove_all(at);
            // The copy left by the previous round is cleared, so its presence at the end proves
            // that this round set something aside.
            std::filesystem::remove_all(std::filesystem::path(at) += ".damaged-1");
            if (pipe)
                ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
            else
                std::filesystem::create_directories(at / "inner");

            phone.Restart();
            Preferences::SetInt("count", pipe ? 3 : 4);
            Preferences::Save();
            const std::string id = Device::UniqueIdentifier();
            // The second restart shows that the replacement files are usable, since both values
            // must now come from disk.
            phone.Restart();
            EXPECT_EQ(Preferences::GetInt("count"), pipe ? 3 : 4);
            EXPECT_EQ(Device::UniqueIdentifier(), id);
            EXPECT_TRUE(
                std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(at) += ".damaged-1")));
        }

    phone.SetConditions(R"({"offline": true})");
    EXPECT_TRUE(Conditions::Offline());
    const std::filesystem::path conditions = ServicesFolder::Path("conditions.json");
    std::filesystem::remove(conditions);
    ASSERT_EQ(mkfifo(conditions.c_str(), 0644), 0);
    EXPECT_FALSE(Conditions::Offline());
    // In the services folder the pipe is only skipped and read as if there were no conditions. It
    // is left where it was.
    EXPECT_TRUE(std::filesystem::is_fifo(conditions));
}

TEST_F(PhoneTest, ADataFolderHasOneOwnerAndAnIdentifierOfItsOwn)
{
    // The phone already holds this folder, so a second owner is turned away at once.
    EXPECT_THROW(DataFolder{DataFolder::Path()}, std::runtime_error);

    const std::string first = Device::UniqueIdentifier();
    phone.Restart("second");
    EXPECT_NE(Device::UniqueIdentifier(), first);
    // Going back to the first folder brings back its identifier, so the identifier belongs to the
    // folder and not to the running process.
    phone.Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), first);
}

TEST_F(PhoneTest, GoingToTheBackgroundPausesOnceAndSavesThePreferences)
{
    // Declared before the subscription, so it outlives the handler that writes to it.
    std::vector<bool> reports;
    const auto subscription = Application::OnPause.Subscribe([&](bool paused) {
        reports.push_back(paused);
        Preferences::SetInt("stamped", 1);
    });

    // The move is only requested here; the pause is reported when frames are stepped, which is why
    // nothing has been recorded yet.
    Application::MoveToBackground();
    EXPECT_TRUE(reports.empty());
    StepFrames();
    // The phone is already paused, so this second report must not reach subscribers again.
    Application::SetPaused(true); // the window manager's own report
    EXPECT_TRUE(Files::Exists(DataFolder::Path() / "preferences.json"));
    Application::SetPaused(false);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(PhoneTest, OnlyPagesAndMailsAreOpened)
{
    ExpectLogError("Refused to open");
    // Refused are a local file, text that looks like a command line option, an address with a line
    // break in it, and an empty one.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/\nb", ""})
        Application::OpenUrl(url);
    // Spaces become %20, and the ampersand and equals sign in the body are escaped. Left as they
    // are, they would start a separate cc field in the mail.
    Application::OpenMail("help@a.example", "[Hi] you", "a&cc=b\n");
    EXPECT_THAT(phone.Shell.OpenedUrls, ElementsAre("mailto:help@a.example?subject=%5BHi%5D%20you&body=a%26cc%3Db%0A"));
}

TEST_F(PhoneTest, NoPathLeavesTheServicesFolder)
{
    // Paths are refused for their form alone, including a/../../x, which climbs out only midway,
    // and odd spellings such as doubled or trailing slashes and backslashes.
    for (const char* path : {"", "..", "../device/x", "a/../../x", "/etc/passwd", "a//b", "a/", "a\\b"})
        EXPECT_THROW(ServicesFolder::Write(path, "x"), std::invalid_argument) << path;

    ServicesFolder::Write("a/b.json", "[1]");
    EXPECT_EQ(ServicesFolder::ReadJson("a/b.json").ToJson(), "[1]");
    EXPECT_TRUE(ServicesFolder::Remove("a/b.json"));
    // Removing what is already gone is no error; the result tells whether there was something to
    // remove.
    EXPECT_FALSE(ServicesFolder::Remove("a/b.json"));
}

TEST_F(PhoneTest, ConditionsAreReadWhileRunningAndDamageCountsAsAbsence)
{
    EXPECT_TRUE(Device::IsInternetReachable());
    phone.SetConditions(R"({"offline": true, "device": {"language": "ja"}})");
    EXPECT_FALSE(Device::IsInternetReachable());
    EXPECT_EQ(Device::Language(), "ja");

    ExpectLogError("is ignored");
    // The first text is cut short, the second is valid JSON with a list where a yes or no belongs.
    // Both count as having no conditions.
    for (const char* damaged : {R"({"offline": tr)", R"({"offline": [1]})"})
    {
        phone.SetConditions(damaged);
        EXPECT_TRUE(Device::IsInternetReachable());
        // Looking again at the same damaged file must not log again, so two files give two
        // messages in total.
        EXPECT_TRUE(Device::IsInternetReachable());
    }
    EXPECT_EQ(CountLogged("is ignored"), 2);
}

TEST_F(PhoneTest, EveryEditOfTheConditionsTakesEffectAtOnce)
{
    // Each step leaves the file as large as before, and some keep its place or its times too.
    const std::filesystem::path conditions = ServicesFolder::Path("conditions.json");
    const auto backdate = [&] {
        // Only access and modification times can be set this way. The system moves the change time
        // to the present itself, so that one still gives the edit away.
        const timespec hourAgo{std::time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        ASSERT_EQ(utimensat(AT_FDCWD, conditions.c_str(), times, 0), 0);
    };
    const auto inPlace = [&](const char* json) { phone.SetConditions(json); };
    const auto replaced = [](const char* json) { ServicesFolder::Write("conditions.json", json); };
    const auto backdated = [&](const char* json) {
        phone.SetConditions(json);
        backdate();
    };
    struct Step
    {
        std::function<void(const char*)> Edit;
        const char* Json;
        bool Offline;
    };
    // Both texts are 17 bytes long, because the space before true makes up for the shorter word.
    // Size can therefore never reveal an edit, and place and times have to.
    const std::vector<Step> steps = {
        {inPlace, R"({"offline": true})", true},   {inPlace, R"({"offline":false})", false},
        {inPlace, R"({"offline": true})", true},   {replaced, R"({"offline":false})", false},
        {replaced, R"({"offline": true})", true},  {backdated, R"({"offline":false})", false},
        {backdated, R"({"offline": true})", true}, {backdated, R"({"offline":false})", false},
        {inPlace, R"({"offline": true})", true},
    };
    for (int round = 0; round < 3; ++round)
        for (const Step& step : steps)
        {
            step.Edit(step.Json);
            EXPECT_EQ(Conditions::Offline(), step.Offline) << step.Json;
            // The second look may be answered from what was remembered, and it must agree with the
            // first.
            EXPECT_EQ(Conditions::Offline(), step.Offline) << step.Json;
        }

    std::filesystem::remove(conditions);
    EXPECT_FALSE(Conditions::Offline());
    phone.SetConditions(R"({"offline": true})");
    EXPECT_TRUE(Conditions::Offline());
}

// conditions.json is looked at many times a second and read only when it looks changed. Its times are coarse: a file
// that changed a moment ago may change again under the very same times, so until they are a few seconds old, a look
// proves nothing, however alike.
TEST(FileSightingTest, OnlyASightingSettledSinceTheLastChangeStandsForTheFileRead)
{
    // Zeroed first, so that fields not set below compare equal between the copies.
    struct stat status
    {
    };
    status.st_ino = 7;
    status.st_mode = S_IFREG | 0644;
    status.st_size = 18;
    status.st_mtim = {.tv_sec = 1000, .tv_nsec = 5};
    status.st_ctim = {.tv_sec = 1000, .tv_nsec = 5};
    struct stat resized = status;
    resized.st_size = 19;
    struct stat touchedSince = status;
    touchedSince.st_ctim = {.tv_sec = 1100, .tv_nsec = 0};

    const struct
    {
        const struct stat& Before;
        const struct stat& Now;
        time_t NowSeconds;
        bool Trusted;
    } cases[] = {
        {status, status, 1000, false}, // within the tick of the change
        {status, status, 1002, false},
        {status, status, 1003, true},
        {status, resized, 1003, false},
        {touchedSince, touchedSince, 1050, false}, // the later of the two times counts
        {touchedSince, touchedSince, 1103, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(fmt::format("{} bytes, seen at {} s", test.Now.st_size, test.NowSeconds));
        const timespec now{.tv_sec = test.NowSeconds, .tv_nsec = 0};
        const FileSighting earlier = FileSighting::Of(1, test.Before, now);
        const FileSighting later = FileSighting::Of(1, test.Now, now);
        EXPECT_EQ(later.ShowsNoChangeSince(earlier), test.Trusted);
    }
    // The first argument tells openings of the folder apart. Sightings from different openings
    // never match, even with equal status.
    EXPECT_FALSE(FileSighting::Of(2, status, {.tv_sec = 2000, .tv_nsec = 0})
                     .ShowsNoChangeSince(FileSighting::Of(1, status, {.tv_sec = 2000, .tv_nsec = 0})))
        << "another opening of the folder";
    // A file that stays missing is unchanged with no waiting time, whereas one that has appeared
    // since is a change.
    EXPECT_TRUE(FileSighting::Missing(1).ShowsNoChangeSince(FileSighting::Missing(1)));
    EXPECT_FALSE(
        FileSighting::Of(1, status, {.tv_sec = 2000, .tv_nsec = 0}).ShowsNoChangeSince(FileSighting::Missing(1)));
}

TEST_F(PhoneTest, InjectedErrorsSkipAndRunOut)
{
    phone.SetConditions(R"({"errors": {"a": 14, "b": {"code": 4, "skip": 1, "times": 2}}})");
    // Makes four calls in a row and records 0 where no error was injected. Taking an error uses it
    // up, so the calls have to be counted for each operation on its own.
    const auto codes = [](const char* operation) {
        std::vector<int> seen;
        for (int call = 0; call < 4; ++call)
            seen.push_back(Conditions::TakeError(operation).value_or(InjectedError{}).Code);
        return seen;
    };
    EXPECT_THAT(codes("a"), ElementsAre(14, 14, 14, 14));
    // One call is skipped, the next two fail with 4, and then the error has run out. The bare
    // number given for a has no such limits.
    EXPECT_THAT(codes("b"), ElementsAre(0, 4, 4, 0));
    EXPECT_THAT(codes("c"), ElementsAre(0, 0, 0, 0));
}

TEST_F(PhoneTest, AServiceAnswersInALaterFrame)
{
    const auto answer = AnswerLater([] { return 3; });
    // Even an answer that is ready at once must not be complete in the frame that asked for it, so
    // callers cannot come to rely on an immediate result.
    EXPECT_FALSE(answer.IsCompleted());
    StepFrames();
    EXPECT_EQ(answer.Result(), 3);
}
