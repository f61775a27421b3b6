#include "account/cloudsave/cloud_save_controller.h"

#include "account/cloudsave/cloud_save_model.h"
#include "app/save/game_save_data.h"
#include "economy/currency/currency_info.h"
#include "foundation/persistence/persistence_interface.h"

#include <algorithm>

namespace Fennowick
{

CloudSaveController::CloudSaveController(CloudSaveModel& model, LazyView<CloudSaveUIView> view,
                                         LazyView<CloudSaveConfirmationUIView> confirmationView,
                                         IPersistence& persistence)
    : model(model), view(std::move(view)), confirmationView(std::move(confirmationView)), persistence(persistence)
{
    // Guarded, because the backup listens next and must be made whatever becomes of the popup.
    const auto show = [this] { Log::Guard([this] { HandleCloudSaveConflict(); }); };
    subscriptions += model.OnCloudSaveConflict.Subscribe(show);
    subscriptions += model.OnPopupExhibitionEnabled.Subscribe(show);
}

void CloudSaveController::HandleCloudSaveConflict()
{
    if (!model.CanShowPopup() || !model.HasPendingConflict())
        return;

    const bool firstTime = !view.IsValueCreated();
    CloudSaveUIView& popup = *view.Value();
    if (firstTime)
    {
        subscriptions += popup.CloudSaveInfo->OnClick.Subscribe(
            [this] { AskToConfirm(replaceLocalText, &CloudSaveModel::ApplyCloudSave); });
        subscriptions += popup.LocalSaveInfo->OnClick.Subscribe(
            [this] { AskToConfirm(replaceCloudText, &CloudSaveModel::DiscardCloudSave); });
    }
    popup.SetCanClose(false);
    SetupViewInfo(*popup.CloudSaveInfo, *model.PendingSave());
    SetupViewInfo(*popup.LocalSaveInfo, *persistence.GameSaveFile());
    popup.Open();
}

void CloudSaveController::SetupViewInfo(CloudSaveInfoUIView& card, const GameSave& save)
{
    card.SetDate((save.Metadata ? save.Metadata->UpdatedTimeUtc() : DateTime::UtcNow()).ToLocalTime());

    CurrencyInfo money;
    if (const auto& wallets = save.Model.PlayerModel.SoftCurrencyWallets; !wallets.empty())
        money = {wallets.rbegin()->second.Current, CurrencyType::Soft, static_cast<MapId>(wallets.rbegin()->first)};
    // A newer version of the game may have written the copy, with a city whose coin this one lacks.
    Log::Guard([&] { card.SetCurrency(money); });

    int venues = 0;
    for (const auto& [id, city] : save.Model.GameContextsData)
        venues += static_cast<int>(
            std::ranges::count_if(city.Attractions, [](const auto& venue) { return venue.IncomeLevel > 0; }));
    card.SetUnlockedCityCount(static_cast<int>(save.Model.GameContextsData.size()));
    card.SetTotalAttractionsCount(venues);
}

void CloudSaveController::AskToConfirm(const LocalizedText& question, Choice choice)
{
    const auto confirm = [self = Handle(this), choice] {
        if (!self)
            return;
        (self->model.*choice)();
        self->CloseAllUIs();
    };
    const Handle<CloudSaveConfirmationUIView> confirmation = confirmationView.Value();
    confirmation->Setup(question, confirm, [confirmation] { confirmation->Close(); });
    confirmation->Open();
}

void CloudSaveController::CloseAllUIs()
{
    confirmationView.Value()->Close();
    view.Value()->SetCanClose(true);
    view.Value()->Close();
}

}
