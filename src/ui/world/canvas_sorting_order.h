#pragma once

#include "engine/canvas/canvas.h"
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

/// Draws its node, and everything below, in one of the slots. A node without a canvas is given one. The slots lie
/// `SlotSpacing` orders apart, so that a canvas can be drawn between two of them.
class CanvasSortingOrder : public Component
{
public:
    static constexpr int SlotSpacing = 10;

    static void Describe(auto& fields, auto& self) { fields("canvasId", self.canvasId); }

    Fennowick::CanvasId CanvasId() const { return canvasId; }
    void SetCanvasId(Fennowick::CanvasId value);

protected:
    void WhenCreated() override;
    /// The slot's order.
    int SlotOrder() const;
    Canvas& GetCanvas();

private:
    void UpdateSortingOrder();

    Fennowick::CanvasId canvasId = Fennowick::CanvasId::World;
};

/// For what the player answers with a tap over the panels, such as Ovric's bubble, a reward reveal or a popup drawn
/// over the other popups. Whatever the player can answer last is on top: it is drawn in its slot, over the panels and
/// popups that were open when it came, but beneath any that opens after it and its dim, and returns to its slot when
/// they have closed.
class YieldingCanvasSortingOrder final : public CanvasSortingOrder
{
public:
    /// From now on, what opens counts as later. Becoming active does the same.
    void Arrive();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void LateUpdate() override;
    /// A popup that yields goes under the answers, such as a reveal, that came after it opened.
    void GoUnderLaterAnswers(int& order) const;

    /// Those that are shown.
    static std::vector<const YieldingCanvasSortingOrder*>& Shown();

    int arrival = 0;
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
