/*
 * Lets a script ask for rewarded advertisements and open the consent, tracking and mediation
 * screens. The reward of `show-ad` reaches the script only through the counter `rewards`, which
 * the callback raises and `ad-rewards` reads.
 */
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "foundation/ads/ad_manager_interface.h"
#include "platform/ads/mediation.h"
#include "play/command.h"
#include "services/consent/tracking_manager.h"

namespace Play
{
namespace
{

using namespace Fennowick;

// Never set back, so a script that shows several advertisements has to compare with the count
// before.
int rewards = 0;

IAdManager& Advertisements()
{
    // Commands can run before start-up is through; throwing here spares each caller a null check.
    if (!ApplicationSession::AdManager)
        throw NothingToRead("start-up has not made the advertisement manager");
    return *ApplicationSession::AdManager;
}

const Probe adReady{"ad-ready", "whether an advertisement is ready",
                    [](Call&) { return Answer(Advertisements().IsReady(AdType::Rewarded)); }};

const Command showAd{
    "show-ad PLACEMENT", "ask for an advertisement whose reward only counts in `ad-rewards`", [](Call& call) {
        // The session is dereferenced as an argument below, so it has to exist before the
        // advertisement is asked for.
        if (!GameSession::Current())
            Fail("no save is loaded");
        Advertisements().ShowRewardedAd(AdType::Rewarded, call.Text(), *GameSession::Current(), [] { ++rewards; });
    }};

const Probe adRewards{"ad-rewards", "how often `show-ad` was rewarded in this launch",
                      [](Call&) { return Answer(rewards); }};

const Command privacyForm{"privacy-form", "open the consent form, as the settings screen does",
                          [](Call&) { Advertisements().ShowPrivacySettings(); }};

const Command adDebuggers{"ad-debuggers", "open the mediation debugger, and switch the creative debugger on",
                          [](Call&) {
                              Platform::Mediation::Instance().SetCreativeDebuggerEnabled(true);
                              Platform::Mediation::Instance().ShowMediationDebugger();
                          }};

const Command askForTracking{
    "ask-for-tracking", "open the popup that comes before a phone's tracking prompt",
    [](Call&) { ApplicationSession::AppTrackingTransparencyManager->Model->AskForPermission(); }};

}
}
