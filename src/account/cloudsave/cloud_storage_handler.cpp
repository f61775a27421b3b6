/*
 * Moves saves between the game and the backend's storage as gzipped JSON. An upload takes the
 * model's text, compresses it on a worker and puts the bytes; a download fetches the bytes,
 * unpacks them and hands the text to the save store. The free functions work on any path and
 * append the extension themselves, so callers pass paths without it. The class on top of them
 * fixes one user's folder and default file.
 */
#include "account/cloudsave/cloud_storage_handler.h"

#include "account/backend/firebase_cloud_storage.h"
#include "account/cloudsave/cloud_save_records.h"
#include "foundation/persistence/compression.h"
#include "foundation/persistence/persistence_interface.h"
#include "platform/phone/application.h"

namespace Fennowick
{
using Platform::StorageMetadata;

Task<std::string> CloudCompressedDataHandler::CompressAsync(std::string text)
{
    // The text moves into the lambda, so the worker owns it and does not depend on a parameter
    // that is gone once this function returns.
    return RunOnWorker([text = std::move(text)] { return Compression::Compress(text); });
}

Task<std::string> CloudCompressedDataHandler::DecompressAsync(std::string bytes)
{
    return RunOnWorker([bytes = std::move(bytes)] { return Compression::Decompress(bytes); });
}

// The parameters are values because the coroutine is suspended while the worker and the upload
// run; references could dangle by then. The path "a/b" is stored as "a/b.json.gzip".
Task<StorageMetadata> CloudStorageHandler::UploadFile(Storage storage, std::string path, std::string json,
                                                      Custom custom)
{
    const std::string bytes = co_await CloudCompressedDataHandler::CompressAsync(json);
    const auto put = storage->PutBytesAsync(path + Extension, bytes, GenerateMetadata(nullptr, custom));
    co_return co_await put;
}

Task<std::string> CloudStorageHandler::DownloadFile(Storage storage, std::string path)
{
    const auto get = storage->GetBytesAsync(path + Extension);
    const std::string bytes = co_await get;
    co_return co_await CloudCompressedDataHandler::DecompressAsync(bytes);
}

Task<StorageMetadata> CloudStorageHandler::DownloadJsonMetadata(Storage storage, std::string path)
{
    return storage->GetMetadataAsync(path + Extension);
}

Task<> CloudStorageHandler::UpdateMetadata(Storage storage, std::string path, Custom custom)
{
    const auto update = storage->UpdateMetadataAsync(path + Extension, GenerateMetadata(nullptr, custom));
    co_await update;
}

Task<> CloudStorageHandler::Delete(Storage storage, std::string path)
{
    return storage->DeleteAsync(path + Extension);
}

// Entries in `custom` win, and those of `existing` are carried over only when `custom` is unset.
// An optional that holds an empty value still counts as set. With null for `existing`, an unset
// `custom` stays unset.
Platform::MetadataChange CloudStorageHandler::GenerateMetadata(const StorageMetadata* existing, Custom custom)
{
    if (!custom && existing)
        custom = existing->Custom;
    return {"application/octet-stream", "utf-8", "en", std::move(custom)};
}

// `root` is joined to the id as it stands, so it has to bring its own slash: "saves/" and "u1"
// give "saves/u1/CloudSave_u1". `DefaultFilePath` is built from two other members, which works
// because the header declares them before it.
PersistenceCloudStorageHandler::PersistenceCloudStorageHandler(CloudStorageHandler::Storage storage,
                                                               const std::string& root, const std::string& userId,
                                                               IPersistence& persistence,
                                                               const ICloudSaveRecords& records)
    : UserId(userId), Directory(root + userId), DefaultFileName("CloudSave_" + userId),
      DefaultFilePath(Directory + "/" + DefaultFileName), storage(std::move(storage)), persistence(persistence),
      records(records)
{
}

Task<StorageMetadata> PersistenceCloudStorageHandler::UploadSave(const GameSave* save,
                                                                 CloudStorageHandler::Custom custom,
                                                                 const std::string& customFileName) const
{
    const std::string path = customFileName.empty() ? DefaultFilePath : Directory + "/" + customFileName;
    // The text is made here, before any worker starts, so the running upload has its own copy and
    // no longer needs `save`.
    return CloudStorageHandler::UploadFile(storage, path, records.ModelJson(save), std::move(custom));
}

Task<StorageMetadata> PersistenceCloudStorageHandler::DownloadMetadata() const
{
    return CloudStorageHandler::DownloadJsonMetadata(storage, DefaultFilePath);
}

Task<SaveRef> PersistenceCloudStorageHandler::Download(bool skipMigration) const
{
    // Taken before the first await, so that the code after it reads nothing through `this`. The
    // store itself has to last until the reading is done.
    IPersistence& store = persistence;
    const std::string text = co_await CloudStorageHandler::DownloadFile(storage, DefaultFilePath);
    co_return co_await ReadSaveAsync(store, text, skipMigration);
}

Task<SaveRef> PersistenceCloudStorageHandler::ReadSaveAsync(IPersistence& persistence, std::string saveFile,
                                                            bool skipMigration)
{
    Value model = Value::ParseJson(saveFile);
    // A text such as `[]` parses without error but cannot be a model, so it is refused before it
    // gets wrapped.
    if (!model.IsObject())
        throw FormatError("The cloud copy is not a JSON object.");
    Value wrapper;
    // The upload left the envelope out, and the store reads whole save files, so a bare one is put
    // back: `{"a":1}` becomes `{"model":{"a":1}}`.
    wrapper.Set("model", std::move(model));

    const SemanticVersion appVersion(Platform::Application::Version());
    const auto reading = persistence.DeserializeSaveFile(wrapper.ToJson(), skipMigration, appVersion);
    const GameSaveLoadResult result = co_await reading;
    co_return result.SaveFile;
}

Task<> PersistenceCloudStorageHandler::UpdateMetadata(Platform::CustomMetadata custom) const
{
    return CloudStorageHandler::UpdateMetadata(storage, DefaultFilePath, std::move(custom));
}

Task<> PersistenceCloudStorageHandler::DeleteSave() const
{
    return CloudStorageHandler::Delete(storage, DefaultFilePath);
}

}
