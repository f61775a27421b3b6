/*
 * Binds one venue model to the panel's upgrade rows. Setup chooses the venue and the views, Enable
 * draws them and subscribes, and Disable drops the subscriptions, so a change of venue runs
 * Disable, Setup, Enable. A click goes from the view to an Upgrade method and on to the model; the
 * model's own events then bring the matching Set method, which redraws the figure, gain and price.
 * A wallet change only switches buttons on or off.
 */
#include "cityview/panels/venue/attraction_upgrades_controller.h"

#include "city/venues/attraction.h"
#include "cityview/panels/epic/epic_upgrade_ui_controller.h"
#include "cityview/panels/upgrades/upgrade_feedback.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
#include "economy/epic/epic_upgrade_manager_model.h"
#include "economy/wallets/wallet.h"
#include "foundation/formatters/time_formatter.h"
#include "foundation/localization/localized_text.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{
MapAttractionCommonUpgradesUIController::MapAttractionCommonUpgradesUIController(const PanelServices& services)
    : services(services), epicUpgrades(EpicUpgradeControllerFactory::CreateUI(services.EpicUpgrades, services.Sounds,
                                                                              services.Popups, services.Tutorial))
{
}

void MapAttractionCommonUpgradesUIController::Setup(IMapAttractionModel& venue, MapAttractionCommonUpgradesUIView& rows,
                                                    EpicUpgradeUIView& epicUpgradeView)
{
    // The handlers read model and view when they run, so one left over from the last venue would
    // act on the new one.
    subscriptions.Clear();
    model = &venue;
    view = rows;
    epicUpgrades->SetView(epicUpgradeView);
}

void MapAttractionCommonUpgradesUIController::Enable()
{
    // A second Enable without Disable would double the subscriptions, and one tap would then buy
    // two levels.
    SyncView();
    epicUpgrades->Enable(model->Id());
    subscriptions += model->OnIncomeUpgrade.Subscribe([this] { SetIncomeData(); });
    subscriptions += model->OnQueueUpgrade.Subscribe([this] { SetQueueData(); });
    subscriptions += model->OnCapacityUpgrade.Subscribe([this] { SetCapacityData(); });
    subscriptions += model->OnBonusLevelReached.Subscribe([this] { HandleBonusLevelReached(); });
    subscriptions += services.EpicUpgrades.OnUpgradeBought.Subscribe([this](int id) { HandleEpicUpgradeBought(id); });
    subscriptions += services.Wallet.OnChange.Subscribe([this] { EvaluateUpgradeButtonsInteractability(); });
    subscriptions += view->OnUpgradeIncomeClick.Subscribe([this] { UpgradeAttractionIncome(); });
    subscriptions += view->OnUpgradeCapacityClick.Subscribe([this] { UpgradeAttractionCapacity(); });
    subscriptions += view->OnUpgradeQueueClick.Subscribe([this] { UpgradeAttractionQueue(); });
}

void MapAttractionCommonUpgradesUIController::Disable()
{
    // This also runs before the first Setup, while model is null and view is unset, so it must not
    // touch either.
    subscriptions.Clear();
    epicUpgrades->Disable();
}

void MapAttractionCommonUpgradesUIController::SyncView()
{
    SetIncomeData();
    SetCapacityData();
    SetQueueData();
}

void MapAttractionCommonUpgradesUIController::SetIncomeData()
{
    const AttractionStatsUI& stats = *view->StatsUI;
    stats.Income->Show("Profit", model->CurrentIncome().ToNiceString(false));
    stats.RoundTime->Show("Clock", TimeFormatter::FormatSingleUnit(model->RoundDuration(), TimeFormatterUnit::Seconds));

    const LevelBonusInterval interval = model->BonusLevelInterval();
    // The bonus is a multiplier and the bar wants percent: 1.5 becomes (1.5 - 1) * 100 = 50.
    stats.ProgressUI->Setup((model->NextLevelBonus() - 1) * 100, interval.CurrentBonusLevel, model->IncomeLevel(),
                            interval.NextBonusLevel, model->BonusLevelHardCurrencyReward(),
                            CurrencyInfo::GetEmoji(model->MapId(), CurrencyType::Soft));

    const std::string gain = (model->NextIncome() - model->CurrentIncome()).ToNiceString(false);
    view->UpgradeIncomeButton->Show(model->IsMaxIncomeLevel(),
                                    LocalizedText("Main/stadium_ui_earnings_upgrade_description").Format(gain),
                                    {model->IncomeUpgradeCost(), CurrencyType::Soft, model->MapId()});
    // The price has just changed, so a balance that covered the last level may not cover the next.
    EvaluateUpgradeButtonsInteractability();
}

void MapAttractionCommonUpgradesUIController::SetCapacityData()
{
    // The row shows what a level adds, not the new total: 12 seats rising to 15 give a gain of 3.
    const int gain = model->NextCapacity() - model->CurrentCapacity();
    view->StatsUI->Capacity->Show("Capacity", ToText(model->CurrentCapacity()));
    view->UpgradeCapacityButton->Show(model->IsMaxCapacityLevel(),
                                      LocalizedText("Main/stadium_ui_seats_upgrade_description").Format(gain),
                                      {model->CapacityUpgradeCost(), CurrencyType::Soft, model->MapId()});
    EvaluateUpgradeButtonsInteractability();
}

void MapAttractionCommonUpgradesUIController::SetQueueData()
{
    const int gain = model->NextQueueSize() - model->CurrentQueueSize();
    view->StatsUI->QueueSize->Show("Queue", ToText(model->CurrentQueueSize()));
    view->UpgradeQueueButton->Show(model->IsMaxQueueLevel(),
                                   LocalizedText("Main/stadium_ui_queue_upgrade_description").Format(gain),
                                   {model->QueueUpgradeCost(), CurrencyType::Soft, model->MapId()});
    EvaluateUpgradeButtonsInteractability();
}

void MapAttractionCommonUpgradesUIController::EvaluateUpgradeButtonsInteractability()
{
    // A balance equal to the price is enough. The row combines this answer with its lock, so a
    // locked row stays off however large the balance is.
    const Number balance = services.Wallet.Current();
    view->UpgradeIncomeButton->SetInteractable(balance >= model->IncomeUpgradeCost());
    view->UpgradeCapacityButton->SetInteractable(balance >= model->CapacityUpgradeCost());
    view->UpgradeQueueButton->SetInteractable(balance >= model->QueueUpgradeCost());
}

void MapAttractionCommonUpgradesUIController::UpgradeAttractionIncome()
{
    // A held button goes on clicking, so a repeat can arrive after the last level has been bought;
    // it ends here.
    if (!model->IsEntityBuilt() || model->IsMaxIncomeLevel())
        return;
    model->UpgradeIncome();
    // The level is read after the purchase. With a maximum of 25, reaching 23 gives feedback since
    // 23 < 24, while 24 and 25 give none.
    PlayUpgradeFeedback(*view->UpgradeIncomeButton, model->IncomeLevel(), model->MaxIncomeLevel(), services);
}

void MapAttractionCommonUpgradesUIController::UpgradeAttractionCapacity()
{
    if (model->IsMaxCapacityLevel())
        return;
    model->UpgradeCapacity();
    // Particles play on each capacity purchase, while an income purchase leaves them to
    // HandleBonusLevelReached.
    view->PlayHappyParticles();
    PlayUpgradeFeedback(*view->UpgradeCapacityButton, model->CapacityLevel(), model->MaxCapacityLevel(), services);
}

void MapAttractionCommonUpgradesUIController::UpgradeAttractionQueue()
{
    if (model->IsMaxQueueLevel())
        return;
    model->UpgradeQueue();
    view->PlayHappyParticles();
    PlayUpgradeFeedback(*view->UpgradeQueueButton, model->QueueLevel(), model->MaxQueueLevel(), services);
}

void MapAttractionCommonUpgradesUIController::HandleBonusLevelReached()
{
    services.Particles.CreateAndPlay(model->BonusLevelHardCurrencyReward(),
                                     view->HardCurrencyParticlesPivot->Position());
    services.Sounds.PlayLevelBonus();
    view->PlayHappyParticles();
}

void MapAttractionCommonUpgradesUIController::HandleEpicUpgradeBought(int id)
{
    // The event covers the epic upgrades of other venues too, and those are ignored. The id does
    // not tell which figure changed, so SyncView redraws all three groups.
    if (services.EpicUpgrades.GetUpgrade(id).WorkstationId() != model->Id())
        return;
    SyncView();
    view->PlayHappyParticles();
}
}
