/*
 * On each conflict that the model raises, sends the conflicting copy to the user's cloud store
 * under a timestamped name, or nowhere without a store.
 */
#include "account/cloudsave/cloud_backup_manager.h"

#include "account/cloudsave/cloud_persistence.h"
#include "account/cloudsave/cloud_save_model.h"
#include "account/signin/user.h"

namespace Fennowick
{
CloudBackupManager::CloudBackupManager(CloudSaveModel& model, User& user)
{
    // The lambda holds the user by reference, so the user must outlive this subscription.
    subscriptions += model.OnCloudSaveConflict.Subscribe([&user](const SaveRef& save) {
        if (const auto cloud = user.CloudPersistence)
            cloud->BackupSaveAsync(save, "ConflictDiscard_" + DateTime::UtcNow().ToString("yyMMddHHmmss"));
    });
}

}
