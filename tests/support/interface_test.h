#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "support/canvas_test.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/hud/persistent_ui.h"
#include "ui/transitions/scene_transitions.h"
#include "ui/ui_manager.h"

/// The real interface of a session, without the session: the HUD and its containers, the stack and the overlay.
class InterfaceTest : public CanvasTest
{
protected:
    InterfaceTest()
    {
        ui->CreateViews();
        ui->SceneTransitions->FadeToBlackSceneTransition->SetBlackScreen(false);
    }

    Fennowick::PersistentUI& Hud() const { return *ui->PersistentUIView; }

    /// By a path of names, active or not.
    static Engine::Node& NodeAt(std::string_view path)
    {
        Engine::Node* node = Engine::Scenes::FindNode(path);
        if (!node)
            throw Engine::KeyNotFoundError("No node " + std::string(path));
        return *node;
    }

    static std::string TextOf(std::string_view path)
    {
        return NodeAt(path).RequireComponent<Engine::Text>().PlainText();
    }

    static Engine::Vector2 CenterOf(std::string_view path)
    {
        Engine::Layout::Flush();
        return Engine::RectTransform::Of(NodeAt(path)).ScreenRect().Center();
    }

    /// Lets panels come to rest, and taps whatever is topmost over the middle of that node.
    static void TapOn(std::string_view path)
    {
        StepSeconds(0.3);
        Tap(CenterOf(path));
    }

    static void PressBack()
    {
        Engine::Input::FeedBackKey();
        StepFrames();
    }

    Engine::Node& sessionNode = Engine::Node::Create("GameSession");
    Engine::Owned<Fennowick::UIManager> ui = Engine::MakeOwned<Fennowick::UIManager>(sessionNode);
};
