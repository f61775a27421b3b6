/*
 * Follows a player's save between phone and cloud through uploads, conflicts, changes of account
 * and failures. Typically a first phone uploads a save with a karma of 1, a relaunch brings the
 * same or another phone with its own karma, and the karma in the cloud file and the count of
 * conflicts tell which save prevailed. The model and the backup manager work on the services of
 * the current launch, so a session has to end before a relaunch and begin after it.
 */
#include "account/account_test.h"
#include "account/backend/firebase_cloud_storage.h"
#include "account/cloudsave/cloud_backup_manager.h"
#include "account/cloudsave/cloud_persistence.h"
#include "account/cloudsave/cloud_save_model.h"
#include "app/save/cloud_save_records.h"
#include "app/save/game_save_data.h"
#include "foundation/persistence/compression.h"
#include "foundation/persistence/persistence_interface.h"
#include "platform/files.h"
#include "platform/identity/token_office.h"
#include "services/consent/app_tracking_transparency_model_interface.h"

using namespace Fennowick;
using Platform::ServicesFolder;

namespace
{

// A consent question that counts as answered unless a test clears Defined. Permission is refused
// throughout, so what passes here depends on there being an answer, not on its being yes.
class Consent final : public ATT::IAppTrackingTransparencyModel
{
public:
    bool Defined = true;

    bool IsConsentDefined() const override { return Defined; }
    bool HasPermission() const override { return false; }
    void Initialize() override {}
    void ForceAskForPermission() override {}
};

/// Saves are told apart by their karma.
class CloudSaveTest : public AccountTest
{
protected:
    // Runs before the base destructor shuts the frames down, so the model and the backups go while
    // the services they use still stand.
    ~CloudSaveTest() override { EndSession(); }

    void BeginSession(int karma)
    {
        // The karma is set before the model exists, so that its first comparison with the cloud
        // already sees this session's save.
        App::Persistence->GameSaveFile()->Model.PlayerModel.Karma = karma;
        conflicts = 0;
        model = MakeOwned<CloudSaveModel>(Services());
        // Subscribed before Settle, in which the first fetch takes place; a conflict found there
        // has to be counted.
        subscriptions += model->OnCloudSaveConflict.Subscribe([this] { ++conflicts; });
        backups = MakeOwned<CloudBackupManager>(*model, *App::User);
        Settle();
    }

    /// As the game session wires them, but without a session to ask for notifications.
    CloudSaveServices Services()
    {
        return {
            *App::User, *App::Firebase->Auth,  *App::Persistence, GameSaveRecords::Instance(), consent, App::Version,
            {},         App::ReloadWithNewSave};
    }

    void EndSession()
    {
        // The backup manager was built on the model and therefore goes first.
        backups.Reset();
        model.Reset();
    }

    void PlayOn(std::string_view phoneName, int karma)
    {
        EndSession();
        Relaunch(phoneName);
        BeginSession(karma);
    }

    /// The first phone's save, with a karma of 1, is in the cloud.
    void UploadFirstSave()
    {
        Start();
        BeginSession(1);
        Flush();
        ASSERT_EQ(CloudKarma(), 1);
    }

    static void Flush(bool force = true)
    {
        App::Persistence->Flush(force);
        Settle();
    }

    static std::string CloudFile(const std::string& account = "player", const std::string& prefix = "")
    {
        // The id follows from issuer and account alone, so every phone on which the account signs
        // in arrives at the same file. The prefix goes before the file name, not before the
        // folder, which keeps backups beside the save.
        const std::string id = Platform::StableId(Platform::Issuer::GamesService, account);
        return "storage/user/" + id + "/" + prefix + "CloudSave_" + id + ".json.gzip";
    }

    // Reads the copy straight from the services folder, past the code under test. No file gives
    // -1, which no test uses as a karma.
    static int CloudKarma(const std::string& file = CloudFile())
    {
        const auto bytes = ServicesFolder::Read(file);
        return bytes ? FromJson<GameSaveData>(Compression::Decompress(*bytes)).PlayerModel.Karma : -1;
    }

    static std::filesystem::path CacheFile() { return Platform::DataFolder::Path() / "GameSaves/Cloud/CloudSave.json"; }
    static CloudPersistence& Cloud() { return *App::User->CloudPersistence; }

    Consent consent;
    Owned<CloudSaveModel> model;
    Owned<CloudBackupManager> backups;
    int conflicts = 0;
};

}

TEST_F(CloudSaveTest, UploadsAfterFlushesButOnlyEveryFiveMinutesUnlessForced)
{
    UploadFirstSave();
    EXPECT_EQ(conflicts, 0);
    const std::string copy = *ServicesFolder::Read(CloudFile());
    EXPECT_EQ(Compression::Decompress(copy), ToJson(App::Persistence->GameSaveFile()->Model));
    // Keeps the index below in range; byte 8 of a gzip header holds the extra flags.
    ASSERT_GT(copy.size(), 8u);
    EXPECT_EQ(copy[8], '\x02') << "the gzip header says whether the copy was packed at the best level";

    int& karma = App::Persistence->GameSaveFile()->Model.PlayerModel.Karma;
    karma = 2;
    // Uploads are five minutes, or 300 seconds, apart. With the 1.5 seconds that a flush settles,
    // about 291.5 have passed at the next flush, which is too early, and about 303 at the one
    // after it.
    StepSeconds(290);
    Flush(false);
    EXPECT_EQ(CloudKarma(), 1);
    StepSeconds(10);
    Flush(false);
    EXPECT_EQ(CloudKarma(), 2);
    karma = 3;
    Flush(true);
    EXPECT_EQ(CloudKarma(), 3);

    PlayOn("device", 4);
    EXPECT_EQ(CountLogged("Attempting to fetch"), 1) << "a synchronised save never looks at the cloud again";
    EXPECT_FALSE(Platform::Files::Exists(CacheFile()));
}

TEST_F(CloudSaveTest, AConflictIsBackedUpAndBlocksUploadsUntilTheDeviceIsChosen)
{
    UploadFirstSave();
    // Makes the name of the backup predictable: 9 * 3600 + 307 seconds after midnight is 09:05:07,
    // which on 3 March 2027 gives 270303090507.
    WallClock::FollowFramesFrom(std::chrono::sys_days(std::chrono::year(2027) / 3 / 3) +
                                std::chrono::seconds(9 * 3600 + 307));
    PlayOn("second", 2);
    ASSERT_EQ(conflicts, 1);
    EXPECT_EQ(model->PendingSave()->Model.PlayerModel.Karma, 1);
    EXPECT_EQ(CloudKarma(CloudFile("player", "Backup_ConflictDiscard_270303090507_")), 1);
    // Even a forced flush uploads nothing while the conflict is open.
    Flush();
    EXPECT_EQ(CloudKarma(), 1);

    // Settles the conflict in favour of the phone, whose save goes up without a further flush.
    // Nothing is pending after that, so the late ApplyCloudSave only leaves a line in the log.
    model->DiscardCloudSave();
    Settle();
    EXPECT_EQ(CloudKarma(), 2);
    model->ApplyCloudSave();
    EXPECT_EQ(CountLogged("Not applying cloud save"), 1);
}

TEST_F(CloudSaveTest, APhoneNeverConflictsWithItsOwnFirstUpload)
{
    UploadFirstSave();
    PlayOn("device", 1); // as after a kill: no flush has followed the upload
    EXPECT_EQ(conflicts, 0);

    // A reload reads the save back while the first upload for another account is on its way.
    SwitchAccount("guest");
    // The task is not awaited, so the session ends with the upload still under way.
    Cloud().UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll);
    EndSession();
    // The clone has the same content but is another object, as after a reload; the phone has to
    // recognise its own upload nevertheless.
    Finish(App::Persistence->Overwrite(App::Persistence->GameSaveFile()->Clone()));
    BeginSession(2);
    Flush();
    EXPECT_EQ(conflicts, 0);
    EXPECT_EQ(CloudKarma(CloudFile("guest")), 2);
}

TEST_F(CloudSaveTest, TheReplacedSaveIsNotUploadedWhileTheReloadIsOnItsWay)
{
    UploadFirstSave();
    PlayOn("second", 2);
    // The cloud's save has been chosen from here on. If the flush still uploaded the phone's karma
    // of 2, it would destroy the very copy that is to be loaded.
    model->ApplyCloudSave();
    Flush();
    EXPECT_EQ(CloudKarma(), 1);
}

TEST_F(CloudSaveTest, AnotherAccountNeitherInheritsTheCacheNorLosesItsCopy)
{
    UploadFirstSave();
    App::Persistence->GameSaveFile()->Model.PlayerModel.Karma = 2;
    SwitchAccount("guest");
    EXPECT_EQ(conflicts, 0) << "the first account's cache is not the guest's save";
    Flush();
    EXPECT_EQ(CloudKarma(CloudFile("guest")), 2);

    // The phone's save has been uploaded as the guest's in the meantime, so the first account's
    // copy counts as a different one: a conflict is raised and its karma of 1 stays.
    SwitchAccount("player");
    Flush();
    EXPECT_EQ(conflicts, 1);
    EXPECT_EQ(CloudKarma(), 1);
}

TEST_F(CloudSaveTest, AFetchThatTheGuardRefusesIsRepeatedAtTheNextFlush)
{
    UploadFirstSave();
    EndSession();
    Relaunch("second");
    Settle();

    // The session begins in the one moment in which the games service is signing in again.
    Subscription beginning = Games().OnStateChange.Subscribe([&](AuthState state) {
        // Making the model inside the notification places its first fetch before the sign-in has
        // finished. BeginSession would not do, as it settles; the test therefore asks the model
        // itself about the conflict.
        if (state == AuthState::Connecting)
            model = MakeOwned<CloudSaveModel>(Services());
    });
    Finish(Games().SignIn(true));
    // The moment has to come exactly once, since a second one would replace the model.
    EXPECT_EQ(CountLogged("Platform Auth State:Connecting"), 1);

    Flush();
    EXPECT_TRUE(model->HasPendingConflict());
    EXPECT_EQ(CloudKarma(), 1);
}

TEST_F(CloudSaveTest, NoStorageErrorOfAFirstSignInLosesASave)
{
    UploadFirstSave();
    for (const char* part : {"StorageException when downloading", "An error injected", "went missing",
                             "UserId: ", "Failed to upload cloud save."})
        ExpectLogError(part);

    int phones = 0;
    for (const std::string operation : {"storage.getMetadata", "storage.get", "storage.put"})
    {
        for (const int code : {-13000, -13010, -13021, -13030})
        {
            // "Not found" is an answer, not a failure; only the download can contradict what the metadata said.
            if (code == -13010 && operation == "storage.getMetadata")
                continue;
            SCOPED_TRACE(operation + " " + std::to_string(code));
            // Without "times" the error holds for each call of the operation until the conditions
            // are changed.
            phone.SetConditions(Value::Object({{"errors", Value::Object({{operation, code}})}}).ToJson());
            // A new phone for each round, so that no cache or metadata is carried over from the
            // one before.
            PlayOn("phone" + std::to_string(++phones), 2);
            Flush();
            // If the copy could be fetched in spite of the fault, the conflict is already there,
            // and the upload that follows the choice meets the error. Otherwise nothing has been
            // compared yet, and the conflict must appear once the fault is lifted.
            if (conflicts > 0)
            {
                model->DiscardCloudSave();
                Settle();
                EXPECT_FALSE(App::Persistence->GameSaveFile()->Metadata) << "a failed upload synchronises nothing";
            }
            else
            {
                phone.SetConditions("{}");
                Flush();
                EXPECT_EQ(conflicts, 1);
            }
            // Both saves outlive each round: 1 in the cloud and 2 on the phone. The rounds share
            // the cloud copy, so the test stops here if it is lost.
            ASSERT_EQ(CloudKarma(), 1);
            EXPECT_EQ(App::Persistence->GameSaveFile()->Model.PlayerModel.Karma, 2);
        }
    }
}

TEST_F(CloudSaveTest, ADamagedCopyIsAnErrorAndIsNeitherOfferedNorReplaced)
{
    UploadFirstSave();
    const std::string whole = *ServicesFolder::Read(CloudFile());
    // 80 << 20 is 80 MiB of spaces, which pack into a small file: the size shows only when it is
    // unpacked.
    const std::string zeros = Compression::Compress(std::string(80 << 20, ' '));
    ExpectLogError("");

    int phones = 0;
    // The copies are damaged at different depths: no gzip at all, gzip cut in half, one that
    // swells to 80 MiB, and two intact ones whose JSON is not an object.
    for (const std::string& bytes : {std::string("not gzip"), whole.substr(0, whole.size() / 2), zeros,
                                     Compression::Compress("[1]"), Compression::Compress(R"("1.20.10")")})
    {
        ServicesFolder::Write(CloudFile(), bytes);
        PlayOn("phone" + std::to_string(++phones), 2);
        // Each phone tries twice, as its session begins and again at the flush below. The first
        // phone has logged 1 failure at this point; its flush makes 2, so the second stands at 3,
        // which is 2 * 2 - 1.
        EXPECT_EQ(CountLogged("Failed to download cloud save"), 2 * phones - 1);
        Flush();
        EXPECT_EQ(conflicts, 0);
        EXPECT_TRUE(ServicesFolder::Read(CloudFile()) == bytes);
    }
}

TEST_F(CloudSaveTest, AnEmptyCopyAndOneWithUnreadableMetadataAreReplaced)
{
    UploadFirstSave();
    // From before saves had a version, in the form of that time.
    const char* empty = R"({"gameContextModels": [{"key": "map0", "value": {"attractions": [{"id": "Entrance"}]}}]})";
    // A map with nothing but its entrance counts as an empty save, so the phone's own goes up over
    // it.
    ServicesFolder::Write(CloudFile(), Compression::Compress(empty));
    PlayOn("second", 2);
    Flush();
    EXPECT_EQ(CountLogged("Ignoring empty cloud save"), 1);
    EXPECT_EQ(CloudKarma(), 2);

    // The metadata path mirrors that of the object: "storage" gives way to "storage-metadata" and
    // ".json" is appended. A lone brace is not valid JSON, so the metadata is unreadable while the
    // copy itself is whole.
    ServicesFolder::Write("storage-metadata" + CloudFile().substr(std::string("storage").size()) + ".json", "{");
    PlayOn("third", 3);
    EXPECT_EQ(CountLogged("Overwriting cloud save"), 1);
    EXPECT_EQ(CloudKarma(), 3);
}

TEST_F(CloudSaveTest, AnUnreadableCacheIsDeletedAndCloudSavingGoesOn)
{
    ExpectLogError("cache cannot be read");
    ExpectLogError("Malformed JSON");
    // The cache is in place before the launch and breaks off after its first key, so the start has
    // to get past it.
    Platform::Files::Replace(CacheFile(), "{\"model\": ");
    StartAndSettle();
    EXPECT_FALSE(Platform::Files::Exists(CacheFile()));
    BeginSession(1);
    Flush();
    EXPECT_EQ(CloudKarma(), 1);
}

TEST_F(CloudSaveTest, AFailedForcedDownloadDoesNotStopUploadsForGood)
{
    UploadFirstSave();
    ExpectLogError("StorageException when downloading");
    // The fault strikes once and is used up by the forced download. The flushes after it meet a
    // working storage, and an upload can fail to come only if the earlier failure still blocks it.
    phone.SetConditions(R"({"errors": {"storage.get": {"code": -13030, "times": 1}}})");
    EXPECT_THROW(Finish(Cloud().GetLatestSaveAsync(true)), Platform::StorageError);
    App::Persistence->GameSaveFile()->Model.PlayerModel.Karma = 2;
    Flush();
    Flush();
    EXPECT_EQ(CloudKarma(), 2);
}

TEST_F(CloudSaveTest, ATransferOutlivesItsSignInAndLeavesTheSlotFree)
{
    UploadFirstSave();
    ExpectLogError("Failed to upload cloud save.");
    ExpectLogError("may not reach");
    // Neither transfer is awaited before the account signs out. Both have ended when SwitchAccount
    // returns, with false as their result and not an exception.
    const auto first = Cloud().UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll);
    const auto second = Cloud().BackupSaveAsync(App::Persistence->GameSaveFile(), "Late");
    SwitchAccount("player");
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    // Succeeds only if the transfers above have given up their slot.
    EXPECT_TRUE(Finish(Cloud().UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll)));

    // These are still under way when the process ends.
    Cloud().UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll);
    Cloud().GetLatestSaveAsync(true);
}

TEST_F(CloudSaveTest, ASessionFromTheSocialNetworkHasNoCloudSave)
{
    StartAndSettle();
    SignInSocially();
    BeginSession(1);
    Flush();
    EXPECT_EQ(CountLogged("Attempting to fetch"), 0);
    EXPECT_FALSE(Platform::Files::Exists(ServicesFolder::Path("storage")));
    EXPECT_FALSE(model->MayReplaceSave()) << "nothing ever comes to replace it";
}

TEST_F(CloudSaveTest, ThePopupWaitsForTheConsentQuestion)
{
    consent.Defined = false;
    Start();
    BeginSession(1);
    int enabled = 0;
    subscriptions += model->OnPopupExhibitionEnabled.Subscribe([&] { ++enabled; });
    EXPECT_FALSE(model->CanShowPopup());
    // Defined stays false, so the model goes by the event. Two answers arrive, and the popup must
    // be enabled just once.
    consent.OnPermissionStatusChanged.Raise(false);
    consent.OnPermissionStatusChanged.Raise(true);
    EXPECT_TRUE(model->CanShowPopup());
    EXPECT_EQ(enabled, 1);
}

namespace
{

TEST_F(CloudSaveTest, TheCopyInTheCloudTakesNewMarksAndCanBeDeleted)
{
    UploadFirstSave();
    // Built from the account's id without a model or a user, the handler still reaches the object
    // that CloudFile names.
    const PersistenceCloudStorageHandler bucket(App::Firebase->Storage.Get(), "user/",
                                                Platform::StableId(Platform::Issuer::GamesService, "player"),
                                                *App::Persistence, GameSaveRecords::Instance());
    const Platform::StorageMetadata before = Finish(bucket.DownloadMetadata());
    // Only the custom mark is sent; the content type, the creation time and the bytes have to
    // stay.
    Finish(bucket.UpdateMetadata({{"device", "tablet"}}));
    const Platform::StorageMetadata marked = Finish(bucket.DownloadMetadata());
    EXPECT_EQ(marked.Custom.at("device"), "tablet");
    EXPECT_EQ(marked.ContentType, "application/octet-stream");
    EXPECT_EQ(marked.CreationTime, before.CreationTime);
    EXPECT_EQ(CloudKarma(), 1);

    Finish(bucket.DeleteSave());
    EXPECT_EQ(CloudKarma(), -1);
    EXPECT_FALSE(ServicesFolder::Read(CloudFile()));
}

}

TEST_F(CloudSaveTest, TheCloudCopyMayReplaceTheSaveUntilItIsComparedAndChosenAgainst)
{
    UploadFirstSave();
    // Phone and cloud hold the same save after the upload, so nothing is left that could replace
    // it.
    EXPECT_FALSE(model->MayReplaceSave());

    PlayOn("second", 2);
    ASSERT_EQ(conflicts, 1);
    EXPECT_TRUE(model->MayReplaceSave());
    model->DiscardCloudSave();
    Settle();
    EXPECT_FALSE(model->MayReplaceSave());

    // A download that fails leaves the comparison to a later flush, which may still find a conflict.
    ExpectLogError("StorageException when downloading");
    ExpectLogError("An error injected");
    // With the download failing there is no conflict to count, but the question is still open:
    // MayReplaceSave has to stay true until the copies have been compared.
    phone.SetConditions(Value::Object({{"errors", Value::Object({{"storage.get", -13000}})}}).ToJson());
    PlayOn("third", 3);
    EXPECT_EQ(conflicts, 0);
    EXPECT_TRUE(model->MayReplaceSave());
    phone.SetConditions("{}");
    Flush();
    EXPECT_EQ(conflicts, 1);
    EXPECT_TRUE(model->MayReplaceSave());
}

TEST_F(CloudSaveTest, AGiftsSaveGoesToTheCloudAtOnceUnlessAnotherCopyMayStillReplaceIt)
{
    UploadFirstSave();
    App::Persistence->GameSaveFile()->Model.PlayerModel.Karma = 2;
    EXPECT_TRUE(Finish(model->KeepInCloud())) << "whatever the cooldown";
    EXPECT_EQ(CloudKarma(), 2);

    PlayOn("second", 3);
    ASSERT_EQ(conflicts, 1);
    // False tells the caller that the save is not secured. The phone's 3 does not go over the
    // cloud's 2, neither while the conflict is open nor after the cloud's save has been chosen.
    EXPECT_FALSE(Finish(model->KeepInCloud()));
    model->ApplyCloudSave();
    EXPECT_TRUE(model->MayReplaceSave()) << "the cloud copy takes this save's place at the reload";
    EXPECT_FALSE(Finish(model->KeepInCloud()));
    EXPECT_EQ(CloudKarma(), 2);
}

TEST_F(CloudSaveTest, AGiftOfAPlayerFromTheSocialNetworkNeedsNoCloudCopy)
{
    StartAndSettle();
    SignInSocially();
    BeginSession(1);
    // True although nothing is uploaded: without a cloud save no other copy can take this one's
    // place, so there is nothing to wait for.
    EXPECT_TRUE(Finish(model->KeepInCloud()));
    EXPECT_FALSE(Platform::Files::Exists(ServicesFolder::Path("storage")));
}
