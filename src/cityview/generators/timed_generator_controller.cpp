/*
 * Ties a generator to its stall. A tap only asks the model to collect; the sound, coins, bubble
 * and amount follow from the model's event, so a collection shows the same way whatever caused it.
 * The floating label is requested when a reward is first collected.
 */
#include "cityview/generators/timed_generator_controller.h"

#include "economy/currency/currency.h"
#include "economy/production/currency_generation_info.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{

TimedGeneratorController::TimedGeneratorController(TimedGeneratorModel& generator, TimedGeneratorView& stall,
                                                   ISoundEffectsModel& audioModel)
    : model(generator), view(stall), ui(CreateLazyView<TimedGeneratorUIView>("TimedGeneratorUIView", stall.UIPivot())),
      audioModel(audioModel)
{
    subscriptions += model.OnRewardAvailable.Subscribe([this] { view->Notification().SetActive(true); });
    subscriptions +=
        model.OnRewardCollected.Subscribe([this](const AbsoluteCurrency& reward) { ShowCollected(reward); });
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    // The stall can be tapped at any time; without a waiting reward the tap is ignored.
    subscriptions += view->Clickable().OnClick.Subscribe([this] {
        if (model.IsRewardAvailable())
            model.CollectReward();
    });
    view->SetCurrencyTexture(CoinTextureOf(model.CurrencyInfo().MapId()));
    // A reward may have become ready before this controller subscribed, so the bubble starts from
    // the model's present state.
    view->Notification().SetActive(model.IsRewardAvailable());
}

void TimedGeneratorController::WhenDisposed()
{
    // The stall may already have been destroyed with the scene around it.
    if (view)
        view->Dispose();
}

void TimedGeneratorController::ShowCollected(const AbsoluteCurrency& reward)
{
    audioModel.PlayEarnSoftCurrency(view->AudioSource());
    view->PlayParticles();
    view->Notification().SetActive(false);
    ui.Value()->OnRewarded(reward.ToEmojiString());
}

}
