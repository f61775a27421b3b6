#include "account/cloudsave/cloud_save_manager.h"

#include "account/cloudsave/cloud_save_controller.h"
#include "account/cloudsave/cloud_save_model.h"
#include "account/signin/user.h"
#include "app/session/application_session.h"
#include "ui/hud/persistent_ui.h"

namespace Fennowick
{

CloudSaveManager::CloudSaveManager(PersistentUI& persistentUI, ATT::IAppTrackingTransparencyModel& att,
                                   IPersistence& persistence)
    : Model(MakeOwned<CloudSaveModel>(*ApplicationSession::User, att, persistence))
{
    const Handle<Node> container = persistentUI.CloudSaveConflictContainer;
    controller = MakeOwned<CloudSaveController>(*Model, CloudSaveUIViewFactory::CreateLazy(container),
                                                CloudSaveUIViewFactory::CreateConfirmationLazy(container), persistence);
}

void CloudSaveManager::WhenDisposed()
{
    controller.Reset();
    Model.Reset();
}

}
