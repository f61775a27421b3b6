/*
 * Declares the controller between the campaign's model and its HUD button, popup and timer.
 * Construction alone only shows a boost that is already running; Initialize must follow to connect
 * the events.
 */
#pragma once

#include "foundation/timers/unique_coroutine.h"
#include "offers/campaign/campaign_button.h"
#include "offers/campaign/production_multiplier_views.h"
#include "ui/closeables/non_stackable_ui.h"

namespace Fennowick
{

class ISoundEffectsModel;
class OpenProductionMultiplierButton;
class ProductionMultiplierModel;

/// Opens the campaign's popup from its HUD button, and keeps its countdown on the HUD while it runs.
class ProductionMultiplierController final : public Disposable, public INonStackableUI
{
public:
    ProductionMultiplierController(OpenProductionMultiplierButton& openButtonView,
                                   LazyView<ProductionMultiplierUIView> popupView,
                                   LazyView<ProductionMultiplierTimerUIView> timerView,
                                   ProductionMultiplierModel& model, ISoundEffectsModel& audioModel);

    // To be called once, since each call adds another set of subscriptions.
    void Initialize();
    void Close() override;

private:
    void WhenDisposed() override;

    void OnInteract();
    void SetupPopup();
    void EndFreeAdCooldown();
    void UpdatePopupFillbar();
    Routine FollowInPopup();
    void HandleRewardGranted();
    void HandleBoostActivated();
    void HandleBoostDeactivated();
    Routine CountDown();

    // The model, the sounds and the HUD button are held by reference and must outlive their use
    // here.
    ISoundEffectsModel& audioModel;
    ProductionMultiplierModel& model;
    OpenProductionMultiplierButton& openButtonView;
    LazyView<ProductionMultiplierUIView> popupView;
    LazyView<ProductionMultiplierTimerUIView> timerView;
    // Two routines, because the HUD countdown goes on while the popup is closed.
    UniqueCoroutine timerRoutine, popupRoutine;
    // Lives as long as the controller, so that it still knows at the next setup whether the last
    // use was free.
    CampaignButton adButton;
};

}
