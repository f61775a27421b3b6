#pragma once

#include "account/cloudsave/save_ref.h"
#include "platform/cloud/file_storage.h"

namespace Fennowick
{

class FirebaseCloudStorage;
class ICloudSaveRecords;
class IPersistence;

/// Gzip of a text, on a worker. Unpacking fails for bytes that are damaged, cut short or without end.
namespace CloudCompressedDataHandler
{

Task<std::string> CompressAsync(std::string text);
Task<std::string> DecompressAsync(std::string bytes);

}

/// JSON documents in the cloud, each one gzipped under its path plus `Extension`, in the backend's storage that each
/// call is given. Nothing is caught here.
namespace CloudStorageHandler
{

using Custom = std::optional<Platform::CustomMetadata>;
using Storage = Handle<FirebaseCloudStorage>;

constexpr const char* Extension = ".json.gzip";

Task<Platform::StorageMetadata> UploadFile(Storage storage, std::string path, std::string json, Custom custom);
/// The JSON text.
Task<std::string> DownloadFile(Storage storage, std::string path);

/// The model's text is taken inside the call.
template <class T>
Task<Platform::StorageMetadata> UploadJson(Storage storage, std::string path, const T& model, Custom custom = {})
{
    return UploadFile(std::move(storage), std::move(path), ToJson(model), std::move(custom));
}

template <class T>
Task<T> DownloadJson(Storage storage, std::string path)
{
    const std::string json = co_await DownloadFile(std::move(storage), path);
    co_return FromJson<T>(json);
}

Task<Platform::StorageMetadata> DownloadJsonMetadata(Storage storage, std::string path);
Task<> UpdateMetadata(Storage storage, std::string path, Custom custom);
Task<> Delete(Storage storage, std::string path);

Platform::MetadataChange GenerateMetadata(const Platform::StorageMetadata* existing, Custom custom);

}

/// One user's cloud folder: the copy of the save, and its backups beside it. A copy holds only the save's model.
class PersistenceCloudStorageHandler
{
public:
    const std::string UserId;
    const std::string Directory;
    const std::string DefaultFileName;
    const std::string DefaultFilePath;

    /// The save store reads the copies that come down.
    PersistenceCloudStorageHandler(CloudStorageHandler::Storage storage, const std::string& root,
                                   const std::string& userId, IPersistence& persistence,
                                   const ICloudSaveRecords& records);

    /// Without a name, it replaces the copy of the save. Main thread only, where the model cannot change under it.
    Task<Platform::StorageMetadata> UploadSave(const GameSave* save, CloudStorageHandler::Custom custom = {},
                                               const std::string& customFileName = "") const;
    Task<Platform::StorageMetadata> DownloadMetadata() const;
    /// A save without metadata, migrated to the app's version unless told otherwise.
    Task<SaveRef> Download(bool skipMigration) const;
    static Task<SaveRef> ReadSaveAsync(IPersistence& persistence, std::string saveFile, bool skipMigration);

    Task<> UpdateMetadata(Platform::CustomMetadata custom) const;
    Task<> DeleteSave() const;

private:
    CloudStorageHandler::Storage storage;
    IPersistence& persistence;
    const ICloudSaveRecords& records;
};

}
