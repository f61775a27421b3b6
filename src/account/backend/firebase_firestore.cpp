#include "account/backend/firebase_firestore.h"

#include "account/backend/create_service.h"
#include "platform/cloud/documents.h"

namespace Fennowick
{
using Platform::DocumentError;

namespace
{

const std::string RemoteRewardCollection = "remoteReward";

}

Platform::IDocumentDatabase& BaseFirestoreHandler::DB() const
{
    if (!db)
        throw InvalidOperationError("There is no document database.");
    return *db;
}

Task<> FirestoreRemoteRewardHandler::ConsumeRemoteReward(std::string firebaseId)
{
    co_await DB().Delete(RemoteRewardCollection, firebaseId);
}

Task<IFirestoreRemoteRewardHandler::Rewards> FirestoreRemoteRewardHandler::GetRemoteRewardAsync(std::string firebaseId)
{
    if (firebaseId.empty())
        throw ArgumentError("'firebaseId' cannot be null or empty.");

    Value document;
    try
    {
        document = co_await DB().Get(RemoteRewardCollection, firebaseId);
    }
    catch (const DocumentError& failure)
    {
        if (failure.ErrorCode != DocumentError::DeadlineExceeded && failure.ErrorCode != DocumentError::Unavailable)
            throw;
    }
    if (document.IsNull())
        co_return std::nullopt;

    const Value* rewards = document.Find("rewards");
    if (!rewards)
        throw KeyNotFoundError("Expected key: rewards not found in remote reward");
    co_return FromJson<Rewards>(rewards->IsString() ? rewards->AsString() : rewards->ToJson());
}

void FirebaseFirestore::Initialize()
{
    remoteRewardHandler.Initialize(CreateService<Platform::IDocumentDatabase>(firebase, "FirebaseFirestore"));
}

}
