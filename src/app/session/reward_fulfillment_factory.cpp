#include "app/session/game_session.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/production/currency_generation_info.h"
#include "economy/rewards/reward_fulfillment.h"
#include "events/cards/card_factory.h"
#include "events/cards/card_fulfillment.h"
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
    IEarnItemFeedback& reveals = *session.UIManager->ItemEarnedFeedback;
    auto cards = MakeOwned<CollectibleCardFulfillment>(std::move(cardFactory), reveals, *album.Model);
    return MakeOwned<RewardFulfillmentModel>(CurrencyGenerationInfoProvider::Instance(), reveals, std::move(cards),
                                             session.TimedBoostManager->IncomeBoost());
}

}
