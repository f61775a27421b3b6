#include "app/session/game_session.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/production/currency_generation_info.h"
#include "economy/rewards/reward_fulfillment.h"
#include "events/cards/card_factory.h"
#include "events/cards/collectible_card_manager.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

Owned<IRewardFulfillmentModel> RewardFulfillmentModelFactory::Create()
{
    const GameSession& session = *GameSession::Current();
    const CollectibleCardManager& album = *session.CollectibleCardManager;
    auto cardFactory = MakeOwned<CollectibleCardFactory>(*album.CardDatabase, RandomProvider::Instance());
    return MakeOwned<RewardFulfillmentModel>(CurrencyGenerationInfoProvider::Instance(),
                                             *session.UIManager->ItemEarnedFeedback, std::move(cardFactory),
                                             *album.Model, session.TimedBoostManager->IncomeBoost());
}

}
