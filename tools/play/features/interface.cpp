/*
 * Gives scripts the hard currency and the parts of the interface that are hard to reach by play:
 * reveals, flying coins, and the review and feedback popups. Everything starts from Session(),
 * which refuses to work before a save and its UI manager exist. The gem commands change the
 * wallet, whereas the reveal and coin commands ask only for the display.
 */
#include "app/session/game_session.h"
#include "economy/currency/currency_info.h"
#include "economy/wallets/player.h"
#include "play/command.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/particles/ui_particles.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/review/review_manager.h"
#include "ui/ui_manager.h"

namespace Play
{
namespace
{

using namespace Fennowick;

// Looks the session up anew on each call, so no reference outlives a reload between commands. The
// UI manager is checked too, because most users below dereference it at once.
GameSession& Session()
{
    GameSession* session = GameSession::Current();
    if (!session || !session->UIManager)
        throw NothingToRead("no save is loaded");
    return *session;
}

HardCurrencyWallet& Gems()
{
    return Session().Player->WalletsManager.HardCurrencyWallet();
}

const Probe gems{"gems", "the hard currency", [](Call&) { return Answer(Gems().Current()); }};

const Command giveGems{"give-gems COUNT", "add hard currency",
                       [](Call& call) { Gems().Earn(call.Integer(), CurrencyEarnSource::Hack); }};

// The outcome of Spend is not passed on; compare the gems probe before and after to learn whether
// the payment went through.
const Command spendGems{"spend-gems COUNT", "try to pay hard currency",
                        [](Call& call) { Gems().Spend(call.Integer()); }};

const Probe openPanels{"open-panels", "how many panels and popups the back key would have to close",
                       [](Call&) { return Answer(Session().UIManager->Closeables->OpenCloseableCount()); }};

const Command revealGems{
    "reveal-gems COUNT", "queue the reveal of a reward, without granting it", [](Call& call) {
        Session().UIManager->ItemEarnedFeedback->Show(CurrencyInfo{Number(call.Integer()), CurrencyType::Hard});
    }};

// Soft currency belongs to a city, so the active map's id goes along, which the hard currency in
// reveal-gems does without. The amount is read with Number instead of Integer.
const Command revealCoins{"reveal-coins AMOUNT", "the same in the open city's currency", [](Call& call) {
                              Session().UIManager->ItemEarnedFeedback->Show(
                                  CurrencyInfo{Number(call.Number()), CurrencyType::Soft, Session().ActiveMapId()});
                          }};

const Command flyCoins{"fly-coins COUNT", "let coins fly to the balance",
                       [](Call& call) { Session().UIManager->Particles->SoftCurrency->CreateAndPlay(call.Integer()); }};

// Takes the ordinary request path with the tutorial as its source, so the game may decline to show
// anything; force-review uses the separate forced path.
const Command askForReview{"ask-for-review", "make a capped request, as the tutorial does",
                           [](Call&) { Session().ReviewManager->ShowReviewPopup(AskForReviewSource::Tutorial); }};

const Command forceReview{"force-review", "show the review dialog, whatever was answered before",
                          [](Call&) { Session().ReviewManager->ForceShowReviewPopup(AskForReviewSource::Debug); }};

const Command askForFeedback{"ask-for-feedback", "show the feedback popup",
                             [](Call&) { Session().ReviewManager->ShowFeedbackPopup(); }};

}
}
