/*
 * Builds one session's interface and publishes it through a handle that widgets read with
 * `Current`. The constructor only records the session's node and the services; the rest comes in
 * separate calls. `CreateViews` must run first, because `SetCamera` and `CreateControllers`
 * dereference the views it makes. `Faded` can be asked at any time.
 */
#include "ui/ui_manager.h"

#include "economy/production/currency_generation_info.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "ui/closeables/black_overlay_manager.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"
#include "ui/hud/persistent_ui.h"
#include "ui/hud/persistent_ui_controller.h"
#include "ui/particles/ui_particles.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/transitions/scene_transitions.h"

namespace Fennowick
{
namespace
{
Handle<UIManager> current;
}

UIManager::UIManager(Node& sessionNode, WidgetServices services) : sessionNode(sessionNode), services(services)
{
    // The newest manager takes over at once, even if an earlier one has not been disposed yet.
    current = this;
}

UIManager* UIManager::Current()
{
    return current.Get();
}

void UIManager::CreateViews()
{
    Node* parent = sessionNode.Get();
    SceneTransitions = Resources::Instantiate<SceneTransitionsManager>("SceneTransitionsManager", parent);
    SceneTransitions->FadeToBlackSceneTransition->SetBlackScreen(true);
    OverlayManager = Resources::Instantiate<BlackOverlayManager>("OverlayManager", parent);
    Closeables = Resources::Instantiate<CloseableUIManager>("UI/CloseableUIManager", parent);
    PersistentUIView = Resources::Instantiate<PersistentUI>("UI/PersistentUI", parent);
    Particles = Resources::Instantiate<UIParticlesManager>("UI/UIParticlesManager", parent);
    // The particles are connected to the HUD, so the HUD has to be instantiated before this line.
    Particles->Connect(services, PersistentUIView);
    FullscreenRaycastBlocker =
        Resources::Instantiate<Fennowick::FullscreenRaycastBlocker>("UI/FullscreenRaycastBlocker", parent);
    // This reads a container out of the HUD, which is a second reason for making
    // `PersistentUIView` first.
    ItemEarnedFeedback = MakeOwned<ItemEarnedManager>(*PersistentUIView->FeedbackContainer);
}

void UIManager::SetCamera(Engine::Camera& camera)
{
    Camera = camera;
    PersistentUIView->SetCamera(camera);
    Particles->SetCamera(camera);
    SceneTransitions->SetCamera(camera);
}

bool UIManager::Faded() const
{
    // Before `CreateViews` there are no transitions and the answer is false. Either of the two
    // fades is enough to make it true.
    return SceneTransitions && (SceneTransitions->FadeToBlackSceneTransition->TakesTouches() ||
                                SceneTransitions->PrestigeSceneTransition->TakesTouches());
}

void UIManager::CreateControllers(GameSettingsModel& gameSettingsModel, ISoundEffectsModel& sfxModel,
                                  IWalletsProvider& walletsProvider, MapId activeMapId, IShopModel& shopModel,
                                  ReviewManager& reviewManager, IFirebaseAuthStateProvider* signIn, IOpenCity& city,
                                  ICurrencyGenerationInfoProvider& production)
{
    PersistentUIController =
        MakeOwned<Fennowick::PersistentUIController>(*PersistentUIView, gameSettingsModel, sfxModel, walletsProvider,
                                                     activeMapId, shopModel, reviewManager, signIn, city, production);
}

void UIManager::WhenDisposed()
{
    // The controller is released at disposal and does not wait for this object's destructor.
    PersistentUIController.Reset();
}

}
