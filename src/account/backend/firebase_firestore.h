#pragma once

#include "account/backend/remote_reward_handler.h"

namespace Platform
{
class IDocumentDatabase;
}

namespace Fennowick
{

class FirebaseManager;

/// The base of those who read one kind of document.
class BaseFirestoreHandler
{
public:
    virtual ~BaseFirestoreHandler() = default;

    virtual void Initialize(Platform::IDocumentDatabase* database) { db = database; }

protected:
    /// Throws while the backend has not started.
    Platform::IDocumentDatabase& DB() const;

private:
    Platform::IDocumentDatabase* db = nullptr;
};

/// Reads and deletes the document "remoteReward/<user id>", whose field "rewards" holds a JSON array of rewards. Only
/// the document as it was read is deleted: one that the backend has written since stays. A phone claims the gift
/// before it pays it, by writing its name into the field "claimedBy" of the document as it was read, with the claim's
/// name in "claim" and its time in "claimedAt"; "confirmed" is set once its phone confirms it.
class FirestoreRemoteRewardHandler final : public BaseFirestoreHandler, public IFirestoreRemoteRewardHandler
{
public:
    Task<bool> ConsumeRemoteReward(std::string firebaseId, std::string updateTime) override;
    Task<std::optional<Gift>> ClaimRemoteReward(std::string firebaseId, std::string updateTime, std::string phone,
                                                bool takeOver) override;
    Task<std::optional<std::string>> ConfirmRemoteReward(std::string firebaseId, std::string updateTime) override;
    Task<Rewards> GetRemoteRewardAsync(std::string firebaseId) override;
    Task<Lookup> LookUpRemoteRewardAsync(std::string firebaseId) override;
};

/// The backend's document database, and the handlers of its documents.
class FirebaseFirestore final : public Disposable
{
public:
    explicit FirebaseFirestore(const FirebaseManager& firebase) : firebase(firebase) {}

    void Initialize();

    IFirestoreRemoteRewardHandler& RemoteRewardHandler() { return remoteRewardHandler; }
    auto GetRemoteReward(std::string firebaseId)
    {
        return remoteRewardHandler.GetRemoteRewardAsync(std::move(firebaseId));
    }
    Task<bool> ConsumeRemoteReward(std::string firebaseId, std::string updateTime)
    {
        return remoteRewardHandler.ConsumeRemoteReward(std::move(firebaseId), std::move(updateTime));
    }

private:
    const FirebaseManager& firebase;
    FirestoreRemoteRewardHandler remoteRewardHandler;
};

}
