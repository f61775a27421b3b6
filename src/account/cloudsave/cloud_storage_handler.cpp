#include "account/cloudsave/cloud_storage_handler.h"

#include "account/backend/firebase_cloud_storage.h"
#include "account/backend/firebase_manager.h"
#include "app/save/game_save_data.h"
#include "app/session/application_session.h"
#include "foundation/persistence/compression.h"
#include "foundation/persistence/persistence_interface.h"
#include "platform/phone/application.h"

namespace Fennowick
{
using Platform::StorageMetadata;

namespace
{

FirebaseCloudStorage& Storage()
{
    return *ApplicationSession::Firebase->Storage;
}

}

Task<std::string> CloudCompressedDataHandler::CompressAsync(std::string text)
{
    return RunOnWorker([text = std::move(text)] { return Compression::Compress(text); });
}

Task<std::string> CloudCompressedDataHandler::DecompressAsync(std::string bytes)
{
    return RunOnWorker([bytes = std::move(bytes)] { return Compression::Decompress(bytes); });
}

Task<StorageMetadata> CloudStorageHandler::UploadFile(std::string path, std::string json, Custom custom)
{
    const std::string bytes = co_await CloudCompressedDataHandler::CompressAsync(json);
    const auto put = Storage().PutBytesAsync(path + Extension, bytes, GenerateMetadata(nullptr, custom));
    co_return co_await put;
}

Task<std::string> CloudStorageHandler::DownloadFile(std::string path)
{
    const auto get = Storage().GetBytesAsync(path + Extension);
    const std::string bytes = co_await get;
    co_return co_await CloudCompressedDataHandler::DecompressAsync(bytes);
}

Task<StorageMetadata> CloudStorageHandler::DownloadJsonMetadata(std::string path)
{
    return Storage().GetMetadataAsync(path + Extension);
}

Task<> CloudStorageHandler::UpdateMetadata(std::string path, Custom custom)
{
    const auto update = Storage().UpdateMetadataAsync(path + Extension, GenerateMetadata(nullptr, custom));
    co_await update;
}

Task<> CloudStorageHandler::Delete(std::string path)
{
    return Storage().DeleteAsync(path + Extension);
}

Platform::MetadataChange CloudStorageHandler::GenerateMetadata(const StorageMetadata* existing, Custom custom)
{
    if (!custom && existing)
        custom = existing->Custom;
    return {"application/octet-stream", "utf-8", "en", std::move(custom)};
}

PersistenceCloudStorageHandler::PersistenceCloudStorageHandler(const std::string& root, const std::string& userId)
    : UserId(userId), Directory(root + userId), DefaultFileName("CloudSave_" + userId),
      DefaultFilePath(Directory + "/" + DefaultFileName)
{
}

Task<StorageMetadata> PersistenceCloudStorageHandler::UploadSave(const GameSaveData& model,
                                                                 CloudStorageHandler::Custom custom,
                                                                 const std::string& customFileName) const
{
    const std::string path = customFileName.empty() ? DefaultFilePath : Directory + "/" + customFileName;
    return CloudStorageHandler::UploadJson(path, model, std::move(custom));
}

Task<StorageMetadata> PersistenceCloudStorageHandler::DownloadMetadata() const
{
    return CloudStorageHandler::DownloadJsonMetadata(DefaultFilePath);
}

Task<std::shared_ptr<GameSave>> PersistenceCloudStorageHandler::Download(bool skipMigration) const
{
    const std::string text = co_await CloudStorageHandler::DownloadFile(DefaultFilePath);
    co_return co_await ReadSaveAsync(text, skipMigration);
}

Task<std::shared_ptr<GameSave>> PersistenceCloudStorageHandler::ReadSaveAsync(std::string saveFile, bool skipMigration)
{
    Value model = Value::ParseJson(saveFile);
    if (!model.IsObject())
        throw FormatError("The cloud copy is not a JSON object.");
    Value wrapper;
    wrapper.Set("model", std::move(model));

    const SemanticVersion appVersion(Platform::Application::Version());
    const auto reading =
        ApplicationSession::Persistence->DeserializeSaveFile(wrapper.ToJson(), skipMigration, appVersion);
    const GameSaveLoadResult result = co_await reading;
    co_return result.SaveFile;
}

Task<> PersistenceCloudStorageHandler::UpdateMetadata(Platform::CustomMetadata custom) const
{
    return CloudStorageHandler::UpdateMetadata(DefaultFilePath, std::move(custom));
}

Task<> PersistenceCloudStorageHandler::DeleteSave() const
{
    return CloudStorageHandler::Delete(DefaultFilePath);
}

}
