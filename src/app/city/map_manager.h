#pragma once

#include "economy/ids/map_id.h"

#include <map>
#include <memory>

namespace Engine
{
class Scene;
class SceneOperation;
}

namespace Velmora::ATT
{
class IAppTrackingTransparencyModel;
}

namespace Fennowick
{

class EpicUpgradeManagerModel;
class GuestViewFactory;
class IWalletsProvider;
class ManagementCenterModel;
class MapModel;
class MapUIController;
class MapUIView;
class MapView;
class PrestigeAnimationManager;
struct GameContextData;
struct MapModifiers;

/// The set-up of the open city. It builds the models that need no scene, loads the city's scene, binds models, views
/// and panels to it, and starts the guests. It also carries out a change of city, which ends with its own disposal:
/// every opening of a city builds a new one. Only this class assigns its members.
class MapManager : public Disposable
{
public:
    /// The scene is bound, every look is in place and the city is running.
    Event<> OnInitializationComplete;
    /// The screen is black, and the session is about to replace this city.
    Event<> OnGameContextChangeRequest;

    Owned<EpicUpgradeManagerModel> EpicUpgrades;
    Owned<MapModifiers> Modifiers;
    Owned<ManagementCenterModel> ManagementCenter;
    Owned<Fennowick::PrestigeAnimationManager> PrestigeAnimationManager;
    Owned<Fennowick::GuestViewFactory> GuestViewFactory;

    // These test false until the scene has been bound.
    Owned<MapModel> ActiveMap;
    Handle<MapView> ActiveMapView;
    Handle<MapUIView> ActiveMapUIView;
    Owned<Fennowick::MapUIController> MapUIController;

    MapManager(const std::map<Fennowick::MapId, GameContextData>& allGameData, GameContextData& currentGameData,
               IWalletsProvider& walletsProvider, ATT::IAppTrackingTransparencyModel& att);

    Fennowick::MapId MapId() const;

    /// Returns before the scene has loaded.
    void Initialize();
    /// Fades to black, then has the session open that city, which may be this one again.
    void ChangeMap(Fennowick::MapId map);

private:
    void WhenDisposed() override;

    void TryRestoreMapId();
    std::string SceneName() const;
    void HandleSceneLoaded(Scene& scene);
    void CompleteInitialization();
    void StartMap();
    void RevealCity();
    void HandleNewMapUnlockPrompt(Fennowick::MapId newMap);
    void ConfirmUnlock(Fennowick::MapId newMap);

    GameContextData& currentGameData;
    IWalletsProvider& walletsProvider;
    ATT::IAppTrackingTransparencyModel& att;
    std::shared_ptr<SceneOperation> sceneLoad;
    bool isFirstCity = false;
    bool unlocking = false;
    bool leaving = false;
};

} // namespace Fennowick
