// The options for the save, the account and the cloud. Nobody waits for their tasks, so a failure ends up in the log.
#include "devtools/debug_options.h"

#include "account/backend/firebase_functions.h"
#include "account/backend/firebase_manager.h"
#include "account/cloudsave/cloud_persistence.h"
#include "account/signin/user.h"
#include "account/signin/user_auth_handler.h"
#include "app/save/game_save_data.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "engine/scene/node.h"
#include "foundation/persistence/persistence_file_manager.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/settings/remote_config_manager.h"
#include "foundation/text/format.h"
#include "foundation/text/string_extensions.h"
#include "foundation/ui/fps_counter.h"
#include "foundation/util/colors.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"
#include "platform/phone/preferences.h"
#include "ui/review/review_manager.h"

namespace Fennowick
{

using namespace DebugTargets;

namespace
{

using App = ApplicationSession;
namespace SaveFolder = Velmora::Persistence::PersistenceFileManager;

/// Throws while the game is loading: the save may be half replaced then, and a reload would be ignored.
IPersistence& Store()
{
    // Called only for its throw, so the check comes before Persistence is dereferenced.
    Session();
    return *App::Persistence;
}

// The name is taken by value, so the coroutine keeps its own copy to read after the first
// co_await, when the button's lambda has already returned.
Task<> SaveState(std::string name)
{
    IPersistence& store = Store();
    // Awaited before the copy, which reads the save file and would otherwise miss state that is
    // not yet written.
    co_await store.Flush(false);
    const Task<> copying = SaveFolder::Copy(store.SaveFileName(), name + ".json", true);
    co_await copying;
    Log::Info(name + " saved successfully");
}

Task<> LoadState(std::string name)
{
    // The same name that SaveState writes: SaveState01 becomes SaveState01.json.
    const std::string file = name + ".json";
    // An empty slot ends here without a line in the log. Store() is not reached, so its loading
    // check does not apply.
    if (!SaveFolder::Exists(file))
        co_return;
    const Task<GameSaveLoadResult> loading = Store().LoadSaveFile(file, false, App::Version);
    const GameSaveLoadResult loaded = co_await loading;
    // Reloading with no save would delete the one in play.
    if (!loaded.SaveFile)
    {
        Log::Error("{} is empty or unreadable, and was not loaded.", name);
        co_return;
    }
    App::ReloadWithNewSave(loaded.SaveFile);
    Log::Info(StringExtensions::ToColor("Loaded SaveState " + name, ColorPresets::Tan));
}

Task<> ClearSave()
{
    co_await Store().Delete();
    co_await CloudPersistence::WipeFileCache();
    // Null is meant here: LoadState refuses to reload without a save, while clearing asks for just
    // that. It comes last, once the local save and the cached cloud files are gone.
    App::ReloadWithNewSave(nullptr);
}

Task<> GetInstallationToken()
{
    const std::string token = co_await App::Firebase->Installations->GetTokenAsync();
    Platform::Device::SetClipboard(token);
    // The log tells only that the token was copied, not the token itself.
    Log::Info("Installation token was copied to the clipboard.");
}

Task<> CleanCloudCache()
{
    // The local shared pointer keeps the cloud object alive until the wipe ends. Without a cloud
    // object the button does nothing.
    if (const std::shared_ptr<CloudPersistence> cloud = App::User->CloudPersistence)
        co_await cloud->WipeCache();
}

Task<> UploadSave()
{
    Store().Flush(false);
    const std::shared_ptr<CloudPersistence> cloud = App::User->CloudPersistence;
    if (!cloud)
        co_return;
    // The lambda holds its own reference to the cloud object, and as a named local it outlives the
    // co_await below.
    const auto upload = [cloud] { return cloud->UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll); };
    const Task<bool> uploading = RunOnWorker(upload);
    const bool uploaded = co_await uploading;
    // False is logged as a result like true; only an exception counts as a failed task.
    Log::Info(Format("Save upload result: {0}", uploaded));
}

/// Only refreshes the cache: the running game stays as it is.
Task<> DownloadSave()
{
    const std::shared_ptr<CloudPersistence> cloud = App::User->CloudPersistence;
    if (!cloud)
        co_return;
    const auto download = [cloud] { return cloud->GetLatestSaveAsync(true); };
    const Task<CloudPersistence::SavePtr> downloading = RunOnWorker(download);
    const CloudPersistence::SavePtr save = co_await downloading;
    // The save is tested and then dropped. A null one logs nothing, just like a missing cloud
    // object above.
    if (save)
        Log::Info("Cloud save conflict not handled: the downloaded save stays in the cache");
}

}

void VelmoraDebugOptions::AddSaveOptions()
{
    // Each slot is made a std::string so that the + below joins text; two literals could not be
    // added.
    for (const std::string slot : {"01", "02", "03"})
    {
        // Both buttons work on this name: "LoadState02" is only a label, and the file it reads is
        // SaveState02.json.
        const std::string name = "SaveState" + slot;
        // Captured by value, because the loop's strings are gone by the time the button is
        // pressed.
        AddButton("Saves", name, [name] { SaveState(name); });
        AddButton("Saves", "LoadState" + slot, [name] { LoadState(name); });
    }
}

void VelmoraDebugOptions::AddUtilityOptions()
{
    const std::string category = "Utilities";
    // With no save to read, the clipboard keeps what it had.
    AddButton(category, "SaveToClipboard", [] {
        if (const std::shared_ptr<GameSave> save = Store().GameSaveFile())
            Platform::Device::SetClipboard(save->ToJson());
    });
    AddButton(category, "ClearSave", ClearSave);
    // A second press finds fpsCounter set and returns, so counters do not pile up.
    AddButton(category, "ShowFPS", [this] {
        if (fpsCounter)
            return;
        fpsCounter = Node::Create("FPSCounter");
        fpsCounter->KeepAcrossScenes();
        fpsCounter->AddComponent<FPSCounter>();
    });
    AddButton(category, "AskForReview",
              [] { Session().ReviewManager->ForceShowReviewPopup(AskForReviewSource::Debug); });
    // Store() runs at the press, not when the button is added, so the loading check applies to
    // that moment.
    AddButton(category, "SaveGame", [] { Store().Flush(false); });
    AddButton(category, "ForceCrash", Platform::Application::ForceCrash);
    AddButton(category, "Reload", App::Reload);
    AddButton(category, "DeviceLogin", [] { App::User->AuthHandler->PlatformAuth->SignIn(true); });
    AddButton(category, "DeviceLogout", [] { App::User->AuthHandler->PlatformAuth->SignOut(true); });
    AddButton(category, "ClearPlayerPrefs", Platform::Preferences::DeleteAll);
    AddButton(category, "FetchRemoteConfig", [] { App::Firebase->RemoteConfig->FetchRemoteConfig(); });
    AddButton(category, "GetInstallationToken", GetInstallationToken);
    AddButton(category, "CleanCloudCache", CleanCloudCache);
}

// The buttons are added whether or not there is a cloud object; both functions look for it at each
// press.
void VelmoraDebugOptions::AddCloudOptions()
{
    AddButton("CloudSave", "UploadSave", UploadSave);
    AddButton("CloudSave", "DownloadSave", DownloadSave);
}

}
