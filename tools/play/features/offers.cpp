/*
 * Reads the open city's total round-time multiplier from the session's timed boosts.
 */
#include "app/session/game_session.h"
#include "economy/boosts/timed_boost_manager.h"
#include "play/command.h"

namespace Play
{
namespace
{

using namespace Fennowick;

const Probe roundSpeed{"round-speed", "how many times faster than usual the open city's rounds run", [](Call&) {
                           const GameSession* session = GameSession::Current();
                           // A session can exist without an active context, so both are checked
                           // before the map id is asked for.
                           if (!session || !session->ActiveContext)
                               throw NothingToRead("no city is open");
                           return Answer(
                               session->TimedBoostManager->RoundTimeBoost().GetTotalMultiplier(session->ActiveMapId()));
                       }};

}
}
