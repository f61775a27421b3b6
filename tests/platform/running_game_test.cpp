/*
 * Exercises the call by which a second start on a data folder reaches the game already playing
 * there, over a Unix domain socket in that folder. The calls run on other threads while the test
 * thread runs posted work until their futures are ready. A FrontDoor listens for as long as it is
 * in scope, so the blocks in the tests mark when a game can be reached. The second fixture goes a
 * step further back and sets two whole starts against each other for the folder's lock.
 */
#include "engine/core/threads.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "platform/phone/running_game.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <array>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Platform;

namespace
{

class RunningGameTest : public EngineTest
{
protected:
    /// Calls from another process's place, while this one plays on.
    static bool Call()
    {
        // The call blocks its thread until it ends, so it gets one of its own and the test thread
        // stays free to run posted work.
        auto call = std::async(std::launch::async, [] { return RunningGame::CallToFront(DataFolder::Path()); });
        Engine::Threads::RunPostedWorkUntil(
            [&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
        // An exception thrown by CallToFront on the other thread is rethrown here, which is how
        // the test of a closing game gets to see it.
        return call.get();
    }

    static std::filesystem::path Socket() { return DataFolder::Path(RunningGame::SocketName); }

    /// A socket at the name that answers nothing: it hangs up on every call.
    static int Mute()
    {
        // bind makes the socket's file and listen lets calls connect, so a caller of this method
        // can be called from the moment it returns.
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Socket().string();
        // Strictly less, to leave room for the terminating zero: the copy below does not write
        // one, and relies on the zeros of address{}.
        EXPECT_LT(path.size(), sizeof address.sun_path);
        std::ranges::copy(path, address.sun_path);
        EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener, 4), 0);
        return listener;
    }

    Testing::TestPhone phone;
};

}

TEST_F(RunningGameTest, ACallBringsTheGameOutOfTheBackgroundAndIsAnswered)
{
    EXPECT_FALSE(Call()) << "no game listens";
    {
        const FrontDoor door;
        Application::SetPaused(true);
        EXPECT_TRUE(Call());
        EXPECT_FALSE(Application::IsPaused());
        EXPECT_EQ(phone.Shell.BroughtToFront, 1);
        // The shell is asked again even though the game is in front, so its count goes from 1 to
        // 2.
        EXPECT_TRUE(Call()) << "in front already";
        EXPECT_EQ(phone.Shell.BroughtToFront, 2);
    }
    // symlink_status looks at the name itself, so even a link that leads nowhere would count as
    // something left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Socket()))) << "it goes with the game";
    EXPECT_FALSE(Call());
}

TEST_F(RunningGameTest, AGameThatIsClosingSaysSoAndNeitherComesToTheFrontNorOutOfTheBackground)
{
    const FrontDoor door;
    Application::SetPaused(true);
    // The main loop has ended; the game saves on its way out, and runs the work posted meanwhile.
    Application::Quit();
    try
    {
        Call();
        ADD_FAILURE() << "a game that is going was reported in front";
    }
    catch (const std::runtime_error& failure)
    {
        // Caught by hand because the message matters too: not answering is also a runtime_error.
        EXPECT_THAT(failure.what(), testing::HasSubstr("is closing"));
    }
    EXPECT_EQ(phone.Shell.BroughtToFront, 0);
    EXPECT_TRUE(Application::IsPaused());
    // The pause and the quit are static state of Application and would otherwise outlast this
    // test.
    Application::Reset();
}

TEST_F(RunningGameTest, ALinkInThePlaceOfTheSocketIsNotFollowed)
{
    const FrontDoor door;
    const std::filesystem::path moved = DataFolder::Path("elsewhere");
    // A rename leaves the listening socket working under its new name. The link therefore leads to
    // a live door, and a refused call shows that the link was not followed.
    std::filesystem::rename(Socket(), moved);
    std::filesystem::create_symlink(moved, Socket());
    EXPECT_FALSE(Call());
    EXPECT_EQ(phone.Shell.BroughtToFront, 0);
}

TEST_F(RunningGameTest, ALeftSocketIsTakenOverAndAnythingElseAtItsNameIsSetAside)
{
    // Closing a listener does not remove the file that bind made, so a socket without a listener
    // stays at the name.
    close(Mute());
    EXPECT_FALSE(Call()) << "the socket of a game that has ended refuses";
    {
        const FrontDoor door;
        EXPECT_TRUE(Call());
    }
    Files::Replace(Socket(), "mine");
    {
        const FrontDoor door;
        EXPECT_TRUE(Call());
    }
    EXPECT_EQ(Files::Read(DataFolder::Path(std::string(RunningGame::SocketName) + ".damaged-1")), "mine");
}

TEST_F(RunningGameTest, AGameThatHangsUpIsReportedAsNotAnswering)
{
    const int listener = Mute();
    // accept waits for the call, and closing the accepted connection at once is the hang-up. The
    // thread is joined before the listener is closed, so accept never works on a closed
    // descriptor.
    std::thread hangingUp([listener] { close(accept(listener, nullptr, nullptr)); });
    EXPECT_THROW(RunningGame::CallToFront(DataFolder::Path()), std::runtime_error);
    hangingUp.join();
    close(listener);
}

namespace
{

/// Starts on one data folder that no phone holds yet, each on its own thread, as two processes would be.
class TwoStartsTest : public EngineTest
{
protected:
    TwoStartsTest()
    {
        // mkdtemp writes the folder's real name over the X's, so the pattern has to be a string of
        // its own that can be changed.
        std::string pattern = std::filesystem::temp_directory_path() / "harbourdale-starts-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw FileError(errno, "make", pattern);
        root = pattern;
    }

    ~TwoStartsTest() override
    {
        // With an error code remove_all reports a failure instead of throwing it, which in a
        // destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The result holds the lock if this start is to play, and is empty if it brought the other
    // game to the front.
    std::future<std::optional<DataFolderLock>> Start() const
    {
        return std::async(std::launch::async, [this] { return RunningGame::TakeOrCallToFront(Data()); });
    }

    /// The start that holds the lock plays: it opens its phone, and then its door. The other start, which has not
    /// ended yet, must end brought to the front.
    void PlayOn(DataFolderLock lock, std::future<std::optional<DataFolderLock>>& other)
    {
        // The lock moves into the phone. The door is declared after the phone, so it closes before
        // the phone goes.
        Phone phone(std::move(lock), root / "services", shell);
        const FrontDoor door;
        Engine::Threads::RunPostedWorkUntil(
            [&] { return other.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
        EXPECT_FALSE(other.get()) << "the second start plays too";
        EXPECT_EQ(shell.BroughtToFront, 1);
    }

    std::filesystem::path Data() const { return root / "device"; }

    std::filesystem::path root;
    RecordingShell shell;
};

}

TEST_F(TwoStartsTest, AStartThatFindsTheLockTakenWaitsForTheDoorOfTheGameThatHoldsIt)
{
    // The first start holds the folder, and has not opened its door yet.
    std::optional<DataFolderLock> first = RunningGame::TakeOrCallToFront(Data());
    ASSERT_TRUE(first);
    auto second = Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The message is only put together when the assertion fails, so second.get() does not use up
    // the future that PlayOn needs.
    ASSERT_EQ(second.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the second start did not wait: " << [&] {
               try
               {
                   return std::string(second.get() ? "it plays" : "brought to the front");
               }
               catch (const std::exception& failure)
               {
                   return std::string(failure.what());
               }
           }();
    PlayOn(std::move(*first), second);
}

TEST_F(TwoStartsTest, OfTwoStartsAtOneMomentOnePlaysAndTheOtherBringsItToTheFront)
{
    std::array starts{Start(), Start()};
    // The first to end holds the lock; the other waits for its door.
    std::size_t playing = 0;
    // Looks at the two starts in turn, 5 ms each, as 1 - playing flips between 0 and 1. The loser
    // cannot end yet, as no door is open.
    while (starts[playing].wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        playing = 1 - playing;
    std::optional<DataFolderLock> winner = starts[playing].get();
    ASSERT_TRUE(winner) << "no start plays";
    PlayOn(std::move(*winner), starts[1 - playing]);
}
