/*
 * Signs a player in to the social network and checks which friends, stats and pictures the game
 * then gets. StartAndSettle brings the app up, Publish writes a user's stats as the storage would
 * hold them, and Connect builds the player whose fetches read those files back. What a fetch finds
 * is therefore decided by the files published before Connect. The picture test goes without a
 * player and asks a local HTTP server instead.
 */
#include "account/account_test.h"
#include "account/backend/firebase_cloud_storage.h"
#include "account/cloudsave/cloud_storage_handler.h"
#include "account/friends/local_social_user.h"
#include "account/friends/social_user_storage.h"
#include "app/session/game_lifetimes.h"
#include "engine/render/texture.h"
#include "foundation/persistence/compression.h"
#include "platform/files.h"
#include "platform/identity/token_office.h"

#include <httplib.h>

#include <thread>

using namespace Fennowick;
using Platform::ServicesFolder;
using testing::ElementsAre;

namespace
{

class FriendsTest : public AccountTest
{
protected:
    ~FriendsTest() override { player.Reset(); }

    void Connect(std::string_view socialLogin)
    {
        // Doubled braces are literal to fmt, so socialLogin lands in the middle as raw JSON: "{}"
        // gives {"socialLogin": {}}.
        phone.SetConditions(fmt::format(R"({{"socialLogin": {}}})", socialLogin));
        Finish(Social().SignIn(true));
        Settle();
        // The player is made after the sign-in has settled, so the connection is reported to it by
        // hand below.
        player = MakeOwned<LocalSocialUser>(*App::User->AuthHandler, *App::Firebase, SessionLifetimes::Instance());
        player->OnConnectToSocial(Social().LocalUser);
    }

    static std::string StatsFile(const std::string& name)
    {
        // The "storage/" prefix belongs to the services folder; a download through the storage
        // leaves it out.
        return "storage/socialUser/" + Platform::StableId(Platform::Issuer::SocialNetwork, name) + ".json.gzip";
    }

    static void Publish(const std::string& name, std::string_view stats)
    {
        ServicesFolder::Write(StatsFile(name), Compression::Compress(stats));
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& user : player->FriendList())
            names.push_back(user->Name());
        return names;
    }

    Owned<LocalSocialUser> player;
};

}

TEST_F(FriendsTest, ListsTheFriendsWhoPlayAndRemembersThemForTenDays)
{
    StartAndSettle();
    Publish("Noor", R"({"score": 7, "portraitId": "captain"})");
    Publish("Ada", R"({"score": 3})");
    // "Idle" has no published stats and so must be missing from the list.
    const char* friends = R"({"friends": ["Noor", "Idle", "Ada"]})";
    Connect(friends);
    // OnConnectToSocial has already begun a fetch, so a second one is refused at once, without a
    // frame being stepped.
    EXPECT_FALSE(player->FetchFriends().Result()) << "one fetch at a time";
    Settle();
    ASSERT_THAT(Names(), ElementsAre("Noor", "Ada"));
    EXPECT_EQ(player->FriendList()[0]->Stats().Score(), 7);
    EXPECT_EQ(player->FriendList()[0]->Portrait()->PresetId, "captain");
    EXPECT_TRUE(player->FriendList()[1]->Portrait()->Placeholder());

    player.Reset();
    // With Noor's file gone, only the remembered list can still name her.
    ServicesFolder::Remove(StatsFile("Noor"));
    Connect(friends);
    EXPECT_THAT(Names(), ElementsAre("Noor", "Ada")) << "from the cache, at once";
    // Lets the fetch begun by Connect end, or the one below would be refused as a second.
    Settle();
    // Eleven days is one past the ten that a friend is remembered, so Noor drops out while Ada is
    // found again in the storage.
    WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(11));
    EXPECT_TRUE(Finish(player->FetchFriends()));
    EXPECT_THAT(Names(), ElementsAre("Ada"));

    player->OnDisconnectFromSocial();
    Settle();
    EXPECT_TRUE(SocialUserLocalStorage().GetKnownUsers().empty());
}

TEST_F(FriendsTest, AProfileWithoutFriendsIsAnEmptyListAndAFailureIsNoUpdate)
{
    StartAndSettle();
    Connect("{}");
    Settle();
    // An empty list still counts as an update.
    EXPECT_EQ(CountLogged("Friendlist updated"), 1);

    ExpectLogError("listener");
    // The listener's error makes the fetch return false and keeps the log count at 1.
    subscriptions += player->OnFriendListUpdated.Subscribe([] { throw Error("listener"); });
    EXPECT_FALSE(Finish(player->FetchFriends()));
    EXPECT_EQ(CountLogged("Friendlist updated"), 1);

    // Its upload routine must not reach the storage that has gone with it.
    player->Dispose();
    StepSeconds(301);
}

TEST_F(FriendsTest, APlayerWritesOnlyTheirOwnStatsAndReadsOnlyFriends)
{
    StartAndSettle();
    Publish("Noor", "{}");
    Publish("Stranger", "{}");
    Connect(R"({"friends": ["Noor"]})");
    Finish(SocialUserCloudStorage(App::Firebase.Get(), Backend().FirebaseId(), player->Id()).UpdateLocalUser(*player));
    EXPECT_EQ(Compression::Decompress(ServicesFolder::Read(StatsFile("player")).value()),
              R"({"portraitId":"profile_picture"})");

    const auto id = [](const char* name) { return Platform::StableId(Platform::Issuer::SocialNetwork, name); };
    // Writing under a friend's id is refused, though that friend's stats may be read.
    EXPECT_THROW(Finish(SocialUserCloudStorage(App::Firebase.Get(), "id", id("Noor")).UpdateLocalUser(*player)),
                 Platform::StorageError);
    // The file exists, so the refusal comes from Stranger not being a friend.
    EXPECT_THROW(
        Finish(CloudStorageHandler::DownloadFile(App::Firebase->Storage.Get(), "socialUser/" + id("Stranger"))),
        Platform::StorageError);

    Settle();
    Social().SignOut(true);
    Connect(R"({"friends": ["Noor"], "declined": ["user_friends"]})");
    EXPECT_FALSE(Finish(player->FetchFriends()));
}

TEST_F(FriendsTest, APictureIsDownloadedOnceAndAgainWhenItsCacheIsDamaged)
{
    const auto file = Platform::DataFolder::Path() / "face.png";
    Bitmap(3, 2).SavePng(file);
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> requests = 0;
    httplib::Server server;
    server.Get("/face", [&](const auto&, httplib::Response& response) {
        ++requests;
        response.set_content(*Platform::Files::Read(file), "image/png");
    });
    // The port is bound before the thread starts, so the address is known and a request cannot
    // come too early.
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    // Gives the width of the loaded picture, or 0 when there is none, and can hand back the
    // picture's JSON with its cached image.
    const auto width = [](const Value& stored, std::string* kept = nullptr) {
        const auto picture = ReadValue<SocialUserPicturePtr>(stored);
        const auto image = picture->GetSprite();
        while (!image.IsCompleted())
            StepFrames(); // the server takes real time
        if (kept)
            *kept = ToJson(picture);
        return image.Result() ? image.Result()->Width() : 0;
    };

    std::string kept;
    EXPECT_EQ(width(Value::Object({{"uri", host + "/face"}}), &kept), 3);
    // The kept JSON carries the image, so the request count stays at 1.
    EXPECT_EQ(width(Value::ParseJson(kept)), 3);
    EXPECT_EQ(requests, 1);

    for (const char* part :
         {"Failed to read cached social picture", "not a picture", "Failed to download user texture"})
        ExpectLogError(part);
    // An unreadable cached picture falls back to the address, which makes the second request.
    EXPECT_EQ(width(Value::Object({{"uri", host + "/face"}, {"cachedPicture", "AAAA"}})), 3);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(width(Value::Object({{"uri", host + "/nobody"}})), 0);
    // The file is there and readable, but a file address gives no picture.
    EXPECT_EQ(width(Value::Object({{"uri", "file://" + file.string()}})), 0);

    // Stopping ends listen_after_bind; without it the join would wait forever.
    server.stop();
    serving.join();
}
