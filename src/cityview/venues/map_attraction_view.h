/*
 * Gives a venue's controller one place to switch the look, grandstand, lines and effects. The look
 * has its own switch, apart from the one shared by grandstand and lines. Lettering boards and
 * match animators belong to the current mesh and are gathered again whenever it changes, while the
 * other handles are listed in Describe.
 */
#pragma once

#include "cityview/effects/currency_particle.h"
#include "cityview/entities/map_entity_view.h"
#include "cityview/lines/line_manager_view.h"
#include "cityview/venues/grandstand_view.h"
#include "cityview/venues/lettering.h"

namespace Fennowick
{

/// A venue's plot: its look, its grandstand, its lines and its effects.
class MapAttractionView : public MapEntityView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        // The base class lists its own fields first; a handle added below needs an entry here as
        // well.
        MapEntityView::Describe(fields, self);
        fields("lineView", self.lineView)("grandstand", self.grandstand)("timerPivot", self.timerPivot);
        fields("buildSmokeParticlesPivot", self.buildSmokeParticlesPivot)("particles", self.particles);
        fields("confettiParticles", self.confettiParticles)("fireworksParticles", self.fireworksParticles);
    }

    LineManagerView& LineView() const { return *lineView; }
    GrandstandView& Grandstand() const { return *grandstand; }
    Node& TimerPivot() const { return *timerPivot; }
    const std::vector<Handle<LetteringView>>& LetteringViews() const { return letteringViews; }

    /// The look alone; the grandstand and the lines are switched on their own.
    void Hide() { Transform().SetActive(false); }
    // Does not call PlayMatchAnimation, so a match that was asked for while the look was hidden
    // must be asked for again.
    void Show() { Transform().SetActive(true); }
    void SetLineAndGrandstandActive(bool active);

    /// A match starts only while the look is shown.
    void PlayMatchAnimation();
    void StopMatchAnimation();

    /// The look sinks into smoke, or rises from it.
    Routine PlayDestructionAnimation() { return PlayInSmoke("stadium_out"); }
    Routine PlayBuildAnimation() { return PlayInSmoke("stadium_creation"); }

    void EnableConfettiParticles(bool enable) { confettiParticles->SetActive(enable); }
    void EnableFireworksParticles(bool enable) { fireworksParticles->SetActive(enable); }
    void PlayCurrencyParticles();
    void SetCurrencyParticlesTexture(const Sprite& texture) { particles->SetCurrencyParticlesTexture(texture); }

private:
    void WhenCreated() override;
    void HandleMeshChange(Node& mesh) override;
    void FindMatchAnimators(const Node& node);
    // The state is taken by value because this is a coroutine: a reference to the caller's
    // temporary string would dangle once the routine is resumed later.
    Routine PlayInSmoke(std::string state);

    Handle<LineManagerView> lineView;
    Handle<GrandstandView> grandstand;
    Handle<Node> timerPivot;
    Handle<Node> buildSmokeParticlesPivot;
    Handle<CurrencyParticle> particles;
    Handle<Node> confettiParticles;
    Handle<Node> fireworksParticles;
    // Refilled on each mesh change, which invalidates iterators into it.
    std::vector<Handle<LetteringView>> letteringViews;
    std::vector<Handle<Animator>> matchAnimator;
};

}
