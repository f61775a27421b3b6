#pragma once

#include "economy/ids/map_id.h"
#include "engine/scene/node.h"
#include "ui/tags/ui_tag_manager.h"

namespace Engine
{
class Camera;
}

namespace Velmora
{
class IConnectionVerifier;

namespace Ads
{
class IAdManager;
}
}

namespace Fennowick
{

class BlackOverlayManager;
class CloseableUIManager;
class FullscreenRaycastBlocker;
class GameSettingsModel;
class IFirebaseAuthStateProvider;
class IShopModel;
class IFirebaseAuthStateProvider;
class ICurrencyGenerationInfoProvider;
class IOpenCity;
class ISoundEffectsModel;
class ItemEarnedManager;
class IWalletsProvider;
class PersistentUI;
class PersistentUIController;
class ReviewManager;
class SceneTransitionsManager;
class UIParticlesManager;

/// What the widgets that every panel shares use: the click and the coins' sounds, the open city, and whether an
/// advertisement can be shown. The session that builds the interface hands them over. Each may be null, in a test of a
/// screen without a session: a button then plays no sound, and no advertisement is ready.
struct WidgetServices
{
    ISoundEffectsModel* Sounds = nullptr;
    IOpenCity* City = nullptr;
    Ads::IAdManager* Advertisements = nullptr;
    IConnectionVerifier* Connection = nullptr;
};

/// The root of one session's interface: the stack of open panels, the HUD with the containers that every screen is made
/// in, and the layers over them. Its nodes go with the session's.
class UIManager : public Disposable
{
public:
    Handle<CloseableUIManager> Closeables;
    Handle<BlackOverlayManager> OverlayManager;
    Handle<PersistentUI> PersistentUIView;
    Owned<Fennowick::PersistentUIController> PersistentUIController;
    Handle<UIParticlesManager> Particles;
    Handle<Fennowick::FullscreenRaycastBlocker> FullscreenRaycastBlocker;
    Owned<ItemEarnedManager> ItemEarnedFeedback;
    Handle<SceneTransitionsManager> SceneTransitions;
    UITagManager TagManager;
    /// The camera rig's, once it has been set.
    Handle<Engine::Camera> Camera;

    /// It is the current one from here until it is disposed.
    explicit UIManager(Node& sessionNode, WidgetServices services = {});

    /// Null between sessions. Widgets find the stack and the tags here, so a screen can be tested without a session.
    static UIManager* Current();
    const WidgetServices& Services() const { return services; }

    /// The screen is black afterwards, until the first city fades in.
    void CreateViews();
    void SetCamera(Engine::Camera& camera);
    /// Whether a fade hides the interface. What lies beneath cannot be answered then, by a tap or by the back key.
    bool Faded() const;
    /// Without a backend (`signIn` null) the player shows as signed out.
    void CreateControllers(GameSettingsModel& gameSettingsModel, ISoundEffectsModel& sfxModel,
                           IWalletsProvider& walletsProvider, MapId activeMapId, IShopModel& shopModel,
                           ReviewManager& reviewManager, IFirebaseAuthStateProvider* signIn, IOpenCity& city,
                           ICurrencyGenerationInfoProvider& production);

private:
    void WhenDisposed() override;

    Handle<Node> sessionNode;
    WidgetServices services;
};

}
