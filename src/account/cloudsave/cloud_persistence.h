#pragma once

#include "account/cloudsave/cloud_storage_handler.h"

namespace Fennowick
{

class DevicePlatformAuthHandler;
class FirebaseManager;
class ICloudSaveRecords;
class IPersistence;

struct CloudPersistenceUploadOptions
{
    static const CloudPersistenceUploadOptions IgnoreAll;

    bool IgnoreCooldown = false;
    bool IgnoreConflict = false;
};
inline constexpr CloudPersistenceUploadOptions CloudPersistenceUploadOptions::IgnoreAll{true, true};

/// One backend user's cloud copy of the save, and a local cache of what last went there or came from there. One
/// transfer runs at a time in the whole process. Hold it in a `shared_ptr`: a transfer keeps it alive past a sign-out.
/// Its tasks may be started from any thread; they touch the save only on the main one.
class CloudPersistence : public std::enable_shared_from_this<CloudPersistence>
{
public:
    using SavePtr = SaveRef;

    static constexpr double UploadCooldownSeconds = 300;

    /// Until the cloud copy has been looked at, and any conflict settled, uploads are refused.
    bool SaveConflictPending = true;
    /// The cloud copy could not be looked at, so it is not known whether there is one.
    bool DownloadFailed = false;

    /// Transfers are refused once the backend has ended. `isAdmin` waives the sign-in to the games service,
    /// `platformAuth`.
    CloudPersistence(const std::string& firebaseId, Handle<FirebaseManager> firebase,
                     Handle<DevicePlatformAuthHandler> platformAuth, IPersistence& persistence,
                     const ICloudSaveRecords& records, bool isAdmin);

    const std::string& UserId() const { return userBucket.UserId; }
    /// Whether the save has been through this user's cloud file, and not just through somebody else's.
    bool IsSynchronised(const GameSave* save) const;
    bool SaveUploadOnCooldown() const;

    /// Loads the cache. One that is damaged or another user's is left out.
    Task<> Initialize();

    /// These three tell whether the upload happened, and log their failures.
    Task<bool> UploadSaveAsync(CloudPersistenceUploadOptions options)
    {
        return OverwiteCloudSaveAsync(nullptr, options);
    }
    /// Null stands for whichever save is current when the transfer's turn comes.
    Task<bool> OverwiteCloudSaveAsync(SavePtr save, CloudPersistenceUploadOptions options);
    Task<bool> BackupSaveAsync(SavePtr saveFile, std::string customPrefix);

    /// The cloud copy, if the current save was never synchronised or `forceFetch` is set; otherwise a copy of the
    /// cache. Null when there is neither. A failed download fails the task.
    Task<SavePtr> GetLatestSaveAsync(bool forceFetch);

    Task<> WipeCache();
    static Task<> WipeFileCache();
    /// The cache does not outlive an orderly quit.
    void Dispose() { WipeFileCache(); }

private:
    bool ValidateBaseOperation() const;
    bool ValidateDownloadOperation(bool forceFetch);
    bool ValidateUploadOperation(CloudPersistenceUploadOptions options) const;
    bool ShouldIgnoreStorageException(const Platform::StorageError& failure) const;

    // These two run only while the semaphore is held.
    Task<> Send(SavePtr save);
    Task<SavePtr> GetLatestSaveAsyncUnsafe(bool forceFetch);

    SavePtr CopyOfCache() const;

    static inline AsyncLock semaphore;

    Handle<FirebaseManager> firebase;
    Handle<DevicePlatformAuthHandler> platformAuth;
    PersistenceCloudStorageHandler userBucket;
    IPersistence& persistence;
    const ICloudSaveRecords& records;
    bool isAdmin;
    /// Always has metadata. After an upload it is the live save itself.
    SavePtr localCache;
    std::string uploadedSaveId;
};

}
