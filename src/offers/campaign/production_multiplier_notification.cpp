/*
 * Times the campaign's notification by its running boost: the delay is the time that boost has
 * left, in seconds.
 */
#include "offers/campaign/production_multiplier_notification.h"

#include "economy/boosts/timed_boost_provider.h"
#include "offers/campaign/production_multiplier_model.h"

namespace Velmora::Notifications
{

using namespace Fennowick;

SharedBoost ProductionMultiplierNotification::Campaign() const
{
    return incomeBoosts.GetBoost(ProductionMultiplierModel::BOOST_ID);
}

bool ProductionMultiplierNotification::HasSomethingToSay() const
{
    const SharedBoost boost = Campaign();
    return boost && boost->BoostType == TimedBoostType::Global;
}

double ProductionMultiplierNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    // The boost is used without a null check, so ask for the delay only once HasSomethingToSay has
    // returned true.
    return Campaign()->TimeLeft().TotalSeconds();
}

}
