/*
 * Stores objects as files in the services folder, the bytes in one tree and a JSON record of their
 * metadata in another. Each operation of LocalStorageReference packs its work into a lambda and
 * passes it to Request, which checks the connection and the access rules on the main thread, then
 * runs the lambda on a worker with a StoredObject for the path. StoredObject does the blocking
 * file work and throws StorageError, while Request turns other failures of the files into one.
 * Whether an object exists is decided by its bytes alone; a missing metadata record is filled in
 * with defaults.
 */
#include "platform/cloud/file_storage.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/identity/authentication.h"
#include "platform/identity/social_login.h"
#include "platform/services/answer.h"
#include "platform/services/services_folder.h"

namespace Platform
{
using namespace Engine;
namespace fs = std::filesystem;

namespace
{

constexpr std::string_view SocialFolder = "socialUser/";
// Upper bound for the stamps in Published. Milliseconds near the limit of int64_t would overflow
// when converted to a clock with finer ticks.
constexpr int64_t LatestMilliseconds = 253'402'300'799'999; // the end of the year 9999

enum class Access
{
    Read,
    Write
};

/// An object's metadata as it lies under "storage-metadata/".
struct StoredMetadata
{
    int64_t Created = 0; // milliseconds since the Unix epoch
    int64_t Updated = 0;
    std::string ContentType;
    std::string ContentEncoding;
    std::string ContentLanguage;
    CustomMetadata Custom;

    static void Describe(auto& fields, auto& self)
    {
        fields("created", self.Created)("updated", self.Updated)("contentType", self.ContentType);
        fields("contentEncoding", self.ContentEncoding)("contentLanguage", self.ContentLanguage)("custom", self.Custom);
    }
};

int64_t MillisecondsNow()
{
    return std::chrono::floor<std::chrono::milliseconds>(WallClock::UtcNow()).time_since_epoch().count();
}

/// The files of one object. All of this blocks, so it runs on a worker.
class StoredObject
{
public:
    explicit StoredObject(std::string path) : path(std::move(path)) {}

    StorageMetadata Put(const std::string& bytes, const MetadataChange& change) const
    {
        // Only the creation time is carried over from an earlier object. A content type that the
        // change leaves out therefore ends up empty after a put, where Update would keep it.
        StoredMetadata metadata{.Created = MillisecondsNow()};
        if (Files::Exists(ServicesFolder::Path(BytesPath())))
        {
            try
            {
                metadata.Created = ReadMetadata().Created;
            }
            catch (const StorageError& error)
            {
                // Damaged metadata must not block the put, or the object could not be repaired by
                // writing it again. Its creation time is lost and becomes the present.
                Engine::Log::Warning("The damaged metadata of {} is written anew: {}", path, error.what());
            }
        }
        ServicesFolder::Write(BytesPath(), bytes);
        return WriteMetadata(metadata, change);
    }

    std::string Get(int64_t maxSize) const
    {
        RequireExisting();
        const std::optional<struct stat> status = Files::StatusOf(ServicesFolder::Path(BytesPath()));
        // The size is checked before the bytes are loaded, so an oversized object costs no memory.
        // The limit is inclusive: 100 bytes pass a maxSize of 100. cmp_greater compares correctly
        // whatever the signedness of st_size.
        if (status && std::cmp_greater(status->st_size, maxSize))
            throw StorageError(StorageError::Unknown, "The object is larger than was allowed for.");
        std::optional<std::string> bytes = ServicesFolder::Read(BytesPath());
        // The object may have been removed since RequireExisting looked.
        if (!bytes)
            throw StorageError(StorageError::ObjectNotFound, "There is no object at " + path + ".");
        return *std::move(bytes);
    }

    StorageMetadata Metadata() const { return Published(ReadMetadata()); }
    StorageMetadata Update(const MetadataChange& change) const { return WriteMetadata(ReadMetadata(), change); }

    void Delete() const
    {
        RequireExisting();
        // The bytes go first because they decide existence. If removing the metadata then fails,
        // the object is gone all the same, and a later Put ignores the leftover record and
        // overwrites it.
        ServicesFolder::Remove(BytesPath());
        ServicesFolder::Remove(MetadataPath());
    }

private:
    // For "user/42/save.dat" the bytes lie at "storage/user/42/save.dat" and the metadata at
    // "storage-metadata/user/42/save.dat.json".
    std::string BytesPath() const { return "storage/" + path; }
    std::string MetadataPath() const { return "storage-metadata/" + path + ".json"; }

    void RequireExisting() const
    {
        if (!Files::Exists(ServicesFolder::Path(BytesPath())))
            throw StorageError(StorageError::ObjectNotFound, "There is no object at " + path + ".");
    }

    StoredMetadata ReadMetadata() const
    {
        RequireExisting();
        const std::optional<std::string> text = ServicesFolder::Read(MetadataPath());
        if (!text)
            return {.Created = MillisecondsNow(), .Updated = MillisecondsNow()}; // placed by hand
        try
        {
            return FromJson<StoredMetadata>(*text);
        }
        catch (const Error&)
        {
            // Keep the word "JSON" in this message, since the game recognises damaged metadata by
            // it.
            throw StorageError(StorageError::Unknown, "The object's metadata is not valid JSON.");
        }
    }

    StorageMetadata WriteMetadata(StoredMetadata metadata, const MetadataChange& change) const
    {
        metadata.Updated = MillisecondsNow();
        // An absent field keeps the stored value, while a present but empty one clears it. Custom
        // is replaced as a whole, not merged: {a, b} changed with {a} leaves {a}.
        metadata.ContentType = change.ContentType.value_or(metadata.ContentType);
        metadata.ContentEncoding = change.ContentEncoding.value_or(metadata.ContentEncoding);
        metadata.ContentLanguage = change.ContentLanguage.value_or(metadata.ContentLanguage);
        metadata.Custom = change.Custom.value_or(metadata.Custom);
        ServicesFolder::WriteJson(MetadataPath(), WriteValue(metadata));
        return Published(metadata);
    }

    StorageMetadata Published(const StoredMetadata& stored) const
    {
        const auto time = [](int64_t milliseconds) {
            return WallClock::TimePoint(
                std::chrono::milliseconds(std::clamp<int64_t>(milliseconds, 0, LatestMilliseconds)));
        };
        return {fs::path(path).filename(), time(stored.Created),   time(stored.Updated), stored.ContentType,
                stored.ContentEncoding,    stored.ContentLanguage, stored.Custom};
    }

    std::string path;
};

bool MayReach(const std::string& path, Access access)
{
    const BackendUserPtr user = IAuthentication::Instance().CurrentUser();
    if (!user)
        return false;
    // The slash after the id matters: without it, user 4 would also match the folder of user 42.
    if (!path.starts_with(SocialFolder))
        return path.starts_with("user/" + user->UserId + "/");

    // The social id is the file's name up to the first dot, so "socialUser/77.json" belongs to 77.
    // A name without a dot is taken whole.
    const std::string file = path.substr(SocialFolder.size());
    const std::string socialId = file.substr(0, file.find('.'));
    const ISocialLogin& social = ISocialLogin::Instance();
    if (!social.IsLoggedIn() || file.find('/') != std::string::npos)
        return false;
    // The token is read only after IsLoggedIn has been checked above. Friendship opens a record
    // for reading; writing needs the user's own id.
    return socialId == social.CurrentAccessToken()->UserId || (access == Access::Read && social.IsFriend(socialId));
}

/// Lets a request through the network and the access rules, then does its work on a worker.
template <class Work>
Task<std::invoke_result_t<Work, StoredObject>> Request(const char* operation, std::string path, Access access,
                                                       Work work)
{
    // The path and the work are taken by value, so they live in the coroutine across its
    // suspensions, even when the reference that started it is gone.
    co_await AwaitTurn();
    co_await SwitchTo::MainThread();
    RequireReachable<StorageError>(operation, StorageError::RetryLimitExceeded);
    if (!MayReach(path, access))
        throw StorageError(StorageError::NotAuthorized, "The user may not reach " + path + ".");

    co_await SwitchTo::Worker();
    try
    {
        // For Delete and GetFile the work returns void, and this line then simply completes the
        // task.
        co_return work(StoredObject(path));
    }
    catch (const std::invalid_argument&)
    {
        // MayReach compares the text of the path; an invalid_argument that the work throws over
        // the path is reported as a refusal too.
        throw StorageError(StorageError::NotAuthorized, "The path leaves the user's folder.");
    }
    catch (const std::system_error& error)
    {
        // The file's name stays out of this: the game takes "JSON" in the message for damaged metadata.
        throw StorageError(StorageError::Unknown, "The storage failed: " + error.code().message());
    }
}

class LocalStorageReference : public IStorageReference
{
public:
    explicit LocalStorageReference(std::string path) : path(std::move(path)) {}

    std::shared_ptr<IStorageReference> Child(const std::string& relativePath) const override
    {
        // The root's path is empty, so its child gets no leading slash: "user", then "42", gives
        // "user/42". With a leading slash the prefixes in MayReach would not match.
        return std::make_shared<LocalStorageReference>(path.empty() ? relativePath : path + "/" + relativePath);
    }

    Task<StorageMetadata> PutBytes(std::string bytes, MetadataChange change) const override
    {
        return Request(
            "storage.put", path, Access::Write,
            [bytes = std::move(bytes), change](const StoredObject& object) { return object.Put(bytes, change); });
    }

    Task<StorageMetadata> PutFile(fs::path localFile, MetadataChange change) const override
    {
        return Request("storage.put", path, Access::Write, [localFile, change](const StoredObject& object) {
            // The local file is read on the worker, after access was granted, so it must still be
            // there at that point.
            const std::optional<std::string> bytes = Files::Read(localFile);
            if (!bytes)
                throw FileError(ENOENT, "read", localFile);
            return object.Put(*bytes, change);
        });
    }

    Task<std::string> GetBytes(int64_t maxSize) const override
    {
        return Request("storage.get", path, Access::Read,
                       [maxSize](const StoredObject& object) { return object.Get(maxSize); });
    }

    Task<> GetFile(fs::path localFile) const override
    {
        // Get finishes before Replace is called, so a failed download leaves the local file as it
        // was.
        return Request("storage.get", path, Access::Read,
                       [localFile](const StoredObject& object) { Files::Replace(localFile, object.Get(INT64_MAX)); });
    }

    Task<StorageMetadata> GetMetadata() const override
    {
        return Request("storage.getMetadata", path, Access::Read,
                       [](const StoredObject& object) { return object.Metadata(); });
    }

    Task<StorageMetadata> UpdateMetadata(MetadataChange change) const override
    {
        return Request("storage.updateMetadata", path, Access::Write,
                       [change](const StoredObject& object) { return object.Update(change); });
    }

    Task<> Delete() const override
    {
        return Request("storage.delete", path, Access::Write, [](const StoredObject& object) { object.Delete(); });
    }

private:
    std::string path;
};

}

int StorageError::HttpResultCode() const
{
    switch (ErrorCode)
    {
    case ObjectNotFound: return 404;
    case NotAuthorized: return 403;
    case RetryLimitExceeded: return 0;
    default: return 500;
    }
}

std::shared_ptr<IStorageReference> IStorageReference::Root()
{
    // The root itself serves for building children: its empty path matches no prefix in MayReach,
    // so operations on it are refused.
    return std::make_shared<LocalStorageReference>("");
}

}
