#pragma once

#include "engine/core/task.h"
#include "platform/services/service_error.h"

namespace Platform
{

class DocumentError : public ServiceError
{
public:
    static constexpr int InvalidArgument = 3;
    static constexpr int DeadlineExceeded = 4;
    static constexpr int PermissionDenied = 7;
    static constexpr int Unavailable = 14;
    static constexpr int DataLoss = 15;

    using ServiceError::ServiceError;
};

/// The backend's document database. Its tasks fail with `DocumentError`. Usable from any thread.
class IDocumentDatabase
{
public:
    /// The local one, on "documents/<collection>/<id>.json". A user reaches only the documents named after their id.
    static IDocumentDatabase& Instance();

    virtual ~IDocumentDatabase() = default;

    /// An object of the document's fields; null when there is no such document.
    virtual Engine::Task<Engine::Value> Get(std::string collection, std::string id) = 0;
    /// A missing document is no error.
    virtual Engine::Task<> Delete(std::string collection, std::string id) = 0;
};

}
