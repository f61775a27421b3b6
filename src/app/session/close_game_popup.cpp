/*
 * Asks the player whether to leave when a close request finds nothing to close, and moves the app
 * to the background if they accept. The manager builds a model and a controller for the session.
 * The model turns the empty close into an open request, the controller answers it by opening the
 * popup, and the popup's clicks return to the controller as events.
 */
#include "app/session/close_game_popup.h"

#include "app/session/game_session.h"
#include "platform/phone/application.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(CloseGamePopupUIView);

CloseGameModel::CloseGameModel(ICloseableUIManager& closeableManager)
{
    subscriptions += closeableManager.OnEmptyClose.Subscribe([this] { OnPopupOpenRequested.Raise(); });
}

void CloseGameModel::QuitGame()
{
    Platform::Application::MoveToBackground();
}

void CloseGamePopupUIView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += acceptButton->OnDelayedClick.Subscribe([this] { OnAcceptClick.Raise(); });
    subscriptions += rejectButton->OnDelayedClick.Subscribe([this] { OnRejectClick.Raise(); });
}

CloseGamePopupUIView& CloseGamePopupViewFactory::CreateUI(Node& parent)
{
    // While a popup lives, it is returned whatever `parent` is passed.
    static Handle<CloseGamePopupUIView> popupInstance;
    if (!popupInstance)
        popupInstance = Template("CloseGamePopupUIView").Instantiate<CloseGamePopupUIView>(&parent);
    return *popupInstance;
}

LazyView<CloseGamePopupUIView> CloseGamePopupViewFactory::LazyCreateUI(Handle<Node> parent)
{
    // `parent` is dereferenced only when the view is first needed, so it must still exist then.
    return LazyView<CloseGamePopupUIView>([parent] { return Handle(CreateUI(*parent)); });
}

CloseGamePopupUIController::CloseGamePopupUIController(CloseGameModel& model, LazyView<CloseGamePopupUIView> view,
                                                       ISoundEffectsModel& sfxModel)
    : model(model), view(std::move(view)), sfxModel(sfxModel)
{
    // `Open` wires only a view that does not exist yet, so one made earlier is wired here.
    if (this->view.IsValueCreated())
        SetupView();
    subscriptions += model.OnPopupOpenRequested.Subscribe([this] { Open(); });
}

void CloseGamePopupUIController::SetupView()
{
    CloseGamePopupUIView& popup = *view.Value();
    subscriptions += popup.OnAcceptClick.Subscribe([this, &popup] {
        popup.Close();
        model.QuitGame();
    });
    subscriptions += popup.OnRejectClick.Subscribe([&popup] { popup.Close(); });
    // Accepting and rejecting both close the popup, so one subscription serves both.
    subscriptions += popup.OnClose.Subscribe([this] { sfxModel.PlayEntityUI(); });
}

void CloseGamePopupUIController::Open()
{
    // `SetupView` creates the view, so this holds for the first opening only. Wiring twice would
    // make one accept call `QuitGame` twice.
    if (!view.IsValueCreated())
        SetupView();
    view.Value()->Open();
    sfxModel.PlayEntityUI();
}

CloseGamePopupManager::CloseGamePopupManager(GameSession& session)
{
    const UIManager& ui = *session.UIManager;
    // The controller keeps a reference to this model, which must therefore be made first.
    CloseGameModel& model = Own<CloseGameModel>(*ui.Closeables);
    Own<CloseGamePopupUIController>(model,
                                    CloseGamePopupViewFactory::LazyCreateUI(ui.PersistentUIView->PopupsContainer),
                                    session.AudioModel->SFX());
}

}
