/*
 * Runs the backend facades against the local backend and checks what callers may rely on: results,
 * error codes and which calls throw. Tests write files through ServicesFolder as the backend
 * would, then look at the outcome through the facade and in the folder. Faults come in two ways:
 * conditions set on the phone make an operation fail, and a file hook lets a test write in the
 * middle of one. The gift tests hand the update time of one read to the next change, since
 * claiming, confirming and consuming are checked against it.
 */
#include "account/account_test.h"
#include "account/backend/firebase_cloud_storage.h"
#include "account/backend/firebase_firestore.h"
#include "account/backend/firebase_functions.h"
#include "account/backend/firebase_push_notification.h"
#include "account/backend/season_event_info.h"
#include "platform/cloud/documents.h"
#include "platform/files.h"

using namespace Fennowick;
using Platform::ServicesFolder;
using Platform::StorageError;

namespace
{

class BackendFacadesTest : public AccountTest
{
protected:
    // Waits for the task and turns a service failure into its code, with 0 for success. An
    // exception of another kind passes through and fails the test instead of reading as a code. So
    // does one thrown by the facade call itself, because the argument is evaluated before the try
    // block is entered.
    template <class T>
    static int ErrorCodeOf(const Task<T>& task)
    {
        try
        {
            Finish(task);
            return 0;
        }
        catch (const Platform::ServiceError& failure)
        {
            return failure.ErrorCode;
        }
    }
};

}

TEST_F(BackendFacadesTest, StorageKeepsBytesAndMetadata)
{
    StartAndSettle();
    FirebaseCloudStorage& storage = *App::Firebase->Storage;
    const std::string path = "user/" + Backend().FirebaseId() + "/note.txt";
    EXPECT_EQ(ErrorCodeOf(storage.GetMetadataAsync(path)), StorageError::ObjectNotFound);

    const auto first = Finish(storage.PutStringAsync(path, "港", {.ContentType = "text/plain"}));
    // Time has to move between the two writes, or the updated times compared below could be equal.
    StepSeconds(2);
    // Only custom metadata is given here. The content type set by the upload has to survive the
    // update.
    const auto second = Finish(storage.UpdateMetadataAsync(path, {.Custom = Platform::CustomMetadata{{"uid", "7"}}}));
    EXPECT_EQ(second.Name, "note.txt");
    EXPECT_EQ(second.CreationTime, first.CreationTime);
    EXPECT_GT(second.UpdatedTime, first.UpdatedTime);
    EXPECT_EQ(Finish(storage.GetMetadataAsync(path)).ContentType, "text/plain");
    EXPECT_EQ(Finish(storage.GetMetadataAsync(path)).Custom.at("uid"), "7");

    // The object makes a round trip through a local file: downloaded, deleted in the storage and
    // put back, so the text read at the end has come from the phone's disk.
    const auto local = Platform::DataFolder::Path() / "note.txt";
    Finish(storage.GetFileAsync(path, local));
    Finish(storage.DeleteAsync(path));
    EXPECT_EQ(ErrorCodeOf(storage.GetBytesAsync(path)), StorageError::ObjectNotFound);
    Finish(storage.PutFileAsync(path, local, {}));
    EXPECT_EQ(Finish(storage.GetStringAsync(path)), "港");

    phone.SetConditions(R"({"offline": true})");
    EXPECT_EQ(ErrorCodeOf(storage.GetBytesAsync(path)), StorageError::RetryLimitExceeded);
    storage.Dispose();
    // After Dispose the calls throw by themselves, with no task to wait for. The blank path still
    // gives an ArgumentError, so the argument is checked before the state of the facade.
    EXPECT_THROW(storage.GetBytesAsync("   "), ArgumentError);
    EXPECT_THROW(storage.GetBytesAsync(path), InvalidOperationError);
}

TEST_F(BackendFacadesTest, AUserReachesOnlyTheirOwnFilesAndDocuments)
{
    StartAndSettle();
    const std::string own = "user/" + Backend().FirebaseId();
    // The file exists, so NotAuthorized below cannot stand for a missing object.
    ServicesFolder::Write("storage/user/other/save", "secret");
    // Each path misses the user's own folder in a different way: another id, a climb out through
    // "..", an id that merely begins with the user's, and another root. For an id of "ab" the
    // third is "user/abx/save", which a bare comparison of prefixes would let through.
    for (const std::string& path :
         {std::string("user/other/save"), own + "/../other/save", own + "x/save", std::string("socialUser/other")})
    {
        EXPECT_EQ(ErrorCodeOf(App::Firebase->Storage->GetBytesAsync(path)), StorageError::NotAuthorized) << path;
        EXPECT_EQ(ErrorCodeOf(App::Firebase->Storage->PutBytesAsync(path, "x", {})), StorageError::NotAuthorized)
            << path;
    }
    EXPECT_EQ(ErrorCodeOf(App::Firebase->Firestore->ConsumeRemoteReward("other", "")),
              Platform::DocumentError::PermissionDenied);
}

TEST_F(BackendFacadesTest, AGiftIsReadUntilItIsConsumed)
{
    StartAndSettle();
    FirebaseFirestore& documents = *App::Firebase->Firestore;
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    EXPECT_THROW(Finish(documents.GetRemoteReward("")), ArgumentError);

    // The rewards field is text that holds a JSON array of its own, so reading can fail at two
    // levels: a document without the field gives a KeyNotFoundError, and text that does not parse
    // gives a FormatError.
    ServicesFolder::Write(file, R"({"note": "no rewards"})");
    EXPECT_THROW(Finish(documents.GetRemoteReward(id)), KeyNotFoundError);
    ServicesFolder::Write(file, R"({"rewards": "[{"})");
    EXPECT_THROW(Finish(documents.GetRemoteReward(id)), FormatError);

    // The empty object is kept as an entry of the list, which puts the product reward at index 1.
    ServicesFolder::Write(file, R"({"rewards": "[{}, {\"productReward\": {\"amount\": 3}}]"})");
    // Error 4 and an offline phone both count as no gift, whereas code 13 below reaches the caller
    // as an exception.
    for (const char* conditions : {R"({"errors": {"documents.get": 4}})", R"({"offline": true})"})
    {
        phone.SetConditions(conditions);
        EXPECT_FALSE(Finish(documents.GetRemoteReward(id))) << conditions;
    }
    // With "times" at 1 the first read uses up the fault, and the second succeeds under the same
    // conditions.
    phone.SetConditions(R"({"errors": {"documents.get": {"code": 13, "times": 1}}})");
    EXPECT_EQ(ErrorCodeOf(documents.GetRemoteReward(id)), 13);
    EXPECT_EQ(Finish(documents.GetRemoteReward(id)).value().at(1).ProductReward->Amount, 3);

    // Consuming needs the update time, which only the look-up gives here; GetRemoteReward hands
    // out the rewards alone.
    const auto found = Finish(documents.RemoteRewardHandler().LookUpRemoteRewardAsync(id));
    EXPECT_TRUE(Finish(documents.ConsumeRemoteReward(id, found.value().value().UpdateTime)));
    EXPECT_FALSE(Finish(documents.GetRemoteReward(id)));
}

TEST_F(BackendFacadesTest, AGiftIsConsumedOnlyAsItWasRead)
{
    StartAndSettle();
    FirebaseFirestore& documents = *App::Firebase->Firestore;
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    const std::string gift = R"({"rewards": "[{\"currencyReward\": {\"currencyType\": 1, \"currencyAmount\": 25}}]"})";
    const auto updateTime = [&] {
        return Finish(documents.RemoteRewardHandler().LookUpRemoteRewardAsync(id)).value().value().UpdateTime;
    };

    ServicesFolder::Write(file, gift);
    const std::string read = updateTime();
    // Each call looks the document up anew, so equal times show that reading does not change them.
    EXPECT_EQ(updateTime(), read);

    // The backend writes the same gift again after it was read: that is another gift, which stays.
    ServicesFolder::Write(file, gift);
    const std::string written = updateTime();
    EXPECT_NE(written, read);
    // A stale time is answered with false, not with an exception, and the document stays as it is.
    EXPECT_FALSE(Finish(documents.ConsumeRemoteReward(id, read)));
    EXPECT_EQ(ServicesFolder::Read(file), gift);

    // A delete that fails leaves the gift and its update time alone, so the same call can be
    // repeated with the same argument.
    phone.SetConditions(R"({"errors": {"documents.delete": {"code": 14, "times": 1}}})");
    EXPECT_EQ(ErrorCodeOf(documents.ConsumeRemoteReward(id, written)), Platform::DocumentError::Unavailable);
    EXPECT_TRUE(Finish(documents.ConsumeRemoteReward(id, written)));
    EXPECT_FALSE(Finish(documents.GetRemoteReward(id)));
    EXPECT_FALSE(Finish(documents.ConsumeRemoteReward(id, written))) << "it is gone";
}

TEST_F(BackendFacadesTest, OfThePhonesThatReadAGiftOnlyTheFirstClaimsIt)
{
    StartAndSettle();
    IFirestoreRemoteRewardHandler& documents = App::Firebase->Firestore->RemoteRewardHandler();
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    const std::string gift =
        R"({"note": "kept", "rewards": "[{\"currencyReward\": {\"currencyType\": 1, \"currencyAmount\": 25}}]"})";
    const auto read = [&] { return Finish(documents.LookUpRemoteRewardAsync(id)).value().value(); };

    ServicesFolder::Write(file, gift);
    const std::string written = read().UpdateTime;
    const auto claimedGift = Finish(documents.ClaimRemoteReward(id, written, "here"));
    ASSERT_TRUE(claimedGift);
    const std::optional<std::string> claimed = claimedGift->UpdateTime;
    // The claim is itself a write to the document. It moves the update time, which makes the time
    // from before the claim stale for the calls below.
    EXPECT_NE(*claimed, written);
    EXPECT_EQ(read().ClaimedBy, "here");
    EXPECT_EQ(read().UpdateTime, *claimed);
    EXPECT_EQ(read().ClaimId, claimedGift->ClaimId);
    EXPECT_FALSE(read().Confirmed);
    // The claim is recorded beside the document's other fields, which have to survive it.
    EXPECT_EQ(ServicesFolder::ReadJson(file)["note"].AsString(), "kept");
    EXPECT_FALSE(Finish(documents.ClaimRemoteReward(id, written, "there"))) << "read before the claim";
    // Knowing the current time is not enough: while another phone's claim stands, a plain claim is
    // refused.
    EXPECT_FALSE(Finish(documents.ClaimRemoteReward(id, *claimed, "there"))) << "read after it";
    // The phone that holds the claim may claim again and gets the same update time back, so a
    // repeat after a lost answer does no harm to the claim.
    EXPECT_EQ(Finish(documents.ClaimRemoteReward(id, *claimed, "here")).value().UpdateTime, claimed);
    EXPECT_FALSE(Finish(documents.ConsumeRemoteReward(id, written)));

    // The backend writes a gift anew, unclaimed, while a phone claims the one before it.
    ServicesFolder::Write(file, gift);
    const std::string again = read().UpdateTime;
    EXPECT_EQ(read().ClaimedBy, "");
    const std::filesystem::path path = ServicesFolder::Path(file);
    // The replacement lands in the middle of the claim, when it links a file other than the
    // document. The time passed in was current when the call was made, and the claim must fail all
    // the same and leave the newer document alone.
    Platform::Files::SetFaultHook([&](std::string_view operation, const std::filesystem::path& at) {
        if (operation == "link" && at != path)
        {
            Platform::Files::SetFaultHook(nullptr);
            Platform::Files::Replace(path, R"({"rewards": "[]"})");
        }
        return 0;
    });
    EXPECT_FALSE(Finish(documents.ClaimRemoteReward(id, again, "here")));
    Platform::Files::SetFaultHook(nullptr);
    EXPECT_EQ(ServicesFolder::Read(file), R"({"rewards": "[]"})");

    // The injected error leaves the document unclaimed and its time unchanged, so the second
    // attempt succeeds with the very same time.
    phone.SetConditions(R"({"errors": {"documents.set": {"code": 14, "times": 1}}})");
    const std::string last = read().UpdateTime;
    EXPECT_EQ(ErrorCodeOf(documents.ClaimRemoteReward(id, last, "here")), Platform::DocumentError::Unavailable);
    EXPECT_TRUE(Finish(documents.ClaimRemoteReward(id, last, "here")));
    EXPECT_THROW(Finish(documents.ClaimRemoteReward(id, last, "")), ArgumentError);
}

TEST_F(BackendFacadesTest, AClaimIsTakenOverOnlyAsItWasReadAndStaysOnceConfirmed)
{
    StartAndSettle();
    IFirestoreRemoteRewardHandler& documents = App::Firebase->Firestore->RemoteRewardHandler();
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    const auto read = [&] { return Finish(documents.LookUpRemoteRewardAsync(id)).value().value(); };
    ServicesFolder::Write(file, R"({"rewards": "[]"})");
    EXPECT_FALSE(Finish(documents.ConfirmRemoteReward(id, read().UpdateTime))) << "no claim stands";

    const auto first = Finish(documents.ClaimRemoteReward(id, read().UpdateTime, "here")).value();
    // Lets the clock move on, so that the takeover's ClaimedAt is later than that of the first
    // claim.
    StepSeconds(2);
    // A takeover names the time of the claim that it replaces and gets a claim id of its own. By
    // that id a phone can tell its claim from one made after it.
    const auto taken = Finish(documents.ClaimRemoteReward(id, first.UpdateTime, "there", /*takeOver*/ true));
    ASSERT_TRUE(taken);
    EXPECT_EQ(read().ClaimedBy, "there");
    EXPECT_NE(read().ClaimId, first.ClaimId);
    EXPECT_GT(*read().ClaimedAt, *first.ClaimedAt);
    EXPECT_FALSE(Finish(documents.ConfirmRemoteReward(id, first.UpdateTime))) << "the claim that was taken over";

    // Confirming keeps the claim id and returns the update time that the document has afterwards,
    // which is the one to consume it with.
    const std::optional<std::string> confirmed = Finish(documents.ConfirmRemoteReward(id, taken->UpdateTime));
    ASSERT_TRUE(confirmed);
    EXPECT_TRUE(read().Confirmed);
    EXPECT_EQ(read().ClaimId, taken->ClaimId);
    EXPECT_EQ(read().UpdateTime, *confirmed);
    EXPECT_TRUE(Finish(documents.ConsumeRemoteReward(id, *confirmed)));

    // A time that does not read as one says nothing of when the claim was made.
    ServicesFolder::Write(file, R"({"rewards": "[]", "claimedBy": "there", "claimedAt": "soon", "confirmed": 1})");
    EXPECT_FALSE(read().ClaimedAt);
    // The number 1 does not pass for a confirmation either.
    EXPECT_FALSE(read().Confirmed);
}

TEST_F(BackendFacadesTest, AClaimLapsesByTheBackendsClockWhateverThePhonesClocksSay)
{
    StartAndSettle();
    IFirestoreRemoteRewardHandler& documents = App::Firebase->Firestore->RemoteRewardHandler();
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    const auto read = [&] { return Finish(documents.LookUpRemoteRewardAsync(id)).value().value(); };
    // The age is the difference of two times that come with the gift. Both are expected to follow
    // the backend's clock, so moving the phone's clock must leave the age near 0.
    const auto age = [](const IFirestoreRemoteRewardHandler::Gift& gift) {
        return (gift.ReadAt - gift.ClaimedAt.value()).TotalSeconds();
    };
    // Moves the clock from where it stands at the moment, so successive calls add up. The loop
    // below first goes 86400 seconds ahead, then 172800 back, which leaves the phone a day behind
    // its start: 86400 - 172800 = -86400.
    const auto movePhoneClock = [](double seconds) {
        WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::seconds(static_cast<int64_t>(seconds)));
    };
    ServicesFolder::Write(file, R"({"rewards": "[]"})");
    ASSERT_TRUE(Finish(documents.ClaimRemoteReward(id, read().UpdateTime, "here")));

    // The phone that reads it has its clock a day ahead, or a day behind, of the one that claimed it.
    for (const double day : {86400.0, -2 * 86400.0})
    {
        movePhoneClock(day);
        // A minute of tolerance is far less than the day by which the clock is off; a phone's
        // clock in the calculation would show as an age of about 86400 seconds either way.
        EXPECT_LT(std::abs(age(read())), 60) << day;
    }
    const std::string confirmedAt = Finish(documents.ConfirmRemoteReward(id, read().UpdateTime)).value();
    EXPECT_LT(std::abs(age(read())), 60);

    // Time passes on the backend.
    phone.SetConditions(R"({"servicesClockAhead": 1860})");
    // The condition moves the backend's clock alone: put 1860 seconds ahead, it makes a claim that
    // was about 0 seconds old about 1860 seconds old.
    EXPECT_NEAR(age(read()), 1860, 60);
    phone.SetConditions(R"({"servicesClockAhead": "Infinity"})");
    EXPECT_LT(std::abs(age(read())), 60) << "a clock that cannot be set stays where it is";

    // A claim written by a phone's clock, as before, is still read as it stands.
    ServicesFolder::Write(file, R"({"rewards": "[]", "claimedBy": "there", "claimedAt": "2026-05-04T12:00:00Z"})");
    EXPECT_EQ(read().ClaimedAt, DateTime::Parse("2026-05-04T12:00:00Z"));
    // One more day forward undoes what the loop left behind: -86400 + 86400 = 0.
    movePhoneClock(86400);
}

TEST_F(BackendFacadesTest, AClaimThatNamesNoPhoneIsNoClaim)
{
    StartAndSettle();
    IFirestoreRemoteRewardHandler& documents = App::Firebase->Firestore->RemoteRewardHandler();
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    const auto read = [&] { return Finish(documents.LookUpRemoteRewardAsync(id)).value().value(); };
    // These are JSON values of the wrong kind, apart from the first, which is a string without a
    // name in it. Each has to read as unclaimed, so that an ordinary claim succeeds without a
    // takeover.
    for (const char* claim : {R"("")", "null", "7", "false", "[]", "{}", R"({"phone": "there"})"})
    {
        SCOPED_TRACE(claim);
        // Doubled braces are literal ones to fmt and the single pair takes the claim. For "null"
        // the document becomes {"rewards": "[]", "claimedBy": null}.
        ServicesFolder::Write(file, fmt::format(R"({{"rewards": "[]", "claimedBy": {}}})", claim));
        const IFirestoreRemoteRewardHandler::Gift gift = read();
        EXPECT_EQ(gift.ClaimedBy, "");
        const auto claimed = Finish(documents.ClaimRemoteReward(id, gift.UpdateTime, "here"));
        ASSERT_TRUE(claimed);
        EXPECT_EQ(read().ClaimedBy, "here");
        EXPECT_EQ(read().UpdateTime, claimed->UpdateTime);
    }
}

TEST_F(BackendFacadesTest, AGiftWithARewardThatCannotBePaidIsRefusedWhole)
{
    StartAndSettle();
    FirebaseFirestore& documents = *App::Firebase->Firestore;
    const std::string id = Backend().FirebaseId();
    const std::string file = "documents/remoteReward/" + id + ".json";
    // The amounts are negative, not finite or too large. 2147483648 is one more than a signed
    // 32-bit integer holds, yet the card amount of 2000000000 would fit and is refused too, so the
    // limit can be lower than that of the type. A boost's multiplier is refused at 0 and 0.5 as
    // well as at -2.
    for (const char* refused : {
             R"({"currencyReward": {"currencyType": 1, "currencyAmount": -25}})",
             R"({"currencyReward": {"currencyType": 0, "currencyAmount": "NaN"}})",
             R"({"currencyReward": {"currencyType": 1, "currencyAmount": "Infinity"}})",
             R"({"currencyReward": {"currencyType": 0, "currencyAmount": "1E+40"}})",
             R"({"currencyReward": {"currencyType": 0, "currencyAmount": 2147483648}})",
             R"({"currencyReward": {"currencyType": 1, "currencyAmount": "3E+9"}})",
             R"({"collectibleCardReward": {"amountToReward": -1}})",
             R"({"collectibleCardReward": {"amountToReward": 2000000000}})",
             R"({"incomeBoostReward": {"id": "gift", "multiplier": 2, "duration": 1E+30}})",
             R"({"incomeBoostReward": {"id": "gift", "multiplier": 0, "duration": 60}})",
             R"({"incomeBoostReward": {"id": "gift", "multiplier": 0.5, "duration": 60}})",
             R"({"incomeBoostReward": {"id": "gift", "multiplier": 3E+38, "duration": 60}})",
             R"({"collectibleCardReward": {"amountToReward": 1, "rareCardDropChance": -0.5}})",
             R"({"collectibleCardReward": {"amountToReward": 1}})",
             R"({"incomeBoostReward": {"id": "gift", "multiplier": -2, "duration": 60}})",
             R"({"incomeBoostReward": {"id": "gift", "multiplier": 2, "duration": -60}})",
         })
    {
        // A reward that could be paid goes first, which shows that one bad entry refuses the whole
        // list. In the first round the list holds an amount of 5 and one of -25, and the 5 is not
        // paid out on its own.
        const std::string rewards =
            fmt::format(R"([{{"currencyReward": {{"currencyType": 1, "currencyAmount": 5}}}}, {}])", refused);
        // The list goes into the document as text, so its quotes have to be escaped; building a
        // Value and calling ToJson does that.
        ServicesFolder::Write(file, Value::Object({{"rewards", Value(rewards)}}).ToJson());
        EXPECT_THROW(Finish(documents.GetRemoteReward(id)), FormatError) << refused;
    }

    // Zero lies on the permitted side of the bound, where -25 is refused, and the entry stays in
    // the list.
    ServicesFolder::Write(file,
                          R"({"rewards": "[{\"currencyReward\": {\"currencyType\": 1, \"currencyAmount\": 0}}]"})");
    EXPECT_EQ(Finish(documents.GetRemoteReward(id)).value().size(), 1u) << "nothing is an amount";
}

TEST_F(BackendFacadesTest, BeforeTheBackendHasStartedEveryFacadeRefuses)
{
    // Start without Settle: the dependency check has been set going, but no frame has been played
    // since, so the facades are not ready yet.
    Start();
    ExpectLogError("Failed to execute GetCustomAuthenticationLoginToken. Dependency Status=UnavailableOther");
    ExpectLogError("Failed to create firebase Installations");
    ExpectLogError("The backend has not been started");
    // Results are taken directly, as waiting would play frames and let the backend start. The
    // facades refuse in different ways: the login token comes back empty, Installations and
    // Firestore have thrown by the time their result is taken, and Storage throws in the call
    // itself and has a null root.
    EXPECT_EQ(App::Firebase->Functions->GetCustomAuthenticationLoginToken("id").Result(), "");
    EXPECT_THROW(App::Firebase->Installations->GetTokenAsync().Result(), InvalidOperationError);
    EXPECT_THROW(App::Firebase->Firestore->GetRemoteReward("id").Result(), InvalidOperationError);
    EXPECT_THROW(App::Firebase->Storage->GetBytesAsync("a"), InvalidOperationError);
    EXPECT_EQ(App::Firebase->Storage->StorageRoot(), nullptr);

    Settle();
    // The same facade objects work once the backend has started; nothing has to be built again. A
    // second request gives the first token back.
    const std::string token = Finish(App::Firebase->Installations->GetTokenAsync());
    EXPECT_NE(token, "");
    EXPECT_EQ(Finish(App::Firebase->Installations->GetTokenAsync()), token);
}

TEST_F(BackendFacadesTest, AnOpenedPushMessageIsReportedOnceHoweverManyCitiesHaveOpened)
{
    Start();
    // Stands for three cities opening one after the other. If each Initialize added a further
    // listener, an opened message would be counted 3 times below.
    for (int city = 0; city < 3; ++city)
    {
        App::Firebase->Notifications->Initialize();
        Settle();
    }
    ServicesFolder::Write("push/1.json", R"({"opened": true, "data": {"id": "regatta"}})");
    ServicesFolder::Write("push/2.json",
                          R"({"opened": true, "data": {"isLocal": "False", "notificationType": "DailyReward"}})");
    // This message lacks the opened flag and so must leave no trace in the analytics.
    ServicesFolder::Write("push/3.json", R"({"data": {"id": "unseen"}})");
    StepSeconds(3);

    const std::string events = ServicesFolder::Read("analytics.jsonl").value_or("");
    // Counts mentions in the raw text of the log, not events: an event that named the same part
    // twice would count as 2. The search resumes one character after each find.
    const auto count = [&](std::string_view part) {
        int found = 0;
        for (size_t at = events.find(part); at != events.npos; at = events.find(part, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("regatta"), 1);
    EXPECT_EQ(count("OpenLocalNotification"), 1);
    EXPECT_EQ(count("unseen"), 0);
    EXPECT_EQ(CountLogged("[Firebase Push]"), 1);
}

TEST_F(BackendFacadesTest, APushMessageWrittenOverOneThatIsBeingTakenIsDeliveredInItsTurn)
{
    Start();
    App::Firebase->Notifications->Initialize();
    Settle();
    // The backend writes the next message at the same name the moment after the first was read.
    const std::filesystem::path file = ServicesFolder::Path("push/1.json");
    bool read = false, written = false;
    // The flags put the steps in order. Operations of the first Write pass while read is false;
    // the first read of the file sets it, and the next operation on the file that is not a read
    // brings in the second message. Setting written before Replace lets that call's own operations
    // on the file pass without replacing it again.
    Platform::Files::SetFaultHook([&](std::string_view operation, const std::filesystem::path& path) {
        if (path != file || written)
            return 0;
        if (operation == "read")
            read = true;
        else if (read)
        {
            written = true;
            Platform::Files::Replace(file, R"({"opened": true, "data": {"id": "harbour"}})");
        }
        return 0;
    });
    ServicesFolder::Write("push/1.json", R"({"opened": true, "data": {"id": "regatta"}})");
    StepSeconds(3);
    Platform::Files::SetFaultHook(nullptr);

    // Guards the test itself: if the hook never got to its write, the checks below would say
    // nothing about an overwritten message.
    EXPECT_TRUE(written);
    const std::string events = ServicesFolder::Read("analytics.jsonl").value_or("");
    EXPECT_NE(events.find("harbour"), events.npos) << events;
    EXPECT_EQ(events.find("regatta"), events.npos) << "the message written over it took its place";
    // The second message has been taken from the folder as well as reported.
    EXPECT_EQ(ServicesFolder::Read("push/1.json"), std::nullopt);
}

TEST(NotificationDataTest, ReadsAKindByItsExactNameOrNumber)
{
    using enum LocalNotificationType;
    // Text that is neither an exact name nor a whole number falls back to IdleRewardCap.
    // "dailyreward" fails by its case and "1x" by its trailing letter, where a parser that stops
    // at the first odd character would have read 1.
    const std::pair<const char*, LocalNotificationType> cases[]{{"DailyReward", DailyReward},
                                                                {"1", DailyReturn},
                                                                {"dailyreward", IdleRewardCap},
                                                                {"1x", IdleRewardCap},
                                                                {"", IdleRewardCap}};
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(NotificationData::FromDictionary({{"notificationType", text}}).NotificationType, kind) << text;

    // The dictionary holds text only as far as its reader is concerned; after the round trip the
    // flag is a JSON boolean again and the kind a number.
    const auto back = NotificationData::FromDictionary(NotificationData{true, DailyReturn}.ToDictionary());
    EXPECT_EQ(back.ToJson(), R"({"isLocal":true,"notificationType":1})");
}

TEST(SeasonEventInfoTest, NeedsOnlyTheActiveFlag)
{
    // endTimeUtc counts seconds from the Unix epoch: 86400 of them are one day, hence 1970-01-02
    // in the text. The event name is absent and prints as nothing.
    const SeasonEventInfo info(
        Value::ParseJson(R"({"active": true, "seasonId": 4, "endTimeUtc": 86400, "minAppVersion": "1.2.3"})"));
    EXPECT_THAT(info.ToString(), testing::MatchesRegex(
                                     "Active=True, EventName=, SeasonId=4, .*EndTimeUtc=1970-01-02.*MinVersion=1.2.3"));
    // Without the active field the constructor throws, whereas an info made without any JSON is
    // active by default.
    EXPECT_THROW((void)SeasonEventInfo(Value::Object()), Error);
    EXPECT_TRUE(SeasonEventInfo().Active);
}

TEST_F(BackendFacadesTest, AStoredObjectThatIsNoFileOfOursCountsAsNone)
{
    StartAndSettle();
    FirebaseCloudStorage& storage = *App::Firebase->Storage;
    const std::string path = "user/" + Backend().FirebaseId() + "/note.txt";
    Finish(storage.PutStringAsync(path, "note", {}));
    // Sparse, so that it takes no room on the disk.
    std::filesystem::resize_file(ServicesFolder::Path("storage/" + path), Platform::Files::MaxReadBytes * 16);
    // At 16 times MaxReadBytes the object gets the same answer as one that does not exist, so
    // callers need no case of their own for it.
    EXPECT_EQ(ErrorCodeOf(storage.GetBytesAsync(path)), StorageError::ObjectNotFound);
}
