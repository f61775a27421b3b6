/*
 * Declares the round dial and the controller that ties it to a runner. The view only shows what it
 * is told; the controller decides when, starting at once if a round is already running.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

class IRoundRunner;

/// The dial over a venue or an entrance lane that fills while a round runs.
class MapEntityTimerUIView : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("timerFill", self.timerFill)("timerBackground", self.timerBackground)("particles", self.particles);
        fields("defaultColor", self.defaultColor)("expressRoundsColor", self.expressRoundsColor);
        fields("defaultBackgroundColor", self.defaultBackgroundColor);
        fields("expressRoundsBackgroundColor", self.expressRoundsBackgroundColor);
    }

    void ShowTimer() { GetNode().SetActive(true); }
    void HideTimer() { GetNode().SetActive(false); }
    // Takes the elapsed share of the round, from 0 for an empty dial to 1 for a full one.
    void SetTimerRatio(float ratio);
    void SetAsExpressRound();
    void SetAsDefaultRound();
    void Dispose() { GetNode().Destroy(); }

private:
    Handle<Image> timerFill;
    Handle<Image> timerBackground;
    Handle<ParticleSystem> particles;
    Color defaultColor;
    Color expressRoundsColor;
    Color defaultBackgroundColor;
    Color expressRoundsBackgroundColor;
};

namespace MapEntityTimerUIViewFactory
{
MapEntityTimerUIView& Create(Node& pivot);
}

/// Shows a runner's rounds on a dial. Both end with the runner.
class MapEntityTimerUIController : public Disposable
{
public:
    // Takes over the view: disposing the controller destroys the dial's node. `model` is kept by
    // reference and must live until it raises `OnDisposed`.
    MapEntityTimerUIController(IRoundRunner& model, MapEntityTimerUIView& view);

private:
    void WhenDisposed() override;
    void StartTimer();
    // Runs until the runner stops, then hides the dial.
    Routine ShowProgress();

    IRoundRunner& model;
    // A handle, because the dial hangs under a pivot and may be destroyed along with it before the
    // controller ends.
    Handle<MapEntityTimerUIView> view;
    UniqueCoroutine timerRoutine;
};

}
