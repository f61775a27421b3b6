#include "account/cloudsave/cloud_save_model.h"

#include "account/cloudsave/cloud_persistence.h"
#include "account/cloudsave/cloud_save_records.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/user.h"
#include "foundation/persistence/persistence_interface.h"
#include "services/consent/app_tracking_transparency_model_interface.h"

namespace Fennowick
{

CloudSaveModel::CloudSaveModel(const CloudSaveServices& services)
    : user(services.Player), backend(services.Backend), persistence(services.Persistence), records(services.Records),
      appVersion(services.AppVersion), askForNotifications(services.AskForNotifications),
      reloadWithSave(services.ReloadWithSave), canShowPopup(services.Consent.IsConsentDefined())
{
    ATT::IAppTrackingTransparencyModel& att = services.Consent;
    subscriptions +=
        user.OnFirebaseAuthStateChange.Subscribe([this](AuthState state) { OnUserAuthStateChange(state); });
    subscriptions += persistence.OnFlush.Subscribe([this](bool forceUpload) { HandlePersistenceFlush(forceUpload); });
    subscriptions += att.OnPermissionStatusChanged.Subscribe([this] { HandleATTStatusChanged(); });
    OnUserAuthStateChange(user.FirebaseAuthState());
}

void CloudSaveModel::OnUserAuthStateChange(AuthState state)
{
    if (state == AuthState::Connected && user.CloudPersistence)
        user.CloudPersistence->SaveConflictPending = true;
    FetchLatestSaveIfNeededAsync(state);
}

Task<> CloudSaveModel::FetchLatestSaveIfNeededAsync(AuthState state)
{
    if (state != AuthState::Connected || backend.ConnectedPlatform() == SocialPlatform::Facebook)
        co_return;
    const std::shared_ptr<CloudPersistence> cloud = user.CloudPersistence;
    if (!cloud)
        throw InvalidOperationError("Logged in but cloud persistence is null.");
    if (cloud->IsSynchronised(persistence.GameSaveFile().get()))
    {
        cloud->DownloadFailed = false;
        ClearConflict();
        co_return;
    }

    Log::Info("Attempting to fetch cloud save...");
    const SavePtr incoming = co_await cloud->GetLatestSaveAsync(/*forceFetch*/ false);
    if (cloud != user.CloudPersistence || cloud->DownloadFailed)
        co_return; // the answer is another sign-in's, or the cloud was never asked
    if (incoming && !cloud->IsSynchronised(persistence.GameSaveFile().get()))
        ValidateIncomingCloudSave(incoming);
    else
        ClearConflict();
}

bool CloudSaveModel::MayReplaceSave() const
{
    // The cloud is there from the moment of the sign-in, before the player counts as connected, and a comparison is
    // pending from then on. Nothing is compared for a player signed in through the social network. Once the player
    // has chosen the cloud copy, it takes this save's place at the reload.
    return applied || (user.CloudPersistence && user.CloudPersistence->SaveConflictPending &&
                       backend.ConnectedPlatform() != SocialPlatform::Facebook);
}

Task<bool> CloudSaveModel::KeepInCloud()
{
    if (backend.ConnectedPlatform() == SocialPlatform::Facebook)
        co_return true; // no cloud copy is kept for this player
    const std::shared_ptr<CloudPersistence> cloud = user.CloudPersistence;
    if (!cloud || applied)
        co_return false;
    const Task<bool> uploaded = cloud->UploadSaveAsync({.IgnoreCooldown = true, .IgnoreConflict = false});
    co_return co_await uploaded;
}

Task<std::optional<bool>> CloudSaveModel::CloudHoldsGiftPayment(std::string claim)
{
    if (backend.ConnectedPlatform() == SocialPlatform::Facebook)
        co_return true;
    const std::shared_ptr<CloudPersistence> cloud = user.CloudPersistence;
    if (!cloud || applied)
        co_return std::nullopt;
    const ICloudSaveRecords& read = records;
    try
    {
        const Task<SavePtr> downloading = cloud->GetLatestSaveAsync(/*forceFetch*/ true);
        const SavePtr latest = co_await downloading;
        co_return latest&& read.HoldsGiftPayment(latest.get(), claim);
    }
    catch (const std::exception& failure)
    {
        Log::Warning("The cloud copy cannot be read: {}", failure.what());
        co_return std::nullopt;
    }
}

void CloudSaveModel::ValidateIncomingCloudSave(SavePtr gameSave)
{
    if (records.LoadedVersion(gameSave.get()) == SemanticVersion::ZeroVersion)
    {
        Log::Info("Ignoring empty cloud save");
        ClearConflict();
        return;
    }

    const SavePtr local = persistence.GameSaveFile();
    if (local && records.ConflictsWithCloud(local.get(), gameSave.get()))
    {
        pendingSave = gameSave;
        OnCloudSaveConflict.Raise(gameSave);
        return;
    }

    Log::Info("No conflicts found");
    ClearConflict();
    if (persistence.LoadedVersion() < appVersion)
        persistence.Flush(/*forceUpload*/ true);
}

void CloudSaveModel::ClearConflict()
{
    if (user.CloudPersistence)
        user.CloudPersistence->SaveConflictPending = false;
}

void CloudSaveModel::ApplyCloudSave()
{
    if (user.CloudPersistence && !user.CloudPersistence->SaveConflictPending)
    {
        Log::Info("Not applying cloud save. Reason: No conflicts");
        return;
    }
    ClearConflict();
    if (!pendingSave)
    {
        Log::Info("Pending save not found");
        return;
    }

    Log::Info("Cloud save applied!");
    applied = true;
    if (askForNotifications)
        askForNotifications();
    ReloadWithLatest(user.CloudPersistence, pendingSave, records, reloadWithSave);
}

Task<> CloudSaveModel::ReloadWithLatest(std::shared_ptr<CloudPersistence> cloud, SavePtr shown,
                                        const ICloudSaveRecords& records, std::function<void(SavePtr)> reload)
{
    // Another phone of the player may have uploaded since the copy was shown, a gift that it paid among what it holds,
    // and the player keeps the cloud copy as it stands now. Only what is passed in is used: the session may end
    // meanwhile.
    SavePtr chosen = std::move(shown);
    if (cloud)
        try
        {
            const Task<SavePtr> fetching = cloud->GetLatestSaveAsync(/*forceFetch*/ true);
            SavePtr latest = co_await fetching;
            if (latest && records.LoadedVersion(latest.get()) != SemanticVersion::ZeroVersion)
                chosen = std::move(latest);
        }
        catch (const std::exception& failure)
        {
            Log::Warning("The cloud copy could not be read again, so the one shown is kept: {}", failure.what());
        }
    reload(std::move(chosen));
}

void CloudSaveModel::DiscardCloudSave()
{
    if (!user.CloudPersistence)
        return;
    if (!user.CloudPersistence->SaveConflictPending)
    {
        Log::Info("Not discarding cloud save. Reason: No conflicts expected");
        return;
    }
    ClearConflict();
    user.CloudPersistence->UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll);
}

Task<> CloudSaveModel::HandlePersistenceFlush(bool forceUpload)
{
    // A pause flushes before its listeners have written into the save. A frame later the copy gets their changes too.
    co_await Delay(0);
    // Once the cloud copy is chosen, the save that it replaces must not go up in the frames before the reload.
    if (!user.CloudPersistence || applied)
        co_return;
    if (user.CloudPersistence->DownloadFailed)
        FetchLatestSaveIfNeededAsync(user.FirebaseAuthState());
    else
        user.CloudPersistence->UploadSaveAsync({.IgnoreCooldown = forceUpload, .IgnoreConflict = false});
}

void CloudSaveModel::HandleATTStatusChanged()
{
    if (!std::exchange(canShowPopup, true))
        OnPopupExhibitionEnabled.Raise(true);
}

}
