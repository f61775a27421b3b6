#pragma once

#include "engine/core/clock.h"
#include "engine/core/task.h"
#include "platform/services/service_error.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{

class StorageError : public ServiceError
{
public:
    static constexpr int Unknown = -13000;
    static constexpr int ObjectNotFound = -13010;
    static constexpr int NotAuthorized = -13021;
    static constexpr int RetryLimitExceeded = -13030;

    using ServiceError::ServiceError;

    /// 0 when no answer came.
    int HttpResultCode() const;
};

using CustomMetadata = std::map<std::string, std::string>;

/// What the service knows about a stored object.
struct StorageMetadata
{
    /// The last part of its path.
    std::string Name;
    Engine::WallClock::TimePoint CreationTime;
    Engine::WallClock::TimePoint UpdatedTime;
    std::string ContentType;
    std::string ContentEncoding;
    std::string ContentLanguage;
    CustomMetadata Custom;
};

/// The fields to set on a put or an update. An update leaves the absent ones as they are.
struct MetadataChange
{
    std::optional<std::string> ContentType;
    std::optional<std::string> ContentEncoding;
    std::optional<std::string> ContentLanguage;
    std::optional<CustomMetadata> Custom;
};

/// One path in the backend's file storage. Its tasks fail with `StorageError`, and go on when the reference is dropped.
/// Usable from any thread.
class IStorageReference
{
public:
    /// The root of the local storage: "storage/" in the services folder. A signed-in user reaches "user/<own id>/...",
    /// writes their own record under "socialUser/", and reads their friends'.
    static std::shared_ptr<IStorageReference> Root();

    virtual ~IStorageReference() = default;

    virtual std::shared_ptr<IStorageReference> Child(const std::string& relativePath) const = 0;

    virtual Engine::Task<StorageMetadata> PutBytes(std::string bytes, MetadataChange change) const = 0;
    virtual Engine::Task<StorageMetadata> PutFile(std::filesystem::path localFile, MetadataChange change) const = 0;
    virtual Engine::Task<std::string> GetBytes(int64_t maxSize) const = 0;
    virtual Engine::Task<> GetFile(std::filesystem::path localFile) const = 0;
    virtual Engine::Task<StorageMetadata> GetMetadata() const = 0;
    virtual Engine::Task<StorageMetadata> UpdateMetadata(MetadataChange change) const = 0;
    virtual Engine::Task<> Delete() const = 0;
};

}
