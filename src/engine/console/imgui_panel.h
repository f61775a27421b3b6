#pragma once

#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine
{

/// A canvas element whose contents are Dear ImGui widgets, in canvas units. It is drawn and touched like any other
/// element, so it needs neither a window nor a graphics context, and no touch on it reaches what lies below.
///
/// A finger has no hover and scrolls by dragging, so the widgets only hear of finished taps.
class ImGuiPanel : public Graphic, public IPointerClickHandler, public IBeginDragHandler, public IDragHandler
{
public:
    ImGuiPanel();
    ~ImGuiPanel() override;

    void Paint(Painter& painter) override;
    void OnPointerClick(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override { pointer.EligibleForClick = false; }
    void OnDrag(PointerEventData& pointer) override;

protected:
    /// Lays the widgets out, inside one window that fills the rectangle.
    virtual void BuildWidgets() = 0;
    void Update() override;

    /// Has the current window follow the finger's drag.
    void ScrollByDrag();
    /// Text beyond Latin must pass through here; its glyphs show from the next frame.
    void PrepareGlyphs(std::string_view text);
    /// From a widget's coordinates to screen pixels.
    Vector2 ToScreen(Vector2 point) const;

private:
    struct Context;

    void BuildFont();
    void FeedTap();
    Vector2 FromScreen(Vector2 pixel) const;

    std::unique_ptr<Context> context;
    std::optional<Vector2> tap;
    float dragged = 0;
};

}
