#include "app/session/game_session.h"
#include "app/session/stand_ins.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/production/currency_generation_info.h"
#include "economy/rewards/reward_fulfillment.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

Owned<IRewardFulfillmentModel> RewardFulfillmentModelFactory::Create()
{
    const GameSession& session = *GameSession::Current();
    // PENDING(events/cards): an initialised CollectibleCardFactory and the real collection, for both stand-ins
    static StandIns::EmptyAlbum collection;
    Owned<ICollectibleCardFactory> cardFactory = MakeOwned<StandIns::EmptyAlbum>();
    return MakeOwned<RewardFulfillmentModel>(CurrencyGenerationInfoProvider::Instance(),
                                             *session.UIManager->ItemEarnedFeedback, std::move(cardFactory), collection,
                                             session.TimedBoostManager->IncomeBoost());
}

}
