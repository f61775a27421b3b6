#pragma once

#include "economy/rewards/generic_reward_settings.h"
#include "economy/rewards/remote_reward_data.h"

#include <functional>
#include <vector>

namespace Velmora
{
class IConnectionVerifier;
}

namespace Fennowick
{
class IFirebaseAuthStateProvider;
class IFirestoreRemoteRewardHandler;
class IGenericRewardFulfillment;

/// Collects the gift that the backend may hold for the player: once a session, as soon as the player is online and
/// signed in. It is granted when a city is open and the save holding it is on the disk; only then is the document
/// deleted. A document that comes back after that, because its deletion failed or was cut short, is deleted again
/// without being paid.
class RemoteRewardModel final : public Disposable
{
public:
    /// `flush` writes the save, `saved` included, and fails when the disk refuses. While `mayBeReplaced` holds,
    /// another save may still take the place of this one, and the gift waits.
    RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                      IConnectionVerifier& connection, IGenericRewardFulfillment& fulfillment, RemoteRewardData& saved,
                      std::function<Task<>()> flush, std::function<bool()> mayBeReplaced = {});

    void Initialize() { Evaluate(); }

private:
    void Evaluate();
    Task<> Fetch(std::string playerId);
    Task<> Settle(std::string playerId, std::vector<GenericRewardSettings> rewards);
    Task<> Forget();
    void Grant(const std::vector<GenericRewardSettings>& rewards);

    IFirestoreRemoteRewardHandler& documents;
    IFirebaseAuthStateProvider& auth;
    IConnectionVerifier& connection;
    IGenericRewardFulfillment& fulfillment;
    RemoteRewardData& saved;
    std::function<Task<>()> flush;
    std::function<bool()> mayBeReplaced;
};
} // namespace Fennowick
