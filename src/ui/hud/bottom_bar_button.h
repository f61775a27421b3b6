#pragma once

#include "engine/canvas/image.h"
#include "ui/tags/base_tagged_ui.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{

/// A button of the HUD that leads to a feature, with a dot for news.
class BaseBottomBarButton : public BaseTaggedUI, public IInteractable
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("button", self.button)("notification", self.notification); }

    std::vector<std::string> UITags() const override { return {UITag::EssentialTutorialDisabled, UITag::BottomBar}; }
    ButtonBehaviourUI& Button() const { return *button; }
    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }

    virtual void SetNotificationActive(bool active);

protected:
    void WhenCreated() override;

private:
    Handle<ButtonBehaviourUI> button;
    /// May be absent.
    Handle<Node> notification;
};

/// The tutorial can put a padlock over it until its feature has been taught, and make it glow then.
class LockableBottomBarButton : public BaseBottomBarButton
{
public:
    Event<> OnPadlockClick;

    static void Describe(auto& fields, auto& self)
    {
        BaseBottomBarButton::Describe(fields, self);
        fields("padlock", self.padlock)("glow", self.glow)("icon", self.icon)("lockedColor", self.lockedColor);
    }

    bool GlowEnabled() const { return glow->IsActive(); }
    void SetGlowEnabled(bool value) { glow->SetActive(value); }
    void SetLockedState();
    void SetUnlockedState();

protected:
    void WhenCreated() override;

    Handle<Image> icon;

private:
    Handle<ButtonBehaviourUI> padlock;
    Handle<Node> glow;
    Color lockedColor;
};

}
