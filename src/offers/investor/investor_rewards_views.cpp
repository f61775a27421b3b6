/*
 * Shows the investor's boat on the map, and builds the popup and badge of its offer. The boat is
 * shown and hidden through `target`: an entrance switches it on at once, while a departure
 * switches it off only when the exit animation has run. The popup adds its texts, prize and hard
 * currency price to what its base already handles. The factory instantiates each view from its
 * template under the given container.
 */
#include "offers/investor/investor_rewards_views.h"

#include "engine/resources/localization.h"
#include "foundation/util/animation_extensions.h"
#include "offers/investor/investor_rewards_model.h"
#include "ui/kept_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(InvestorRewardsView);
REGISTER_COMPONENT(InvestorRewardsPopupUIView);

void InvestorRewardsView::WhenCreated()
{
    WorldClickable::WhenCreated();
    target->SetActive(false);
}

// A clip that is missing from the content throws here instead of passing for a length of zero.
float InvestorRewardsView::GetEnterAnimationLength() const
{
    for (const AnimationClip& clip : animator->Controller().Clips)
        if (clip.Name == ENTER_ANIMATION_CLIP)
            return clip.Length();
    throw ContentError(fmt::format("{} lacks the clip {}.", GetNode().Path(), ENTER_ANIMATION_CLIP));
}

void InvestorRewardsView::PlayEnterAnimation()
{
    // After a short cooldown the boat turns back before it is out of sight, and must not then be hidden.
    leaving.Stop();
    target->SetActive(true);
    animator->SetEnabled(true);
    animator->Play(ENTER_ANIMATION);
}

void InvestorRewardsView::PlayExitAnimation()
{
    // On an inactive component no departure starts, and the target stays as it is.
    if (!IsActiveAndEnabled())
        return;
    // A repeated call replaces the departure in progress, so that only one routine is left to hide
    // the target.
    leaving.Stop();
    leaving = StartCoroutine(SailAway());
}

// Stopping the routine during the wait keeps the last step from running, which is how
// `PlayEnterAnimation` keeps a returning boat visible.
Routine InvestorRewardsView::SailAway()
{
    Routine exit = AnimatorExtensions::PlayAndWait(animator, EXIT_ANIMATION);
    co_yield std::move(exit);
    target->SetActive(false);
}

void InvestorRewardsPopupUIView::WhenCreated()
{
    // The base subscribes both buttons here, so without this call no click would reach the popup.
    AdPlacementCyclicOfferPopupUIView::WhenCreated();
    SetTitle(Localization::Translate("Main/investor_reward_ad_title"));
    SetDescription(Localization::Translate("Main/investor_reward_ad_description"));
}

void InvestorRewardsPopupUIView::SetupPrize(const InvestorRewardsPrize& prize)
{
    SetRewardText(prize.Currency.Emoji() + prize.Currency.ToFormattedString());
}

void InvestorRewardsPopupUIView::EnableHardCurrencyPrice(const CurrencyInfo& price)
{
    // The button is filled in before it is shown, so that an earlier price does not appear.
    currencyButton->SetPrice(price);
    currencyButton->Setup(price.EmojiName(), true);
    currencyButton->GetNode().SetActive(true);
}

namespace InvestorRewardsViewFactory
{

AdPlacementBadgeUIView& CreateBadge(Node& container)
{
    return Template(BADGE_PATH).Instantiate<AdPlacementBadgeUIView>(&container);
}

InvestorRewardsPopupUIView& CreatePopup(Node& container)
{
    return Template(POPUP_PATH).Instantiate<InvestorRewardsPopupUIView>(&container);
}

LazyView<AdPlacementBadgeUIView> CreateBadgeLazy(Node& container)
{
    return LazyCall(CreateBadge, container);
}

LazyView<InvestorRewardsPopupUIView> CreatePopupLazy(Node& container)
{
    return LazyCall(CreatePopup, container);
}

}

}
