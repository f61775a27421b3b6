/*
 * Plays out reward reveals, a burst of coins and a privacy notice on the interface fixture, with
 * simulated taps, back presses and stepped time. The reveal tests queue rewards on one manager and
 * then read the text of the active views, so they check what is on screen and not the manager's
 * own list. Whether time is stepped between two calls matters throughout: without a step, the
 * second call meets a reveal that is still coming in or on its way out.
 */
#include "economy/catalog/catalog_model.h"
#include "economy/currency/currency_info.h"
#include "support/interface_test.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/particles/ui_particles.h"
#include "ui/popups/privacy_consent_ui.h"
#include "ui/reveals/item_earned_manager.h"

using namespace Fennowick;

namespace
{

class Rewards : public InterfaceTest
{
protected:
    void Grant(int gems) { reveals.Show(CurrencyInfo{Number(gems), CurrencyType::Hard}); }

    /// The lines of the reveals that show, from back to front.
    std::string Shown() const
    {
        // Inactive views are passed over, so an empty result means that no reveal is on screen.
        // Two reveals read as "A;B;", with the front one last.
        std::string shown;
        for (const Node* view : Hud().FeedbackContainer->Children())
        {
            if (view->IsActive())
                shown += view->Find("Description")->RequireComponent<Text>().PlainText() + ";";
        }
        return shown;
    }

    void DoubleTap() const
    {
        // The spot is taken once, from the frontmost view, so the second tap lands on the same
        // pixels whatever has come up there since the first. The container must have at least one
        // child.
        const Vector2 button =
            RectTransform::Of(*Hud().FeedbackContainer->Children().back()->Find("Collect")).ScreenRect().Center();
        Tap(button);
        Tap(button);
        StepSeconds(1);
    }

    /// Not opened yet.
    OverlayedCloseableUI& MakePopup(const std::string& name) const
    {
        Resources::Provide("templates/Test/Popup.yaml", "{use: Kit/Message, OverlayedCloseableUI: {}}");
        auto& popup = Resources::Instantiate<OverlayedCloseableUI>("Test/Popup", Hud().PopupsContainer.Get());
        popup.GetNode().SetName(name);
        return popup;
    }

    ItemEarnedManager& reveals = *ui->ItemEarnedFeedback;
    CatalogModel catalog{RemoteCatalogSettings::Instance()};
};

}

TEST_F(Rewards, TheyAreRevealedInTurnAndADoubleTapSkipsNone)
{
    Grant(1200);
    reveals.Show(CurrencyInfo{Number(4500), CurrencyType::Soft, MapId::Map3});
    reveals.Show("collectible_card_isla_marrowby", catalog);
    Grant(3);
    // The first reveal is still coming in here, so neither tap may take it: the loop expects it to
    // be showing still.
    DoubleTap();
    for (const char* expected :
         {"You earned [Hard] 1 200;", "You earned [Soft3] 4.5K;", "Isla Marrowby;", "You earned [Hard] 3;"})
    {
        // In each round the first tap takes this reveal and the second falls on the next one as it
        // comes in, so the queue moves on by exactly one.
        EXPECT_EQ(Shown(), expected);
        EXPECT_TRUE(reveals.IsAnimating());
        DoubleTap();
    }
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(reveals.IsAnimating());
}

TEST_F(Rewards, OneThatComesWhileAnotherWaitsOrLeavesShowsAtOnce)
{
    Grant(1);
    StepSeconds(1);
    Grant(2);
    // The second amount takes the place of the first, whereas a card stacks over an amount, as the
    // next test shows.
    EXPECT_EQ(Shown(), "You earned [Hard] 2;");
    StepSeconds(1);
    Tap(CenterOf("Reveals/Collect"));
    // Granted with no step after the tap, while the 2 is still leaving.
    Grant(3);
    StepSeconds(1);
    EXPECT_EQ(Shown(), "You earned [Hard] 3;");
    DoubleTap();
    EXPECT_EQ(Shown(), "");
}

TEST_F(Rewards, TheBackKeyTakesTheRevealOnTopOnceItHasComeInAndNeverAsksToLeaveOverIt)
{
    int leaveQuestions = 0;
    const Subscription asking = ui->Closeables->OnEmptyClose.Subscribe([&] { ++leaveQuestions; });
    OverlayedCloseableUI& under = MakePopup("Under");
    under.Open();
    Grant(1);
    // No time has passed since the grant, so the press is used up: it neither takes the reveal nor
    // reaches the popup beneath.
    PressBack();
    EXPECT_EQ(Shown(), "You earned [Hard] 1;") << "as a tap, it waits for the reveal to have come in";
    StepSeconds(1);
    reveals.Show("collectible_card_isla_marrowby", catalog);
    StepSeconds(1);
    EXPECT_EQ(Shown(), "You earned [Hard] 1;Isla Marrowby;");

    // Each press takes the reveal on top, as its button would, and leaves the popup that was open before it came.
    PressBack();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "You earned [Hard] 1;");
    PressBack();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(reveals.IsAnimating());
    EXPECT_TRUE(under.IsOpen());
    PressBack();
    EXPECT_FALSE(under.IsOpen());

    // A popup that opens over a reveal is answered first.
    Grant(2);
    StepSeconds(1);
    OverlayedCloseableUI& over = MakePopup("Over");
    over.Open();
    PressBack();
    EXPECT_FALSE(over.IsOpen());
    EXPECT_EQ(Shown(), "You earned [Hard] 2;");
    PressBack();
    EXPECT_EQ(leaveQuestions, 0);

    // One that has been taken, and is on its way out, is passed by.
    PressBack();
    EXPECT_EQ(leaveQuestions, 1);
    StepSeconds(1);
    EXPECT_EQ(Shown(), "");

    // So is one that something hides, until it shows again.
    Grant(3);
    StepSeconds(1);
    Hud().FeedbackContainer->SetActive(false);
    PressBack();
    EXPECT_EQ(leaveQuestions, 2);
    Hud().FeedbackContainer->SetActive(true);
    PressBack();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(leaveQuestions, 2);
}

TEST_F(Rewards, TheBackKeyPressedAtEveryFrameOfADrawOfCardsNeverReachesWhatLiesBeneath)
{
    int leaveQuestions = 0;
    const Subscription asking = ui->Closeables->OnEmptyClose.Subscribe([&] { ++leaveQuestions; });
    for (const char* card :
         {"collectible_card_isla_marrowby", "collectible_card_nico_ferravanti", "collectible_card_teodor_vasko_mirell"})
        reveals.Show(card, catalog);

    // Each press turns or takes the card on top, or falls on one that comes in; the last leaves nothing behind.
    for (int frame = 0; frame < 600 && reveals.IsAnimating(); ++frame)
        PressBack();
    // The cap of 600 presses ends the loop if a card never leaves, and this check then fails. The
    // loop also stops once the manager is idle, so no press is sent to an empty screen, where it
    // would count as a question.
    EXPECT_FALSE(reveals.IsAnimating());
    EXPECT_EQ(leaveQuestions, 0);
    StepSeconds(1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Rewards, OneThatCannotBeShownHoldsNothingUp)
{
    ExpectLogError("");
    // An unknown id must not leave the manager animating, or the grant that follows would wait
    // behind it.
    reveals.Show("no_such_item", catalog);
    EXPECT_FALSE(reveals.IsAnimating());
    Grant(7);
    EXPECT_EQ(Shown(), "You earned [Hard] 7;");
}

TEST_F(Rewards, EveryCoinOfABurstArrivesUnlessTheEffectIsStopped)
{
    UIParticles& coins = *ui->Particles->SoftCurrency;
    int arrived = 0;
    int stops = 0;
    const Subscription arrivals = coins.OnParticleReachedDestination.Subscribe([&] { ++arrived; });
    const Subscription stopping = coins.OnParticleStop.Subscribe([&] { ++stops; });
    const size_t atRest = coins.GetNode().Children().size();

    // The return value is the number of coins that set out: 200 are asked for and 80 go, while the
    // 5 asked for below all go.
    EXPECT_EQ(coins.CreateAndPlay(200), 80);
    ASSERT_TRUE(StepUntil([&] { return arrived == 80; }, 3));
    Node& shine = NodeAt("Soft/Shine");
    EXPECT_LT(glm::distance(Vector2(shine.Position()), CenterOf("SoftCurrency/ParticlePivot")), 1);

    // The next coin to set out puts out the shine of the last one.
    ASSERT_TRUE(shine.IsActive());
    coins.CreateAndPlay(40);
    EXPECT_FALSE(shine.IsActive());
    StepSeconds(0.1);
    // Stopped with the 40 coins in flight. Neither they nor the 5 started on the inactive node may
    // arrive, so the count stays at 80, and their nodes must be gone too.
    coins.GetNode().SetActive(false);
    EXPECT_EQ(coins.CreateAndPlay(5), 5);
    StepSeconds(3);
    EXPECT_EQ(arrived, 80);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(coins.GetNode().Children().size(), atRest);
}

TEST_F(Rewards, ThereIsOnePrivacyNoticeAndItGoesTwoSecondsAfterHiding)
{
    PrivacyConsentUI::Hide();
    PrivacyConsentUI::Show();
    // A second notice would outlive the single Hide below and be found by the last check.
    PrivacyConsentUI::Show();
    EXPECT_THAT(NodeAt("Notice").RequireComponent<Text>().GetText(), testing::HasSubstr("example.com/terms"));
    PrivacyConsentUI::Hide();
    // The checks at 1.9 and 2.1 seconds bracket the moment of removal.
    StepSeconds(1.9);
    EXPECT_TRUE(Scenes::FindComponent<PrivacyConsentUI>());
    StepSeconds(0.2);
    EXPECT_FALSE(Scenes::FindComponent<PrivacyConsentUI>());
}
