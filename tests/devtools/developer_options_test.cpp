/*
 * Exercises developer detection and the debug options. FakeAuth plays the sign-in service: a test
 * changes the id and the detection model hears of it through the state event. The tests without a
 * session call Init and then find options by name to read, write or run them; the last one does so
 * in a launched game.
 */
#include "app/session/game_session.h"
#include "devtools/debug_options.h"
#include "devtools/developer_user_detection_model.h"
#include "economy/wallets/player.h"
#include "engine/console/debug_options.h"
#include "support/game_test.h"
#include "ui/settings/auth_state.h"

#include <csignal>

using namespace Fennowick;

namespace
{

struct FakeAuth final : IFirebaseAuthStateProvider
{
    std::string FirebaseId() const override { return Id; }
    AuthState State() const override { return Id.empty() ? AuthState::Disconnected : AuthState::Connected; }

    // The id is stored before the event is raised, so a handler that reads FirebaseId or State
    // sees the new user.
    void Become(std::string id)
    {
        Id = std::move(id);
        OnAuthStateChange.Raise(State());
    }

    std::string Id;
};

DebugOption Option(std::string_view name)
{
    const std::vector<DebugOption> all = DebugOptions::All();
    // For an unknown name the index equals the size, so at() throws instead of reading past the
    // end.
    return all.at(std::ranges::find(all, name, &DebugOption::Name) - all.begin());
}

using DeveloperOptions = EngineTest;

TEST_F(DeveloperOptions, ADeveloperStaysOneUntilTheListChanges)
{
    FakeAuth auth;
    // The blank entry must not match a signed-out user, whose id is empty too.
    IDeveloperSettings settings{DeveloperSettings{{"", "ada"}}};
    const auto model = MakeOwned<DeveloperUserDetectionModel>(auth);
    model->SetDeveloperSettings(settings);
    EXPECT_FALSE(model->IsDeveloper());
    auth.Become("bo");
    EXPECT_FALSE(model->IsDeveloper());

    auth.Become("ada");
    auth.Become("");
    auth.Become("bo");
    EXPECT_TRUE(model->IsDeveloper());

    int refreshes = 0;
    const Subscription counting = model->OnSettingsRefresh.Subscribe([&] { ++refreshes; });
    // A new list is judged against the current id, bo, so the answer that ada left behind is
    // dropped.
    settings.Replace({{"ada", ""}});
    EXPECT_FALSE(model->IsDeveloper());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DeveloperOptions, WithoutASessionValuesReadAsNothingAndButtonsRefuse)
{
    VelmoraDebugOptions::Init();
    EXPECT_EQ(Option("HardCurrency").Shown(), "0");
    EXPECT_EQ(Option("ActiveMap").Shown(), "-1");
    Option("SelectedWorkstation").Write(2);
    Option("IncomeLevel").Write(5);
    EXPECT_EQ(Option("IncomeLevel").Shown(), "0");
    EXPECT_THROW(Option("MaxOutMap").Run(), InvalidOperationError);
}

TEST_F(DeveloperOptions, ForceCrashAbortsTheProcess)
{
    // The threadsafe style runs the test afresh in the child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    VelmoraDebugOptions::Init();
    EXPECT_EXIT(Option("ForceCrash").Run(), testing::KilledBySignal(SIGABRT), "");
}

using DeveloperOptionsInGame = GameTest;

TEST_F(DeveloperOptionsInGame, MaxingOutLeavesEvenASmallWalletAsItWas)
{
    Launch();
    const auto& wallet = GameSession::Current()->Player->WalletsManager.GetActiveSoftCurrencyWallet();
    const auto before = static_cast<double>(wallet.Current());
    Option("MaxOutMap").Run();
    EXPECT_NEAR(static_cast<double>(wallet.Current()), before, 0.01);
}

}
