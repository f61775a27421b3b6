/*
 * Declares a popup split into a view, which knows its widgets but no rules, and a controller,
 * which knows the rules and reacts to the model by itself. The factory supplies the view lazily,
 * so a session that never asks never builds it.
 */
#pragma once

#include "engine/canvas/text.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

class ISoundEffectsModel;
class NotificationIncentiveModel;

/// Says what reminders are good for, before the phone asks whether to allow them.
class AskForNotificationPermissionPopupUIView : public OverlayedCloseableUI
{
public:
    // Raised by the two buttons alone; a popup closed in another way raises neither.
    Event<> OnAcceptClick, OnRejectClick;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("acceptButton", self.acceptButton)("rejectButton", self.rejectButton);
        fields("title", self.title)("description", self.description);
    }

    // Overrules the field `enableOverlayClose` of the base, so neither the template nor
    // `SetEnableOverlayClose` can let a tap on the overlay dismiss the question.
    bool EnableOverlayClose() const override { return false; }

    void SetTitle(std::string text) { title->SetText(std::move(text)); }
    void SetDescription(std::string text) { description->SetText(std::move(text)); }
    void SetRejectButtonActive(bool active) { rejectButton->GetNode().SetActive(active); }

protected:
    void WhenCreated() override;

private:
    Handle<ButtonBehaviourUI> acceptButton, rejectButton;
    Handle<Text> title, description;
};

/// There is one such popup, which all handles lead to.
namespace AskForNotificationPermissionViewFactory
{
AskForNotificationPermissionPopupUIView& CreateUI(Node& container);
LazyView<AskForNotificationPermissionPopupUIView> LazyCreateUI(Node& container);
}

// Has no public calls besides construction, so it only needs to be kept alive. The model and the
// audio are held by reference and must outlive it.
class AskForNotificationPermissionPopupUIController final : public Disposable
{
public:
    AskForNotificationPermissionPopupUIController(NotificationIncentiveModel& model,
                                                  LazyView<AskForNotificationPermissionPopupUIView> view,
                                                  ISoundEffectsModel& audioModel);

private:
    void Open();
    void AddViewListeners();

    NotificationIncentiveModel& model;
    LazyView<AskForNotificationPermissionPopupUIView> view;
    ISoundEffectsModel& audioModel;
};

}
