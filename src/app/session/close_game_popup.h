#pragma once

#include "ui/audio/sound_effects_model.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

class GameSession;

/// What the back key does when nothing is left to close: it asks whether to leave.
class CloseGameModel final : public Disposable
{
public:
    Event<> OnPopupOpenRequested;

    explicit CloseGameModel(ICloseableUIManager& closeableManager);

    /// Sends the app to the background, as the home key would. The pause that follows saves the game.
    void QuitGame();
};

class CloseGamePopupUIView final : public OverlayedCloseableUI
{
public:
    Event<> OnAcceptClick;
    Event<> OnRejectClick;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("acceptButton", self.acceptButton)("rejectButton", self.rejectButton);
    }

private:
    void WhenCreated() override;

    Handle<ButtonBehaviourUI> acceptButton;
    Handle<ButtonBehaviourUI> rejectButton;
};

namespace CloseGamePopupViewFactory
{

/// There is one popup at a time. It goes with its session's interface, and the next session makes another.
CloseGamePopupUIView& CreateUI(Node& parent);
LazyView<CloseGamePopupUIView> LazyCreateUI(Handle<Node> parent);

}

class CloseGamePopupUIController final : public Disposable
{
public:
    CloseGamePopupUIController(CloseGameModel& model, LazyView<CloseGamePopupUIView> view,
                               ISoundEffectsModel& sfxModel);

private:
    void SetupView();
    void Open();

    CloseGameModel& model;
    LazyView<CloseGamePopupUIView> view;
    ISoundEffectsModel& sfxModel;
};

class CloseGamePopupManager final : public Disposable
{
public:
    explicit CloseGamePopupManager(GameSession& session);
};

}
