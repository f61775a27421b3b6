/*
 * Shows the conflict popup and turns a click into a call on the model. A conflict, or the moment
 * popups become allowed, fills and opens the two cards; a click on one opens a confirmation, and
 * only its acceptance runs the choice and closes both views.
 */
#include "account/cloudsave/cloud_save_controller.h"

#include "account/cloudsave/cloud_save_model.h"
#include "account/cloudsave/cloud_save_records.h"
#include "foundation/persistence/persistence_interface.h"

namespace Fennowick
{

CloudSaveController::CloudSaveController(CloudSaveModel& model, LazyView<CloudSaveUIView> view,
                                         LazyView<CloudSaveConfirmationUIView> confirmationView,
                                         IPersistence& persistence, const ICloudSaveRecords& records)
    : model(model), view(std::move(view)), confirmationView(std::move(confirmationView)), persistence(persistence),
      records(records)
{
    // Guarded, because the backup listens next and must be made whatever becomes of the popup.
    const auto show = [this] { Log::Guard([this] { HandleCloudSaveConflict(); }); };
    // Either event can come first, so both lead to the same check, and the popup opens at the one
    // that completes the pair.
    subscriptions += model.OnCloudSaveConflict.Subscribe(show);
    subscriptions += model.OnPopupExhibitionEnabled.Subscribe(show);
}

void CloudSaveController::HandleCloudSaveConflict()
{
    if (!model.CanShowPopup() || !model.HasPendingConflict())
        return;

    // Asked before Value() creates the view. The clicks are subscribed only that once, or a second
    // conflict would make one click ask twice.
    const bool firstTime = !view.IsValueCreated();
    CloudSaveUIView& popup = *view.Value();
    if (firstTime)
    {
        subscriptions += popup.CloudSaveInfo->OnClick.Subscribe(
            [this] { AskToConfirm(replaceLocalText, &CloudSaveModel::ApplyCloudSave); });
        subscriptions += popup.LocalSaveInfo->OnClick.Subscribe(
            [this] { AskToConfirm(replaceCloudText, &CloudSaveModel::DiscardCloudSave); });
    }
    // The player has to choose; CloseAllUIs allows closing again once that is done.
    popup.SetCanClose(false);
    SetupViewInfo(*popup.CloudSaveInfo, model.PendingSave().get());
    SetupViewInfo(*popup.LocalSaveInfo, persistence.GameSaveFile().get());
    popup.Open();
}

void CloudSaveController::SetupViewInfo(CloudSaveInfoUIView& card, const GameSave* save) const
{
    const std::optional<GameSaveMetadata>& metadata = records.Metadata(save);
    // A save without a stamp has never been through the cloud and is shown with the present time.
    card.SetDate((metadata ? metadata->UpdatedTimeUtc() : DateTime::UtcNow()).ToLocalTime());

    const CloudSaveSummary summary = records.Summary(save);
    // A newer version of the game may have written the copy, with a city whose coin this one lacks.
    Log::Guard([&] { card.SetCurrency(summary.Money); });
    card.SetUnlockedCityCount(summary.UnlockedCities);
    card.SetTotalAttractionsCount(summary.Venues);
}

void CloudSaveController::AskToConfirm(const LocalizedText& question, Choice choice)
{
    // The handle is tested when the player answers, since the controller may be gone by then.
    const auto confirm = [self = Handle(this), choice] {
        if (!self)
            return;
        (self->model.*choice)();
        self->CloseAllUIs();
    };
    const Handle<CloudSaveConfirmationUIView> confirmation = confirmationView.Value();
    // Declining closes only the confirmation, so the two cards stay open for another choice.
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
