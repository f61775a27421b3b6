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
const std::string ClaimField = "claim";
const std::string ClaimedAtField = "claimedAt";
const std::string ConfirmedField = "confirmed";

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

std::string TextOf(const Value& fields, const std::string& name)
{
    const Value* text = fields.Find(name);
    return text && text->IsString() ? text->AsString() : std::string();
}

/// A time that does not read as one says nothing, and the claim counts as made long ago.
std::optional<DateTime> ClaimedAtOf(const Value& fields)
{
    const std::string text = TextOf(fields, ClaimedAtField);
    if (text.empty())
        return std::nullopt;
    try
    {
        return DateTime::Parse(text);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

/// A moment of the database's clock.
DateTime ServicesTime(Engine::WallClock::TimePoint time)
{
    return DateTime::UnixEpoch.AddTicks(time.time_since_epoch().count() * (TimeSpan::TicksPerSecond / 1'000'000));
}

/// The claim as the document tells it. Only a claim by some phone is confirmed.
void ReadClaim(const Value& fields, IFirestoreRemoteRewardHandler::Gift& gift)
{
    gift.ClaimedBy = ClaimOf(fields);
    if (gift.ClaimedBy.empty())
        return;
    gift.ClaimId = TextOf(fields, ClaimField);
    gift.ClaimedAt = ClaimedAtOf(fields);
    const Value* confirmed = fields.Find(ConfirmedField);
    gift.Confirmed = confirmed && confirmed->IsBool() && confirmed->AsBool();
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

Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> FirestoreRemoteRewardHandler::ClaimRemoteReward(
    std::string firebaseId, std::string updateTime, std::string phone, bool takeOver)
{
    if (phone.empty())
        throw ArgumentError("'phone' cannot be null or empty.");
    const Task<Lookup> reading = LookUpRemoteRewardAsync(firebaseId);
    const Lookup found = co_await reading;
    if (!found || !*found || (*found)->UpdateTime != updateTime)
        co_return std::nullopt;
    Gift gift = **found;
    if (!gift.ClaimedBy.empty() && !takeOver)
        co_return gift.ClaimedBy == phone ? std::optional(std::move(gift)) : std::nullopt;
    // Each claim is named by the phone and the writing it was made on, which no other claim shares.
    Platform::Document document = co_await DB().Get(RemoteRewardCollection, firebaseId);
    if (document.Fields.IsNull() || document.UpdateTime != updateTime)
        co_return std::nullopt;
    gift.ClaimedBy = phone;
    gift.ClaimId = phone + "@" + updateTime;
    // The claim's time is the database's, which no phone's clock can move, as is the time of every later reading.
    gift.ClaimedAt = ServicesTime(document.ReadAt);
    gift.ReadAt = *gift.ClaimedAt;
    gift.Confirmed = false;
    // The rest of the document stays as the backend wrote it.
    document.Fields.Set(ClaimedByField, Value(gift.ClaimedBy));
    document.Fields.Set(ClaimField, Value(gift.ClaimId));
    document.Fields.Set(ClaimedAtField, Platform::WriteTime());
    document.Fields.Remove(ConfirmedField);
    try
    {
        const Platform::Precondition written{.UpdateTime = std::move(updateTime)};
        const Task<std::string> claimed = DB().Set(RemoteRewardCollection, firebaseId, document.Fields, written);
        gift.UpdateTime = co_await claimed;
        co_return gift;
    }
    catch (const DocumentError& failure)
    {
        if (failure.ErrorCode != DocumentError::FailedPrecondition)
            throw;
    }
    co_return std::nullopt;
}

Task<std::optional<std::string>> FirestoreRemoteRewardHandler::ConfirmRemoteReward(std::string firebaseId,
                                                                                   std::string updateTime)
{
    Platform::Document document = co_await DB().Get(RemoteRewardCollection, firebaseId);
    if (document.Fields.IsNull() || document.UpdateTime != updateTime || ClaimOf(document.Fields).empty())
        co_return std::nullopt;
    // The phone of the claim has spoken for it again.
    document.Fields.Set(ConfirmedField, Value(true));
    document.Fields.Set(ClaimedAtField, Platform::WriteTime());
    try
    {
        const Platform::Precondition written{.UpdateTime = std::move(updateTime)};
        const Task<std::string> confirmed = DB().Set(RemoteRewardCollection, firebaseId, document.Fields, written);
        co_return co_await confirmed;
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
    Gift found{.Rewards = std::move(*gift), .UpdateTime = std::move(document.UpdateTime)};
    ReadClaim(document.Fields, found);
    found.ReadAt = ServicesTime(document.ReadAt);
    co_return Lookup{std::move(found)};
}

void FirebaseFirestore::Initialize()
{
    remoteRewardHandler.Initialize(CreateService<Platform::IDocumentDatabase>(firebase, "FirebaseFirestore"));
}

}
