#include "engine/core/threads.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "platform/phone/running_game.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <future>
#include <sys/socket.h>
#include <sys/un.h>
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
        auto call = std::async(std::launch::async, [] { return RunningGame::CallToFront(DataFolder::Path()); });
        Engine::Threads::RunPostedWorkUntil(
            [&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
        return call.get();
    }

    static std::filesystem::path Socket() { return DataFolder::Path(RunningGame::SocketName); }

    /// A socket at the name that answers nothing: it hangs up on every call.
    static int Mute()
    {
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Socket().string();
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
        EXPECT_TRUE(Call()) << "in front already";
        EXPECT_EQ(phone.Shell.BroughtToFront, 2);
    }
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
        EXPECT_THAT(failure.what(), testing::HasSubstr("is closing"));
    }
    EXPECT_EQ(phone.Shell.BroughtToFront, 0);
    EXPECT_TRUE(Application::IsPaused());
    Application::Reset();
}

TEST_F(RunningGameTest, ALinkInThePlaceOfTheSocketIsNotFollowed)
{
    const FrontDoor door;
    const std::filesystem::path moved = DataFolder::Path("elsewhere");
    std::filesystem::rename(Socket(), moved);
    std::filesystem::create_symlink(moved, Socket());
    EXPECT_FALSE(Call());
    EXPECT_EQ(phone.Shell.BroughtToFront, 0);
}

TEST_F(RunningGameTest, ALeftSocketIsTakenOverAndAnythingElseAtItsNameIsSetAside)
{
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
    std::thread hangingUp([listener] { close(accept(listener, nullptr, nullptr)); });
    EXPECT_THROW(RunningGame::CallToFront(DataFolder::Path()), std::runtime_error);
    hangingUp.join();
    close(listener);
}
