/*
 * Fills the welcome-back popup and holds it open until the player chooses. Setup writes the texts
 * and locks the popup; each of the three buttons goes through Choose, which unlocks it and raises
 * that button's event. Disposal also unlocks it before destroying the node.
 */
#include "offers/welcomeback/idle_reward_ui_view.h"

#include "foundation/formatters/time_formatter.h"
#include "foundation/time/date_time.h"
#include "foundation/util/saturate.h"
#include "ui/kept_view.h"

#include <cmath>

namespace Fennowick
{

REGISTER_COMPONENT(IdleRewardUIView);

void IdleRewardUIView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += adButton->Button().OnDelayedClick.Subscribe([this] { Choose(OnAdButtonClick); });
    subscriptions += hcButton->OnDelayedClick.Subscribe([this] { Choose(OnHcButtonClick); });
    subscriptions += closeButton->OnDelayedClick.Subscribe([this] { Choose(OnCloseButtonClick); });
}

void IdleRewardUIView::Setup(const CurrencyInfo& reward, TimeSpan idleTime, float adMultiplier, int hcPrice,
                             float hcMultiplier, float maxOfflineTime)
{
    // Scales the amount but keeps its currency and wallet: 100 with a factor of 2.5 becomes 250.
    const auto times = [&reward](float factor) {
        return CurrencyInfo{reward.Value * factor, reward.Type, reward.SourceWalletId}.ToEmojiString();
    };

    const std::string amount = reward.ToEmojiString();
    rewardText->SetText(amount);
    // A negative amount is logged with its raw values, and the popup is filled all the same.
    if (amount.find('-') != std::string::npos)
        Log::Exception(
            Error(Format("Negative IdleReward View. RewardDecimal: {0}RewardPowerValue: {1}IdleTime: {2} UtcNow: {3} ",
                         reward.Value.DecimalValue(), reward.Value.PowerValue(), idleTime, DateTime::UtcNow())));

    idleTimeText->SetText(awayText.Format(TimeFormatter::Format(idleTime, TimeFormatterUnit::All)));
    adRewardText->SetText(times(adMultiplier));
    hcRewardText->SetText(times(hcMultiplier));
    hcButtonText->SetText(hcPriceText.Format(hcPrice));
    maxOfflineTimeText->SetText(offlineText.Format(TimeFormatter::Format(maxOfflineTime, TimeFormatterUnit::All)));
    // 3600 seconds away with a limit of 7200 gives 0.5. Without a positive limit the bar is full,
    // which also avoids a division by zero. An absence beyond the limit passes a value above 1 to
    // the bar.
    fillBarUI->UpdateSlider(maxOfflineTime > 0 ? static_cast<float>(idleTime.TotalSeconds()) / maxOfflineTime : 1);
    // Halves go to the even number.
    adButton->Setup(watchString.Format(SaturatingCast<int>(std::nearbyint(adMultiplier))));
    adButton->SetAutoUpdate(true);
    SetCanClose(false);
}

void IdleRewardUIView::Dispose()
{
    SetCanClose(true);
    GetNode().Destroy();
}

void IdleRewardUIView::Choose(const Event<>& choice)
{
    // Unlocked before the event, since the choice can lead straight to closing the popup.
    SetCanClose(true);
    choice.Raise();
}

namespace IdleRewardUIViewFactory
{

IdleRewardUIView& Create(Node& container)
{
    // Each call makes a new popup; keeping one for reuse is left to the lazy handle.
    return Template("IdleRewardPopupUIView").Instantiate<IdleRewardUIView>(&container);
}

LazyView<IdleRewardUIView> CreateLazy(Node& container)
{
    return LazyCall(Create, container);
}

}

}
