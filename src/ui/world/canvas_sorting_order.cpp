/*
 * Gives each canvas a drawing order from a table of slots, and lets some canvases step down
 * beneath popups that opened after them. Plain canvases take their order on creation, on a change
 * of slot and when the table raises OnChange. Yielding ones compute theirs anew in every
 * LateUpdate: they start from the slot, go under later popups and their dims, and, if they are
 * popups themselves, under later answers. The table is stored as a list of slots in order, without
 * the numbers.
 */
#include "ui/world/canvas_sorting_order.h"

#include "engine/canvas/canvas.h"
#include "engine/resources/content_check.h"
#include "ui/closeables/black_overlay_manager.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace Fennowick
{

constexpr const char* SettingsPath = "UI/CanvasSortingOrderSettings";

REGISTER_TABLE(CanvasSortingOrderSettings, SettingsPath);
REGISTER_COMPONENT(CanvasSortingOrder);
REGISTER_COMPONENT(CanvasParticleSystemSortingOrder);
REGISTER_COMPONENT(YieldingCanvasSortingOrder);

namespace
{

/// That of the nearest canvas that sets one, if any.
std::optional<int> DrawnOrder(const Node& node)
{
    // The walk starts at the node itself, and a canvas without an order of its own is passed over.
    for (const Node* above = &node; above; above = above->Parent())
        if (const Canvas* canvas = above->GetComponent<Canvas>(); canvas && canvas->SortingOrder)
            return canvas->SortingOrder;
    return std::nullopt;
}

// A node counts as within itself.
bool IsWithin(const Node& node, const Node& outer)
{
    for (const Node* above = &node; above; above = above->Parent())
        if (above == &outer)
            return true;
    return false;
}

}

CanvasSortingOrderSettings& CanvasSortingOrderSettings::Instance()
{
    auto* settings = Resources::LoadTable<CanvasSortingOrderSettings>(SettingsPath);
    if (!settings)
        throw ContentError(fmt::format("The table {} is missing.", SettingsPath));
    return *settings;
}

int CanvasSortingOrderSettings::GetSortingOrder(CanvasId canvasId) const
{
    const auto found = std::ranges::find(Entries, canvasId, &CanvasSortingOrderEntry::Id);
    if (found != Entries.end())
        return found->SortingOrder;
    Log::Exception(KeyNotFoundError("Canvas Id not found. CanvasId: " + EnumName(canvasId)));
    return 0;
}

void CanvasSortingOrder::WhenCreated()
{
    subscriptions += CanvasSortingOrderSettings::Instance().OnChange.Subscribe([this] { UpdateSortingOrder(); });
    UpdateSortingOrder();
}

void CanvasSortingOrder::SetCanvasId(Fennowick::CanvasId value)
{
    canvasId = value;
    UpdateSortingOrder();
}

int CanvasSortingOrder::SlotOrder() const
{
    // Slots 2 and 3 get the orders 20 and 30, so a canvas that goes just under slot 3 gets 29 and
    // is still over slot 2.
    return CanvasSortingOrderSettings::Instance().GetSortingOrder(canvasId) * SlotSpacing;
}

Canvas& CanvasSortingOrder::GetCanvas()
{
    auto* canvas = GetNode().GetComponent<Canvas>();
    return canvas ? *canvas : GetNode().AddComponent<Canvas>();
}

void CanvasSortingOrder::UpdateSortingOrder()
{
    GetCanvas().SortingOrder = SlotOrder();
}

void YieldingCanvasSortingOrder::Arrive()
{
    // Remembers the manager's count of openings, which LateUpdate hands back to ask what opened
    // since. Without a manager the old value stays.
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        arrival = ui->Closeables->Openings();
}

std::vector<const YieldingCanvasSortingOrder*>& YieldingCanvasSortingOrder::Shown()
{
    // Shared by all yielding canvases. It holds plain pointers, so each component must take itself
    // out when it is disabled.
    static std::vector<const YieldingCanvasSortingOrder*> shown;
    return shown;
}

void YieldingCanvasSortingOrder::WhenEnabled()
{
    Arrive();
    Shown().push_back(this);
}

void YieldingCanvasSortingOrder::WhenDisabled()
{
    std::erase(Shown(), this);
}

void YieldingCanvasSortingOrder::GoUnderLaterAnswers(int& order) const
{
    // Applies only to a yielding canvas whose own node carries an open popup.
    const auto* own = GetNode().GetComponent<CloseableUI>();
    if (!own || !own->IsOpen())
        return;
    int under = order;
    for (const YieldingCanvasSortingOrder* answer : Shown())
    {
        const Node& node = answer->GetNode();
        // Passed over are answers that came before this popup opened, answers that are popups
        // themselves, which LateUpdate orders by their opening, and what lies within this popup.
        if (answer->arrival < own->Opening || node.GetComponent<CloseableUI>() || IsWithin(node, GetNode()))
            continue;
        if (const std::optional<int> over = DrawnOrder(node))
            under = std::min(under, *over - 1);
    }
    // Never under the popups among which it lies, with its dim.
    if (const std::optional<int> floor = GetNode().Parent() ? DrawnOrder(*GetNode().Parent()) : std::nullopt)
        under = std::max(under, *floor);
    // The floor may have lifted the limit above the order that came in, and this step must never
    // raise it. With order 30, an answer at 25 and a floor of 27, the limit goes from 24 up to 27
    // and the result is 27; with a floor of 35 the result stays 30.
    order = std::min(order, under);
}

void YieldingCanvasSortingOrder::LateUpdate()
{
    // Starting from the slot each frame is what brings the canvas back once the later popups have
    // closed.
    int order = SlotOrder();
    const auto goUnder = [&order](const Node& node) {
        // The lowest limit wins: from a slot at 60, a popup at 50 gives 49, and its dim at 45 then
        // gives 44.
        if (const std::optional<int> over = DrawnOrder(node))
            order = std::min(order, *over - 1);
    };
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        for (const ICloseable* later : ui->Closeables->OpenedSince(arrival))
        {
            // A closeable that is not a component has no node to compare with, so only its dim
            // counts.
            const auto* panel = dynamic_cast<const Component*>(later);
            // A popup that yields itself opens with its own canvas; it does not go under itself or its dim.
            if (panel && IsWithin(panel->GetNode(), GetNode()))
                continue;
            if (panel)
                goUnder(panel->GetNode());
            // The dim beneath a popup is part of it: what lies under the dim cannot be answered.
            if (const Node* dim = ui->OverlayManager ? ui->OverlayManager->OverlayUnder(*later) : nullptr)
                goUnder(*dim);
        }
    GoUnderLaterAnswers(order);
    // Written last, after all limits are known, and in place of any plain slot order that the base
    // class set.
    GetCanvas().SortingOrder = order;
}

}

namespace Engine
{

using Fennowick::CanvasId;
using Fennowick::CanvasSortingOrderEntry;

Value Codec<Fennowick::CanvasSortingOrderSettings>::Write(const Subject& settings, const WriteOptions& options)
{
    std::vector<CanvasSortingOrderEntry> entries = settings.Entries;
    // The sort is stable, so slots with equal orders keep the sequence they have in the table.
    std::ranges::stable_sort(entries, {}, &CanvasSortingOrderEntry::SortingOrder);
    std::vector<CanvasId> ids;
    for (const CanvasSortingOrderEntry& entry : entries)
    {
        // A slot that occurs twice is written once, at its backmost place.
        if (std::ranges::find(ids, entry.Id) == ids.end())
            ids.push_back(entry.Id);
    }
    return Value::Object({{"backToFront", WriteValue(ids, options)}});
}

void Codec<Fennowick::CanvasSortingOrderSettings>::Read(const Value& value, Subject& settings,
                                                        const ReadOptions& options)
{
    settings.Entries.clear();
    for (const Value& slot : value["backToFront"].Items())
    {
        const auto id = ReadValue<CanvasId>(slot, options);
        if (std::ranges::find(settings.Entries, id, &CanvasSortingOrderEntry::Id) != settings.Entries.end())
            slot.Fail("this slot is listed twice");
        // The position in the list becomes the order: 0, 1, 2 and so on. Gaps are therefore not
        // kept: entries with orders 5 and 9 come back as 0 and 1.
        settings.Entries.push_back({id, static_cast<int>(settings.Entries.size())});
    }
}

}
