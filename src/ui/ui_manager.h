#pragma once

#include "economy/ids/map_id.h"
#include "engine/scene/node.h"
#include "ui/tags/ui_tag_manager.h"

namespace Engine
{
class Camera;
}

namespace Fennowick
{

class BlackOverlayManager;
class CloseableUIManager;
class FullscreenRaycastBlocker;
class GameSettingsModel;
class IFirebaseAuthStateProvider;
class IShopModel;
class ISoundEffectsModel;
class ItemEarnedManager;
class IWalletsProvider;
class PersistentUI;
class PersistentUIController;
class ReviewManager;
class SceneTransitionsManager;
class UIParticlesManager;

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
    explicit UIManager(Node& sessionNode);

    /// Null between sessions. Widgets find the stack and the tags here, so a screen can be tested without a session.
    static UIManager* Current();

    /// The screen is black afterwards, until the first city fades in.
    void CreateViews();
    void SetCamera(Engine::Camera& camera);
    /// Whether a fade hides the interface. What lies beneath cannot be answered then, by a tap or by the back key.
    bool Faded() const;
    /// Without a backend (`signIn` null) the player shows as signed out.
    void CreateControllers(GameSettingsModel& gameSettingsModel, ISoundEffectsModel& sfxModel,
                           IWalletsProvider& walletsProvider, MapId activeMapId, IShopModel& shopModel,
                           ReviewManager& reviewManager, IFirebaseAuthStateProvider* signIn);

private:
    void WhenDisposed() override;

    Handle<Node> sessionNode;
};

}
