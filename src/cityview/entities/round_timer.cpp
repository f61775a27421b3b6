/*
 * Drives the round dial. The controller listens to a runner, and each round start shows the dial
 * and launches a routine that copies colours and progress to it every frame. The round's end hides
 * the dial, both through the event and when the routine's loop finishes.
 */
#include "cityview/entities/round_timer.h"

#include "city/rounds/round_runner.h"
#include "engine/resources/resources.h"

namespace Fennowick
{

REGISTER_COMPONENT(MapEntityTimerUIView);

void MapEntityTimerUIView::SetTimerRatio(float ratio)
{
    timerFill->SetFillAmount(ratio);
}

void MapEntityTimerUIView::SetAsExpressRound()
{
    timerFill->SetTint(expressRoundsColor);
    timerBackground->SetTint(expressRoundsBackgroundColor);
    particles->GetNode().SetActive(true);
    // Called every frame of an express round, so a burst that is already playing is left alone
    // instead of being started again.
    if (!particles->IsPlaying())
        particles->Play();
}

void MapEntityTimerUIView::SetAsDefaultRound()
{
    timerFill->SetTint(defaultColor);
    timerBackground->SetTint(defaultBackgroundColor);
    particles->GetNode().SetActive(false);
}

MapEntityTimerUIView& MapEntityTimerUIViewFactory::Create(Node& pivot)
{
    return Resources::Instantiate<MapEntityTimerUIView>("MapEntityTimerUIView", &pivot);
}

MapEntityTimerUIController::MapEntityTimerUIController(IRoundRunner& model, MapEntityTimerUIView& view)
    : model(model), view(view), timerRoutine(view)
{
    subscriptions += model.OnRoundStarted.Subscribe([this] { StartTimer(); });
    // `this->view` is the member; plain `view` would name the constructor's parameter, which the
    // lambda does not capture.
    subscriptions += model.OnRoundEnded.Subscribe([this] { this->view->HideTimer(); });
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    // A round may have begun before this controller subscribed, and its start event will not come
    // again.
    if (model.IsRunning())
        StartTimer();
    else
        view.HideTimer();
}

void MapEntityTimerUIController::WhenDisposed()
{
    if (view)
        view->Dispose();
}

void MapEntityTimerUIController::StartTimer()
{
    view->ShowTimer();
    timerRoutine.Start(ShowProgress());
}

Routine MapEntityTimerUIController::ShowProgress()
{
    while (model.IsRunning())
    {
        // Asked anew each frame, so a modifier that starts or ends mid-round recolours the dial at
        // once.
        if (model.IsModifierActive())
            view->SetAsExpressRound();
        else
            view->SetAsDefaultRound();
        // The share of the round that has passed: with 4 of 10 seconds left, 1 - 4 / 10 gives 0.6.
        // A round without length shows a full dial and avoids dividing by zero.
        view->SetTimerRatio(model.RoundDuration() > 0 ? 1 - model.DurationLeft() / model.RoundDuration() : 1);
        co_yield NextFrame();
    }
    view->HideTimer();
}

}
