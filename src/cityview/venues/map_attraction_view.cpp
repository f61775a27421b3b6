/*
 * Collects the match animators and lettering boards from each new mesh of a venue, and plays the
 * match, smoke and coin effects. A mesh change rebuilds both lists before it starts the match, so
 * later play and stop calls reach the animators of the newest mesh.
 */
#include "cityview/venues/map_attraction_view.h"

#include "cityview/effects/particle_pools.h"
#include "ui/particles/poolable_particle_system.h"

namespace Fennowick
{
namespace
{

// Changes only the letters a to z, so that "Match_1" and "match_1" both become "MATCH_1".
std::string UpperCaseName(const Node& node)
{
    std::string name = node.Name();
    for (char& c : name)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

}

REGISTER_COMPONENT(MapAttractionView);

void MapAttractionView::WhenCreated()
{
    GetNode().SetName(EnumName(WorkstationId()));
    EnableConfettiParticles(false);
    EnableFireworksParticles(false);
}

void MapAttractionView::HandleMeshChange(Node& mesh)
{
    // FindMatchAnimators only appends, so handles from the previous mesh have to go first.
    matchAnimator.clear();
    FindMatchAnimators(mesh);
    const auto boards = mesh.GetComponentsInChildren<LetteringView>();
    letteringViews.assign(boards.begin(), boards.end());
    PlayMatchAnimation();
}

void MapAttractionView::FindMatchAnimators(const Node& node)
{
    // The search ends at a matching node, because its whole subtree is gathered here; going deeper
    // could list an animator twice.
    if (UpperCaseName(node).find("MATCH") != std::string::npos)
    {
        for (Animator* animator : node.GetComponentsInChildren<Animator>())
            if (!UpperCaseName(animator->GetNode()).starts_with("LETTERING"))
                matchAnimator.emplace_back(animator);
        return;
    }
    for (const Node* child : node.Children())
        if (child->IsActive())
            FindMatchAnimators(*child);
}

void MapAttractionView::SetLineAndGrandstandActive(bool active)
{
    lineView->GetNode().SetActive(active);
    grandstand->GetNode().SetActive(active);
}

void MapAttractionView::PlayMatchAnimation()
{
    for (const Handle<Animator>& animator : matchAnimator)
    {
        // StopMatchAnimation switches this node off, so it is switched on before the check. The
        // check still fails under a hidden parent.
        animator->GetNode().SetActive(true);
        if (animator->IsActiveAndEnabled())
            animator->Play("Start");
    }
}

void MapAttractionView::StopMatchAnimation()
{
    for (const Handle<Animator>& animator : matchAnimator)
        animator->GetNode().SetActive(false);
}

Routine MapAttractionView::PlayInSmoke(std::string state)
{
    co_yield PlayWithParticles(state, BuildFeedbackParticlesFactory::GetSmokeParticles(*buildSmokeParticlesPivot));
}

void MapAttractionView::PlayCurrencyParticles()
{
    // Without a queue view the coins burst from wherever the particles were last placed.
    if (const QueueView* queue = lineView->QueueView())
        particles->GetNode().SetPosition(queue->ParticlePivot().Position());
    particles->Play();
}

}
