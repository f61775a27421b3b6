/*
 * Follows a sign-in from the games service or the social network through the backend to the state
 * that the user object announces. Tests set what the phone allows with SetConditions, let time
 * pass with Settle or StepSeconds, and compare `published`, the announced states in order. Two
 * helpers hold an operation open so that a sign-out can fall in the middle of it: HeldSignIn keeps
 * back a token, HeldCacheRead a file read. Errors that a test provokes on purpose are named with
 * ExpectLogError before the step that causes them.
 */
#include "account/account_test.h"
#include "account/backend/firebase_functions.h"
#include "account/cloudsave/cloud_persistence.h"
#include "account/signin/achievement_reporter.h"
#include "account/signin/authenticators.h"
#include "account/signin/leaderboards.h"
#include "foundation/persistence/persistence_interface.h"
#include "platform/files.h"
#include "platform/games/games_service.h"
#include "platform/phone/device.h"

#include <future>

using namespace Fennowick;
using Platform::IGamesService;
using Platform::ServicesFolder;
using testing::ElementsAre;
using enum AuthState;

using SignInTest = AccountTest;

TEST_F(SignInTest, StartsSignedInWithAnIdThatEveryPhoneOfTheAccountShares)
{
    Start();
    // Until the backend answers, the device's identifier stands in as the user id; after settling
    // it is the backend's id.
    EXPECT_EQ(App::User->UserId(), Platform::Device::UniqueIdentifier());
    // Cloud persistence must exist exactly when Connected is announced, already at the moment when
    // listeners run.
    subscriptions += App::User->OnFirebaseAuthStateChange.Subscribe(
        [](AuthState state) { EXPECT_EQ(App::User->CloudPersistence != nullptr, state == Connected); });
    Settle();

    const std::string id = App::User->FirebaseId();
    EXPECT_THAT(published, ElementsAre(Connecting, Connected));
    EXPECT_EQ(App::User->UserId(), id);
    EXPECT_EQ(App::Persistence->GetLastKnownUserId(), id);
    const std::string log = Platform::Files::Read(Platform::DataFolder::Path() / "harbourdale.log").value();
    // The server's authorisation code must not end up in the log file.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(IGamesService::Instance().ServerAuthCode())));

    StepSeconds(130);
    EXPECT_THAT(published, ElementsAre(Connecting, Connected)) << "the keep-alive changes nothing";

    Relaunch("second");
    Settle();
    EXPECT_EQ(App::User->FirebaseId(), id);
    SwitchAccount("somebody else");
    // The check against "" matters: a failed sign-in would also give an id that differs.
    EXPECT_THAT(App::User->FirebaseId(), testing::AllOf(testing::Ne(id), testing::Ne("")));
}

TEST_F(SignInTest, StartedOfflineItRefusesTheRestoredUserAndSignsInOnceOnline)
{
    // This first run leaves behind the session that the offline relaunch tries to restore.
    StartAndSettle();
    phone.SetConditions(R"({"offline": true})");
    Relaunch();
    Settle();
    EXPECT_EQ(CountLogged("Prevented an unauthorized"), 1);
    EXPECT_EQ(CountLogged("Fail to log in. Internet not reachable"), 1);
    EXPECT_EQ(App::User->FirebaseId(), "");
    // Being offline at launch leaves the automatic sign-in on, so the one below happens unasked.
    EXPECT_TRUE(settings.On);

    phone.SetConditions("{}");
    Settle();
    // The exact list has a single Connecting, so the offline attempt announced nothing.
    EXPECT_THAT(published, ElementsAre(Connecting, Connected));
}

TEST_F(SignInTest, AFailedOrCancelledSignInSwitchesTheAutomaticOneOff)
{
    StartAndSettle();
    for (const char* conditions :
         {R"({"gamesService": {"cancel": true}})", R"({"errors": {"games.signIn": 1}})", R"({"offline": true})"})
    {
        // Off is set under the conditions of the round before; switching on again under the
        // failing ones is what starts the attempt.
        settings.TogglePlatformAutoLogin(false);
        phone.SetConditions(conditions);
        settings.TogglePlatformAutoLogin(true);
        Settle();
        EXPECT_FALSE(settings.On) << conditions;

        phone.SetConditions("{}");
        // Conditions are good again, yet the time passes without a new attempt because the switch
        // is off.
        StepSeconds(65);
        EXPECT_EQ(Games().State(), Disconnected);
        EXPECT_EQ(App::User->FirebaseAuthState(), Disconnected);
    }
    // A sign-in by hand turns the automatic one back on and brings the backend along.
    EXPECT_TRUE(Finish(Games().SignIn(true)));
    EXPECT_TRUE(settings.On);
    EXPECT_EQ(Backend().State(), Connected);
}

TEST_F(SignInTest, TheKeepAliveMakesUpForAFailedBackendSignIn)
{
    ExpectLogError("Failed to sign in to firebase");
    ExpectLogError("no server authorisation code");
    phone.SetConditions(R"({"errors": {"auth.signIn": 19}})");
    StartAndSettle();
    phone.SetConditions(R"({"gamesService": {"withholdCode": true}})");
    StepSeconds(60);
    phone.SetConditions("{}");
    StepSeconds(60);
    // Three attempts, each opening with Connecting: the backend's error, the withheld code a
    // minute later, and success after another minute.
    EXPECT_THAT(published, ElementsAre(Connecting, Disconnected, Connecting, Disconnected, Connecting, Connected));
}

TEST_F(SignInTest, AFailingListenerDoesNotBlockLaterSignIns)
{
    // Without the automatic sign-in, the first attempt is the one that meets the failing listener.
    settings.On = false;
    StartAndSettle();
    Subscription failing = Games().OnStateChange.Subscribe([](AuthState state) {
        if (state == Connecting)
            throw Error("listener");
    });
    // The listener's error reaches whoever waits for the sign-in.
    EXPECT_THROW(Finish(Games().SignIn(true)), Error);
    failing.Unsubscribe();
    // The broken attempt must not be left standing as still in progress, or this one could not
    // succeed.
    EXPECT_TRUE(Finish(Games().SignIn(true)));
}

namespace
{

/// A sign-in whose token comes when the test gives it.
class HeldSignIn final : public ISocialAuthProvider
{
public:
    // A sign-in through this provider hangs until the test calls SetResult, because
    // GetAuthTokenAsync returns this source's task.
    TaskSource<FirebaseAuthToken> Token;

    Fennowick::SocialPlatform SocialPlatform() const override { return Fennowick::SocialPlatform::Custom; }
    AuthState State() override { return Connected; }
    bool AutoSignIn() const override { return true; }
    Task<FirebaseAuthToken> GetAuthTokenAsync() override { return Token.GetTask(); }
    Task<bool> SignIn(bool) override { return TaskFromResult(true); }
    void SignOut(bool) override {}
};

/// Holds every read of the cloud's cache on its worker until `Release`, or a few seconds at most.
class HeldCacheRead
{
public:
    HeldCacheRead()
    {
        // On the cache's folder as well: where it does not stand yet, the read ends at the folder.
        Platform::Files::SetFaultHook([released = released](std::string_view, const std::filesystem::path& path) {
            // The hook holds its own copy of the shared future, so a worker still waiting does not
            // depend on this object's members. The time limit keeps a forgotten Release from
            // hanging the run.
            if (path.filename() == "CloudSave.json" || path.filename() == "Cloud")
                released.wait_for(std::chrono::seconds(10));
            return 0;
        });
    }
    // There is one hook for the whole platform and the destructor clears it, so a single object
    // has to own it.
    HeldCacheRead(const HeldCacheRead&) = delete;
    HeldCacheRead& operator=(const HeldCacheRead&) = delete;
    ~HeldCacheRead()
    {
        // Release comes first, so that a worker already inside the hook can go on before the hook
        // is taken away.
        Release();
        Platform::Files::SetFaultHook(nullptr);
    }

    void Release()
    {
        // Both the test and the destructor call this, and a second set_value on the same promise
        // would throw.
        if (!std::exchange(done, true))
            release.set_value();
    }

private:
    std::promise<void> release;
    // Must stay declared below `release`: members are initialised in that order, and the future is
    // taken from the promise.
    std::shared_future<void> released = release.get_future().share();
    bool done = false;
};

}

TEST_F(SignInTest, ConnectedIsNotPublishedAfterALaterSignOut)
{
    // The cloud is still loading its cache when a listener of the backend's announcement signs out.
    HeldCacheRead cache;
    // Start without settling leaves time to subscribe before the backend connects.
    Start();
    subscriptions += Backend().OnAuthStateChange.Subscribe([&](AuthState state) {
        if (state != Connected)
            return;
        // The sign-out is asked for before the cache is let go, so the cloud finishes loading for
        // a session that is already ending.
        Backend().ForceSignOut();
        cache.Release();
    });
    Settle();
    EXPECT_THAT(published, ElementsAre(Connecting, Disconnected));
    EXPECT_EQ(App::User->CloudPersistence, nullptr);
}

TEST_F(SignInTest, ConnectedIsNotPublishedWhileASignOutWaitsForItsTurn)
{
    StartAndSettle();
    // Begins signed out and with an empty record, so the lists below hold just what this test
    // causes.
    Finish(Backend().ForceSignOut());
    published.clear();

    // A sign-in is under way, and a sign-out waits behind it, when the backend restores a session by itself.
    HeldSignIn held;
    const Task<bool> signIn = Backend().SignInAsync(held);
    // Queued behind the held sign-in, it cannot run until the token arrives.
    const Task<> signOut = Backend().ForceSignOut();
    ObsoleteGameCenterAuthenticator authenticator(*App::Firebase->Functions);
    const std::string token = Finish(authenticator.GetAuthTokenAsync()).CustomAuthToken;
    // Goes straight to the platform's authentication, past the backend's queue, as a session
    // restored by itself would.
    Finish(Platform::IAuthentication::Instance().SignInWithCustomToken(token));
    Settle();
    EXPECT_EQ(Backend().State(), Connected);
    EXPECT_THAT(published, ElementsAre(Connecting)) << "the session ends before anybody hears of it";

    ExpectLogError("Failed to get Auth Token");
    // An empty token fails the held sign-in, which frees the queue for the waiting sign-out.
    held.Token.SetResult(FirebaseAuthToken{});
    Settle();
    EXPECT_TRUE(signOut.IsCompleted());
    EXPECT_THAT(published, ElementsAre(Connecting, Disconnected));
    EXPECT_EQ(App::User->CloudPersistence, nullptr);
}

TEST_F(SignInTest, ReadingTheStateCatchesUpWithTheProvider)
{
    StartAndSettle();
    ExpectLogError("AuthState connected while not authenticated");
    // Signs out at the provider without telling the game's own layer.
    IGamesService::Instance().SignOut();
    // The read still answers Connected, but it logs the mismatch and has the provider sign in
    // again by the time things settle.
    EXPECT_EQ(Games().State(), Connected);
    Settle();
    EXPECT_TRUE(IGamesService::Instance().IsAuthenticated());

    Games().SignOut(false);
    // Subscribed after the sign-out, whose own change would otherwise trip the failure.
    subscriptions += Games().OnStateChange.Subscribe([] { ADD_FAILURE() << "a restored sign-in is silent"; });
    // The reverse case: the provider signs in directly, and the next read of the state picks that
    // up without an announcement.
    IGamesService::Instance().Authenticate({});
    StepFrames();
    EXPECT_EQ(Games().State(), Connected);
}

TEST_F(SignInTest, TheGamesServiceOutranksTheSocialNetwork)
{
    StartAndSettle();
    const std::string gamesId = Backend().FirebaseId();
    EXPECT_TRUE(Finish(Social().SignIn(true)));
    Settle();
    // The social sign-in succeeds beside the games service but does not take over the backend
    // session.
    EXPECT_EQ(Backend().FirebaseId(), gamesId);
    EXPECT_EQ(Social().LocalUser->Name(), "player");
    EXPECT_FALSE(Social().LocalUser->Friends);

    // With the games service gone the backend moves to the social account, which has an id of its
    // own.
    Games().SignOut(false);
    Settle();
    EXPECT_EQ(Backend().ConnectedPlatform(), SocialPlatform::Facebook);
    EXPECT_NE(Backend().FirebaseId(), gamesId);

    published.clear();
    Finish(Games().SignIn(false));
    Social().SignOut(true);
    Settle();
    // The change back is one clean handover; the social sign-out right after it adds no further
    // state.
    EXPECT_THAT(published, ElementsAre(Disconnected, Connecting, Connected));
    EXPECT_EQ(Backend().FirebaseId(), gamesId);

    Finish(Social().SignIn(true));
    Settle();
    // Both providers have to be signed in here, or the checks after SignOutFromAll would prove
    // nothing.
    ASSERT_TRUE(Social().Authenticated());
    App::User->AuthHandler->SignOutFromAll(true);
    Settle();
    EXPECT_FALSE(Games().Authenticated());
    EXPECT_FALSE(Social().Authenticated());
    EXPECT_EQ(App::User->FirebaseAuthState(), Disconnected);
}

TEST_F(SignInTest, ASessionWithoutAnyAutomaticSignInIsEnded)
{
    settings.On = false;
    StartAndSettle();
    // The social sign-in goes through, yet the backend session it opens is ended because no
    // provider signs in automatically.
    Finish(Social().SignIn(true));
    Settle();
    EXPECT_EQ(CountLogged("Unauthorized sign in happened"), 1);
    EXPECT_EQ(App::User->FirebaseAuthState(), Disconnected);
}

TEST_F(SignInTest, ADeletedUserIsSignedOut)
{
    StartAndSettle();
    Finish(Backend().ReloadUser());
    Finish(Backend().DeleteUser());
    Settle();
    EXPECT_EQ(published.back(), Disconnected);
    ExpectLogError("User can only be reloaded while connected. State: Disconnected");
    // Reloading without a session is logged and completes; it does not throw.
    Finish(Backend().ReloadUser());
}

TEST_F(SignInTest, OnlyTheSignedInPlayerGetsACustomTokenAndOnlyARealOneSignsIn)
{
    StartAndSettle();
    auto& authentication = Platform::IAuthentication::Instance();
    ObsoleteGameCenterAuthenticator authenticator(*App::Firebase->Functions);
    const std::string token = Finish(authenticator.GetAuthTokenAsync()).CustomAuthToken;
    EXPECT_NE(Finish(authentication.SignInWithCustomToken(token)), nullptr);
    // A player's name is no token, although the backend knows a player by it.
    EXPECT_THROW(Finish(authentication.SignInWithCustomToken("player")), Platform::AuthenticationError);

    ExpectLogError("Failed to get login token");
    ExpectLogError("not the signed-in player");
    // A refused request gives an empty token and a log entry, not an exception.
    EXPECT_EQ(Finish(App::Firebase->Functions->GetCustomAuthenticationLoginToken("somebody else")), "");
}

TEST_F(SignInTest, AchievementsAndScoresAreReportedOnlyWhileSignedInAndNeverGoDown)
{
    Start();
    SocialAchievementReporter reporter(Games());
    // Reported before the sign-in has settled, so it is dropped, not kept for later: neither
    // "early" nor the score of 99 appears in the files below.
    reporter.ReportAchievementComplete("early", [](bool) { ADD_FAILURE(); });
    SocialLeaderboardsManager::ReportExample(Games(), 99);
    Settle();

    reporter.ReportAchievementComplete("builder", {});
    // 40 after 100 must leave the stored progress at 100.
    reporter.ReportAchievementProgress("builder", 40, {});
    SocialLeaderboardsManager::ReportExample(Games(), 12);
    // The lower score is sent and acknowledged, hence two reports in the log, but the stored best
    // stays 12.
    SocialLeaderboardsManager::ReportExample(Games(), 7);
    Settle();
    EXPECT_EQ(ServicesFolder::ReadJson("achievements.json")["player"].Members().size(), 1);
    EXPECT_EQ(ServicesFolder::ReadJson("achievements.json")["player"]["builder"].AsDouble(), 100);
    EXPECT_EQ(ServicesFolder::ReadJson("leaderboards.json")["player"]["leaderboard_venue_levels"].AsInteger(), 12);
    EXPECT_EQ(CountLogged("Leaderboard report status: True"), 2);
}
