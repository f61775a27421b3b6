#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Engine
{
class Camera;
}

namespace Fennowick
{

// These are in balance_views.h and hud_buttons.h.
class HardCurrencyUIView;
class OpenCalendarButton;
class OpenCardCollectionButtonView;
class OpenCityManagementButton;
class OpenProductionMultiplierButton;
class OpenQuestsButton;
class OpenShopButton;
class ProductionUIView;
class SettingsButtonUIView;
class SoftCurrencyUIView;

/// The HUD: the balances, the buttons that lead to the features, and the containers in which those make their views.
class PersistentUI : public Component
{
public:
    /// Main panels.
    Handle<Node> FullScreenUIContainer;
    /// A column at the left, for the offers paid by an advertisement.
    Handle<Node> AdPlacementsBadgeContainer;
    Handle<Node> PopupsContainer;
    /// A row under the balances, for running boosts and the mascot.
    Handle<Node> UpperBadgeContainer;
    /// A column at the right, for the daily reward and the shop's offers.
    Handle<Node> LowerBadgeContainer;
    /// Reward reveals.
    Handle<Node> FeedbackContainer;
    Handle<Node> CloudSaveConflictContainer;
    Handle<Node> TopBar;

    Handle<Fennowick::SoftCurrencyUIView> SoftCurrencyUIView;
    Handle<Fennowick::HardCurrencyUIView> HardCurrencyUIView;
    Handle<Fennowick::ProductionUIView> ProductionUIView;
    Handle<Fennowick::SettingsButtonUIView> SettingsButtonUIView;
    Handle<Fennowick::OpenProductionMultiplierButton> OpenProductionMultiplierButton;
    Handle<Fennowick::OpenCityManagementButton> OpenCityManagementButton;
    Handle<Fennowick::OpenQuestsButton> OpenQuestsButton;
    Handle<Fennowick::OpenShopButton> OpenShopButton;
    Handle<Fennowick::OpenCalendarButton> OpenCalendarButton;
    Handle<Fennowick::OpenCardCollectionButtonView> OpenCardCollectionButtonView;

    static void Describe(auto& fields, auto& self)
    {
        fields("fullScreenUIContainer", self.FullScreenUIContainer)("popupsContainer", self.PopupsContainer);
        fields("adPlacementsBadgeContainer", self.AdPlacementsBadgeContainer)("upperBadgeContainer",
                                                                              self.UpperBadgeContainer);
        fields("lowerBadgeContainer", self.LowerBadgeContainer)("feedbackContainer", self.FeedbackContainer);
        fields("cloudSaveConflictContainer", self.CloudSaveConflictContainer)("topBar", self.TopBar);
        fields("softCurrencyUIView", self.SoftCurrencyUIView)("hardCurrencyUIView", self.HardCurrencyUIView);
        fields("productionUIView", self.ProductionUIView)("settingsButtonUIView", self.SettingsButtonUIView);
        fields("openProductionMultiplierButton", self.OpenProductionMultiplierButton);
        fields("openCityManagementButton", self.OpenCityManagementButton)("openQuestsButton", self.OpenQuestsButton);
        fields("openShopButton", self.OpenShopButton)("openCalendarButton", self.OpenCalendarButton);
        fields("openCardCollectionButtonView", self.OpenCardCollectionButtonView);
    }

    void SetCamera(Camera& camera);
};

}
