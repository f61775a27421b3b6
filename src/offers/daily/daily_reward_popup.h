#pragma once

#include "offers/daily/daily_reward_cell.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/ad_button_ui.h"

namespace Fennowick
{

class IDailyRewardModel;
class ISoundEffectsModel;

/// The calendar: a cell for each day, and the two ways to claim today's.
class DailyRewardPopupUIView : public OverlayedCloseableUI
{
public:
    /// The number of a day's rewards completes the path of its cell.
    static constexpr const char* DAILY_REWARD_PREFIX = "DailyRewardCalendarElements/DailyRewardItemUI_";

    Event<> OnAcceptClick, OnAdButtonClick;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("acceptButton", self.acceptButton)("adButton", self.adButton);
        fields("calendarArea", self.calendarArea)("description", self.description);
    }

    void SetDescriptionText(std::string text) { description->SetText(std::move(text)); }
    void SetAdButtonActive(bool active) { adButton->GetNode().SetActive(active); }
    void SyncCells(const std::vector<IDailyRewardEntryModel>& entries);
    void SetAsDefaultReward(bool canClaim, int multiplier);

protected:
    void WhenCreated() override;

private:
    /// The cell at that place, made anew if it was made for another number of rewards.
    DailyRewardItemUI& CellFor(size_t index, size_t rewardCount);

    Handle<ColoredButtonUI> acceptButton;
    Handle<AdButtonUI> adButton;
    Handle<Node> calendarArea;
    Handle<Text> description;
    LocalizedText watchString{"Generic/generic_watch_multiplier"};
    std::vector<Handle<DailyRewardItemUI>> cells;
};

/// Unlike `OfferViewFactory`, this makes a new popup at each call.
namespace DailyRewardPopupUIViewFactory
{
DailyRewardPopupUIView& Create(Node& container);
LazyView<DailyRewardPopupUIView> CreateLazy(Node& container);
}

class DailyRewardPopupUIController final : public Disposable
{
public:
    DailyRewardPopupUIController(IDailyRewardModel& model, LazyView<DailyRewardPopupUIView> view,
                                 ISoundEffectsModel& audioModel);

private:
    void Open();
    void Close();
    void SyncView();

    IDailyRewardModel& model;
    LazyView<DailyRewardPopupUIView> view;
    ISoundEffectsModel& audioModel;
    LocalizedText claimText{"Main/reward_calendar_claim_today"};
    LocalizedText comeBackTomorrowText{"Main/rewards_calendar_come_back_tomorrow"};
};

}
