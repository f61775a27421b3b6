#pragma once

#include "engine/scene/component.h"
#include "ui/world/canvas_id.h"

#include <vector>

namespace Fennowick
{

struct CanvasSortingOrderEntry
{
    CanvasId Id = CanvasId::World;
    int SortingOrder = 0;
};

/// The one place that says what is drawn over what. It is stored as the list of slots from back to front.
class CanvasSortingOrderSettings
{
public:
    /// Raise it after changing `Entries`: every canvas takes its order again.
    Event<> OnChange;
    std::vector<CanvasSortingOrderEntry> Entries;

    static CanvasSortingOrderSettings& Instance();

    /// A slot without an entry is reported, and gets 0.
    int GetSortingOrder(CanvasId canvasId) const;
};

/// Draws its node, and everything below, in one of the slots. A node without a canvas is given one.
class CanvasSortingOrder : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("canvasId", self.canvasId); }

    Fennowick::CanvasId CanvasId() const { return canvasId; }
    void SetCanvasId(Fennowick::CanvasId value);

protected:
    void WhenCreated() override;

private:
    void UpdateSortingOrder();

    Fennowick::CanvasId canvasId = Fennowick::CanvasId::World;
};

/// The same for particles among the panels, which are drawn as part of a canvas.
class CanvasParticleSystemSortingOrder : public CanvasSortingOrder
{
};

}

namespace Engine
{
DECLARE_CODEC(Fennowick::CanvasSortingOrderSettings);
}
