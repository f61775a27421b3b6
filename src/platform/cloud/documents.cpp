#include "platform/cloud/documents.h"

#include "platform/identity/authentication.h"
#include "platform/safe_path.h"
#include "platform/services/answer.h"
#include "platform/services/services_folder.h"

namespace Platform
{
using namespace Engine;

namespace
{

/// The document's file, if the request gets through.
std::string Admit(std::string_view operation, const std::string& collection, const std::string& id)
{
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
    const std::optional<std::string> text = ServicesFolder::Read(file, document.UpdateTime);
    if (!text)
        return document;
    try
    {
        document.Fields = Value::ParseJson(*text);
        if (document.Fields.IsNull())
            return {};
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
    const std::string text = fields.ToJson();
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

IDocumentDatabase& IDocumentDatabase::Instance()
{
    static LocalDocumentDatabase instance;
    return instance;
}

}
