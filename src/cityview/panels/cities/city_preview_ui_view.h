/*
 * Declares the preview of a single city and the entries that present its venues. Setup puts a city
 * into the existing widgets and remembers its id, which OnBuyClick later hands to the listener.
 */
#pragma once

#include "cityview/panels/cities/map_visual_data.h"
#include "cityview/panels/unlockable_entity_visual_data.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/widgets/currency_button_ui.h"

namespace Fennowick
{
/// One venue of the previewed city.
class CityPreviewEntryUIView final : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("iconBackground", self.iconBackground)("icon", self.icon);
        fields("attractionTitle", self.attractionTitle)("attractionDescription", self.attractionDescription);
    }

    void Setup(const UnlockableEntityVisualData& venue);

private:
    Handle<Image> iconBackground;
    Handle<Image> icon;
    Handle<Text> attractionTitle;
    Handle<Text> attractionDescription;
};

/// A look at a city that the player has not reached: its picture, its sports and its price.
class CityPreviewUIView final : public CloseableUI
{
public:
    Event<MapId> OnBuyClick;

    // Stays Invalid until the first Setup, which sets it last, once the texts, pictures and price
    // are in place.
    MapId ActiveMapId = MapId::Invalid;

    static void Describe(auto& fields, auto& self)
    {
        // Without this call the fields that CloseableUI describes would be left out.
        CloseableUI::Describe(fields, self);
        fields("entries", self.entries)("title", self.title)("description", self.description);
        fields("titleBackground", self.titleBackground)("mapImage", self.mapImage);
        fields("currencyButtonUI", self.currencyButtonUI);
    }

    void Setup(const MapVisualData& map, const std::vector<UnlockableEntityVisualData>& venues);
    // Setup passes true to the button along with the price, so call this after Setup for the value
    // to hold.
    void SetCurrencyInteractable(bool value) { currencyButtonUI->SetInteractable(value); }

private:
    void WhenCreated() override;

    // Setup shows or hides these but adds none, so their number limits how many venues can be
    // seen.
    std::vector<Handle<CityPreviewEntryUIView>> entries;
    Handle<Text> title;
    Handle<Text> description;
    Handle<Image> titleBackground;
    Handle<Image> mapImage;
    Handle<CurrencyButtonUI> currencyButtonUI;
};
}
