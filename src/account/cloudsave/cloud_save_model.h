#pragma once

#include "foundation/persistence/game_save_file.h"
#include "ui/settings/auth_state.h"

#include <memory>

namespace Velmora::ATT
{
class IAppTrackingTransparencyModel;
}

namespace Fennowick
{

class CloudPersistence;
class IPersistence;
class User;

/// Decides, for one game session, when the save goes to the cloud. A save that this user's cloud has never seen is
/// first compared with the cloud copy, and if there is one, the player chooses. From then on every flush may upload,
/// and the cloud is not looked at again.
class CloudSaveModel final : public Disposable
{
public:
    using SavePtr = std::shared_ptr<GameSave>;

    /// With the cloud copy. Never raised inside the constructor.
    Event<const SavePtr&> OnCloudSaveConflict;
    Event<bool> OnPopupExhibitionEnabled;

    CloudSaveModel(User& user, ATT::IAppTrackingTransparencyModel& att, IPersistence& persistence);

    /// The last cloud copy that conflicted; a choice does not clear it.
    const SavePtr& PendingSave() const { return pendingSave; }
    bool HasPendingConflict() const { return static_cast<bool>(pendingSave); }
    /// Whether the cloud copy may still take the place of this session's save: it has not been compared with it yet,
    /// or the player has not chosen between them.
    bool MayReplaceSave() const;
    /// Uploads the save now, whatever the cooldown. True when the cloud copy holds it, or the player has no cloud copy.
    Task<bool> KeepInCloud();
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
    static Task<> ReloadWithLatest(std::shared_ptr<CloudPersistence> cloud, SavePtr shown);

    User& user;
    IPersistence& persistence;
    SavePtr pendingSave;
    bool canShowPopup = false;
    bool applied = false;
};

}
