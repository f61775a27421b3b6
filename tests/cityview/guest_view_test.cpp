/*
 * Checks guest views that are created, given back and reused while their characters are still
 * loading.
 */
#include "cityview/guests/guest_view.h"

#include "economy/visuals/seasonal_theme.h"
#include "support/engine_test.h"

using namespace Fennowick;

namespace
{

class GuestViews : public EngineTest
{
protected:
    static size_t Characters(const GuestView& view) { return view.GetNode().Children().size(); }

    SeasonalThemeModel theme{RemoteSeasonalThemeSettings::Instance()};
    Owned<GuestViewFactory> factory = MakeOwned<GuestViewFactory>(theme);
};

}

TEST_F(GuestViews, AViewThatGoesBackToItsPoolWhileTheCharactersLoadNeverWearsTwo)
{
    factory->Initialize();
    GuestView& waiting = factory->Create();
    GuestView& reused = factory->Create();
    GuestView& pooled = factory->Create();
    reused.Dispose();
    // The pool hands the same view out again before loading ends, so it has been asked for twice
    // but may receive only one character.
    ASSERT_EQ(&factory->Create(), &reused);
    pooled.Dispose();
    ASSERT_EQ(Characters(waiting), 0u);

    StepFrames(3);
    EXPECT_EQ(Characters(waiting), 1u);
    EXPECT_EQ(Characters(reused), 1u);
    EXPECT_EQ(Characters(pooled), 0u);

    ASSERT_EQ(&factory->Create(), &pooled);
    // With the characters loaded, a reused view has one at once, without another frame.
    EXPECT_EQ(Characters(pooled), 1u);
    pooled.Dispose();
    EXPECT_EQ(Characters(pooled), 0u);
}
