/*
 * Checks that a reaction bubble reports one tap per showing, and that going back to the pool and
 * being shown again makes it ready for another.
 */
#include "cityview/guests/guest_reaction_view.h"
#include "support/engine_test.h"

namespace Fennowick
{
namespace
{

using GuestReactionViewTest = EngineTest;

TEST_F(GuestReactionViewTest, ABubbleTakesOneTapUntilItIsShownAgain)
{
    GuestReactionView& view = Template("GuestReactionView").Instantiate<GuestReactionView>();
    WorldClickable& target = *view.GetNode().GetComponent<WorldClickable>();
    int clicks = 0;
    const Subscription counted = view.OnClick.Subscribe([&](GuestReactionView&) { ++clicks; });
    // Press and click share one pointer event, as they would in a real tap.
    const auto tap = [&] {
        PointerEventData pointer;
        target.OnPointerDown(pointer);
        target.OnPointerClick(pointer);
    };

    view.OnSpawn();
    view.Show(GuestReaction::Queue);
    StepFrames();
    tap();
    StepFrames(2);
    // The count must stay at 1 here.
    tap(); // while it goes out
    EXPECT_EQ(clicks, 1);

    StepSeconds(2);
    view.OnDespawn();
    view.OnSpawn();
    view.Show(GuestReaction::Happy);
    StepFrames();
    tap();
    EXPECT_EQ(clicks, 2);
}

}
}
