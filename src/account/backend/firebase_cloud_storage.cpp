/*
 * Turns cloud file paths into storage references and forwards uploads, downloads, metadata calls
 * and deletion to them. These operations get their reference from GetStorageReference, which
 * checks the path and the state and keeps one reference per path. One lock guards the root, the
 * closed flag and the cache, and is released before the operation itself starts. Initialize must
 * come before the first operation.
 */
#include "account/backend/firebase_cloud_storage.h"

namespace Fennowick
{

void FirebaseCloudStorage::Initialize()
{
    const std::scoped_lock guard(lock);
    root = Platform::IStorageReference::Root();
}

void FirebaseCloudStorage::WhenDisposed()
{
    const std::scoped_lock guard(lock);
    root = nullptr;
    // Nothing in this file clears the flag, so operations keep throwing even if Initialize sets a
    // root again.
    closed = true;
}

// Gives null after disposal, where GetStorageReference throws.
FirebaseCloudStorage::Reference FirebaseCloudStorage::StorageRoot() const
{
    const std::scoped_lock guard(lock);
    return root;
}

FirebaseCloudStorage::Reference FirebaseCloudStorage::GetStorageReference(const std::string& path)
{
    // Rejects empty and blank paths. Other paths are used untrimmed, so " a" and "a" are separate
    // cache entries.
    if (path.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ArgumentError("Invalid filepath");

    const std::scoped_lock guard(lock);
    // Checked before the root, because disposal clears the root too and would otherwise be
    // reported as missing initialisation.
    if (closed)
        throw InvalidOperationError("Cannot access a disposed object: FirebaseCloudStorage");
    if (!root)
        throw InvalidOperationError("FirebaseCloudStorage has not been initialised.");
    // The first request for a path inserts an empty entry, which is filled below; later requests
    // find it filled.
    Reference& reference = storageFilesCache[path];
    if (!reference)
        reference = root->Child(path);
    return reference;
}

// A bad path or state throws from the call itself, before there is a task.
Task<Platform::StorageMetadata> FirebaseCloudStorage::PutBytesAsync(const std::string& cloudFilePath, std::string data,
                                                                    Change change)
{
    return GetStorageReference(cloudFilePath)->PutBytes(std::move(data), std::move(change));
}

Task<Platform::StorageMetadata> FirebaseCloudStorage::PutStringAsync(const std::string& cloudFilePath, std::string text,
                                                                     Change change)
{
    return PutBytesAsync(cloudFilePath, std::move(text), std::move(change));
}

Task<Platform::StorageMetadata> FirebaseCloudStorage::PutFileAsync(const std::string& cloudFilePath,
                                                                   const std::filesystem::path& localFile,
                                                                   Change change)
{
    return GetStorageReference(cloudFilePath)->PutFile(localFile, std::move(change));
}

Task<std::string> FirebaseCloudStorage::GetBytesAsync(const std::string& cloudFilePath)
{
    // The largest 64-bit value as the limit leaves the download practically unbounded, and the
    // result is held in memory as one string.
    return GetStorageReference(cloudFilePath)->GetBytes(INT64_MAX);
}

Task<> FirebaseCloudStorage::GetFileAsync(const std::string& cloudFilePath, const std::filesystem::path& localFile)
{
    return GetStorageReference(cloudFilePath)->GetFile(localFile);
}

Task<Platform::StorageMetadata> FirebaseCloudStorage::GetMetadataAsync(const std::string& cloudFilePath)
{
    return GetStorageReference(cloudFilePath)->GetMetadata();
}

Task<Platform::StorageMetadata> FirebaseCloudStorage::UpdateMetadataAsync(const std::string& cloudFilePath,
                                                                          Change change)
{
    return GetStorageReference(cloudFilePath)->UpdateMetadata(std::move(change));
}

Task<> FirebaseCloudStorage::DeleteAsync(const std::string& cloudFilePath)
{
    return GetStorageReference(cloudFilePath)->Delete();
}

}
