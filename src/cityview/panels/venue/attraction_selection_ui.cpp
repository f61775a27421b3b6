/*
 * Draws the row of dots over a list of built venues and hands the same list to the cyclic
 * selector. Initialize stores the list and a callback for the venue on show; EvaluateState then
 * matches dots to venues by index and redraws them.
 */
#include "cityview/panels/venue/attraction_selection_ui.h"

namespace Fennowick
{
REGISTER_COMPONENT(AttractionSelectionElementUI);
REGISTER_COMPONENT(AttractionSelectionUI);

void AttractionSelectionElementUI::SetColors(Color unlocked, Color locked)
{
    inactiveState->SetTint(unlocked);
    lockedState->SetTint(locked);
}

void AttractionSelectionElementUI::EvaluateState(WorkstationId current)
{
    const bool locked = Id == WorkstationId::Invalid;
    lockedState->GetNode().SetActive(locked);
    selectedState->GetNode().SetActive(!locked && Id == current);
    inactiveState->GetNode().SetActive(!locked && Id != current);
}

void AttractionSelectionUI::Initialize(std::vector<WorkstationId> availableAttractions,
                                       std::function<WorkstationId()> currentElement)
{
    available = std::move(availableAttractions);
    current = std::move(currentElement);
    Setup([this] { return available; }, current);
}

void AttractionSelectionUI::SetColors(Color unlockedSelection, Color lockedSelection)
{
    for (const auto& element : elements)
        element->SetColors(unlockedSelection, lockedSelection);
}

void AttractionSelectionUI::EvaluateState()
{
    // With five dots and three venues, dots 0 to 2 take ids and dots 3 and 4 get Invalid, which
    // shows them as locked.
    for (size_t i = 0; i < elements.size(); ++i)
    {
        elements[i]->Setup(i < available.size() ? available[i] : WorkstationId::Invalid);
        elements[i]->EvaluateState(current());
    }
}
}
