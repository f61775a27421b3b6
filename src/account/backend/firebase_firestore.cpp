#include "account/backend/firebase_firestore.h"

#include "account/backend/create_service.h"
#include "platform/cloud/documents.h"

namespace Fennowick
{
using Platform::DocumentError;

namespace
{

const std::string RemoteRewardCollection = "remoteReward";

/// What the game cannot pay as it stands, or nothing.
std::optional<std::string> FaultOf(const GenericRewardSettings& reward)
{
    try
    {
        Engine::CheckNeeds(reward);
    }
    catch (const Engine::UnsoundValueError& unsound)
    {
        return unsound.what();
    }
    return std::nullopt;
}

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
    const Task<Lookup> lookup = LookUpRemoteRewardAsync(std::move(firebaseId));
    const Lookup found = co_await lookup;
    co_return found.value_or(std::nullopt);
}

Task<IFirestoreRemoteRewardHandler::Lookup> FirestoreRemoteRewardHandler::LookUpRemoteRewardAsync(
    std::string firebaseId)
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
        co_return std::nullopt;
    }
    if (document.IsNull())
        co_return Rewards{};

    const Value* rewards = document.Find("rewards");
    if (!rewards)
        throw KeyNotFoundError("Expected key: rewards not found in remote reward");
    Rewards gift = FromJson<Rewards>(rewards->IsString() ? rewards->AsString() : rewards->ToJson());
    // A gift is paid whole or not at all: one reward that cannot be paid as it stands refuses all of them, and the
    // document stays for the backend to mend.
    for (const GenericRewardSettings& reward : gift.value_or(std::vector<GenericRewardSettings>{}))
        if (const std::optional<std::string> fault = FaultOf(reward))
            throw FormatError("The gift is refused: " + *fault + ".");
    co_return Lookup{std::move(gift)};
}

void FirebaseFirestore::Initialize()
{
    remoteRewardHandler.Initialize(CreateService<Platform::IDocumentDatabase>(firebase, "FirebaseFirestore"));
}

}
