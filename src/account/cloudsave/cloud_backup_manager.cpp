#include "account/cloudsave/cloud_backup_manager.h"

#include "account/cloudsave/cloud_persistence.h"
#include "account/cloudsave/cloud_save_model.h"
#include "account/signin/user.h"
#include "app/save/game_save_data.h"
#include "app/session/application_session.h"

namespace Fennowick
{
namespace
{

void OnConflictSaveDiscarded(const std::shared_ptr<GameSave>& save)
{
    if (const auto cloud = ApplicationSession::User->CloudPersistence)
        cloud->BackupSaveAsync(save, "ConflictDiscard_" + DateTime::UtcNow().ToString("yyMMddHHmmss"));
}

}

CloudBackupManager::CloudBackupManager(CloudSaveModel& model)
{
    subscriptions += model.OnCloudSaveConflict.Subscribe(OnConflictSaveDiscarded);
}

}
