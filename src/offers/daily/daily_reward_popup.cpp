/*
 * Shows the reward calendar and passes the player's clicks on to its model. The controller opens
 * the popup when the model asks for it, building the view at the first opening, and the view only
 * raises events for its buttons. A successful claim comes back as a request to hide and then as a
 * purchase, which closes the popup and redraws it.
 */
#include "offers/daily/daily_reward_popup.h"

#include "offers/daily/daily_reward_model.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/kept_view.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(DailyRewardPopupUIView);

void DailyRewardPopupUIView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += acceptButton->Button().OnDelayedClick.Subscribe([this] { OnAcceptClick.Raise(); });
    subscriptions += adButton->Button().OnDelayedClick.Subscribe([this] { OnAdButtonClick.Raise(); });
}

void DailyRewardPopupUIView::SyncCells(const std::vector<IDailyRewardEntryModel>& entries)
{
    bool activeWasShown = false;
    for (size_t index = 0; index < entries.size(); ++index)
    {
        const IDailyRewardEntryModel& entry = entries[index];
        DailyRewardStatus status = entry.CurrentStatus();
        // Only the first active day is shown as claimable, the same one that the model pays:
        // Active, Active is drawn as Active, Disabled. The exchange must stay behind the status
        // test, or a collected day would use up the flag.
        if (status == DailyRewardStatus::Active && std::exchange(activeWasShown, true))
            status = DailyRewardStatus::Disabled;

        DailyRewardItemUI& cell = CellFor(index, entry.Rewards().size());
        cell.SetDay(entry.Streak());
        cell.SetPrizes(entry.Rewards(), status);
    }
    // Spare cells are hidden, not destroyed: going from 7 days to 5 hides cells 5 and 6, ready for
    // a longer calendar.
    for (size_t index = 0; index < cells.size(); ++index)
        cells[index]->GetNode().SetActive(index < entries.size());
}

DailyRewardItemUI& DailyRewardPopupUIView::CellFor(size_t index, size_t rewardCount)
{
    if (index < cells.size() && cells[index]->PrizeCount() == rewardCount)
        return *cells[index];

    // The layout depends on the number of rewards, so a day with 3 needs a template whose path
    // ends in "_3".
    auto& cell =
        Template(DAILY_REWARD_PREFIX + std::to_string(rewardCount)).Instantiate<DailyRewardItemUI>(&*calendarArea);
    // Appending puts the cell at its index only because the caller goes up from 0 without gaps.
    if (index < cells.size())
        std::exchange(cells[index], cell)->GetNode().Destroy();
    else
        cells.emplace_back(cell);
    cell.GetNode().SetSiblingIndex(static_cast<int>(index));
    return cell;
}

void DailyRewardPopupUIView::SetAsDefaultReward(bool canClaim, int multiplier)
{
    adButton->Setup(watchString.Format(multiplier));
    adButton->SetAutoUpdate(canClaim);
    if (!canClaim)
    {
        adButton->SetInteractable(false);
        adButton->SetButtonColor(ButtonColors::Gray);
    }
    acceptButton->SetInteractable(canClaim);
    acceptButton->SetButtonColor(canClaim ? ButtonColors::LightBlue : ButtonColors::Gray);
    acceptButton->GetNode().SetActive(true);
}

namespace DailyRewardPopupUIViewFactory
{

DailyRewardPopupUIView& Create(Node& container)
{
    return Template("DailyRewardPopupUIView").Instantiate<DailyRewardPopupUIView>(&container);
}

LazyView<DailyRewardPopupUIView> CreateLazy(Node& container)
{
    return LazyCall(Create, container);
}

}

DailyRewardPopupUIController::DailyRewardPopupUIController(IDailyRewardModel& model,
                                                           LazyView<DailyRewardPopupUIView> view,
                                                           ISoundEffectsModel& audioModel)
    : model(model), view(std::move(view)), audioModel(audioModel)
{
    subscriptions += model.OnPopupShow.Subscribe([this] { Open(); });
    subscriptions += model.OnPopupHide.Subscribe([this] { Close(); });
    subscriptions += model.OnPurchased.Subscribe([this] { SyncView(); });
}

void DailyRewardPopupUIController::Open()
{
    // Subscribing only at creation keeps one click from claiming twice after the popup has been
    // reopened.
    if (!view.IsValueCreated())
    {
        DailyRewardPopupUIView& popup = *view.Value();
        subscriptions += popup.OnClose.Subscribe([this] { audioModel.PlayEntityUI(); });
        subscriptions += popup.OnAcceptClick.Subscribe([this] { model.AcceptOffer({}); });
        subscriptions += popup.OnAdButtonClick.Subscribe([this] { model.AcceptBonusOffer(); });
    }
    // Has to follow the creation above, since it does nothing while there is no view.
    SyncView();
    audioModel.PlayEntityUI();
    view.Value()->Open();
}

void DailyRewardPopupUIController::Close()
{
    if (DailyRewardPopupUIView* popup = Existing(view))
        popup->Close();
}

void DailyRewardPopupUIController::SyncView()
{
    DailyRewardPopupUIView* popup = Existing(view);
    if (!popup)
        return;
    // Asked before the entries are read, as it may rebuild them and change their statuses.
    const bool canClaim = model.AllActive();
    popup->SyncCells(model.DailyRewards());
    popup->SetDescriptionText(canClaim ? claimText : comeBackTomorrowText);
    popup->SetAsDefaultReward(canClaim, DailyRewardModel::AD_REWARD_MULTIPLIER);
}

}
