#pragma once

#include "ui/lazy_view.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{
class IManagementCenterModel;

/// The badge at the side of the screen that says a venue can be built.
class ManagementCenterNotificationBadgeUIView final : public Component, public IInteractable
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("button", self.button); }

    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }
    void Enable() { GetNode().SetActive(true); }
    void Disable() { GetNode().SetActive(false); }

private:
    void WhenCreated() override;

    Handle<ButtonBehaviourUI> button;
};

/// Shows the badge while the next venue can be paid for, and opens the management centre from it. The badge is
/// not made before it is first needed.
class ManagementCenterNotificationBadgeUIController final : public Disposable
{
public:
    ManagementCenterNotificationBadgeUIController(IManagementCenterModel& model,
                                                  LazyView<ManagementCenterNotificationBadgeUIView> view);

private:
    void WhenDisposed() override { badgeClicked.Unsubscribe(); }
    void EvaluateNotification();

    IManagementCenterModel& model;
    LazyView<ManagementCenterNotificationBadgeUIView> view;
    Subscription badgeClicked;
};
}
