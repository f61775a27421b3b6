#pragma once

#include "engine/canvas/text.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

class GameSession;
class MigrationFeedbackModel;

class MigrationFeedbackView final : public CloseableUI
{
public:
    Event<> OnConfirmButtonClick;

    static void Describe(auto& fields, auto& self)
    {
        CloseableUI::Describe(fields, self);
        fields("confirmButton", self.confirmButton)("text", self.text);
    }

    void SetText(const std::string& value) { text->SetText(value); }

private:
    void WhenCreated() override;

    Handle<ButtonBehaviourUI> confirmButton;
    Handle<Text> text;
};

namespace MigrationFeedbackViewFactory
{

MigrationFeedbackView& Create(Node& parent);
LazyView<MigrationFeedbackView> LazyCreate(Handle<Node> parent);

}

/// Shows the notices that migrations left, one after another. Only the confirm button closes one.
class MigrationFeedbackController final : public Disposable
{
public:
    MigrationFeedbackController(MigrationFeedbackModel& model, LazyView<MigrationFeedbackView> view)
        : model(model), view(std::move(view))
    {
    }

    /// While the welcome-back popup is open, pass the event of its closing: the notices wait for it. Otherwise null.
    void Initialize(Event<>* welcomeBackClosed);

private:
    void WhenDisposed() override;

    void ShowNextNotice();
    void CloseNotice();

    MigrationFeedbackModel& model;
    LazyView<MigrationFeedbackView> view;
    Subscription welcomeBack;
};

/// Every city makes one when it has opened. The first of a session finds the notices, and later ones find none.
class MigrationFeedbackManager final : public Disposable
{
public:
    void Initialize(GameSession& session);
};

}
