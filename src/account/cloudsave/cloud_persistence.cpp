/*
 * Moves saves between the device and one user's cloud bucket. Uploads and downloads switch to the
 * main thread, check whether they may run, wait for the process-wide lock and check again, because
 * the answer can change during the wait. A finished one stamps the save with the cloud file's name
 * and times; IsSynchronised and the upload cooldown rest on that stamp. The stamped save stays in
 * memory and is also written to a local JSON file, which Initialize reads at a later start.
 * Backups share the lock but leave the stamp and the cache alone.
 */
#include "account/cloudsave/cloud_persistence.h"

#include "account/backend/firebase_cloud_storage.h"
#include "account/backend/firebase_manager.h"
#include "account/cloudsave/cloud_save_records.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/social_auth_handler.h"
#include "foundation/persistence/persistence_file_manager.h"
#include "foundation/persistence/persistence_interface.h"
#include "platform/phone/application.h"

namespace Fennowick
{

namespace SaveFolder = Velmora::Persistence::PersistenceFileManager;
using Platform::StorageError;
using Platform::StorageMetadata;

namespace
{

const std::string LocalFilePath = "Cloud/CloudSave.json";
constexpr std::string_view OperationFailWarning = "Failed to do cloud save operation. Reason: ";

DateTime ToDateTime(WallClock::TimePoint time)
{
    // The clock's count is taken as microseconds, and a thousandth of the ticks in a millisecond
    // is the number of ticks in one of them.
    return DateTime::UnixEpoch.AddTicks(time.time_since_epoch().count() * (TimeSpan::TicksPerMillisecond / 1000));
}

void Stamp(std::optional<GameSaveMetadata>& metadata, const StorageMetadata& stored)
{
    metadata.emplace().Update(stored.Name, ToDateTime(stored.CreationTime), ToDateTime(stored.UpdatedTime));
}

// A positive answer lets GetLatestSaveAsync overwrite the cloud copy, so the Unknown code alone is
// not enough: the message must mention JSON as well.
bool HasUnreadableMetadata(const StorageError& failure)
{
    return failure.ErrorCode == StorageError::Unknown &&
           std::string_view(failure.what()).find("JSON") != std::string_view::npos;
}

}

// The firebase handle is copied and not moved, because the initialiser of userBucket still reads
// the parameter after it.
CloudPersistence::CloudPersistence(const std::string& firebaseId, Handle<FirebaseManager> firebase,
                                   Handle<DevicePlatformAuthHandler> platformAuth, IPersistence& persistence,
                                   const ICloudSaveRecords& records, bool isAdmin)
    : firebase(firebase), platformAuth(std::move(platformAuth)),
      userBucket(firebase ? Handle<FirebaseCloudStorage>(firebase->Storage.Get()) : nullptr, "user/", firebaseId,
                 persistence, records),
      persistence(persistence), records(records), isAdmin(isAdmin)
{
}

// Only the file name in the stamp counts, so changes made to a save after its transfer do not undo
// this. A save that is null or was never stamped is not synchronised.
bool CloudPersistence::IsSynchronised(const GameSave* save) const
{
    if (!save)
        return false;
    const std::optional<GameSaveMetadata>& metadata = records.Metadata(save);
    return metadata && metadata->Name == userBucket.DefaultFileName + CloudStorageHandler::Extension;
}

bool CloudPersistence::SaveUploadOnCooldown() const
{
    // The absolute difference keeps a wrong device clock from blocking uploads for long. A stamp
    // 299 seconds old still blocks and one of 300 does not; a stamp an hour ahead of the clock
    // does not block either.
    return localCache &&
           std::abs((DateTime::UtcNow() - records.Metadata(localCache.get())->UpdatedTimeUtc()).TotalSeconds()) <
               UploadCooldownSeconds;
}

CloudPersistence::SavePtr CloudPersistence::CopyOfCache() const
{
    // Callers get a clone, because the cache can be the live save itself.
    return localCache ? records.Clone(localCache.get()) : nullptr;
}

bool CloudPersistence::ValidateBaseOperation() const
{
    if (!firebase)
        return false; // the transfer's turn came as the process was ending
    if (!firebase->Available())
    {
        Log::Warning("{}Dependency Status:{}", OperationFailWarning, EnumName(firebase->DependencyStatus()));
        return false;
    }
    // An admin skips only the games service; the Facebook refusal below still applies. A missing
    // handler counts as disconnected.
    if (!isAdmin)
    {
        if (const AuthState state = platformAuth ? platformAuth->State() : AuthState::Disconnected;
            state != AuthState::Connected)
        {
            Log::Warning("{}Platform Auth State:{}", OperationFailWarning, EnumName(state));
            return false;
        }
    }
    if (firebase->Auth->ConnectedPlatform() == SocialPlatform::Facebook)
    {
        Log::Info("{}No cloud save available for Facebook", OperationFailWarning);
        return false;
    }
    return true;
}

bool CloudPersistence::ValidateDownloadOperation(bool forceFetch)
{
    // A reload can read the save back from disk just before the upload that it overlapped has stamped it.
    const SavePtr current = persistence.GameSaveFile();
    // The ids show that this is the save which was uploaded, so the cache's stamp fits it. Without
    // the stamp, the player's own upload would be fetched and compared as if it were foreign.
    if (current && localCache && !uploadedSaveId.empty() && records.SaveId(current.get()) == uploadedSaveId &&
        !IsSynchronised(current.get()))
        records.MetadataToWrite(current.get()) = records.Metadata(localCache.get());

    // A refusal must not pass for "there is no cloud copy", or the next upload would replace one that nobody has seen.
    DownloadFailed = !ValidateBaseOperation();
    return !DownloadFailed && (forceFetch || !IsSynchronised(current.get()));
}

bool CloudPersistence::ValidateUploadOperation(CloudPersistenceUploadOptions options) const
{
    // The conflict check comes last, so its warning is logged only for an upload that could
    // otherwise have run.
    if (!ValidateBaseOperation() || (!options.IgnoreCooldown && SaveUploadOnCooldown()))
        return false;
    if (SaveConflictPending && !options.IgnoreConflict)
    {
        Log::Warning("Failed to upload cloud save. Reason: Cloud save conflict pending.");
        return false;
    }
    return true;
}

Task<> CloudPersistence::Initialize()
{
    // The coroutine itself holds only a bare this pointer; the local shared pointer keeps the
    // object alive while it is suspended.
    const auto self = shared_from_this();
    co_await SwitchTo::MainThread();
    try
    {
        const auto loading =
            persistence.LoadSaveFile(LocalFilePath, false, SemanticVersion(Platform::Application::Version()));
        const GameSaveLoadResult cached = co_await loading;
        // Another user's cache fails this test and is passed over, but its file stays on disk.
        if (IsSynchronised(cached.SaveFile.get()))
        {
            // Read once inside the try block, so that a bad time costs the cache now and does not
            // throw later in SaveUploadOnCooldown.
            records.Metadata(cached.SaveFile.get())->UpdatedTimeUtc(); // throws for a time that no clock shows
            localCache = cached.SaveFile;
        }
        co_return;
    }
    catch (const CancelledError&)
    {
        // A cancelled load says nothing about the file's condition, so the cache is not deleted
        // for it.
        throw;
    }
    catch (const std::exception& failure)
    {
        Log::Error("The cloud save's cache cannot be read, and is deleted: {}", failure.what());
    }
    WipeFileCache();
}

Task<bool> CloudPersistence::OverwiteCloudSaveAsync(SavePtr save, CloudPersistenceUploadOptions options)
{
    const auto self = shared_from_this();
    co_await SwitchTo::MainThread();
    // Refuses early, without queueing for the lock.
    if (!ValidateUploadOperation(options))
        co_return false;

    const auto turn = co_await semaphore.Acquire();
    try
    {
        if (!save)
            save = persistence.GameSaveFile();
        // Checked again after the wait. When two uploads queue up, the first stamps the cache, and
        // the second then meets the cooldown here and returns false.
        if (!save || !ValidateUploadOperation(options))
            co_return false;
        co_await Send(save);
        co_return true;
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to upload cloud save.");
        Log::Exception(failure);
        co_return false;
    }
}

Task<> CloudPersistence::Send(SavePtr save)
{
    const auto upload = userBucket.UploadSave(save.get());
    const StorageMetadata stored = co_await upload;
    // Must be asked before Stamp, which makes the save synchronised.
    const bool firstUpload = !IsSynchronised(save.get());
    Stamp(records.MetadataToWrite(save.get()), stored);
    // Set before the flush below, so that an upload which the flush sets off already finds the new
    // stamp and can be held back by the cooldown.
    localCache = save;
    uploadedSaveId = records.SaveId(save.get());
    // Without the stamp on disk, a game killed in the background would find its own copy in conflict at the next start.
    if (firstUpload && save.get() == persistence.GameSaveFile().get())
        persistence.Flush(/*forceUpload*/ false);

    const auto caching = SaveFolder::WriteAllText(LocalFilePath, records.ToJson(save.get()));
    co_await caching;
    Log::Info("Cloud save successfully uploaded");
}

// Failures fall into three groups: no cloud copy, which gives the cache's copy; metadata that
// cannot be read, which is repaired by an upload; and the rest, which set DownloadFailed and reach
// the caller.
Task<CloudPersistence::SavePtr> CloudPersistence::GetLatestSaveAsync(bool forceFetch)
{
    const auto self = shared_from_this();
    co_await SwitchTo::MainThread();
    if (!ValidateDownloadOperation(forceFetch))
        co_return CopyOfCache();

    const auto turn = co_await semaphore.Acquire();
    try
    {
        co_return co_await GetLatestSaveAsyncUnsafe(forceFetch);
    }
    catch (const StorageError& failure)
    {
        // ObjectNotFound is a real answer, that the cloud is empty, so it does not count as a
        // failed download.
        DownloadFailed = failure.ErrorCode != StorageError::ObjectNotFound;
        if (!DownloadFailed)
        {
            Log::Warning("No existing cloud save found for current user.");
            co_return CopyOfCache();
        }
        // The repair needs a current save to upload; without one the error goes to the caller.
        if (!HasUnreadableMetadata(failure) || !persistence.GameSaveFile().get())
        {
            Log::Error("StorageException when downloading cloud save. Ex: {} ({})", failure.what(), failure.ErrorCode);
            throw;
        }
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to download cloud save. Ex: {}", failure.what());
        DownloadFailed = true;
        throw;
    }

    // The storage cannot say anything about the copy any more, and only a new upload repairs that.
    Log::Warning("Overwriting cloud save");
    // This stands after the handlers because C++ does not allow co_await inside one. The lock is
    // still held, as Send requires.
    const Task<> sending = Send(persistence.GameSaveFile());
    co_await sending;
    // Send has stamped the current save, so without forceFetch this returns the cache's copy and
    // clears DownloadFailed; with it, the new upload is downloaded.
    co_return co_await GetLatestSaveAsyncUnsafe(forceFetch);
}

Task<CloudPersistence::SavePtr> CloudPersistence::GetLatestSaveAsyncUnsafe(bool forceFetch)
{
    // While this call waited, an earlier transfer may have synchronised the save, or the sign-in
    // may have ended.
    if (!ValidateDownloadOperation(forceFetch))
        co_return CopyOfCache();

    // Any copy that the cloud describes counts as differing from the cache, so it is always downloaded anew.
    const StorageMetadata stored = co_await userBucket.DownloadMetadata();
    SavePtr downloaded;
    try
    {
        downloaded = co_await userBucket.Download(/*skipMigration*/ false);
    }
    catch (const StorageError& failure)
    {
        // The storage has just described the copy, so this is no proof that there is none.
        if (failure.ErrorCode == StorageError::ObjectNotFound)
            throw IoError("The cloud copy went missing during its download.");
        // Passed on with its code, which GetLatestSaveAsync needs to choose between repair and
        // failure.
        throw;
    }
    // Stamped before the text is written, because Initialize accepts a cache file only by the name
    // in its stamp.
    Stamp(records.MetadataToWrite(downloaded.get()), stored);
    const auto caching = SaveFolder::WriteAllText(LocalFilePath, records.ToJson(downloaded.get()));
    co_await caching;
    // Replaced last, so a failed write leaves the earlier cache in memory.
    localCache = downloaded;

    // Migration has stamped the text with the app's version; only this still tells an empty copy from a real one.
    const SavePtr copy = records.Clone(downloaded.get());
    records.SetLoadedVersion(copy.get(), records.LoadedVersion(downloaded.get()));
    co_return copy;
}

Task<bool> CloudPersistence::BackupSaveAsync(SavePtr saveFile, std::string customPrefix)
{
    const auto self = shared_from_this();
    co_await SwitchTo::MainThread();
    // Cloned before the wait for the lock, so the backup holds the save as it was at the call,
    // whatever changes it meanwhile.
    const SavePtr copy = records.Clone(saveFile.get());

    const auto turn = co_await semaphore.Acquire();
    try
    {
        // A backup is wanted precisely while a conflict is pending, so neither the conflict nor
        // the cooldown may stop it.
        if (!ValidateUploadOperation(CloudPersistenceUploadOptions::IgnoreAll))
            co_return false;
        // The prefix gives the backup a file of its own beside the main copy. The result is not
        // stamped on the save, which therefore does not become synchronised through a backup.
        const auto upload =
            userBucket.UploadSave(copy.get(), {}, "Backup_" + customPrefix + "_" + userBucket.DefaultFileName);
        co_await upload;
        Log::Info("Save backup uploaded successfully!");
        co_return true;
    }
    catch (const StorageError& failure)
    {
        if (!ShouldIgnoreStorageException(failure))
            Log::Exception(failure);
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to upload save backup");
        Log::Exception(failure);
    }
    co_return false;
}

// Ignoring concerns only the log: BackupSaveAsync returns false either way. A refused
// authorisation is not ignored, and the user's id is logged ahead of it.
bool CloudPersistence::ShouldIgnoreStorageException(const StorageError& failure) const
{
    if (failure.ErrorCode == StorageError::NotAuthorized)
        Log::Error("UserId: {}", UserId());
    return failure.ErrorCode == StorageError::RetryLimitExceeded || failure.ErrorCode == StorageError::Unknown;
}

Task<> CloudPersistence::WipeCache()
{
    const auto self = shared_from_this();
    co_await SwitchTo::MainThread();
    co_await WipeFileCache();
    localCache = nullptr;
}

// Deletes only the file; WipeCache also drops the copy in memory.
Task<> CloudPersistence::WipeFileCache()
{
    return SaveFolder::Delete(LocalFilePath);
}

}
