/*
 * Runs the welcome-back popup from the offer to the close. When the manager announces a reward,
 * the popup is filled, the camera goes to the entrance and the popup opens. A button sends the
 * choice to the manager, whose applied event then closes the popup and plays the effects. The
 * popup's own close event gives the camera back.
 */
#include "offers/welcomeback/idle_reward_ui_controller.h"

#include "economy/idle/idle_reward_manager.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{

IdleRewardUIController::IdleRewardUIController(IdleRewardManager& model, LazyView<IdleRewardUIView> view,
                                               ISoundEffectsModel& audioModel, Handle<CameraDrag> activeCamera,
                                               UIParticles& rewardParticle)
    : model(model), view(std::move(view)), audioModel(audioModel), rewardParticle(rewardParticle),
      camera(std::move(activeCamera), model.MapId)
{
    // The controller refers to the manager throughout, so it goes when the manager does.
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    subscriptions += model.OnIdleRewardReady.Subscribe(
        [this](Number reward, TimeSpan idleTime) { HandleRewardReady(reward, idleTime); });
    subscriptions += model.OnIdleRewardApplied.Subscribe([this](bool silent) { HandleRewardApplied(silent); });
}

bool IdleRewardUIController::IsOpen() const
{
    const IdleRewardUIView* popup = Existing(view);
    return popup && popup->IsOpen();
}

void IdleRewardUIController::WhenDisposed()
{
    // Cleared first, so that nothing the popup raises while it is taken down reaches a controller
    // that is going away.
    subscriptions.Clear();
    if (IdleRewardUIView* popup = Existing(view))
        popup->Dispose();
}

void IdleRewardUIController::AddViewListeners()
{
    IdleRewardUIView& popup = *view.Value();
    subscriptions += popup.OnAdButtonClick.Subscribe([this] { model.ApplyIdleReward(IdleRewardSource::Ad, false); });
    subscriptions +=
        popup.OnHcButtonClick.Subscribe([this] { model.ApplyIdleReward(IdleRewardSource::HardCurrency, false); });
    // Closing is a choice too: it goes to the manager like the others, with None as its source.
    subscriptions +=
        popup.OnCloseButtonClick.Subscribe([this] { model.ApplyIdleReward(IdleRewardSource::None, false); });
    subscriptions += popup.OnClose.Subscribe([this] { HandleViewClose(); });
}

void IdleRewardUIController::HandleRewardReady(Number reward, TimeSpan idleTime)
{
    // The view is created inside this call, so later rewards skip it and no button gets a second
    // listener.
    if (!view.IsValueCreated())
        AddViewListeners();

    const IdleRewardSettings settings = *model.Settings.Value();
    IdleRewardUIView& popup = *view.Value();
    popup.Setup({reward, CurrencyType::Soft, model.MapId}, idleTime, settings.AdMultiplier, settings.CurrencyCost(),
                settings.CurrencyMultiplier(), model.MaxOfflineTime());
    // Both values must be set for the option to show: a cost of 20 with a multiplier of 3 shows
    // it, a cost of 20 with a multiplier of 0 hides it.
    popup.SetHcButtonActive(settings.CurrencyMultiplier() != 0 && settings.CurrencyCost() != 0);

    // A second absence under the open popup must not make the camera forget where the player had been looking.
    if (!popup.IsOpen())
        camera.FocusCamera(InterestPoint::EntranceUI);
    popup.Open();
}

void IdleRewardUIController::HandleRewardApplied(bool silent)
{
    if (IsOpen())
    {
        // The tutorial pays without any button having been pressed.
        view.Value()->SetCanClose(true);
        view.Value()->Close();
    }
    // A silent payment has still closed the popup above; it only goes without the sound and the
    // particles.
    if (silent)
        return;
    audioModel.PlayEarnSoftCurrency();
    rewardParticle->CreateAndPlay(UIParticles::FixedAmount);
}

void IdleRewardUIController::HandleViewClose()
{
    camera.RestoreLastPosition();
    OnViewClosed.Raise();
}

}
