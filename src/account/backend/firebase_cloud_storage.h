#pragma once

#include "foundation/prelude.h"
#include "platform/cloud/file_storage.h"

#include <mutex>

namespace Fennowick
{

/// The game's one gateway to the backend's file storage. Paths are relative to its root. A bad path, and any use before
/// `Initialize` or after `Dispose`, throws from the call itself; a transfer's failure is the task's. Usable from any
/// thread.
class FirebaseCloudStorage final : public Disposable
{
public:
    using Reference = std::shared_ptr<Platform::IStorageReference>;
    using Metadata = Platform::StorageMetadata;
    using Change = Platform::MetadataChange;

    void Initialize();

    /// Null before `Initialize` and after `Dispose`.
    Reference StorageRoot() const;
    /// Each path is resolved once.
    Reference GetStorageReference(const std::string& path);

    Task<Metadata> PutBytesAsync(const std::string& cloudFilePath, std::string data, Change change);
    /// Texts are UTF-8, here as everywhere.
    Task<Metadata> PutStringAsync(const std::string& cloudFilePath, std::string text, Change change);
    Task<Metadata> PutFileAsync(const std::string& cloudFilePath, const std::filesystem::path& localFile,
                                Change change);
    Task<std::string> GetBytesAsync(const std::string& cloudFilePath);
    Task<std::string> GetStringAsync(const std::string& cloudFilePath) { return GetBytesAsync(cloudFilePath); }
    Task<> GetFileAsync(const std::string& cloudFilePath, const std::filesystem::path& localFile);
    Task<Metadata> GetMetadataAsync(const std::string& cloudFilePath);
    Task<Metadata> UpdateMetadataAsync(const std::string& cloudFilePath, Change change);
    Task<> DeleteAsync(const std::string& cloudFilePath);

private:
    void WhenDisposed() override;

    mutable std::mutex lock;
    std::map<std::string, Reference> storageFilesCache;
    Reference root;
    bool closed = false;
};

}
