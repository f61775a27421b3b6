#pragma once

#include "economy/ids/workstation_id.h"
#include "engine/canvas/image.h"
#include "ui/widgets/cyclic_selection_ui.h"

#include <functional>
#include <vector>

namespace Fennowick
{
/// The dot of one venue slot: the venue on show, another built one, or one yet to be built.
class AttractionSelectionElementUI final : public Component
{
public:
    /// `Invalid` while there is no venue for this dot.
    WorkstationId Id = WorkstationId::Invalid;

    static void Describe(auto& fields, auto& self)
    {
        fields("selectedState", self.selectedState)("inactiveState", self.inactiveState)("lockedState",
                                                                                         self.lockedState);
    }

    void Setup(WorkstationId id) { Id = id; }
    void SetColors(Color unlocked, Color locked);
    void EvaluateState(WorkstationId current);

private:
    Handle<Image> selectedState;
    Handle<Image> inactiveState;
    Handle<Image> lockedState;
};

/// The arrows that step through the city's built venues, over a row of dots.
class AttractionSelectionUI final : public CyclicSelectionUI<WorkstationId>
{
public:
    static void Describe(auto& fields, auto& self)
    {
        CyclicSelectionUI::Describe(fields, self);
        fields("elements", self.elements);
    }

    void Initialize(std::vector<WorkstationId> availableAttractions, std::function<WorkstationId()> currentElement);
    void SetColors(Color unlockedSelection, Color lockedSelection);
    void EvaluateState();

private:
    std::vector<Handle<AttractionSelectionElementUI>> elements;
    std::vector<WorkstationId> available;
    std::function<WorkstationId()> current;
};

/// Where a venue stands in its city.
struct AttractionPosition
{
    WorkstationId Id = WorkstationId::Invalid;
    Vector3 Position{0};
};
}
