/*
 * Builds buttons, bars, tabs and arrows from small YAML templates, feeds them touches or calls,
 * and reads back the text, tint and active state that result. The hold tests share a fixture that
 * writes the events it hears into one string, so a single comparison checks both their number and
 * their order. The other tests build their widget themselves, except for the countdown, which uses
 * the button already in the HUD.
 */
#include "engine/canvas/scroll_rect.h"
#include "engine/render/camera.h"
#include "support/interface_test.h"
#include "ui/hud/hud_buttons.h"
#include "ui/widgets/ad_button_ui.h"
#include "ui/widgets/button_click_repeater.h"
#include "ui/widgets/camera_drag_interface.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/widgets/cyclic_selection_ui.h"
#include "ui/widgets/fill_bar_ui.h"
#include "ui/widgets/tab_selection_ui.h"

#include <functional>

using namespace Fennowick;

namespace
{

// Keeps only the last call made to it, so Pans is false while a hold has switched panning off and
// has not yet given it back.
struct Rig : Component, ICameraDrag
{
    bool Pans = true;
    void EnableDrag() override { Pans = true; }
    void DisableDrag() override { Pans = false; }
};

// Gives the int version of the template a name of its own, so that it can be registered and
// written in the YAML of the arrows test.
class BerthSelection : public CyclicSelectionUI<int>
{
};
REGISTER_COMPONENT(BerthSelection);

/// An upgrade button in a list that can scroll, under a camera that can pan.
class HeldButton : public CanvasTest
{
protected:
    HeldButton()
    {
        // The camera hangs below the rig, which makes the rig the ICameraDrag among its ancestors.
        Node::Create("Camera", &rig.GetNode()).AddComponent<Camera>();
        listening += repeater.OnClick.Subscribe([this] { heard += "click "; });
        listening += repeater.OnRepeatClick.Subscribe([this] { heard += "+"; });
        listening += repeater.OnRepeatClickEnd.Subscribe([this] { heard += "end "; });
        // No expected string holds "plain", so these tests also check that the button's own click
        // stays silent while the repeater handles the touch.
        listening += repeater.Button().OnClick.Subscribe([this] { heard += "plain "; });
    }

    // The finger is still down on return, so a later StepSeconds lengthens the same hold.
    void Hold(double seconds) const
    {
        Input::FeedFingerDown(0, spot);
        StepSeconds(seconds);
    }

    static void Release(Vector2 where)
    {
        Input::FeedFingerUp(0, where);
        StepFrames();
    }

    // The order of these members matters: the repeater and the spot are looked up in the list
    // shown just before them.
    Rig& rig = Node::Create("Rig").AddComponent<Rig>();
    Node& list = Show(R"(
use: Kit/ScrollList
into: {Items: {children: [{rect: {size: [0, 900]}}, {use: Kit/Button, name: Buy, ButtonClickRepeater: {}}, {rect: {size: [0, 3000]}}]}}
)");
    ButtonClickRepeater& repeater = *list.GetComponentInChildren<ButtonClickRepeater>();
    const Vector2 spot = PixelsOf("Buy").Center();
    std::string heard;
    Subscriptions listening;
};

using Widgets = InterfaceTest;

}

TEST_F(HeldButton, ATapIsOneClick)
{
    // Too short to repeat: the first repeat comes between 0.45 seconds, when nothing has been
    // heard, and 0.55, when one "+" has.
    Hold(0.3);
    Release(spot);
    EXPECT_EQ(heard, "click ");
}

TEST_F(HeldButton, AHoldRepeatsWithTheCameraAndTheListStillEvenAfterSlidingOff)
{
    Hold(0.45);
    EXPECT_EQ(heard, "");
    StepSeconds(0.15);
    // The finger slides off only once repeating has begun, so the list must not scroll. The same
    // 200 pixels as a quick drag do move it, in the last of these tests.
    const Vector2 away = spot + Vector2(0, 200);
    Input::FeedFingerMove(0, away);
    StepSeconds(0.6);
    EXPECT_FALSE(rig.Pans);
    EXPECT_EQ(PixelsOf("Buy").Center(), spot);
    Release(away);
    // The hold lasts 0.45 + 0.15 + 0.6 = 1.2 seconds and gives seven repeats. Lifting the finger
    // adds the end but no click.
    EXPECT_EQ(heard, "+++++++end ");
    EXPECT_TRUE(rig.Pans);
}

TEST_F(HeldButton, RepeatingEndsWhenTheButtonTurnsGrey)
{
    Hold(0.55);
    // Greyed after the first repeat. The release a second later must add neither a click nor a
    // second end.
    repeater.Button().SetInteractable(false);
    StepSeconds(1);
    Release(spot);
    EXPECT_EQ(heard, "+end ");
    EXPECT_TRUE(rig.Pans);
}

TEST_F(HeldButton, ARepeatThatHidesTheButtonGivesTheCameraBack)
{
    // The button is hidden from inside its own repeat event, and the finger is never lifted, so
    // hiding alone must end the repeat and free the camera.
    listening += repeater.OnRepeatClick.Subscribe([this] { repeater.GetNode().SetActive(false); });
    Hold(1);
    EXPECT_EQ(heard, "+end ");
    EXPECT_TRUE(rig.Pans);
}

TEST_F(HeldButton, AQuickDragScrollsTheList)
{
    Drag(spot, spot + Vector2(0, 200));
    EXPECT_GT(PixelsOf("Buy").Center().y, spot.y + 100);
}

TEST_F(Widgets, TheDelayedClickWaitsForTheFlashWhichIsThenReused)
{
    auto& button =
        Show("{use: Kit/Button, name: Go, ButtonBehaviourUI: {feedback: All}}").RequireComponent<ButtonBehaviourUI>();
    int clicks = 0;
    const Subscription listening = button.OnDelayedClick.Subscribe([&] { ++clicks; });
    TapOn("Go");
    // This pointer is kept to show reuse: the flash leaves the button once it has played, and the
    // second tap must bring the same node back.
    const Node* flash = button.GetNode().Find("ButtonClickVisualEffect");
    ASSERT_TRUE(flash);
    EXPECT_EQ(clicks, 0);
    StepSeconds(0.4);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(flash->IsUnder(button.GetNode()));
    TapOn("Go");
    EXPECT_EQ(flash->Parent(), &button.GetNode());
    EXPECT_EQ(RectTransform::Of(*button.GetNode().Find("ButtonClickVisualEffect")).ScreenRect(), PixelsOf("Go"));
}

TEST_F(Widgets, APriceButtonIsColouredByItsCurrencyAndState)
{
    // A hard price that is too high changes its icon to HardLocked as well as turning gray, while
    // a soft one keeps its icon.
    const struct
    {
        CurrencyType Type;
        bool Affordable;
        const char* Text;
        ButtonColors Colors;
    } cases[] = {
        {CurrencyType::Soft, true, "[Soft2] 1.5K", ButtonColors::Green},
        {CurrencyType::Soft, false, "[Soft2] 1.5K", ButtonColors::Gray},
        {CurrencyType::Hard, true, "[Hard] 1.5K", ButtonColors::Yellow},
        {CurrencyType::Hard, false, "[HardLocked] 1.5K", ButtonColors::Gray},
    };
    auto& button = Show("{use: Kit/PriceButton, name: Price}").RequireComponent<CurrencyButtonUI>();
    for (const auto& [type, affordable, text, colors] : cases)
    {
        const CurrencyInfo price{Number(1500), type, MapId::Map2};
        button.SetPrice(price);
        button.Setup(price.EmojiName(), affordable);
        EXPECT_EQ(TextOf("Price/Label"), text);
        EXPECT_EQ(NodeAt("Price/Background").RequireComponent<Image>().Tint(),
                  ButtonColorDatabase::Instance()->GetButtonColor(colors).BackgroundColor);
    }
}

TEST_F(Widgets, APriceButtonFollowsEveryChangeOfItsPrice)
{
    auto& button = Show("{use: Kit/PriceButton, name: Price}").RequireComponent<CurrencyButtonUI>();
    const auto soft = [](double value) { return CurrencyInfo{Number(value), CurrencyType::Soft, MapId::Map2}; };
    button.SetPrice(soft(1500));
    button.Setup("Soft2", true);
    // Each step starts from the state the one before it left, so their order counts. Going from
    // 1500 to 2500 and back, and repeating a price, would show a label that skips an update it
    // needs. Text written from elsewhere stays only until the next change to the button.
    const struct
    {
        std::function<void()> Change;
        const char* Text;
    } steps[] = {
        {[&] { button.SetInteractable(true); }, "[Soft2] 1.5K"},
        {[&] { button.SetPrice(soft(1500)); }, "[Soft2] 1.5K"},
        {[&] { button.SetPrice(soft(2500)); }, "[Soft2] 2.5K"},
        {[&] { button.SetPrice(soft(1500)); }, "[Soft2] 1.5K"},
        {[&] { NodeAt("Price/Label").RequireComponent<Text>().SetText("elsewhere"); }, "elsewhere"},
        {[&] { button.SetInteractable(true); }, "[Soft2] 1.5K"},
        {[&] {
             // The price is Hard, yet the label keeps Soft2: the amount comes from SetPrice and
             // the icon from Setup.
             button.SetPrice({Number(7), CurrencyType::Hard, MapId::Invalid});
         },
         "[Soft2] 7"},
        {[&] { button.Setup("Hard", false); }, "[HardLocked] 7"},
        {[&] { button.SetInteractable(false); }, "[HardLocked] 7"},
        {[&] { button.SetInteractable(true); }, "[Hard] 7"},
    };
    for (const auto& [change, text] : steps)
    {
        change();
        EXPECT_EQ(TextOf("Price/Label"), text);
    }
}

TEST_F(Widgets, AFreeAdButtonHidesThePriceBesideIt)
{
    auto& button = *Show("use: Kit/Cost").GetComponentInChildren<AdButtonUI>();
    button.IgnoreSibling = false;
    button.SetFreeState();
    EXPECT_EQ(TextOf("Watch/Label"), "Get reward");
    EXPECT_TRUE(button.Interactable());
    EXPECT_FALSE(NodeAt("Price").IsActive());

    // The free state does not outlast a fresh evaluation, which here finds no connection, greys
    // the button and brings the price back.
    button.EvaluateState();
    EXPECT_EQ(TextOf("Watch/Label"), "No internet");
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(NodeAt("Price").IsActive());
}

TEST_F(Widgets, ABarClampsAndChangesColourWhenFull)
{
    Node& node = Show("{use: Kit/Bar, name: Bar, with: {full: yellow}}");
    auto& bar = node.RequireComponent<TextContinuousFillBarUI>();
    const auto& fill = NodeAt("Bar/Fill").RequireComponent<Image>();
    bar.UpdateSlider(3, 10);
    EXPECT_EQ(TextOf("Bar/Label"), "3/10");
    const Color inProgress = fill.Tint();
    // Each pair is a ratio and the value expected for it. NAN needs a case of its own, as every
    // ordered comparison with it is false and a plain clamp may let it through. The -1 after the
    // 1.2 also checks that the full colour is taken off again.
    for (const auto& [ratio, value] : {std::pair(0.5f, 0.5f), {1.2f, 1}, {-1, 0}, {NAN, 0}})
    {
        bar.UpdateSlider(ratio);
        EXPECT_EQ(node.RequireComponent<Slider>().GetValue(), value);
        EXPECT_EQ(fill.Tint() != inProgress, value == 1);
    }
}

TEST_F(Widgets, TabsReportTapsAndLeaveTheChoiceToTheirPanel)
{
    auto& tabs =
        *Show(
             "{use: Kit/BottomPanel, active: true, into: {Tabs: {children: [{repeat: 3, use: Kit/Tab, name: Tab$i}]}}}")
             .GetComponentInChildren<TabSelectionUI>();
    EXPECT_THROW(tabs.Setup({1, 2}), Engine::ArgumentError);
    // Ids go to the tabs in order, so Tab1 is 20 and Tab2 is 30. A list whose length differs from
    // the three tabs is refused, as above.
    tabs.Setup({10, 20, 30});
    TapOn("Tab1");
    EXPECT_EQ(CountLogged("No listeners for OnTabSelected"), 1);
    EXPECT_FALSE(NodeAt("Tab1/Active").IsActive());

    // The highlight moves only because this listener calls SetTabAsActive; the earlier tap, with
    // no listener, was just logged.
    const Subscription listening = tabs.OnTabSelected.Subscribe([&](int id) { tabs.SetTabAsActive(id); });
    TapOn("Tab1");
    tabs.SetTabInteractable(30, false);
    TapOn("Tab2");
    EXPECT_TRUE(NodeAt("Tab1/Active").IsActive());
    EXPECT_FALSE(NodeAt("Tab2/Active").IsActive());
    EXPECT_ANY_THROW(tabs.HideTab(40));
}

TEST_F(Widgets, ArrowsWrapRoundAndHideForASingleElement)
{
    auto& selection = Show(R"(
BerthSelection: {nextElementButton: Next, previousElementButton: Previous}
children: [{use: Kit/IconButton, name: Next, rect: {anchor: right}}, {use: Kit/IconButton, name: Previous, rect: {anchor: left}}]
)")
                          .RequireComponent<BerthSelection>();
    std::vector berths{4, 5, 6};
    int current = 4;
    // The selection is given functions, not values, so changing the locals is enough for it to see
    // a new list or element. The listener must store the new berth, or the next tap would start
    // from the old one. From 4, Previous wraps to 6 and Next wraps back to 4.
    selection.Setup([&] { return berths; }, [&] { return current; });
    const Subscription listening = selection.OnTargetChanged.Subscribe([&](int berth) { current = berth; });
    TapOn("Previous");
    EXPECT_EQ(current, 6);
    TapOn("Next");
    EXPECT_EQ(current, 4);

    current = 9;
    EXPECT_THAT([&] { selection.GoToNextElement(); },
                testing::ThrowsMessage<std::exception>(
                    "Offset out of range. Current Element: 9 Possible Elements: [4, 5, 6] Offset: 1"));
    berths = {9};
    // Shrinking the list does not by itself hide the arrows in this test; visibility is worked out
    // when asked for.
    selection.EvaluateVisibility();
    EXPECT_FALSE(NodeAt("Next").IsActive());
}

TEST_F(Widgets, TheCalendarCountdownShowsForTwoMinutesAndBlinksAtTheEnd)
{
    OpenCalendarButton& button = *Hud().OpenCalendarButton;
    const auto& label = NodeAt("Countdown/Time").RequireComponent<Text>();
    // Waits for the label to be switched off, so a false answer costs the whole waiting time.
    const auto blinks = [&] { return StepUntil([&] { return !label.IsEnabled(); }, 2); };
    button.SetTimerText(TimeSpan::FromSeconds(121));
    EXPECT_FALSE(NodeAt("Countdown").IsActive());
    button.SetTimerText(TimeSpan::FromSeconds(16));
    EXPECT_TRUE(NodeAt("Countdown").IsActive());
    EXPECT_FALSE(blinks());
    button.SetTimerText(TimeSpan::FromSeconds(15));
    EXPECT_TRUE(blinks());
    // The check before stopped with the label switched off, so zero must switch it on again as
    // well as end the blinking.
    button.SetTimerText(TimeSpan::Zero);
    EXPECT_FALSE(blinks());
}
