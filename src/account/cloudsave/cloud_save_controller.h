/*
 * Declares the link between the conflict popup and the cloud save model. The model, the
 * persistence and the records are held by reference and must outlive the controller, while the two
 * views are created on first use.
 */
#pragma once

#include "account/cloudsave/cloud_save_views.h"
#include "foundation/localization/localized_text.h"
#include "foundation/persistence/game_save_file.h"

namespace Fennowick
{

class CloudSaveModel;
class ICloudSaveRecords;
class IPersistence;

/// Lays a conflict before the player, as two cards, and passes their confirmed choice to the model.
class CloudSaveController final : public Disposable
{
public:
    CloudSaveController(CloudSaveModel& model, LazyView<CloudSaveUIView> view,
                        LazyView<CloudSaveConfirmationUIView> confirmationView, IPersistence& persistence,
                        const ICloudSaveRecords& records);

private:
    using Choice = void (CloudSaveModel::*)();

    void HandleCloudSaveConflict();
    void SetupViewInfo(CloudSaveInfoUIView& card, const GameSave* save) const;
    // The choice is a pointer to a model method, which runs only if the player confirms.
    void AskToConfirm(const LocalizedText& question, Choice choice);
    void CloseAllUIs();

    CloudSaveModel& model;
    LazyView<CloudSaveUIView> view;
    LazyView<CloudSaveConfirmationUIView> confirmationView;
    IPersistence& persistence;
    const ICloudSaveRecords& records;
    // Each question names what would be lost, so this one belongs to the device's card and the
    // next to the cloud's.
    const LocalizedText replaceCloudText{"Generic/generic_save_replace_cloud"};
    const LocalizedText replaceLocalText{"Generic/generic_save_replace_local"};
};

}
