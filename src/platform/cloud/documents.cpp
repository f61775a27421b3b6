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

Value ReadFields(const std::string& file)
{
    try
    {
        const Value fields = ServicesFolder::ReadJson(file);
        if (!fields.IsNull() && !fields.IsObject())
            fields.Fail("A document is an object.");
        return fields;
    }
    catch (const FormatError& error)
    {
        throw DocumentError(DocumentError::DataLoss, file + " is damaged: " + error.what());
    }
}

class LocalDocumentDatabase : public IDocumentDatabase
{
public:
    Task<Value> Get(std::string collection, std::string id) override
    {
        return AnswerLater([=] { return ReadFields(Admit("documents.get", collection, id)); });
    }

    Task<> Delete(std::string collection, std::string id) override
    {
        return AnswerLater([=] { ServicesFolder::Remove(Admit("documents.delete", collection, id)); });
    }
};

}

IDocumentDatabase& IDocumentDatabase::Instance()
{
    static LocalDocumentDatabase instance;
    return instance;
}

}
