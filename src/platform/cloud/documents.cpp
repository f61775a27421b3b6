/*
 * Keeps the backend's documents as JSON files in the services folder, one for each collection and
 * user id. Get, Set and Delete hand AnswerLater a lambda that first goes through Admit, which
 * checks the connection, the names and the owner and yields the file's path, and then works on
 * that file. The version text that a read or a write gives back is what a caller returns in a
 * Precondition, so a change based on an outdated read is refused. Stamped fields and ReadAt both
 * take their time from Conditions::ServicesNow.
 */
#include "platform/cloud/documents.h"

#include "platform/identity/authentication.h"
#include "platform/safe_path.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/services_folder.h"

#include <fmt/chrono.h>

namespace Platform
{
using namespace Engine;

namespace
{

const std::string WriteTimeMarker = "$writeTime";

/// The database's time in the text that a client reads back as a moment.
std::string IsoText(WallClock::TimePoint time)
{
    // Rounding down, not towards zero, keeps the remainder from being negative, even before 1970.
    // The remainder is counted in the clock's own ticks and padded to six digits, so 42 ticks read
    // ".000042".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:06}Z", seconds, (time - seconds).count());
}

/// The fields as they are written: a field set to `WriteTime()` holds the time of the write.
Value Stamped(Value fields)
{
    // Members of the outer object are compared whole with the marker, so {"savedAt":
    // {"$writeTime": true}} gets the time as text. All marked fields of one write share the same
    // time, as it is taken once.
    const Value marker = WriteTime();
    const std::string now = IsoText(Conditions::ServicesNow());
    if (fields.IsObject())
        for (Value::Member& member : fields.Members())
            if (member.Content == marker)
                member.Content = Value(now);
    return fields;
}

/// The document's file, if the request gets through.
std::string Admit(std::string_view operation, const std::string& collection, const std::string& id)
{
    // The order decides which error wins: without a connection even a bad name fails as
    // Unavailable. The names must be checked before they become parts of the path below.
    RequireReachable<DocumentError>(operation, DocumentError::Unavailable);
    if (!IsSafeName(collection) || !IsSafeName(id))
        throw DocumentError(DocumentError::InvalidArgument, "That is not the name of a document.");
    const BackendUserPtr user = IAuthentication::Instance().CurrentUser();
    if (!user || user->UserId != id)
        throw DocumentError(DocumentError::PermissionDenied, "The document is not this user's.");
    return "documents/" + collection + "/" + id + ".json";
}

Document ReadDocument(const std::string& file)
{
    Document document;
    document.ReadAt = Conditions::ServicesNow();
    const std::optional<std::string> text = ServicesFolder::Read(file, document.UpdateTime);
    if (!text)
        return document;
    try
    {
        document.Fields = Value::ParseJson(*text);
        // A file that holds the JSON text null counts as no document. The new Document drops the
        // version that the read filled in, so UpdateTime is empty, but keeps ReadAt.
        if (document.Fields.IsNull())
            return {.ReadAt = document.ReadAt};
        if (!document.Fields.IsObject())
            document.Fields.Fail("A document is an object.");
        return document;
    }
    catch (const FormatError& error)
    {
        throw DocumentError(DocumentError::DataLoss, file + " is damaged: " + error.what());
    }
}

void DeleteDocument(const std::string& file, const Precondition& precondition)
{
    // With an update time, comparing and removing are left to one call of ServicesFolder. A
    // separate read and compare here would let another writer in between the two.
    if (!precondition.UpdateTime)
        ServicesFolder::Remove(file);
    else if (!ServicesFolder::RemoveVersion(file, *precondition.UpdateTime))
        throw DocumentError(DocumentError::FailedPrecondition,
                            "The document is not as it was written at " + *precondition.UpdateTime + ".");
}

std::string SetDocument(const std::string& file, const Value& fields, const Precondition& precondition)
{
    if (!fields.IsObject())
        throw DocumentError(DocumentError::InvalidArgument, "A document is an object.");
    const std::string text = Stamped(fields).ToJson();
    if (!precondition.UpdateTime)
    {
        ServicesFolder::Write(file, text);
        std::string written;
        ServicesFolder::Read(file, written);
        return written;
    }
    std::optional<std::string> written = ServicesFolder::ReplaceVersion(file, text, *precondition.UpdateTime);
    if (!written)
        throw DocumentError(DocumentError::FailedPrecondition,
                            "The document is not as it was written at " + *precondition.UpdateTime + ".");
    return std::move(*written);
}

class LocalDocumentDatabase : public IDocumentDatabase
{
public:
    Task<Document> Get(std::string collection, std::string id) override
    {
        // Copies are captured because the lambda may run after this call has returned. Admit runs
        // inside it, so the user is the one signed in at that moment.
        return AnswerLater([=] { return ReadDocument(Admit("documents.get", collection, id)); });
    }

    Task<> Delete(std::string collection, std::string id, Precondition precondition) override
    {
        return AnswerLater([=] { DeleteDocument(Admit("documents.delete", collection, id), precondition); });
    }

    Task<std::string> Set(std::string collection, std::string id, Value fields, Precondition precondition) override
    {
        return AnswerLater([=] { return SetDocument(Admit("documents.set", collection, id), fields, precondition); });
    }
};

}

Value WriteTime()
{
    return Value::Object({{WriteTimeMarker, Value(true)}});
}

IDocumentDatabase& IDocumentDatabase::Instance()
{
    static LocalDocumentDatabase instance;
    return instance;
}

}
