/*
 * Reads and changes the open session's soft currency, income boosts and offline earnings for
 * scripts. The commands go through the game's own wallet and boost manager, so the probes see what
 * the game itself holds. Both probes answer 0 when there is nothing to report.
 */
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/map/game_context_data.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/idle/idle_reward_manager.h"
#include "economy/wallets/player.h"
#include "play/features/open_city.h"

#include <algorithm>

namespace Play
{
namespace
{

using namespace Fennowick;

// The wallet is emptied first and then filled, since earning adds to the balance: from 700,
// set-money 50 spends 700 and earns 50. Without the first step the result would be 750.
const Command setMoney{"set-money AMOUNT", "set the open city's soft currency", [](Call& call) {
                           ISoftCurrencyWalletModel& wallet =
                               Session().Player->WalletsManager.GetActiveSoftCurrencyWallet();
                           wallet.SpendSilent(wallet.Current());
                           wallet.EarnSilent(Number(call.Number()), CurrencyEarnSource::Hack);
                       }};

const Command boostIncome{"boost-income MULTIPLIER TIME", "start or lengthen an income boost in every city",
                          [](Call& call) {
                              const auto multiplier = static_cast<float>(call.Number());
                              Session().TimedBoostManager->IncomeBoost().ActivateGlobalBoost(
                                  "script", multiplier, static_cast<float>(call.Seconds()));
                          }};

// The claimed flag comes from the saved data under the city's id, the amount from the live city.
// Once the flag is set the amount is not asked for.
const Probe idleReward{"idle-reward", "the offline earnings that wait to be collected; 0 when none do", [](Call&) {
                           const GameContext& city = *Session().ActiveContext;
                           const bool waiting = !Session().AllGameData().at(city.Id()).IdleReward.IdleRewardClaimed;
                           return Answer(waiting ? double(city.IdleReward->GetReward()) : 0);
                       }};

const Probe incomeBoostLeft{
    "income-boost-left", "the seconds that the longest income boost still runs; 0 when none does", [](Call&) {
        // Permanent boosts are skipped, having no end to count down to. Boosts with 30 and 90
        // seconds left give 90; an empty list, or permanent boosts alone, leave the starting 0.
        double left = 0;
        for (const SharedBoost& boost : Session().TimedBoostManager->IncomeBoost().ActiveBoosts())
            if (!boost->IsPermanent)
                left = std::max(left, boost->TimeLeft().TotalSeconds());
        return Answer(left);
    }};

}
}
