#include "economy/rewards/remote_reward_model.h"

#include "account/backend/remote_reward_handler.h"
#include "account/signin/auth_state.h"
#include "app/session/game_context.h"
#include "economy/rewards/reward_fulfillment.h"
#include "foundation/notifiers/connection_verifier.h"

namespace Fennowick
{
RemoteRewardModel::RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                                     IConnectionVerifier& connection, IGenericRewardFulfillment& fulfillment)
    : documents(documents), auth(auth), connection(connection), fulfillment(fulfillment)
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
    const auto request = documents.GetRemoteRewardAsync(playerId);
    const std::optional<std::vector<GenericRewardSettings>> rewards = co_await request;
    if (!rewards)
        co_return;

    // Soft currency is measured by a city's production, so the gift has to wait for one.
    const GameContext* city = GameContext::Current();
    if (city && city->Initialized)
        Grant(playerId, *rewards);
    else
        subscriptions +=
            GameContext::OnGameContextInitialized.Subscribe([this, playerId, rewards] { Grant(playerId, *rewards); });
}

void RemoteRewardModel::Grant(const std::string& playerId, const std::vector<GenericRewardSettings>& rewards)
{
    subscriptions.Clear();
    // A reward that fails must not keep the document, or those before it would be paid again in every session.
    for (const GenericRewardSettings& reward : rewards)
        Log::Guard([&] { fulfillment.GrantReward(reward); });
    Log::Guard([&] { documents.ConsumeRemoteReward(playerId); });
}
}
