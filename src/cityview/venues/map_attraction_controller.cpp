/*
 * Connects a venue's model and view in both directions. Guest payments, rounds, bonus levels and
 * boosts become particles, animations and sound, while newly loaded looks hand their waypoints and
 * seats to the model. The constructor subscribes before it starts the evolution controllers, so
 * the looks they load find their listeners ready.
 */
#include "cityview/venues/map_attraction_controller.h"

#include "city/rounds/round_runner.h"
#include "cityview/venues/venue_evolution.h"
#include "economy/boosts/timed_boost_handler.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{

MapAttractionController::MapAttractionController(MapAttractionModel& model, IEpicUpgradeManagerModel& epicUpgrades,
                                                 MapAttractionView& view, ISoundEffectsModel& audioModel)
    : MapEntityController(model, epicUpgrades, view, audioModel), letteringController(view)
{
    view.SetCurrencyParticlesTexture(CoinTextureOf(model.MapId()));
    ListenToModel();
    ListenToView();
    Own<AttractionEvolutionController>(model, view).Initialize();
    Own<LineEvolutionController>(model, view.LineView(), model.QueueSpacing()).Initialize();
    Own<GrandstandEvolutionController>(model, view.Grandstand()).Initialize();
    // Covers a look that is already in place; later ones arrive through `OnMeshChanged`.
    letteringController.SetViews(view.LetteringViews());
    // A boost that began before this controller existed raised no event here, so the present state
    // is read once.
    view.EnableConfettiParticles(model.IncomeBoostModifier().AnyWorkstationBoostActive());
}

void MapAttractionController::WhenDisposed()
{
    // The queue controller works on the model and the queue's view, so it goes before the base
    // class cleans up.
    queueController.Reset();
    MapEntityController::WhenDisposed();
}

void MapAttractionController::ListenToModel()
{
    subscriptions += model.GuestInteractionManager().OnGuestInteracted.Subscribe(
        [this](IGuestInteractable&, GuestInteractionResult result) {
            // Other results of an interaction show no coins and play no sound.
            if (result != GuestInteractionResult::Success)
                return;
            view->PlayCurrencyParticles();
            audioModel.PlayGuestSoftCurrency(view->AudioSource());
        });
    // Only a round with an active modifier gets fireworks, but the end of any round switches them
    // off.
    subscriptions += model.RoundRunner().OnRoundStarted.Subscribe([this] {
        if (model.RoundRunner().IsModifierActive())
            view->EnableFireworksParticles(true);
    });
    subscriptions += model.RoundRunner().OnRoundEnded.Subscribe([this] { view->EnableFireworksParticles(false); });
    subscriptions += model.OnBonusLevelReached.Subscribe([this] {
        // Reaching level 1 plays nothing; from level 2 on the milestone animation runs.
        if (model.IncomeLevel() >= 2)
            view->PlayMilestoneAnimation();
    });

    // One handler serves both events, with `shown` fixed for each subscription. Boosts of other
    // types leave the confetti alone.
    const auto confettiOn = [this](Event<const SharedBoost&>& event, bool shown) {
        subscriptions += event.Subscribe([this, shown](const SharedBoost& boost) {
            if (boost->BoostType == TimedBoostType::Workstation)
                view->EnableConfettiParticles(shown);
        });
    };
    confettiOn(model.IncomeBoostModifier().OnBoostActivated, true);
    confettiOn(model.IncomeBoostModifier().OnBoostExpired, false);
}

void MapAttractionController::ListenToView()
{
    subscriptions += view->OnMeshChanged.Subscribe([this] { OnMeshChanged(); });
    subscriptions += view->LineView().OnEarlyMeshChanged.Subscribe([this] { OnLineMeshChanged(); });
    subscriptions += view->Grandstand().OnEarlyMeshChanged.Subscribe([this] { OnGrandstandMeshChanged(); });
}

void MapAttractionController::OnMeshChanged()
{
    const IRoundRunner& rounds = model.RoundRunner();
    // Without a round the fireworks go off, and in a round with a modifier they go on. A plain
    // round leaves them as they are.
    if (!rounds.IsRunning() || rounds.IsModifierActive())
        view->EnableFireworksParticles(rounds.IsRunning());
    letteringController.SetViews(view->LetteringViews());
}

void MapAttractionController::OnLineMeshChanged()
{
    if (QueueView* queue = view->LineView().QueueView())
    {
        // The model gets the waypoints before the new queue controller is made from it.
        model.SetQueueWaypoints(queue->Waypoints());
        queueController = MakeOwned<QueueController>(model, *queue);
    }
    if (const ExitLineView* exitLine = view->LineView().ExitLineView())
        model.SetExitLineWaypoints(exitLine->Waypoints());
}

void MapAttractionController::OnGrandstandMeshChanged()
{
    // A look need not have seats; the model is told only when it does.
    if (const SeatingsView* seatings = view->Grandstand().Seatings())
        model.SetGrandstandSeats(seatings->Seats());
}

}
