#pragma once

#include "engine/core/clock.h"
#include "engine/core/task.h"
#include "platform/services/service_error.h"

#include <optional>
#include <string>

namespace Platform
{

class DocumentError : public ServiceError
{
public:
    static constexpr int InvalidArgument = 3;
    static constexpr int DeadlineExceeded = 4;
    static constexpr int PermissionDenied = 7;
    static constexpr int FailedPrecondition = 9;
    static constexpr int Unavailable = 14;
    static constexpr int DataLoss = 15;

    using ServiceError::ServiceError;
};

/// A document as it was read.
struct Document
{
    /// An object of its fields; null when there is no such document.
    Engine::Value Fields;
    /// When it was last written, in the database's own words: it is only compared, and handed back in a
    /// `Precondition`. Every write gives the document a new one. Empty when there is no such document.
    std::string UpdateTime;
    /// When it was read, by the database's own clock, which the phone's does not move.
    Engine::WallClock::TimePoint ReadAt{};
};

/// A field set to this is written as the time of the write by the database's own clock, in ISO 8601 text of UTC.
Engine::Value WriteTime();

/// What must hold of a document for a change to it to be made. When it does not, the change fails with
/// `FailedPrecondition` and the document stays as it is.
struct Precondition
{
    /// The document stands as it was written at that time.
    std::optional<std::string> UpdateTime;
};

/// The backend's document database. Its tasks fail with `DocumentError`. Usable from any thread.
class IDocumentDatabase
{
public:
    /// The local one, on "documents/<collection>/<id>.json". A user reaches only the documents named after their id.
    static IDocumentDatabase& Instance();

    virtual ~IDocumentDatabase() = default;

    virtual Engine::Task<Document> Get(std::string collection, std::string id) = 0;
    /// A missing document is no error, unless the precondition names an update time.
    virtual Engine::Task<> Delete(std::string collection, std::string id, Precondition precondition = {}) = 0;
    /// Writes the document whole, with these fields, an object; gives its new update time. Where the precondition
    /// names an update time, only one of the writers who read it that way can succeed.
    virtual Engine::Task<std::string> Set(std::string collection, std::string id, Engine::Value fields,
                                          Precondition precondition = {}) = 0;
};

}
