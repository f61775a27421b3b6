#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "foundation/time/time_span.h"
#include "ui/hud/bottom_bar_button.h"

// The HUD's buttons. Their controllers belong to the features that they lead to.
namespace Fennowick
{

class SettingsButtonUIView : public BaseTaggedUI
{
public:
    Event<> OnClick;

    std::vector<std::string> UITags() const override { return {UITag::EssentialTutorialDisabled, UITag::TopBar}; }

protected:
    void WhenCreated() override;
};

class OpenProductionMultiplierButton : public LockableBottomBarButton
{
};

class OpenShopButton : public LockableBottomBarButton
{
};

/// A button that trembles for as long as it has news.
class TremblingBottomBarButton : public LockableBottomBarButton
{
public:
    static void Describe(auto& fields, auto& self)
    {
        LockableBottomBarButton::Describe(fields, self);
        fields("notificationAnimator", self.notificationAnimator);
    }

    void SetNotificationActive(bool active) override;

protected:
    void WhenEnabled() override { notificationAnimator->SetTrigger(hasNews ? "tremble" : "idle"); }

private:
    Handle<Animator> notificationAnimator;
    bool hasNews = false;
};

class OpenCityManagementButton : public TremblingBottomBarButton
{
};

class OpenQuestsButton : public TremblingBottomBarButton
{
public:
    /// Ignored while the button glows.
    void SetNotificationActive(bool active) override;
};

/// The bubble over the calendar button that shows an event waiting to be started.
class OpenCalendarButtonTriggerNotification : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("workstationIcon", self.workstationIcon)("boostIcon", self.boostIcon);
    }

    void SetWorkstationIcon(Sprite sprite) { workstationIcon->SetSprite(sprite); }
    void SetBoostIcon(Sprite sprite) { boostIcon->SetSprite(sprite); }

protected:
    void WhenCreated() override;

private:
    Handle<Image> workstationIcon, boostIcon;
};

class OpenCalendarButton : public LockableBottomBarButton
{
public:
    Event<> OnEnabled;
    Handle<OpenCalendarButtonTriggerNotification> TriggerNotification;

    static void Describe(auto& fields, auto& self)
    {
        LockableBottomBarButton::Describe(fields, self);
        fields("triggerNotification", self.TriggerNotification)("timerContainer", self.timerContainer)("timerText",
                                                                                                       self.timerText);
    }

    void SetTimerActive(bool active) { timerContainer->SetActive(active); }
    /// The countdown to the next event shows for its last two minutes, and blinks for the last fifteen seconds.
    void SetTimerText(TimeSpan remaining);

protected:
    void WhenEnabled() override { OnEnabled.Raise(); }

private:
    void Update() override;

    Handle<Node> timerContainer;
    Handle<Text> timerText;
    float timer = 0;
    bool blink = false;
};

/// The album's button. It stands above the bottom bar and is not switched with it.
class OpenCardCollectionButtonView : public LockableBottomBarButton
{
public:
    std::vector<std::string> UITags() const override { return {UITag::EssentialTutorialDisabled}; }

    void SetGlow(bool active) { SetGlowEnabled(active); }
    void SetIconActive(bool active) { icon->GetNode().SetActive(active); }
};

}
