/*
 * Drives the real popup stack through popups, the back key and taps, and reads the outcome in
 * several ways: the order of the nodes in the popup container, the names gathered in `closed`, and
 * the node that a tap at some point would hit. The fixture makes three popups and leaves them
 * closed, so a test decides what opens and when. Frames are stepped before hit tests, as the
 * drawing order follows the stack from frame to frame. Several tests change the stack from inside
 * a close, which is where its order is most easily upset.
 */
#include "engine/canvas/image.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "support/interface_test.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/hud/hud_buttons.h"
#include "ui/popups/generic_popups.h"
#include "ui/transitions/scene_transitions.h"
#include "ui/world/canvas_sorting_order.h"

using namespace Fennowick;

namespace
{

class Closeables : public InterfaceTest
{
protected:
    /// Not opened yet. It adds its name to `closed` whenever it closes.
    OverlayedCloseableUI& Make(const std::string& name)
    {
        Resources::Provide("templates/Test/Popup.yaml", "{use: Kit/Message, OverlayedCloseableUI: {}}");
        auto& popup = Resources::Instantiate<OverlayedCloseableUI>("Test/Popup", Hud().PopupsContainer.Get());
        popup.GetNode().SetName(name);
        // The name is captured by value because the listener outlives this call.
        listening += popup.OnClose.Subscribe([this, name] { closed += name; });
        return popup;
    }

    void OpenAll()
    {
        // Leaves C on top, although it was made first.
        for (OverlayedCloseableUI* popup : {&a, &b, &c})
            popup->Open();
    }

    /// What shows among the popups, from back to front; the overlay is a slash.
    std::string Shown() const
    {
        std::string shown;
        for (const Node* node : Hud().PopupsContainer->Children())
        {
            // "A/B" reads as A behind the overlay and B in front of it. Closed popups are inactive
            // and leave no letter.
            if (node->IsActive())
                shown += node->Name() == "DimOverlay" ? "/" : node->Name();
        }
        return shown;
    }

    /// A popup with a canvas of its own over the other popups, drawn in its slot by `sorting`; not opened yet. It adds
    /// H to `closed` whenever it closes.
    OverlayedCloseableUI& MakeHigh(const std::string& sorting)
    {
        Resources::Provide("templates/Test/HighPopup.yaml",
                           "{use: Kit/Message, " + sorting +
                               ": {canvasId: FullscreenUIOverlays}, OverlayedCloseableUI: {}}");
        auto& popup = Resources::Instantiate<OverlayedCloseableUI>("Test/HighPopup", Hud().PopupsContainer.Get());
        popup.GetNode().SetName("H");
        listening += popup.OnClose.Subscribe([this] { closed += "H"; });
        return popup;
    }

    /// A reveal that catches every tap, drawn over the popups.
    static Node& ShowReveal()
    {
        Resources::Provide("templates/Test/Reveal.yaml",
                           "{rect: {}, Graphic: {}, YieldingCanvasSortingOrder: {canvasId: ItemEarned}}");
        return Resources::Instantiate<YieldingCanvasSortingOrder>("Test/Reveal").GetNode();
    }

    static void TapBeside()
    {
        // Gives the panels time to come to rest. The point lies near the left edge, on the dim and
        // clear of the popup.
        StepSeconds(0.3);
        Tap({10, 700});
    }

    // Declared before the popups, because Make adds to `listening` while they are being
    // initialised and its listeners write here.
    std::string closed;
    Subscriptions listening;
    CloseableUIManager& stack = *ui->Closeables;
    // Made in another order than they are opened in.
    OverlayedCloseableUI& c = Make("C");
    OverlayedCloseableUI& a = Make("A");
    OverlayedCloseableUI& b = Make("B");
};

}

TEST_F(Closeables, TheBackKeyClosesFromTheTopAndTheOverlayFollows)
{
    int emptyCloses = 0;
    listening += stack.OnEmptyClose.Subscribe([&] { ++emptyCloses; });
    OpenAll();
    // C is open already, so this must not give it a second place in the stack; the presses below
    // would then not come out even.
    c.Open();
    // The first three presses close C, B and A. The fourth finds nothing open, which is why the
    // count is still 0 inside the loop and 1 after it.
    for (const char* expected : {"AB/C", "A/B", "/A", ""})
    {
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(emptyCloses, 0);
        PressBack();
    }
    EXPECT_EQ(closed, "CBA");
    EXPECT_EQ(emptyCloses, 1);
}

TEST_F(Closeables, TheOverlayDarkensEverythingBeneathItTheHudIncluded)
{
    const OffscreenContext context;
    Graphics graphics;
    // Both pictures are taken after the same pause, so that no movement of the interface is left
    // to differ between them.
    StepSeconds(0.5);
    graphics.DrawFrame();
    const Bitmap before = graphics.Screenshot();
    a.Open();
    StepSeconds(0.5);
    graphics.DrawFrame();
    const Bitmap after = graphics.Screenshot();

    const Color dim = NodeAt("DimOverlay").RequireComponent<Image>().Tint();
    // A faint dim would make the comparison below prove little.
    ASSERT_GE(dim.A, 0.5f);
    const float overlay[] = {dim.R, dim.G, dim.B};
    int bright = 0;
    // The balances at the top and the buttons at the bottom, beside the popup.
    for (const int y : {20, 40, 900, 940})
        for (const int x : {30, 150, 270, 390, 510})
            for (int channel = 0; channel < 3; ++channel)
            {
                const int shown = before.At(x, y)[channel];
                bright += shown > 200;
                // Ordinary alpha blending: a channel of 200 under a black dim of alpha 0.8 should
                // come out as 40. The tolerance of 3 leaves room for rounding.
                const float laidOver = shown * (1 - dim.A) + 255 * overlay[channel] * dim.A;
                EXPECT_NEAR(after.At(x, y)[channel], laidOver, 3) << x << ", " << y << " channel " << channel;
            }
    // Without bright samples the check above could pass on a blank screen, where dark stays dark.
    // There are 60 samples: four rows, five columns and three channels.
    EXPECT_GT(bright, 10) << "the HUD was drawn before";
}

TEST_F(Closeables, ClosingOneTakesThoseAboveItAlongUntilOneRefuses)
{
    int operations = 0;
    listening += stack.OnClosed.Subscribe([&] { ++operations; });
    OpenAll();
    b.SetCanClose(false);
    // The descent starts at the top: C closes, B refuses, and A, the one asked to close, is never
    // reached.
    a.Close();
    EXPECT_EQ(Shown(), "A/B");

    b.SetCanClose(true);
    c.Open();
    stack.CloseAll();
    // The first C is from the descent that B stopped, the rest from CloseAll, again from the top
    // down.
    EXPECT_EQ(closed, "CCBA");
    // OnClosed counts whole operations: one for the descent that was cut short and one for
    // CloseAll, though three popups closed in it.
    EXPECT_EQ(operations, 2);
}

TEST_F(Closeables, OneCanBeTakenOutOfTheMiddle)
{
    OpenAll();
    // With this off, B leaves alone and C stays above it, with the overlay moving down to lie just
    // over A.
    b.CloseEverythingOnTop = false;
    b.Close();
    EXPECT_EQ(Shown(), "A/C");
    EXPECT_EQ(stack.CurrentOpen(), &c);
}

TEST_F(Closeables, WhatOpensDuringACloseEndsTheDescentAndGoesOnTop)
{
    OverlayedCloseableUI& d = Make("D");
    OpenAll();
    // The close inside the close must not let D onto the stack early.
    listening += c.OnClose.Subscribe([&] {
        b.Close();
        d.Open();
    });
    // C closes first and its listener closes B and opens D. The descent was bound for A but ends
    // there, so A stays open beneath D.
    a.Close();
    EXPECT_EQ(Shown(), "A/D");
    EXPECT_EQ(stack.CurrentOpen(), &d);
}

TEST_F(Closeables, ADescentStopsWhenAnInnerCloseHasTakenItsTarget)
{
    OpenAll();
    listening += c.OnClose.Subscribe([&] { b.Close(); });
    // C closes first, and its listener closes B from within. When the outer descent resumes its
    // target has gone, and going on down would wrongly take A.
    b.Close();
    EXPECT_EQ(Shown(), "/A");
}

TEST_F(Closeables, OneThatReopensItselfKeepsItsPlaceAndItsOverlay)
{
    listening += a.OnClose.Subscribe([&] { a.Open(); });
    a.Open();
    PressBack();
    EXPECT_EQ(Shown(), "/A");
    // Reopening from its own close must neither drop A from the stack nor enter it twice.
    EXPECT_EQ(stack.OpenCloseableCount(), 1);
    listening.Clear();
}

TEST_F(Closeables, TheStackTellsWhatOpenedAfterAMoment)
{
    a.Open();
    // Taken after A has opened, so A lies before the mark and later calls to open it must not
    // bring it into the list.
    const int mark = stack.Openings();
    b.Open();
    c.Open();
    a.Open();
    stack.Open(&a); // told again of one that it holds
    EXPECT_EQ(stack.OpenedSince(mark), (std::vector<ICloseable*>{&b, &c}));

    // One that opens itself again from its own close has not opened later.
    listening += a.OnClose.Subscribe([&] { a.Open(); });
    const int beforeTheClose = stack.Openings();
    // Takes C out alone; closed popups no longer appear among those opened since the mark.
    c.CloseEverythingOnTop = false;
    c.Close();
    // Keeps B open while A closes and reopens beneath it.
    a.CloseEverythingOnTop = false;
    a.Close();
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(stack.OpenedSince(mark), std::vector<ICloseable*>{&b});
    // The reopening leaves the counter where it was, so marks taken earlier keep their meaning.
    EXPECT_EQ(stack.Openings(), beforeTheClose);
    listening.Clear();
}

TEST_F(Closeables, WhatOpensAfterAnAnswerIsDrawnOverItUntilItCloses)
{
    // A bubble that catches every tap, such as Ovric's, drawn over the popups.
    Resources::Provide("templates/Test/Bubble.yaml",
                       "{rect: {}, Graphic: {}, YieldingCanvasSortingOrder: {canvasId: PersistentUIOverlayText}}");
    // Can be measured before A opens, since NodeAt also finds inactive nodes and CenterOf lays
    // them out first.
    const Vector2 close = CenterOf("A/Close");
    a.Open();
    Node& bubble = Resources::Instantiate<YieldingCanvasSortingOrder>("Test/Bubble").GetNode();
    StepFrames();
    EXPECT_EQ(Canvas::HitTest(close), &bubble) << "over what was open when it came";

    // B opens after the bubble has come, so it goes over it, although the bubble's slot is above
    // the popups.
    b.Open();
    StepFrames();
    EXPECT_NE(Canvas::HitTest(close), &bubble);
    TapOn("B/Close");
    EXPECT_EQ(closed, "B") << "what opened after it is answered first";
    EXPECT_EQ(Canvas::HitTest(close), &bubble) << "and then it is on top again";

    // Coming again, as a new speech does, it goes over what is open by then.
    b.Open();
    // Counts the bubble as newly come, which puts it later than B.
    bubble.RequireComponent<YieldingCanvasSortingOrder>().Arrive();
    StepFrames();
    EXPECT_EQ(Canvas::HitTest(close), &bubble);
}

TEST_F(Closeables, APopupDrawnAboveItsContainerCoversAnAnswerWithItsOverlayToo)
{
    // A popup that is drawn higher than the popups among which its overlay lies.
    OverlayedCloseableUI& high = MakeHigh("CanvasSortingOrder");
    Node& reveal = ShowReveal();
    StepFrames();
    high.Open();
    StepFrames();
    // The dim has to rise with its popup. Left among the ordinary popups it would lie under the
    // reveal, and taps beside H would go to the reveal.
    EXPECT_NE(Canvas::HitTest({10, 700}), &reveal) << "the dim beside the popup is over the reveal";

    TapBeside();
    EXPECT_EQ(closed, "H") << "a tap on the dim closes the popup";
    StepFrames();
    EXPECT_EQ(Canvas::HitTest({10, 700}), &reveal);
}

TEST_F(Closeables, APopupDrawnAboveTheOthersGoesUnderThoseThatOpenAfterIt)
{
    // Made so that its order is set before it joins the stack.
    OverlayedCloseableUI& high = MakeHigh("YieldingCanvasSortingOrder");
    high.Open();
    // Several frames, so that an order which crept up from one to the next would show.
    StepFrames(5);
    const Vector2 highClose = CenterOf("H/Close");
    const int order = *high.GetNode().GetComponent<Canvas>()->SortingOrder;
    // The exact start of its slot: the slot's number times the spacing, with nothing added for
    // later openings.
    EXPECT_EQ(order, CanvasSortingOrderSettings::Instance().GetSortingOrder(CanvasId::FullscreenUIOverlays) *
                         CanvasSortingOrder::SlotSpacing)
        << "neither itself nor its own dim is later than it";
    // Noted while H is uncovered, to tell below whether the same button can be reached again.
    const Node* closeButton = Canvas::HitTest(highClose);
    ASSERT_NE(closeButton, nullptr);

    // Opened later than H, so H has to give up its higher slot and go under A and its dim.
    a.Open();
    StepFrames();
    EXPECT_EQ(stack.CurrentOpen(), &a);
    EXPECT_NE(Canvas::HitTest(highClose), closeButton) << "the later popup's dim lies over it";
    TapBeside();
    EXPECT_EQ(closed, "A");
    StepFrames();
    EXPECT_EQ(Canvas::HitTest(highClose), closeButton);
    // A has gone, so the back key now reaches H.
    PressBack();
    EXPECT_EQ(closed, "AH");
}

TEST_F(Closeables, AnAnswerThatComesAfterAPopupDrawnAboveTheOthersIsDrawnOverIt)
{
    OverlayedCloseableUI& high = MakeHigh("YieldingCanvasSortingOrder");
    high.Open();
    StepFrames(3);
    const Vector2 highClose = CenterOf("H/Close");
    const Node* closeButton = Canvas::HitTest(highClose);
    Node& reveal = ShowReveal();
    StepFrames(3);
    // The reveal came after H had opened, so it takes the tap at H's own close button.
    EXPECT_EQ(Canvas::HitTest(highClose), &reveal) << "over the popup that was open when it came";

    b.Open();
    StepFrames(3);
    EXPECT_EQ(Canvas::HitTest(highClose), Canvas::HitTest(CenterOf("B/Close"))) << "both go under a later popup";
    TapOn("B/Close");
    StepFrames(3);
    // With B closed the order from before is back: the reveal over H.
    EXPECT_EQ(Canvas::HitTest(highClose), &reveal);

    // Once the reveal is hidden, nothing that came after H is left for it to yield to.
    reveal.SetActive(false);
    StepFrames(3);
    EXPECT_EQ(Canvas::HitTest(highClose), closeButton) << "and the popup is in its slot again";
}

TEST_F(Closeables, UnderAFadeTheBackKeyClosesAndAsksNothing)
{
    int emptyCloses = 0;
    listening += stack.OnEmptyClose.Subscribe([&] { ++emptyCloses; });
    SceneTransitionsManager& transitions = *ui->SceneTransitions;
    // Both fades are tried in turn, since either can cover the screen and has to hold the back
    // key.
    for (FadeToBlackSceneTransition* fade :
         {transitions.FadeToBlackSceneTransition.Get(),
          static_cast<FadeToBlackSceneTransition*>(transitions.PrestigeSceneTransition.Get())})
    {
        a.Open();
        fade->FadeIn({});
        StepSeconds(0.1);
        // Pressed twice: without the fade the first press would close A and the second would find
        // the stack empty and raise OnEmptyClose.
        PressBack();
        PressBack();
        EXPECT_TRUE(a.IsOpen());
        EXPECT_EQ(emptyCloses, 0);

        fade->FadeOut(0);
        // Long enough for the fade to be over, after which the same two presses do their usual
        // work.
        StepSeconds(2);
        PressBack();
        EXPECT_FALSE(a.IsOpen());
        PressBack();
        EXPECT_EQ(emptyCloses, 1);
        // The second fade is counted from zero.
        emptyCloses = 0;
    }

    // The black screen that a session starts behind is the same.
    transitions.FadeToBlackSceneTransition->SetBlackScreen(true);
    // The stack is empty here, so an unblocked press would raise OnEmptyClose.
    PressBack();
    EXPECT_EQ(emptyCloses, 0);
}

TEST_F(Closeables, AFailureInACloseIsReportedAndTheStackGoesOnWorking)
{
    OpenAll();
    listening += c.OnClose.Subscribe([] { throw Error("broken listener"); });
    // Both texts have to turn up in the log, or the fixture's destructor fails the test.
    ExpectLogError("Failed to close");
    ExpectLogError("broken listener");
    // C still leaves the stack although its listener throws, but the descent stops there, with B
    // on top.
    a.Close();
    EXPECT_EQ(stack.CurrentOpen(), &b);
    // A second try finishes the job, as the failure left the stack in order.
    a.Close();
    EXPECT_EQ(Shown(), "");
}

TEST_F(Closeables, TheOverlayClosesOnlyAPopupThatAllowsIt)
{
    a.SetEnableOverlayClose(false);
    a.Open();
    b.Open();
    TapBeside();
    // The first tap closed B. This one meets A, which does not let the overlay close it.
    TapBeside();
    EXPECT_EQ(Shown(), "/A");
    // The setting concerns the overlay alone; the popup's own button still works.
    TapOn("A/Close");
    EXPECT_EQ(Shown(), "");
}

TEST_F(Closeables, ADestroyedPopupLeavesNothingBehindEvenIfItRefusesToClose)
{
    OpenAll();
    c.SetCanClose(false);
    // Refusing to close cannot keep a destroyed popup on the stack, where it would be a dangling
    // entry.
    c.GetNode().Destroy();
    EXPECT_EQ(Shown(), "A/B");
    // B was open above A and is gone afterwards too, as in an ordinary close.
    a.GetNode().Destroy();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(stack.AnyCloseableOpen());
}

TEST_F(Closeables, TheBlockerSwallowsTapsAndCanHoldTheBackKey)
{
    a.Open();
    // Passing true makes the blocker hold the back key as well as the taps.
    ui->FullscreenRaycastBlocker->Enable(true);
    TapOn("A/Close");
    PressBack();
    EXPECT_TRUE(a.IsOpen());
    ui->FullscreenRaycastBlocker->Disable();
    PressBack();
    EXPECT_FALSE(a.IsOpen());
}

TEST_F(Closeables, ReadyMadePopupsRunTheRightActionAndGo)
{
    std::string ran;
    const auto note = [&ran](const char* what) { return [&ran, what] { ran += what; }; };

    const Handle<AlertPopup> alert = PopupManager::DisplayAlert("Storm", "Boats stay in.", note("alert "), "Aye", 50);
    PressBack();
    // An alert does not yield to the back key; its button has to be pressed. The handle turns
    // false once the popup is destroyed.
    EXPECT_TRUE(alert);
    TapOn("AlertPopup/Confirm");
    EXPECT_FALSE(alert);

    PopupManager::DisplayConfirmation("Sail?", "", note("cancel "), note("confirm "), "No", "Yes", 50);
    // Between the back key here and the Close button below, the cancel action runs just once, as
    // the final string shows.
    PressBack();
    PopupManager::DisplayConfirmation("Sail?", "", note("cancel "), note("confirm "), "No", "Yes", 50);
    TapOn("ConfirmationPopup/Close");
    const Handle<ConfirmationPopup> question =
        PopupManager::DisplayConfirmation("Sail?", "", note("cancel "), note("confirm "), "No", "Yes", 50);
    TapOn("ConfirmationPopup/Confirm");
    EXPECT_FALSE(question);
    PopupManager::DisplayDialog("Calm", "", 50, note("dialog "));
    // A tap on the dim ends the dialog and runs its action.
    TapBeside();

    auto& modal = Resources::Instantiate<RewardedInfoModal>("Popups/RewardedInfoModal", Hud().PopupsContainer.Get());
    modal.Setup("A gift", "", "5", note("modal"), Sprite("inline/Hard"));
    // The modal has to survive the back key, as its Collect button is still tapped after it.
    PressBack();
    TapOn("RewardedInfoModal/Collect");

    EXPECT_EQ(ran, "alert cancel confirm dialog modal");
    EXPECT_FALSE(stack.AnyCloseableOpen());
    EXPECT_FALSE(NodeAt("DimOverlay").IsActive());
}

TEST_F(Closeables, OpeningAMainPanelClosesTheOthers)
{
    struct Panel : Object, INonStackableUI
    {
        int Closes = 0;
        void Close() override { ++Closes; }
    } shop, quests, calendar;
    // The null entry stands for a panel that does not exist, which the controller has to pass
    // over.
    const auto controller =
        MakeOwned<NonStackableUIController>(std::vector<Handle<INonStackableUI>>{shop, nullptr, quests, calendar});
    quests.OnOpen.Raise(quests);
    // The panel that opened is passed along with the event, so it is spared while the other two
    // close.
    EXPECT_THAT((std::array{shop.Closes, quests.Closes, calendar.Closes}), testing::ElementsAre(1, 0, 1));
}

TEST_F(Closeables, TagsSwitchTheHudsButtonsAndCatchLatecomers)
{
    ui->TagManager.SetTagActive(UITag::EssentialTutorialDisabled, false);
    for (const char* name : {"ShopButton", "AlbumButton", "GemsButton", "SettingsButton"})
        EXPECT_FALSE(NodeAt(name).IsActive()) << name;
    EXPECT_TRUE(NodeAt("HardCurrency").IsActive());
    // Made after the tag was switched off, so it has to take on the tag's present state rather
    // than wait for the next change.
    const Node& latecomer = Show("{use: Kit/IconButton, SettingsButtonUIView: {}}");
    EXPECT_FALSE(latecomer.IsActive());

    ui->TagManager.SetTagActive(UITag::BottomBar, true);
    // Switching on one tag brings back the shop button while the album button stays hidden.
    EXPECT_TRUE(NodeAt("ShopButton").IsActive());
    EXPECT_FALSE(NodeAt("AlbumButton").IsActive());

    // The tag's next change must cope with a button that has been destroyed since the last one.
    NodeAt("SettingsButton").Destroy();
    ui->TagManager.SetTagActive(UITag::EssentialTutorialDisabled, true);
    EXPECT_TRUE(latecomer.IsActive());
}

TEST_F(Closeables, APadlockTakesTheTapsOfItsButton)
{
    OpenShopButton& shop = *Hud().OpenShopButton;
    std::string taps;
    listening += shop.OnClick.Subscribe([&] { taps += "button "; });
    listening += shop.OnPadlockClick.Subscribe([&] { taps += "padlock "; });
    shop.SetLockedState();
    // The same tap reaches either the padlock or the button but not both, hence one word for each
    // of the two taps.
    TapOn("ShopButton");
    shop.SetUnlockedState();
    TapOn("ShopButton");
    EXPECT_EQ(taps, "padlock button ");
}
