/*
 * Checks that the file layer reads, replaces, appends to, removes and sets aside files without
 * following links out of its folders or losing data. The fixture keeps a data folder and, beside
 * it, an outside folder with one known file; many tests end by checking that the outside is
 * unchanged. A fault hook, called with the names of file operations, lets a test make a step fail,
 * count it, or change the disk between two steps. Tests of the services folder add versions, by
 * which a file is removed or replaced only if it is still the one that was read.
 */
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/safe_path.h"
#include "platform/services/services_folder.h"
#include "support/engine_test.h"
#include "support/file_permissions.h"
#include "support/test_phone.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <functional>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{

/// Something that stands at a file's name and is no file of ours. A pipe without a writer would hold up any open that
/// waits for one.
struct Obstacle
{
    // One test compares this with "a folder", so renaming that entry would silently skip its
    // check.
    const char* Name;
    std::function<void(const fs::path& at, const fs::path& outside)> Place;
};

const Obstacle obstacles[] = {
    {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "inner"); }},
    {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
    {"a link out", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "file", at); }},
    {"a link to nothing", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "no", at); }},
    {"a socket",
     [](const fs::path& at, const fs::path&) {
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         // Copies at most one byte less than the field holds, so a zero from the initialiser still
         // ends the path.
         at.string().copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         // Closing the descriptor leaves the socket's name on the disk, and that name is the
         // obstacle.
         close(socket);
     }},
};

class FilesTest : public EngineTest
{
protected:
    FilesTest()
    {
        // The folder starts with exactly one file in it, which the check for an untouched outside
        // relies on.
        fs::create_directories(outside);
        Files::Replace(outside / "file", "outside");
    }

    ~FilesTest() override
    {
        // The hook outlasts the test body and may capture its locals by reference, which are gone
        // by now, so it is taken out before anything else happens.
        Files::SetFaultHook(nullptr);
        fs::remove_all(outside);
    }

    /// An empty folder with the obstacle at that name in it.
    fs::path Place(const Obstacle& obstacle, const char* name) const
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        obstacle.Place(folder / name, outside);
        return folder / name;
    }

    /// What lies outside the folders is never changed.
    void ExpectOutsideUntouched() const
    {
        EXPECT_EQ(Files::Read(outside / "file"), "outside");
        // Counting the entries catches a new file as well as a lost one. A test that puts
        // something of its own outside has to remove it before this check.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    }

    Testing::TestPhone phone;
    const fs::path folder = DataFolder::Path("files");
    // A sibling of the data folder, so that a path of ../outside leads here.
    const fs::path outside = DataFolder::Path().parent_path() / "outside";
};

TEST_F(FilesTest, OnlyARegularFileIsReadAndNothingElseHoldsUpTheRead)
{
    for (const Obstacle& obstacle : obstacles)
    {
        SCOPED_TRACE(obstacle.Name);
        Place(obstacle, "file.json");
        try
        {
            Files::Read(folder / "file.json");
            ADD_FAILURE() << "it was read";
        }
        catch (const FileError& error)
        {
            // The obstacles share the kind of error that says something is here but it is not a
            // file. A link to a regular file is refused too, as is one that leads nowhere, which a
            // lookup that follows links would call missing.
            EXPECT_TRUE(error.IsNotAFile()) << error.what();
        }
        EXPECT_FALSE(Files::Exists(folder / "file.json"));
    }
    EXPECT_EQ(Files::Read(folder / "missing.json"), std::nullopt);
}

TEST_F(FilesTest, APipeWithoutAWriterHoldsUpNoRead)
{
    // Should the read wait for a writer, the test becomes that writer, so that it ends either way.
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "file.json").c_str(), 0644), 0);
    std::future<bool> refused = std::async(std::launch::async, [&] {
        try
        {
            Files::ReadOrSetAside(folder / "file.json");
            // True only if the read came back and the pipe no longer stands at the name.
            return !fs::is_fifo(folder / "file.json");
        }
        catch (const FileError&)
        {
            return false;
        }
    });
    if (refused.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the read waits for a writer";
        // Opening the other end lets a waiting reader go on, and closing it gives that reader the
        // end of the file. Without this, the get below would wait for good. O_NONBLOCK keeps the
        // test itself from hanging where no reader is waiting.
        const int writer = open((folder / "file.json").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        close(writer);
    }
    EXPECT_TRUE(refused.get());
    EXPECT_TRUE(fs::is_fifo(folder / "file.json.damaged-1"));
}

TEST_F(FilesTest, WhatCannotBeReadIsSetAsideWholeAndCountsAsMissing)
{
    for (const Obstacle& obstacle : obstacles)
    {
        SCOPED_TRACE(obstacle.Name);
        Place(obstacle, "file.json");
        // With number 1 taken, the copy has to become number 2 and leave the older one alone.
        Files::Replace(folder / "file.json.damaged-1", "older");

        EXPECT_EQ(Files::ReadOrSetAside(folder / "file.json"), std::nullopt);
        // symlink_status looks at the name itself. Plain exists follows links, and would report a
        // link to nothing as absent both here and under the new name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "file.json")));
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "file.json.damaged-2")));
        EXPECT_EQ(Files::Read(folder / "file.json.damaged-1"), "older");
    }
    EXPECT_EQ(CountLogged("kept as file.json.damaged-2"), std::size(obstacles));
    ExpectOutsideUntouched();
}

TEST_F(FilesTest, AReadThatFailsIsTriedAgainUnlessTheFailureLasts)
{
    struct Case
    {
        int Error;
        int Failures;
        bool Read;
        int Attempts;
    };
    // A failure that may pass gets three attempts in all: two failed opens still end in a read at
    // the third, while three exhaust them. EACCES is not tried again, so one attempt settles it.
    const Case cases[] = {
        {EIO, 1, true, 2},    {EIO, 2, true, 3},    {EIO, 3, false, 3},
        {EMFILE, 1, true, 2}, {ENFILE, 2, true, 3}, {EACCES, 1, false, 1},
    };
    Files::Replace(folder / "file.json", "bytes");
    for (const Case& test : cases)
    {
        SCOPED_TRACE(fmt::format("{} failures of {}", test.Failures, std::strerror(test.Error)));
        int opens = 0;
        Files::SetFaultHook([&](std::string_view operation, const fs::path&) {
            // A number other than 0 makes the step fail with that error. The count goes up on
            // opens alone, since && skips it for other operations: with Failures at 2, the opens
            // counted 0 and 1 fail and the one counted 2 succeeds.
            return operation == "open" && opens++ < test.Failures ? test.Error : 0;
        });
        if (test.Read)
            EXPECT_EQ(Files::Read(folder / "file.json"), "bytes");
        else
            EXPECT_THROW(Files::Read(folder / "file.json"), FileError);
        EXPECT_EQ(opens, test.Attempts);
    }

    // A failure that lasts is no reason to take the file for damage: the phone's small files stay as they are too.
    for (const int error : {EIO, EMFILE, ENOMEM})
    {
        SCOPED_TRACE(std::strerror(error));
        Files::SetFaultHook(
            [&](std::string_view operation, const fs::path&) { return operation == "read" ? error : 0; });
        EXPECT_THROW(Files::ReadOrSetAside(folder / "file.json"), FileError);
        EXPECT_THROW(Files::ReadOrSetAside(folder / "file.json", [](const std::string&) {}), FileError);
        Files::SetFaultHook(nullptr);
        EXPECT_EQ(Files::Read(folder / "file.json"), "bytes");
        EXPECT_FALSE(fs::exists(folder / "file.json.damaged-1"));
    }
}

TEST_F(FilesTest, AFileInThePlaceOfAFolderOnTheWayLeavesNothingAtTheName)
{
    Files::Replace(folder / "documents", "no folder");
    // Opening a path that runs through a regular file fails with ENOTDIR rather than ENOENT, and
    // both have to mean that nothing is there, for reading and removing alike.
    EXPECT_EQ(Files::Read(folder / "documents/gift.json"), std::nullopt);
    EXPECT_EQ(Files::ReadOrSetAside(folder / "documents/gift.json"), std::nullopt);
    EXPECT_FALSE(Files::Exists(folder / "documents/gift.json"));
    EXPECT_NO_THROW(Files::Remove(folder / "documents/gift.json"));

    ServicesFolder::Write("documents", "no folder");
    EXPECT_EQ(ServicesFolder::Read("documents/remoteReward/gift.json"), std::nullopt);
    EXPECT_FALSE(ServicesFolder::Remove("documents/remoteReward/gift.json"));
    EXPECT_EQ(Files::Read(folder / "documents"), "no folder");
    EXPECT_EQ(ServicesFolder::Read("documents"), "no folder");
}

TEST_F(FilesTest, AFileIsRemovedByItsVersionOnlyWhileNothingHasBeenWrittenOverIt)
{
    const std::string file = "documents/remoteReward/ada.json";
    const fs::path path = ServicesFolder::Path(file);
    const struct
    {
        const char* Name;
        std::function<void()> Change;
        std::optional<std::string> Left;
    } cases[] = {
        {"nothing", [] {}, std::nullopt},
        {"the same bytes written again", [&] { ServicesFolder::Write(file, "gift"); }, "gift"},
        {"other bytes written in place a moment later",
         [&] {
             Files::Version before;
             ASSERT_TRUE(Files::Read(path, before));
             const int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
             ASSERT_EQ(write(descriptor, "more", 4), 4);
             // The four bytes of "more" replace the four of "gift" in the same file, so the size
             // does not give the change away. The modification time is set just one nanosecond
             // past the old one, split into seconds and remainder: 5'000'000'001 becomes 5 and 1.
             // UTIME_OMIT leaves the access time alone.
             const std::int64_t later = before.ModifiedNanoseconds + 1;
             const timespec times[] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                                       {.tv_sec = later / 1'000'000'000, .tv_nsec = later % 1'000'000'000}};
             ASSERT_EQ(futimens(descriptor, times), 0);
             close(descriptor);
         },
         "more"},
        {"its removal", [&] { ServicesFolder::Remove(file); }, std::nullopt},
        {"a link in its place",
         [&] {
             // This case stays last, because the check after the loop expects its link still to be
             // there.
             fs::remove(path);
             fs::create_symlink(outside / "file", path);
         },
         std::nullopt},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        fs::remove_all(path);
        ServicesFolder::Write(file, "gift");
        // A marker that a successful read has to overwrite. The read of the missing file at the
        // end has to leave it as it is.
        std::string version = "unread";
        ASSERT_EQ(ServicesFolder::Read(file, version), "gift");
        EXPECT_NE(version, "unread");
        test.Change();
        // Only the untouched file may go. Writing the same bytes again also makes a new version,
        // so equal contents do not count as an equal file.
        EXPECT_EQ(ServicesFolder::RemoveVersion(file, version), std::string_view(test.Name) == "nothing");
        EXPECT_EQ(ServicesFolder::Read(file), test.Left);
        EXPECT_FALSE(ServicesFolder::RemoveVersion(file, "")) << "no version is none";
    }
    EXPECT_TRUE(fs::is_symlink(path)) << "what stood there stays";

    std::string version = "unread";
    fs::remove(path);
    EXPECT_EQ(ServicesFolder::Read(file, version), std::nullopt);
    EXPECT_EQ(version, "unread");
    ExpectOutsideUntouched();
}

TEST_F(FilesTest, AFileWrittenOverWhileItIsRemovedByItsVersionStays)
{
    // The backend writes without the services' lock: its new file may land at any moment of the removal, also after
    // the version was compared.
    const std::string file = "documents/remoteReward/ada.json";
    const fs::path path = ServicesFolder::Path(file);
    for (const std::string_view moment : {"examine", "remove", "rename", "link"})
    {
        SCOPED_TRACE(moment);
        fs::remove_all(path);
        ServicesFolder::Write(file, "gift");
        std::string version;
        ASSERT_EQ(ServicesFolder::Read(file, version), "gift");
        bool written = false;
        Files::SetFaultHook([&](std::string_view operation, const fs::path&) {
            // The flag is set before Files::Replace runs, because that call comes through this
            // same hook and could otherwise start itself again without end.
            if (operation == moment && !std::exchange(written, true))
                Files::Replace(path, "next gift");
            return 0;
        });
        const bool removed = ServicesFolder::RemoveVersion(file, version);
        Files::SetFaultHook(nullptr);
        // If the named operation does not occur during the removal, written stays false, and then
        // the file must simply be gone.
        EXPECT_EQ(ServicesFolder::Read(file), written ? std::optional<std::string>("next gift") : std::nullopt);
        EXPECT_TRUE(removed || written) << "what was read is removed unless it was written over";
    }
    ExpectOutsideUntouched();
}

TEST_F(FilesTest, AFileFarLargerThanAnyOfOursIsNotReadIntoMemory)
{
    const auto expectRefused = [&] {
        try
        {
            Files::Read(folder / "file.json");
            ADD_FAILURE() << "it was read";
        }
        catch (const FileError& error)
        {
            EXPECT_TRUE(error.IsNotAFile()) << error.what();
        }
    };

    // Sparse, so that it takes no room on the disk. Not a byte of it is read.
    Files::Replace(folder / "file.json", "{}");
    fs::resize_file(folder / "file.json", Files::MaxReadBytes * 16);
    int reads = 0;
    Files::SetFaultHook([&](std::string_view operation, const fs::path&) {
        // Counts the reads to prove that the refusal came before any content was fetched.
        reads += operation == "read";
        return 0;
    });
    expectRefused();
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Files::ReadOrSetAside(folder / "file.json"), std::nullopt);
    EXPECT_EQ(fs::file_size(folder / "file.json.damaged-1"), Files::MaxReadBytes * 16);

    // One that another program keeps writing to while it is read.
    Files::Replace(folder / "file.json", "{}");
    const std::string block(1 << 20, ' ');
    std::uintmax_t grown = 0;
    Files::SetFaultHook([&](std::string_view operation, const fs::path& path) {
        if (operation == "read" && grown <= Files::MaxReadBytes)
        {
            // Adds a block and its newline, 1'048'577 bytes, at a read until more than the limit
            // has been added, so the size at opening says nothing about the end. The highest
            // possible cap keeps the append from moving older lines aside.
            Files::AppendLine(path, block, UINTMAX_MAX);
            grown += block.size() + 1;
        }
        return 0;
    });
    expectRefused();
    Files::SetFaultHook(nullptr);

    Files::Replace(folder / "file.json", std::string(Files::MaxReadBytes, ' '));
    EXPECT_EQ(Files::Read(folder / "file.json")->size(), Files::MaxReadBytes);
}

TEST_F(FilesTest, AFileWithoutReadPermissionIsAnErrorNotAMissingFile)
{
    const Testing::FilePermissionsHold permissions;
    if (!permissions.Holds())
        GTEST_SKIP() << "this machine lets no one give up the right to read past permissions";
    Files::Replace(folder / "file.json", "bytes");
    fs::permissions(folder / "file.json", fs::perms::none);
    EXPECT_THROW(Files::Read(folder / "file.json"), FileError);
    // Unlike the lasting errors of the earlier test, missing permission lets the file be set
    // aside. Moving it takes rights on the folder, not on the file.
    EXPECT_EQ(Files::ReadOrSetAside(folder / "file.json"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "file.json"));
    EXPECT_TRUE(fs::exists(folder / "file.json.damaged-1"));
}

TEST_F(FilesTest, AReplacementTakesThePlaceOfWhateverStandsAtEitherNameAndWritesThroughNoLink)
{
    for (const Obstacle& obstacle : obstacles)
        for (const char* name : {"file.json", "file.json.tmp"})
        {
            SCOPED_TRACE(fmt::format("{} at {}", obstacle.Name, name));
            // The obstacle stands once at the target and once at the temporary name beside it.
            Place(obstacle, name);

            Files::Replace(folder / "file.json", "new");
            EXPECT_EQ(Files::Read(folder / "file.json"), "new");
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "file.json.tmp")));
            if (std::string_view(obstacle.Name) == "a folder")
            {
                // A folder has to survive with its contents under a name set aside, not be deleted
                // to make room.
                EXPECT_TRUE(fs::exists(folder / (std::string(name) + ".damaged-1") / "inner"));
            }
        }
    ExpectOutsideUntouched();
}

TEST_F(FilesTest, ALogIsOnlyAppendedToARegularFile)
{
    for (const Obstacle& obstacle : obstacles)
    {
        SCOPED_TRACE(obstacle.Name);
        Place(obstacle, "log.jsonl");
        EXPECT_THROW(Files::AppendLine(folder / "log.jsonl", "{}"), FileError);
    }
    ExpectOutsideUntouched();

    fs::remove_all(folder);
    Files::AppendLine(folder / "log.jsonl", "{}");
    Files::AppendLine(folder / "log.jsonl", "[]");
    EXPECT_EQ(Files::Read(folder / "log.jsonl"), "{}\n[]\n");
}

TEST_F(FilesTest, AFolderOnTheWayCountsForWhereItLeads)
{
    const fs::path root = ServicesFolder::Path();
    fs::create_directories(root / "storage/user/inner");
    // One link leads out of the services folder and the other stays within it; SafePath tells them
    // apart by where they lead.
    fs::create_symlink(outside, root / "storage/user/out");
    fs::create_symlink(root / "storage/user/inner", root / "storage/user/in");

    EXPECT_THROW(SafePath(root, "storage/user/out/CloudSave.json"), std::invalid_argument);
    // The part after the link does not exist yet, and the answer must be the same.
    EXPECT_THROW(SafePath(root, "storage/user/out/deeper/CloudSave.json"), std::invalid_argument);
    EXPECT_THROW(ServicesFolder::Write("storage/user/out/CloudSave.json", "save"), std::invalid_argument);
    EXPECT_THROW(DataFolder::Path("../outside/file"), std::invalid_argument);
    EXPECT_EQ(SafePath(root, "storage/user/in/CloudSave.json"), root / "storage/user/in/CloudSave.json");
    EXPECT_EQ(SafePath(root, "storage/user/new/CloudSave.json"), root / "storage/user/new/CloudSave.json");
    // The files themselves are reached from the folder's opening, never through a link, as the phone's are: one that
    // leads inside today may be swapped for one that leads out before the next step.
    EXPECT_THROW(ServicesFolder::Write("storage/user/in/CloudSave.json", "save"), FileError);
    EXPECT_FALSE(fs::exists(root / "storage/user/inner/CloudSave.json"));
    ExpectOutsideUntouched();
}

} // namespace

namespace
{

TEST_F(FilesTest, NothingIsAddedToAFileThatAnotherNameLeadsTo)
{
    // The log and the services' records alike.
    Files::Replace(folder / "log.jsonl", "");
    // A hard link is a regular file like any other, so the number of names is what tells it apart.
    // Writing under one name would change what the other shows.
    fs::create_hard_link(folder / "log.jsonl", outside / "linked");
    EXPECT_THROW(Files::AppendLine(folder / "log.jsonl", "{}"), FileError);
    EXPECT_EQ(Files::Read(outside / "linked"), "");
    fs::remove(outside / "linked");
    ExpectOutsideUntouched();

    const fs::path log = DataFolder::Path("harbourdale.log");
    fs::create_hard_link(log, outside / "linked");
    const std::uintmax_t before = fs::file_size(outside / "linked");
    // After the restart the line has to go to a log with a single name, while the linked file
    // keeps its size.
    phone.Restart();
    Engine::Log::Info("a line for the log alone");
    EXPECT_EQ(fs::file_size(outside / "linked"), before);
    EXPECT_EQ(fs::hard_link_count(log), 1u);
    EXPECT_NE(Files::Read(log)->find("a line for the log alone"), std::string::npos);
    fs::remove(outside / "linked");

    // Nor through one that came while the log was open.
    Engine::Log::Info("a line before the other name");
    fs::create_hard_link(log, outside / "linked");
    const std::uintmax_t linked = fs::file_size(outside / "linked");
    Engine::Log::Info("a line after the other name");
    EXPECT_EQ(fs::file_size(outside / "linked"), linked);
    fs::remove(outside / "linked");

    // Nor does the log's own opening write through one that came after the phone looked.
    Files::Replace(folder / "other.log", "");
    fs::create_hard_link(folder / "other.log", outside / "linked");
    // This opening has to refuse the file with two names, so the next line lands in neither; then
    // the log goes back to its own file.
    Engine::Log::SetFile((folder / "other.log").string());
    Engine::Log::Info("a line for no file");
    Engine::Log::SetFile(log.string());
    EXPECT_EQ(Files::Read(outside / "linked"), "");
    fs::remove(outside / "linked");
    ExpectOutsideUntouched();
}

TEST_F(FilesTest, ALogKeepsToItsCapWhereItsOlderLinesCannotMoveAside)
{
    const std::string line(1000, 'x');
    // A folder that is not empty cannot be replaced by renaming a file onto it, so the older lines
    // have nowhere to go.
    fs::create_directories(folder / "log.jsonl.1/inner");
    for (int i = 0; i < 50; ++i)
        Files::AppendLine(folder / "log.jsonl", line, 10'000);
    // Fifty lines of 1001 bytes make 50'050, five times the cap. The bound leaves room for one
    // line beyond the cap.
    EXPECT_LE(fs::file_size(folder / "log.jsonl"), 10'000u + line.size() + 1);
    EXPECT_TRUE(fs::exists(folder / "log.jsonl.1/inner"));

    fs::remove_all(folder / "log.jsonl.1");
    for (int i = 0; i < 50; ++i)
        Files::AppendLine(folder / "log.jsonl", line, 10'000);
    // With the way free the older lines move into one further file, so the two together may reach
    // twice that bound.
    EXPECT_LE(fs::file_size(folder / "log.jsonl") + fs::file_size(folder / "log.jsonl.1"),
              2 * (10'000u + line.size() + 1));

    // The game's own log, a megabyte at most.
    const fs::path log = DataFolder::Path("harbourdale.log");
    fs::create_directories(fs::path(log) += ".old");
    for (int i = 0; i < 1500; ++i)
        Engine::Log::Info(line);
    // 1500 lines of at least 1000 bytes are well past the 1'048'576 allowed. The bound leaves two
    // lines of slack.
    EXPECT_LE(fs::file_size(log), (1u << 20) + 2 * line.size());
    EXPECT_TRUE(fs::is_directory(fs::path(log) += ".old"));
}

TEST_F(FilesTest, OnlyTheNewestCopiesSetAsideAreKept)
{
    for (int round = 1; round <= 3 * Files::KeptAside; ++round)
    {
        // Files and folders take turns, so that old copies of both kinds have to be cleared away,
        // folders with their contents.
        if (round % 2)
            Files::Replace(folder / "file.json", fmt::format("{}", round));
        else
            fs::create_directories(folder / "file.json" / "inner" / "deeper");
        EXPECT_EQ(Files::SetAside(folder / "file.json"), folder / fmt::format("file.json.damaged-{}", round));
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // Both lists are sorted as text, where 10 comes before 9, so they compare equal whatever order
    // the folder is listed in.
    std::ranges::sort(left);
    std::vector<std::string> newest;
    for (int round = 2 * Files::KeptAside + 1; round <= 3 * Files::KeptAside; ++round)
        newest.push_back(fmt::format("file.json.damaged-{}", round));
    std::ranges::sort(newest);
    EXPECT_EQ(left, newest);
    // Holds for a KeptAside of 5 to 7: 15 must lie above twice that number and be at most three
    // times it. Being odd, that round set aside a file.
    EXPECT_EQ(Files::Read(folder / "file.json.damaged-15"), "15");
}

// Whatever else stands under names like theirs, a copy set aside is never put in the place of another, and nothing
// that is not one of them goes.
TEST_F(FilesTest, ACopySetAsideTakesThePlaceOfNoOther)
{
    // The large ones test the limits of number types: 4294967295 is the highest of 32 bits,
    // 18446744073709551613 leaves exactly two higher numbers of 64 bits for the two rounds, and
    // the one after it does not fit at all. The signs, the letter and the empty ending are not
    // plain numbers.
    for (const char* planted :
         {"999999999", "4294967295", "18446744073709551613", "99999999999999999999999", "0", "-3", "+3", "x", ""})
    {
        SCOPED_TRACE(planted);
        fs::remove_all(folder);
        const fs::path other = folder / fmt::format("file.json.damaged-{}", planted);
        Files::Replace(other, "planted");
        std::vector<fs::path> kept;
        for (int round = 1; round <= 2; ++round)
        {
            Files::Replace(folder / "file.json", fmt::format("{}", round));
            kept.push_back(Files::SetAside(folder / "file.json"));
            EXPECT_EQ(kept.back().parent_path(), folder);
        }
        EXPECT_NE(kept[0], kept[1]);
        EXPECT_EQ(Files::Read(kept[0]), "1");
        EXPECT_EQ(Files::Read(kept[1]), "2");
        EXPECT_EQ(Files::Read(other), "planted");
    }

    // Where no number is left above the highest, nothing moves.
    fs::remove_all(folder);
    // The highest number of 64 bits, so adding one would wrap around to 0.
    Files::Replace(folder / "file.json.damaged-18446744073709551615", "planted");
    Files::Replace(folder / "file.json", "3");
    EXPECT_THROW(Files::SetAside(folder / "file.json"), FileError);
    EXPECT_EQ(Files::Read(folder / "file.json"), "3");
}

TEST_F(FilesTest, AFolderSwappedForALinkMidwayLeadsNoWriteOutsideTheDataFolder)
{
    // Another process moves the folder away and puts a link to the outside in its place, between any two steps.
    const fs::path moved = DataFolder::Path("moved");
    for (const std::string_view moment : {"open folder", "remove", "open", "write", "sync", "examine", "move"})
    {
        SCOPED_TRACE(moment);
        fs::remove_all(folder);
        fs::remove_all(moved);
        Files::Replace(folder / "save.json", "old");
        bool swapped = false;
        Files::SetFaultHook([&](std::string_view operation, const fs::path&) {
            if (operation == moment && !std::exchange(swapped, true))
            {
                fs::rename(folder, moved);
                fs::create_directory_symlink(outside, folder);
            }
            return 0;
        });
        try
        {
            Files::Replace(folder / "save.json", "new");
        }
        catch (const FileError& error)
        {
            // Only a swap before the folder is opened may stop the replacement, which then finds a
            // link. After that it has to work in the folder it opened, wherever that has been
            // moved, and succeed.
            EXPECT_EQ(moment, "open folder") << error.what();
        }
        Files::SetFaultHook(nullptr);
        // Proves that the named step occurs at all; a moment that does not come up would test
        // nothing.
        EXPECT_TRUE(swapped);
        if (fs::is_symlink(folder))
            fs::remove(folder);
        ExpectOutsideUntouched();
        fs::remove_all(outside / "save.json.tmp");
        fs::remove_all(outside / "save.json");
    }

    // A link on the way is no way at all, even to a place inside.
    for (const fs::path& target : {outside, moved})
    {
        fs::create_directory_symlink(target, folder);
        // The outside folder does hold file and the moved one save.json, yet neither is found
        // through the link.
        EXPECT_EQ(Files::Read(folder / "file"), std::nullopt);
        EXPECT_EQ(Files::Read(folder / "save.json"), std::nullopt);
        EXPECT_THROW(Files::Replace(folder / "file", "written"), FileError);
        EXPECT_THROW(Files::AppendLine(folder / "file", "written"), FileError);
        EXPECT_THROW(Files::SetAside(folder / "file"), FileError);
        EXPECT_NO_THROW(Files::Remove(folder / "file"));
        fs::remove(folder);
    }
    ExpectOutsideUntouched();
}

}

namespace
{

/// What the fault hook throws to end a call where a kill would: no step after it runs, and nothing catches it on the
/// way out.
struct Killed
{
};

}

TEST_F(FilesTest, ARemovalOrReplacementByVersionThatAKillCutShortIsEndedWhenTheFolderOpensOrTheFileIsRead)
{
    const std::string file = "documents/remoteReward/ada.json";
    const fs::path path = ServicesFolder::Path(file);
    const struct
    {
        const char* Name;
        bool Replaces;
        bool WrittenOver; // by a writer without the lock, just before the file is taken aside
        // What has to stand at the name in the end. A replacement cut short is carried through to
        // the new bytes, not rolled back to "gift", and a file written over wins in either case.
        std::optional<std::string> Left;
    } cases[] = {
        {"a removal", false, false, std::nullopt},
        {"a replacement", true, false, "claimed gift"},
        {"a removal of a file written over", false, true, "next gift"},
        {"a replacement of a file written over", true, true, "next gift"},
    };
    for (const bool reopened : {true, false})
        for (const auto& test : cases)
            for (const std::string_view moment : {"examine", "link", "remove", "sync"})
            {
                SCOPED_TRACE(fmt::format("{}, killed at the {} after it is taken aside, then {}", test.Name, moment,
                                         reopened ? "the folder opened" : "the file read"));
                fs::remove_all(path.parent_path());
                ServicesFolder::Write(file, "gift");
                std::string version;
                ASSERT_EQ(ServicesFolder::Read(file, version), "gift");
                bool taken = false;
                bool writing = false;
                Files::SetFaultHook([&](std::string_view operation, const fs::path&) {
                    // The simulated writer's own operations pass through here as well and must
                    // neither be cut short nor be taken for the removal's.
                    if (writing)
                        return 0;
                    // The first rename takes the file aside. The flag is set then even without a
                    // writer, since the operands run in order, and the kill comes at the first
                    // matching step after it.
                    if (operation == "rename" && !std::exchange(taken, true) && test.WrittenOver)
                    {
                        writing = true;
                        Files::Replace(path, "next gift");
                        writing = false;
                    }
                    else if (taken && operation == moment)
                        throw Killed();
                    return 0;
                });
                bool killed = false;
                try
                {
                    if (test.Replaces)
                        ServicesFolder::ReplaceVersion(file, "claimed gift", version);
                    else
                        ServicesFolder::RemoveVersion(file, version);
                }
                catch (const Killed&)
                {
                    killed = true;
                }
                Files::SetFaultHook(nullptr);
                if (!killed)
                    continue; // that step is not taken on this way
                if (reopened)
                {
                    // The listing before any read shows that opening the folder is enough to
                    // finish the work.
                    phone.Restart();
                    EXPECT_EQ(Files::List(path.parent_path()).size(), test.Left ? 1 : 0)
                        << "nothing is left aside once the folder is open";
                }
                // A read finds the newer whole writing; what is left aside beside a file that stands goes at the
                // next opening.
                EXPECT_EQ(ServicesFolder::Read(file), test.Left);
                // Where nothing is due to remain, the read alone has to have cleared the rest.
                EXPECT_TRUE(test.Left || Files::List(path.parent_path()).empty()) << "nothing is left aside";
            }
    ExpectOutsideUntouched();
}

TEST_F(FilesTest, EveryFileOfTheServicesFolderIsReachedFromItsOpeningNotByItsPath)
{
    // The folder swapped for a link to another, after it was opened: the services stay in the one that was opened.
    const fs::path services = ServicesFolder::Path();
    ServicesFolder::Write("documents/remoteReward/ada.json", "gift");
    const fs::path moved = services.parent_path() / "services-moved";
    // An opened folder stays the same folder through a rename, so calls that start from it go on
    // reaching the old contents, while a lookup by path would now end outside.
    fs::rename(services, moved);
    fs::create_directories(outside / "services/documents/remoteReward");
    Files::Replace(outside / "services/documents/remoteReward/ada.json", "outside gift");
    fs::create_symlink(outside / "services", services);

    EXPECT_EQ(ServicesFolder::Read("documents/remoteReward/ada.json"), "gift");
    std::string version;
    ASSERT_EQ(ServicesFolder::Read("documents/remoteReward/ada.json", version), "gift");
    EXPECT_TRUE(Files::Exists(ServicesFolder::Path("documents/remoteReward/ada.json")));
    EXPECT_EQ(ServicesFolder::List("documents/remoteReward"), std::vector<std::string>{"ada.json"});
    EXPECT_TRUE(ServicesFolder::RemoveVersion("documents/remoteReward/ada.json", version));
    ServicesFolder::Write("documents/remoteReward/bob.json", "other gift");
    EXPECT_TRUE(ServicesFolder::Remove("documents/remoteReward/bob.json"));

    // The removal by version above named this same file, so the copy outside would have vanished
    // had the path been followed.
    EXPECT_EQ(Files::Read(outside / "services/documents/remoteReward/ada.json"), "outside gift");
    EXPECT_EQ(
        std::distance(fs::directory_iterator(outside / "services/documents/remoteReward"), fs::directory_iterator()),
        1);
    // The link goes first, since a folder cannot be renamed onto it.
    fs::remove(services);
    fs::rename(moved, services);
    fs::remove_all(outside / "services");
    ExpectOutsideUntouched();
}
