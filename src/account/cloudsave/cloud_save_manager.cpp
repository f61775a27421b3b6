/*
 * Builds the model first and then the controller that shows its conflicts, with both popups placed
 * in the same container of the persistent UI.
 */
#include "account/cloudsave/cloud_save_manager.h"

#include "account/cloudsave/cloud_save_controller.h"
#include "account/cloudsave/cloud_save_model.h"
#include "ui/hud/persistent_ui.h"

namespace Fennowick
{

CloudSaveManager::CloudSaveManager(PersistentUI& persistentUI, const CloudSaveServices& services)
    : Model(MakeOwned<CloudSaveModel>(services))
{
    const Handle<Node> container = persistentUI.CloudSaveConflictContainer;
    controller = MakeOwned<CloudSaveController>(*Model, CloudSaveUIViewFactory::CreateLazy(container),
                                                CloudSaveUIViewFactory::CreateConfirmationLazy(container),
                                                services.Persistence, services.Records);
}

void CloudSaveManager::WhenDisposed()
{
    // The controller refers to the model and listens to its events, so it has to go first.
    controller.Reset();
    Model.Reset();
}

}
