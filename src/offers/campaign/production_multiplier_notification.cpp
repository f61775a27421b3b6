#include "offers/campaign/production_multiplier_notification.h"

#include "app/session/game_session.h"
#include "economy/boosts/timed_boost_manager.h"
#include "offers/campaign/production_multiplier_model.h"

namespace Velmora::Notifications
{

using namespace Fennowick;

namespace
{
SharedBoost Campaign()
{
    return GameSession::Current()->TimedBoostManager->IncomeBoost().GetBoost(ProductionMultiplierModel::BOOST_ID);
}

}

bool ProductionMultiplierNotification::HasSomethingToSay() const
{
    const SharedBoost boost = Campaign();
    return boost && boost->BoostType == TimedBoostType::Global;
}

double ProductionMultiplierNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    return Campaign()->TimeLeft().TotalSeconds();
}

}
