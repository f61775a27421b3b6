/*
 * Runs a Dear ImGui frame inside a canvas element and paints its triangles with the engine's own
 * painter. Update creates the context when first called, rebuilds the font if glyphs were missing,
 * feeds in a waiting tap, lets BuildWidgets lay out the window and renders it to draw lists, which
 * Paint later reads. Clicks and drags wait in `tap` and `dragged` for the next Update. Each panel
 * owns its context, and Update and Paint make it current first, because ImGui works on one global
 * pointer.
 */
#include "engine/console/imgui_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/clock.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <imgui.h>
#include <imgui_internal.h>

namespace Engine
{

namespace
{

constexpr float FontSize = 48;

Color ColorOf(ImU32 packed)
{
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

void ApplyTouchStyle()
{
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {24, 24};
    style.ItemSpacing = {14, 14};
    style.FrameRounding = 16;
    style.WindowBorderSize = 0;
    style.ScrollbarSize = 14;
    // Soft edges need a colour at each corner, and the canvas has one for each triangle.
    style.AntiAliasedFill = style.AntiAliasedLines = false;
    style.Colors[ImGuiCol_WindowBg] = {0.08f, 0.10f, 0.18f, 1};
    // Hovered buttons keep the normal colour, since the pointer rests on a button only during a
    // tap.
    style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_ButtonHovered] = {0.19f, 0.24f, 0.41f, 1};
}

}

struct ImGuiPanel::Context
{
    ~Context() { ImGui::DestroyContext(Gui); }

    ImGuiContext* Gui = ImGui::CreateContext();
    ImFontGlyphRangesBuilder Glyphs;
    ImVector<ImWchar> Ranges;
    // True at first, so that the first Update builds the font before any frame.
    bool LacksGlyphs = true;
    std::optional<Texture> FontPage;
};

ImGuiPanel::ImGuiPanel() = default;
ImGuiPanel::~ImGuiPanel() = default;

void ImGuiPanel::Update()
{
    if (!context)
    {
        context = std::make_unique<Context>();
        ImGui::SetCurrentContext(context->Gui);
        ImGui::GetIO().IniFilename = nullptr;
        ApplyTouchStyle();
    }
    ImGui::SetCurrentContext(context->Gui);
    // ImGui locks the font atlas during a frame, so glyphs asked for by widgets are added here,
    // ahead of NewFrame.
    if (std::exchange(context->LacksGlyphs, false))
        BuildFont();

    ImGuiIO& io = ImGui::GetIO();
    const Vector2 size = GetRect().LocalRect().Size();
    io.DisplaySize = {size.x, size.y};
    // ImGui wants a time step above zero.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    FeedTap();

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    BuildWidgets();
    ImGui::End();
    ImGui::Render();
    dragged = 0;
}

void ImGuiPanel::BuildFont()
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    context->Glyphs.AddRanges(atlas.GetGlyphRangesDefault());
    context->Ranges.clear();
    context->Glyphs.BuildRanges(&context->Ranges);
    ImFontConfig config;
    config.OversampleH = 1;
    atlas.TexGlyphPadding = 4;
    // The atlas keeps only a pointer to the ranges until it is built, so they live in the context.
    atlas.AddFontFromFileTTF(Font::FallbackFile(), FontSize, &config, context->Ranges.Data);

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap picture(width, height);
    // Each coverage byte fills four entries of the picture: entries 0 to 3 come from the first
    // one, 4 to 7 from the second.
    for (size_t index = 0; index < picture.Pixels.size(); ++index)
        picture.Pixels[index] = coverage[index / 4];
    context->FontPage.emplace(std::move(picture), TextureOptions{.Mipmaps = true});
}

void ImGuiPanel::PrepareGlyphs(std::string_view text)
{
    for (const char *next = text.data(), *end = next + text.size(); next < end;)
    {
        unsigned code = 0;
        // Moves on by at least one byte, so that broken text cannot hold up the loop.
        next += std::max(1, ImTextCharFromUtf8(&code, next, end));
        if (code > 0xff && !context->Glyphs.GetBit(code))
        {
            context->Glyphs.SetBit(code);
            context->LacksGlyphs = true;
        }
    }
}

/// A tap is a press in one frame and a release in the next; then the pointer is nowhere again.
void ImGuiPanel::FeedTap()
{
    ImGuiIO& io = ImGui::GetIO();
    // In the release frame the position stays, so the button goes up over the widget it went down
    // on; a tap that came meanwhile waits for the next frame.
    if (std::exchange(io.MouseDown[0], false))
        return;
    io.MouseDown[0] = tap.has_value();
    io.MousePos = tap ? ImVec2(tap->x, tap->y) : ImVec2(-FLT_MAX, -FLT_MAX);
    tap.reset();
}

void ImGuiPanel::OnPointerClick(PointerEventData& pointer)
{
    tap = FromScreen(pointer.Position);
}

void ImGuiPanel::OnDrag(PointerEventData& pointer)
{
    dragged += pointer.Delta.y / Canvas::ScreenScale();
}

void ImGuiPanel::ScrollByDrag()
{
    // Only the lower bound is set here; ImGui limits the upper one itself.
    if (dragged != 0)
        ImGui::SetScrollY(std::max(0.0f, ImGui::GetScrollY() + dragged));
}

Vector2 ImGuiPanel::ToScreen(Vector2 point) const
{
    const Rect area = GetRect().LocalRect();
    // Widgets count downwards from the top left corner, the canvas upwards: in a rectangle from
    // (-500, -300) to (500, 300), the widget point (100, 50) lies at (-400, 250).
    return Canvas::ProjectionOf(GetNode()).ToScreen({area.Min().x + point.x, area.Max().y - point.y});
}

Vector2 ImGuiPanel::FromScreen(Vector2 pixel) const
{
    const Rect area = GetRect().LocalRect();
    const Vector2 local = Canvas::ProjectionOf(GetNode()).ToLocal(pixel);
    return {local.x - area.Min().x, area.Max().y - local.y};
}

void ImGuiPanel::Paint(Painter& painter)
{
    if (!context)
        return;
    ImGui::SetCurrentContext(context->Gui);
    const ImDrawData& frame = *ImGui::GetDrawData();
    const Vector2 topLeft(painter.Area().Min().x, painter.Area().Max().y);
    const auto place = [&](float x, float y) { return topLeft + Vector2(x, -y); };

    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount))
        for (const ImDrawCmd& command : list->CmdBuffer)
        {
            const ImVec4& clip = command.ClipRect;
            // The clip rectangle holds left, top, right and bottom, so w gives the lower edge.
            const Rect window = Rect::FromCorners(place(clip.x, clip.w), place(clip.z, clip.y));
            for (unsigned first = command.IdxOffset; first < command.IdxOffset + command.ElemCount; first += 3)
            {
                const auto vertex = [&](unsigned corner) {
                    return list->VtxBuffer[list->IdxBuffer[static_cast<int>(first + corner)]];
                };
                const auto cornerOf = [&](const ImDrawVert& at) {
                    return Painter::Corner{place(at.pos.x, at.pos.y), {at.uv.x, at.uv.y}};
                };
                painter.DrawTriangle(*context->FontPage,
                                     {cornerOf(vertex(0)), cornerOf(vertex(1)), cornerOf(vertex(2))},
                                     ColorOf(vertex(0).col), window);
            }
        }
}

}
