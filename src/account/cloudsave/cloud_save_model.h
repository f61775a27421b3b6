#pragma once

#include "account/cloudsave/save_ref.h"
#include "foundation/versions/semantic_version.h"
#include "ui/settings/auth_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmora::ATT
{
class IAppTrackingTransparencyModel;
}

namespace Fennowick
{

class CloudPersistence;
class FirebaseAuthHandler;
class ICloudSaveRecords;
class IPersistence;
class User;

/// What a session's cloud save is built on.
struct CloudSaveServices
{
    User& Player;
    const FirebaseAuthHandler& Backend;
    IPersistence& Persistence;
    const ICloudSaveRecords& Records;
    /// The conflict's popup waits for the question of tracking consent.
    ATT::IAppTrackingTransparencyModel& Consent;
    /// The running app's version.
    SemanticVersion AppVersion;
    /// Asks for the permission to notify, where the game can; may be empty.
    std::function<void()> AskForNotifications;
    /// Builds the game anew from this save. From any thread.
    std::function<void(SaveRef)> ReloadWithSave;
};

/// Decides, for one game session, when the save goes to the cloud. A save that this user's cloud has never seen is
/// first compared with the cloud copy, and if there is one, the player chooses. From then on every flush may upload,
/// and the cloud is not looked at again.
class CloudSaveModel final : public Disposable
{
public:
    using SavePtr = SaveRef;

    /// With the cloud copy. Never raised inside the constructor.
    Event<const SavePtr&> OnCloudSaveConflict;
    Event<bool> OnPopupExhibitionEnabled;

    explicit CloudSaveModel(const CloudSaveServices& services);

    /// The last cloud copy that conflicted; a choice does not clear it.
    const SavePtr& PendingSave() const { return pendingSave; }
    bool HasPendingConflict() const { return static_cast<bool>(pendingSave); }
    /// Whether the cloud copy may still take the place of this session's save: it has not been compared with it yet,
    /// or the player has not chosen between them.
    bool MayReplaceSave() const;
    /// Uploads the save now, whatever the cooldown. True when the cloud copy holds it, or the player has no cloud copy.
    Task<bool> KeepInCloud();
    /// Reads the cloud copy as it stands: whether it holds the gift paid under that claim, or nothing when it cannot be
    /// read. A player without a cloud copy holds every payment at once.
    Task<std::optional<bool>> CloudHoldsGiftPayment(std::string claim);
    /// The question of tracking consent comes first.
    bool CanShowPopup() const { return canShowPopup; }

    void ValidateIncomingCloudSave(SavePtr gameSave);
    /// The player keeps the cloud copy: the game reloads with it.
    void ApplyCloudSave();
    /// The player keeps the device's save: it replaces the cloud copy.
    void DiscardCloudSave();

private:
    void OnUserAuthStateChange(AuthState state);
    Task<> FetchLatestSaveIfNeededAsync(AuthState state);
    Task<> HandlePersistenceFlush(bool forceUpload);
    void HandleATTStatusChanged();
    void ClearConflict();
    /// Reloads with the cloud copy as it stands now, or else the one that was shown.
    static Task<> ReloadWithLatest(std::shared_ptr<CloudPersistence> cloud, SavePtr shown,
                                   const ICloudSaveRecords& records, std::function<void(SavePtr)> reload);

    User& user;
    const FirebaseAuthHandler& backend;
    IPersistence& persistence;
    const ICloudSaveRecords& records;
    const SemanticVersion appVersion;
    const std::function<void()> askForNotifications;
    const std::function<void(SavePtr)> reloadWithSave;
    SavePtr pendingSave;
    bool canShowPopup = false;
    bool applied = false;
};

}
