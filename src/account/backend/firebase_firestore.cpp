#include "account/backend/firebase_firestore.h"

#include "account/backend/create_service.h"
#include "platform/cloud/documents.h"

namespace Fennowick
{
using Platform::DocumentError;

namespace
{

const std::string RemoteRewardCollection = "remoteReward";
const std::string ClaimedByField = "claimedBy";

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

/// The phone that has claimed the gift, or empty while none has: a "claimedBy" that names no phone is no claim, and a
/// claim writes over it.
std::string ClaimOf(const Value& fields)
{
    const Value* claimed = fields.Find(ClaimedByField);
    return claimed && claimed->IsString() ? claimed->AsString() : std::string();
}

}

Platform::IDocumentDatabase& BaseFirestoreHandler::DB() const
{
    if (!db)
        throw InvalidOperationError("There is no document database.");
    return *db;
}

Task<bool> FirestoreRemoteRewardHandler::ConsumeRemoteReward(std::string firebaseId, std::string updateTime)
{
    try
    {
        const Platform::Precondition written{.UpdateTime = std::move(updateTime)};
        const Task<> deleted = DB().Delete(RemoteRewardCollection, firebaseId, written);
        co_await deleted;
    }
    catch (const DocumentError& failure)
    {
        if (failure.ErrorCode != DocumentError::FailedPrecondition)
            throw;
        co_return false;
    }
    co_return true;
}

Task<std::optional<std::string>> FirestoreRemoteRewardHandler::ClaimRemoteReward(std::string firebaseId,
                                                                                 std::string updateTime,
                                                                                 std::string phone)
{
    if (phone.empty())
        throw ArgumentError("'phone' cannot be null or empty.");
    Platform::Document document = co_await DB().Get(RemoteRewardCollection, firebaseId);
    if (document.Fields.IsNull() || document.UpdateTime != updateTime)
        co_return std::nullopt;
    if (const std::string claimer = ClaimOf(document.Fields); !claimer.empty())
        co_return claimer == phone ? std::optional(std::move(document.UpdateTime)) : std::nullopt;
    // The rest of the document stays as the backend wrote it.
    document.Fields.Set(ClaimedByField, Value(std::move(phone)));
    try
    {
        const Platform::Precondition written{.UpdateTime = std::move(updateTime)};
        const Task<std::string> claimed = DB().Set(RemoteRewardCollection, firebaseId, document.Fields, written);
        co_return co_await claimed;
    }
    catch (const DocumentError& failure)
    {
        if (failure.ErrorCode != DocumentError::FailedPrecondition)
            throw;
    }
    co_return std::nullopt;
}

Task<IFirestoreRemoteRewardHandler::Rewards> FirestoreRemoteRewardHandler::GetRemoteRewardAsync(std::string firebaseId)
{
    const Task<Lookup> lookup = LookUpRemoteRewardAsync(std::move(firebaseId));
    const Lookup found = co_await lookup;
    if (!found || !*found)
        co_return std::nullopt;
    co_return std::move(**found).Rewards;
}

Task<IFirestoreRemoteRewardHandler::Lookup> FirestoreRemoteRewardHandler::LookUpRemoteRewardAsync(
    std::string firebaseId)
{
    if (firebaseId.empty())
        throw ArgumentError("'firebaseId' cannot be null or empty.");

    Platform::Document document;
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
    if (document.Fields.IsNull())
        co_return Lookup(std::in_place);

    const Value* rewards = document.Fields.Find("rewards");
    if (!rewards)
        throw KeyNotFoundError("Expected key: rewards not found in remote reward");
    Rewards gift = FromJson<Rewards>(rewards->IsString() ? rewards->AsString() : rewards->ToJson());
    // A gift is paid whole or not at all: one reward that cannot be paid as it stands refuses all of them, and the
    // document stays for the backend to mend.
    for (const GenericRewardSettings& reward : gift.value_or(std::vector<GenericRewardSettings>{}))
        if (const std::optional<std::string> fault = FaultOf(reward))
            throw FormatError("The gift is refused: " + *fault + ".");
    if (!gift)
        co_return Lookup(std::in_place);
    co_return Lookup{Gift{std::move(*gift), std::move(document.UpdateTime), ClaimOf(document.Fields)}};
}

void FirebaseFirestore::Initialize()
{
    remoteRewardHandler.Initialize(CreateService<Platform::IDocumentDatabase>(firebase, "FirebaseFirestore"));
}

}
