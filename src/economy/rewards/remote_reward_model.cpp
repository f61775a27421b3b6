#include "economy/rewards/remote_reward_model.h"

#include "account/backend/remote_reward_handler.h"
#include "account/signin/auth_state.h"
#include "app/session/game_context.h"
#include "economy/rewards/reward_fulfillment.h"
#include "foundation/cryptography/md5_hash.h"
#include "foundation/notifiers/connection_verifier.h"

namespace Fennowick
{
namespace
{
constexpr double ReplacementPollSeconds = 0.25;
}

RemoteRewardModel::RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                                     IConnectionVerifier& connection, IGenericRewardFulfillment& fulfillment,
                                     RemoteRewardData& saved, std::function<Task<>()> flush,
                                     std::function<bool()> mayBeReplaced)
    : documents(documents), auth(auth), connection(connection), fulfillment(fulfillment), saved(saved),
      flush(std::move(flush)), mayBeReplaced(std::move(mayBeReplaced))
{
}

void RemoteRewardModel::Evaluate()
{
    subscriptions.Clear();
    if (!connection.HasConnection())
    {
        subscriptions += connection.OnConnectionStatusChanged.Subscribe([this](bool online) {
            if (online)
                Evaluate();
        });
    }
    else if (auth.FirebaseId().empty())
    {
        subscriptions += auth.OnAuthStateChange.Subscribe([this](AuthState state) {
            if (state == AuthState::Connected)
                Evaluate();
        });
    }
    else
    {
        Fetch(auth.FirebaseId());
    }
}

Task<> RemoteRewardModel::Fetch(std::string playerId)
{
    const Task<IFirestoreRemoteRewardHandler::Lookup> request = documents.LookUpRemoteRewardAsync(playerId);
    const IFirestoreRemoteRewardHandler::Lookup found = co_await request;
    if (!found)
        co_return;
    const IFirestoreRemoteRewardHandler::Rewards& rewards = *found;
    if (!rewards)
    {
        // The document is gone: a deletion cut short before its save was written leaves nothing to wait for, and the
        // same gift sent again later is a new one.
        Forget();
        co_return;
    }

    // A gift paid into a save that the cloud copy then replaces would be lost with it, its document already gone.
    while (mayBeReplaced && mayBeReplaced())
    {
        const Task<> later = Delay(ReplacementPollSeconds);
        co_await later;
    }

    // Soft currency is measured by a city's production, so the gift has to wait for one.
    const GameContext* city = GameContext::Current();
    if (city && city->Initialized)
        Settle(playerId, *rewards);
    else
        subscriptions += GameContext::OnGameContextInitialized.Subscribe([this, playerId, rewards] {
            // Clearing ends this handler, and what it holds with it.
            std::string id = playerId;
            std::vector<GenericRewardSettings> gift = *rewards;
            subscriptions.Clear();
            Settle(std::move(id), std::move(gift));
        });
}

Task<> RemoteRewardModel::Settle(std::string playerId, std::vector<GenericRewardSettings> rewards)
{
    try
    {
        const std::string gift = MD5Hash::GetMD5Hash(rewards);
        if (saved.GrantedGift != gift)
        {
            Grant(rewards);
            saved.GrantedGift = gift;
            // The backend hears that the gift was taken only once the save that holds it is on the disk.
            const Task<> written = flush();
            co_await written;
        }
        const Task<> deleted = documents.ConsumeRemoteReward(playerId);
        co_await deleted;
        saved.GrantedGift.clear();
        const Task<> forgotten = flush();
        co_await forgotten;
    }
    catch (const std::exception& failure)
    {
        // Before the deletion the document stays, and the next session looks at it again.
        Log::Exception(failure);
    }
}

Task<> RemoteRewardModel::Forget()
{
    if (saved.GrantedGift.empty())
        co_return;
    saved.GrantedGift.clear();
    try
    {
        const Task<> forgotten = flush();
        co_await forgotten;
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
    }
}

void RemoteRewardModel::Grant(const std::vector<GenericRewardSettings>& rewards)
{
    // A reward that fails must not hold back the others, or those before it would be paid again in every session.
    for (const GenericRewardSettings& reward : rewards)
        Log::Guard([&] { fulfillment.GrantReward(reward); });
}
} // namespace Fennowick
