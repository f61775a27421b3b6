/*
 * Tests the game's save store against real files, with system calls made to fail, wait or be
 * recorded through one fault hook. A typical test lays out the save and its ".tmp" neighbour,
 * calls Load for a fresh store, changes the model through Gems, flushes, and then checks the disk
 * or loads again. Finish runs a task to its end and throws what it failed with, so tests that want
 * to examine a failure use StepUntil instead. The hook and the disk-full handler are shared by the
 * whole process, which is why the fixture clears them after each test.
 */
#include "app/save/persistence.h"

#include "app/save/game_save_data.h"
#include "app/save/sports_save_migration.h"
#include "engine/core/frame.h"
#include "foundation/persistence/compression.h"
#include "foundation/persistence/persistence_file_manager.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/phone/preferences.h"
#include "support/game_test.h"

#include <cstring>
#include <future>
#include <sys/stat.h>

namespace Fennowick
{
namespace
{

namespace Files = Platform::Files;
namespace SaveFolder = Velmora::Persistence::PersistenceFileManager;
using Path = std::filesystem::path;

// Spelled out again as text in SaveWithGems and in the expected versionHistory, so all of them
// change together.
constexpr SemanticVersion AppVersion{1, 20, 10};

std::string SaveWithGems(int gems)
{
    // Doubled braces are fmt's way to write one. For 5 the text ends in
    // "hardCurrency":{"current":5}}}}. Several tests compare whole files with this text, byte for
    // byte.
    return fmt::format(R"({{"model":{{"version":"1.20.10","playerModel":{{"hardCurrency":{{"current":{}}}}}}}}})",
                       gems);
}

class PersistenceTest : public GameTest
{
protected:
    PersistenceTest() { SaveFolder::Initialize(); }

    ~PersistenceTest() override
    {
        // Workers come to rest first, so that no write still under way has the hook or the handler
        // changed beneath it.
        Threads::WaitForIdleWorkers();
        Files::SetFaultHook(nullptr);
        SaveFolder::OnDiskFull = nullptr;
    }

    /// As a new process would.
    void Load()
    {
        // A new store takes the place of the old one, so whatever a test sees afterwards came from
        // the disk and not from memory. It is assigned before the load runs: when Finish throws,
        // the store is there to be examined.
        store = Persistence::Builder()
                    .WithoutCryptography()
                    .WithMigrations(std::make_unique<SportsSaveMigration>())
                    .Build();
        Finish(store->Load(AppVersion, false));
    }

    // Refers into the current save, so one must be loaded: after Delete, GameSaveFile() is null.
    int& Gems() { return store->GameSaveFile()->Model.PlayerModel.HardCurrency.Current; }
    // += appends to the file name, giving ActiveSave.json.tmp, where / would name something inside
    // it.
    static Path Beside(const char* suffix) { return SavePath() += suffix; }

    /// Keeps the disk busy with the next write until the promise is kept.
    static std::promise<void> StallDisk()
    {
        std::promise<void> release;
        // A shared future can be copied along with the hook and waited on by many writes. Once it
        // is ready, later writes pass straight through. Destroying the promise also makes it
        // ready, so a test that leaves early does not leave a worker blocked.
        Files::SetFaultHook([released = release.get_future().share()](std::string_view operation, const Path&) {
            if (operation == "write")
                released.wait();
            // Zero lets the operation go ahead; any other value is the errno it fails with.
            return 0;
        });
        return release;
    }

    // Null until the first Load, which leaves a test free to arrange the files beforehand.
    Owned<Persistence> store;
};

TEST_F(PersistenceTest, ANewSaveIsStampedAndWrittenOnOneLineWithoutItsDefaults)
{
    Files::Replace(SavePath(), "");
    Load();
    EXPECT_EQ(store->LoadedVersion(), AppVersion);
    Finish(store->Flush(false));
    // Flushing again must not stamp the version again: the history below still has one entry.
    Finish(store->Flush(false));

    const std::string text = *Files::Read(SavePath());
    // One pattern with four alternatives: a match of any of them, a line break included, fails the
    // test.
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("\n|karma|activeMapId|metadata")));
    const Value model = SavedModel();
    EXPECT_EQ(model["versionHistory"].ToJson(), R"(["1.20.10"])");
    // A current of 0 is a default and is left out, while the record that holds it is still
    // written.
    EXPECT_EQ(model["playerModel"]["hardCurrency"].ToJson(), "{}");
    EXPECT_THAT(model["id"].AsString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(DateTime::FromBinary(model["createdAt"].AsInteger()).Year(), 2026);
    EXPECT_FALSE(Files::Exists(Beside(".tmp")));
}

// Fails each system call of a flush in turn: alone, as a faulty disk would, or with all after it, as if the process
// died.
TEST_F(PersistenceTest, WhereverAFlushIsCutShortTheOldSaveOrTheNewOneIsFound)
{
    ExpectLogError("Cannot");
    // The inner loop has no end of its own: it stops at the first flush that finishes before its
    // failing call comes up. If a flush made 7 calls, numbers 0 to 6 would each be hit, and 7
    // would end the round.
    for (const bool processDies : {false, true})
        for (int failing = 0;; ++failing)
        {
            SCOPED_TRACE(fmt::format("call {}, process dies: {}", failing, processDies));
            Files::Replace(SavePath(), SaveWithGems(1));
            Load();
            Gems() = 2;

            int calls = 0;
            Files::SetFaultHook([&](std::string_view operation, const Path& path) {
                // Calls are numbered from 0 in the order they come, whatever their kind.
                const int call = calls++;
                if (call == failing && operation == "write")
                    std::filesystem::resize_file(path, 40); // what got through
                // The condition covers the whole || expression. With failing at 2, a faulty disk
                // gives 0, 0, EIO, 0 and so on, while a dead process gives 0, 0, EIO, EIO to the
                // end.
                return call == failing || (processDies && call > failing) ? EIO : 0;
            });
            const Task<> flush = store->Flush(false);
            // Finish would throw here, but a failed flush is an expected outcome, read from
            // Failure() below.
            StepUntil([&] { return flush.IsCompleted(); });
            // The next Load stands for a new process on a working disk, so it must not meet the
            // hook.
            Files::SetFaultHook(nullptr);
            const bool wasHit = calls > failing;
            EXPECT_EQ(flush.Failure() != nullptr, wasHit);

            Load();
            // A flush that failed before the move leaves 1. One that failed at the folder's sync,
            // after the move, reports failure though 2 is already in place. The matcher repeats 2
            // because both branches of ?: need the same type.
            EXPECT_THAT(Gems(), wasHit ? testing::AnyOf(1, 2) : testing::AnyOf(2, 2));
            if (!wasHit)
            {
                // Guards against a hook that is hardly reached, with which the loop would end
                // early and prove little.
                EXPECT_GE(failing, 7);
                break;
            }
        }
    // No half-written text was ever taken for a damaged save in any round.
    EXPECT_FALSE(Files::Exists(Beside(".damaged-1")));
}

TEST_F(PersistenceTest, TheTextIsOnTheDiskBeforeItTakesTheSavesNameAndTheFolderAfter)
{
    Load();
    std::vector<std::string> steps;
    Files::SetFaultHook([&](std::string_view operation, const Path& path) {
        // Only these two operations decide what survives a power cut; the others would just
        // clutter the list.
        if (operation == "sync" || operation == "move")
            steps.push_back(fmt::format("{} {}", operation, path.filename().string()));
        return 0;
    });
    Finish(store->Flush(false));
    // Were the move to come before the first sync, the save's name could point to text that is not
    // yet on the disk. Without the last sync, the new name itself could be lost. A move is
    // reported with the path it starts from.
    EXPECT_THAT(steps, testing::ElementsAre("sync ActiveSave.json.tmp", "move ActiveSave.json.tmp", "sync GameSaves"));
}

TEST_F(PersistenceTest, EveryDamagedSaveIsKeptUnchangedBesideTheNewOne)
{
    ExpectLogError(""); // each kind of damage has its own words
    // The first text breaks off right after the version's comma. The second has a zero byte
    // inside, so its length is given: 3 bytes and the 5 of "noise" make 8.
    const std::string damaged[] = {
        SaveWithGems(5).substr(0, 30),
        std::string("\x01\xfe\0noise", 8),
        "[1,2]",
        R"({"model":null})",
        R"({"playerModel":{}})",
        R"({"model":{"version":"soon"}})",
        R"({"model":{"version":["0.9.0"]}})", // no version to migrate from
    };
    int number = 0;
    for (const std::string& text : damaged)
    {
        Files::Replace(SavePath(), text);
        Load();
        EXPECT_EQ(Gems(), 0);
        EXPECT_FALSE(store->GameSaveMigration().IsMigrationInProgress());
        Finish(store->Flush(false));
        // The log count runs over the whole test, so it rises by one with each text, and number
        // ends as the count of texts, which the loop below uses.
        EXPECT_EQ(CountLogged("cannot be loaded"), ++number);
    }
    // The newest few, however often it happens.
    for (int i = 0; i < number; ++i)
        EXPECT_EQ(Files::Read(Beside(".damaged-") += std::to_string(i + 1)),
                  i < number - Files::KeptAside ? std::nullopt : std::optional(damaged[i]));
}

TEST_F(PersistenceTest, AValueThatTheGameCannotTakeCostsThatValueAndNeverTheSave)
{
    // One more than an int can hold is brought down to the largest int, and a fraction is rounded.
    // A negative amount and values of another kind give 0.
    const std::pair<std::string, int> cases[] = {{"2147483648", 2147483647}, {"3.7", 4}, {"-7", 0},
                                                 {R"("Infinity")", 0},       {"{}", 0},  {"[5]", 0}};
    for (const auto& [gems, mended] : cases)
    {
        Files::Replace(SavePath(),
                       fmt::format(R"({{"model":{{"version":"1.20.10","createdAt":7,)"
                                   R"("playerModel":{{"hardCurrency":{{"totalEarned":9,"current":{}}}}}}}}})",
                                   gems));
        Load();
        EXPECT_EQ(Gems(), mended) << gems;
        // The neighbour in the same record, and createdAt further out, must come through
        // untouched.
        EXPECT_EQ(store->GameSaveFile()->Model.PlayerModel.HardCurrency.TotalEarned, 9) << gems;
        EXPECT_EQ(store->GameSaveFile()->Model.CreatedAt, 7) << gems;
        Finish(store->Flush(false));
        EXPECT_FALSE(Files::Exists(Beside(".damaged-1"))) << gems;
    }
    EXPECT_EQ(CountLogged("cannot be loaded"), 0);
    // Each case logs exactly one line naming the value's path, even 3.7, which is merely rounded.
    EXPECT_EQ(CountLogged("The save: model.playerModel.hardCurrency.current"), std::ssize(cases));

    // Nor does a record of the wrong kind.
    Files::Replace(SavePath(), R"({"model":{"version":"1.20.10","createdAt":7,"playerModel":7}})");
    Load();
    EXPECT_EQ(store->GameSaveFile()->Model.CreatedAt, 7);
    EXPECT_FALSE(Files::Exists(Beside(".damaged-1")));
}

TEST_F(PersistenceTest, ASoundTemporaryFileStandsInForAMissingEmptyOrDamagedSave)
{
    ExpectLogError("");
    for (const std::optional<std::string>& text : {std::optional<std::string>(), {""}, {"{\"mod"}})
    {
        // Clears what the previous round left, so that the case without a text really has no save.
        Files::Remove(SavePath());
        if (text)
            Files::Replace(SavePath(), *text);
        Files::Replace(Beside(".tmp"), SaveWithGems(9));
        Load();
        EXPECT_EQ(Gems(), 9);
        // Compared before any flush: Load itself puts the temporary file in the save's place,
        // unaltered.
        EXPECT_EQ(Files::Read(SavePath()), SaveWithGems(9));
        EXPECT_FALSE(Files::Exists(Beside(".tmp")));
    }
}

// The disk refuses to open or to read the save, or refuses everything. That says nothing of what the save holds.
TEST_F(PersistenceTest, AnUnreadableSaveIsNeverTakenForAMissingOneNorForDamage)
{
    Files::Replace(SavePath(), SaveWithGems(9));
    Files::Replace(Beside(".tmp"), SaveWithGems(8));
    for (const int error : {EIO, EACCES, EMFILE})
        for (const std::string_view failing : {"open", "read", ""})
        {
            SCOPED_TRACE(fmt::format("{} fails with {}", failing.empty() ? "everything" : failing, strerror(error)));
            Files::SetFaultHook([&](std::string_view operation, const Path&) {
                // An empty name stands for every operation.
                return failing.empty() || operation == failing ? error : 0;
            });
            EXPECT_THROW(Load(), UnreadableSaveError);
            EXPECT_EQ(store->GameSaveFile(), nullptr);
            // With only "read" failing, a write could get through, so what protects the old save
            // is that the store has no current one to flush.
            Finish(store->Flush(false));
            Files::SetFaultHook(nullptr);
            EXPECT_EQ(Files::Read(SavePath()), SaveWithGems(9));
            EXPECT_EQ(Files::Read(Beside(".tmp")), SaveWithGems(8));
            EXPECT_FALSE(Files::Exists(Beside(".damaged-1")));
        }

    // A read that fails once is tried again.
    Files::Remove(Beside(".tmp"));
    // Counts every read, not only the failed one: && skips the increment for other operations, and
    // just the read that finds 0 fails.
    int failures = 0;
    Files::SetFaultHook(
        [&](std::string_view operation, const Path&) { return operation == "read" && failures++ == 0 ? EIO : 0; });
    Load();
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(failures, 3); // the failure, the bytes and their end
}

// A folder, a pipe or a link where the save, its temporary file or its folder should be: the game sets it aside, as
// it does a damaged save, and goes on. Nothing outside is touched.
TEST_F(PersistenceTest, WhatStandsInThePlaceOfTheSaveOrItsFolderIsSetAsideAndTheGameGoesOn)
{
    ExpectLogError("cannot be loaded");
    // Lies beside the data folder, as a target for the links. Its one file shows whether anything
    // was written or deleted through them.
    const Path outside = Platform::DataFolder::Path().parent_path() / "outside";
    std::filesystem::create_directories(outside);
    Files::Replace(outside / "file", SaveWithGems(7));
    // Each function puts its obstacle at a path that must be free. The ASSERT_EQ inside leaves
    // only the lambda, not the test.
    const std::pair<const char*, std::function<void(const Path&)>> obstacles[] = {
        {"a folder", [](const Path& at) { std::filesystem::create_directories(at / "inner"); }},
        {"a pipe", [](const Path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a link out", [&](const Path& at) { std::filesystem::create_symlink(outside / "file", at); }},
        {"a link to a folder out", [&](const Path& at) { std::filesystem::create_symlink(outside, at); }},
        {"a file", [](const Path& at) { Files::Replace(at, "not a folder"); }},
    };
    const Path folder = SavePath().parent_path();
    for (const auto& [obstacle, place] : obstacles)
        for (const Path& at : {SavePath(), Beside(".tmp"), folder})
        {
            // Makes == compare the text; on a const char* it would compare addresses.
            const std::string_view kind = obstacle;
            // A file where a file belongs, or a folder where the folder belongs, is no obstacle.
            // Of 5 × 3 pairs, 12 remain.
            if ((kind == "a file" && at != folder) || (kind == "a folder" && at == folder))
                continue;
            SCOPED_TRACE(fmt::format("{} at {}", obstacle, at.filename().string()));
            // Removes a link itself and not what it leads to, so the outside folder survives each
            // round.
            std::filesystem::remove_all(folder);
            if (at == folder)
                place(folder);
            else
            {
                std::filesystem::create_directories(folder);
                Files::Replace(SavePath(), SaveWithGems(9));
                std::filesystem::remove(at);
                place(at);
            }

            SaveFolder::Initialize();
            Load();
            // Only with the obstacle at the temporary file is the save itself still sound;
            // elsewhere the game starts anew.
            EXPECT_EQ(Gems(), at == Beside(".tmp") ? 9 : 0);
            Gems() = 10;
            Finish(store->Flush(false));
            Load();
            EXPECT_EQ(Gems(), 10);
            // The temporary file is the store's own: only a folder there is worth keeping.
            if (at != Beside(".tmp") || kind == "a folder")
            {
                // symlink_status looks at the entry itself, where a plain exists() would follow a
                // link to its target.
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Path(at) += ".damaged-1")));
            }
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Beside(".tmp"))));
            EXPECT_EQ(Files::Read(outside / "file"), SaveWithGems(7));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
        }

    // Also while the game runs.
    for (const auto& [obstacle, place] : obstacles)
    {
        SCOPED_TRACE(fmt::format("{} in the place of the folder while the game runs", obstacle));
        if (std::string_view(obstacle) == "a folder")
            continue;
        std::filesystem::remove_all(folder);
        SaveFolder::Initialize();
        Load();
        Gems() = 11;
        // The folder is swapped under a loaded store with no new Initialize, so the flush has to
        // deal with the obstacle itself.
        std::filesystem::remove_all(folder);
        place(folder);
        Finish(store->Flush(false));
        Load();
        EXPECT_EQ(Gems(), 11);
        EXPECT_EQ(Files::Read(outside / "file"), SaveWithGems(7));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
        Finish(store->Delete());
        EXPECT_EQ(Files::Read(outside / "file"), SaveWithGems(7));
    }
}

TEST_F(PersistenceTest, WritesAndDeletionsReachASlowDiskInTheOrderAskedFor)
{
    Load();
    std::promise<void> release = StallDisk();
    for (int gems = 1; gems <= 20; ++gems)
    {
        Gems() = gems;
        // The tasks are dropped on purpose: twenty flushes pile up behind the stalled write, and
        // only the order of asking may decide which comes last.
        store->Flush(false);
    }
    const Task<> overwrite = store->Overwrite(GameSave::FromJson(SaveWithGems(100)));
    store->Flush(false); // finds no current save
    release.set_value();
    Finish(overwrite);
    EXPECT_EQ(SavedModel()["playerModel"]["hardCurrency"]["current"], Value(100));
    EXPECT_EQ(Gems(), 100);

    store->Flush(false);
    store->Overwrite(GameSave::FromJson(SaveWithGems(200)));
    // Asked for last, so the file must be gone: a write of 200 arriving late would bring it back.
    Finish(store->Delete());
    EXPECT_FALSE(Files::Exists(SavePath()));
    EXPECT_EQ(store->GameSaveFile(), nullptr);
}

TEST_F(PersistenceTest, ADeletedSaveDoesNotComeBackFromItsTemporaryFile)
{
    Load();
    Files::Replace(Beside(".tmp"), SaveWithGems(9));
    // Has to remove the temporary file too, or the next Load would let it stand in for the missing
    // save and find 9.
    Finish(store->Delete());
    Load();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PersistenceTest, AFullDiskFailsAFlushKeepsTheOldSaveAndWarnsOnce)
{
    ExpectLogError("Disk full. Error: ");
    Files::Replace(SavePath(), SaveWithGems(1));
    Load();
    int warnings = 0;
    SaveFolder::OnDiskFull = [&] { ++warnings; };
    Files::SetFaultHook([](std::string_view operation, const Path&) { return operation == "write" ? ENOSPC : 0; });

    EXPECT_THROW(Finish(store->Flush(false)), Platform::FileError);
    EXPECT_THROW(Finish(store->Overwrite(std::make_shared<GameSave>())), Platform::FileError);
    // Unlike the store's flush and overwrite, this write only logs its failure.
    EXPECT_NO_THROW(Finish(SaveFolder::Write("other.json", 5)));
    // Three writes failed and three lines were logged, but the player is told once.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(CountLogged("Disk full. Error: "), 3);
    EXPECT_EQ(Files::Read(SavePath()), SaveWithGems(1));
}

TEST_F(PersistenceTest, OneLoadAtATimeAndNoFlushEventWithoutASave)
{
    Load();
    Finish(store->Delete());
    std::vector<bool> flushes;
    const Subscription listener = store->OnFlush.Subscribe([&](bool force) { flushes.push_back(force); });
    // Without a save this must raise no event; its false would otherwise come first in the list
    // checked below.
    Finish(store->Flush(false));

    // The first load is held at the disk, so that it is surely still running when the second is asked for.
    std::promise<void> release;
    Files::SetFaultHook([released = release.get_future().share()](std::string_view operation, const Path&) {
        if (operation == "open")
            released.wait();
        return 0;
    });
    const Task<> first = store->Load(AppVersion, false);
    EXPECT_THROW(Finish(store->Load(AppVersion, false)), InvalidOperationError);
    release.set_value();
    Files::SetFaultHook(nullptr);
    Finish(first);
    Finish(RunOnWorker([&] { return store->Flush(true); }));
    EXPECT_THAT(flushes, testing::ElementsAre(true));
}

TEST_F(PersistenceTest, AReadDoesNotHangBehindASlowWrite)
{
    Files::Replace(SavePath(), "old");
    std::promise<void> release = StallDisk();
    SaveFolder::WriteAllText("ActiveSave.json", "new");
    const auto read = SaveFolder::Read("ActiveSave.json");

    // 2.9 and then 0.2 make 3.1, so the read must give up waiting for the write somewhere between
    // 2.9 and 3.1 on the frame clock.
    Frame::Step(2.9);
    EXPECT_FALSE(read.IsCompleted());
    Frame::Step(0.2);
    EXPECT_TRUE(Threads::RunPostedWorkUntil([&] { return read.IsCompleted(); }, 10));
    release.set_value();
    // The held write had not yet replaced the file when the read finished, so the old text is
    // returned whole.
    EXPECT_EQ(read.Result(), "old");
}

TEST_F(PersistenceTest, OtherFilesMayBePackedMarkedOrOutsideTheFolder)
{
    Load();
    Finish(SaveFolder::WriteAllText("Cloud/a.json.gzip", Compression::Compress(SaveWithGems(3))));
    // Plain text despite the gzip in its name, and it opens with a UTF-8 byte order mark, which
    // the loader has to skip.
    Finish(SaveFolder::WriteAllText("../b.gzip.json", "\xEF\xBB\xBF" + SaveWithGems(4)));
    Finish(SaveFolder::Copy("../b.gzip.json", "c.json", false));
    // With false, Copy refuses to replace an existing file; c.json still gives 4 below.
    EXPECT_THROW(Finish(SaveFolder::Copy("Cloud/a.json.gzip", "c.json", false)), Platform::FileError);

    const auto gemsIn = [&](const char* file) {
        return Finish(store->LoadSaveFile(file, false, AppVersion)).SaveFile->Model.PlayerModel.HardCurrency.Current;
    };
    EXPECT_EQ(gemsIn("Cloud/a.json.gzip"), 3);
    EXPECT_EQ(gemsIn("c.json"), 4);
    // LoadSaveFile hands back a save without making it the current one.
    EXPECT_EQ(Gems(), 0);

    ExpectLogError("Damaged gzip data");
    // Twenty bytes reach past gzip's fixed ten-byte header, so the data starts and then breaks
    // off. The read logs this and gives no text instead of throwing.
    Finish(SaveFolder::WriteAllText("cut.gzip", Compression::Compress(SaveWithGems(3)).substr(0, 20)));
    EXPECT_EQ(Finish(SaveFolder::Read("cut.gzip")), std::nullopt);

    // A pipe is no file, and would hold up the read: it goes aside.
    const Path pipe = SavePath().parent_path() / "Cloud/pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(Finish(SaveFolder::Read("Cloud/pipe.json")), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_fifo(Path(pipe) += ".damaged-1"));
    // Once the pipe is out of the way, its name serves for an ordinary file again.
    Finish(SaveFolder::WriteAllText("Cloud/pipe.json", "{}"));
    EXPECT_EQ(Finish(SaveFolder::Read("Cloud/pipe.json")), "{}");
}

struct Options
{
    // True by default, so a false that is read back must have been stored, and true shows that new
    // settings were made.
    bool Sound = true;

    // Being a template, one description can serve both a const object and one that is being
    // filled.
    static void Describe(auto& fields, auto& self) { fields("sound", self.Sound); }
};

TEST_F(PersistenceTest, SettingsThatAreMissingNullOrDamagedReadAsNewOnes)
{
    Load();
    EXPECT_TRUE(store->LoadSettings<Options>().Sound);
    store->UpdateSettings(Options{false});
    EXPECT_FALSE(store->LoadSettings<Options>().Sound);

    ExpectLogError("");
    for (const char* text : {"null", "{oops"})
    {
        // Goes past the store, straight to the entry that LoadSettings reads. The first text is
        // valid JSON without an object, the second is not JSON at all.
        Platform::Preferences::SetString("Settings", text);
        EXPECT_TRUE(store->LoadSettings<Options>().Sound) << text;
    }
}

}
}
