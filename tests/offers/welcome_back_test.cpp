/*
 * Checks in a launched game that a silent payment of the idle reward closes the welcome back
 * popup.
 */
#include "app/session/game_context.h"
#include "economy/idle/idle_reward_manager.h"
#include "offers/placements/ad_placements_manager.h"
#include "offers/welcomeback/idle_reward_ui_controller.h"
#include "support/game_test.h"

namespace Fennowick
{
namespace
{

using WelcomeBack = GameTest;

TEST_F(WelcomeBack, ASilentPaymentClosesThePopupThatRefusedToClose)
{
    Launch();
    const GameContext& city = *GameContext::Current();
    city.IdleReward->ForceShow();
    // Asserted, since the last check would also pass had the popup not opened.
    ASSERT_TRUE(city.AdPlacementsManager->IdleRewardUIController->IsOpen());
    city.IdleReward->ApplyIdleReward(IdleRewardSource::None, true);
    EXPECT_FALSE(city.AdPlacementsManager->IdleRewardUIController->IsOpen());
}

}
}
