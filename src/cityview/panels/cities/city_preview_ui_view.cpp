/*
 * Fills the preview from one city and its venues, and turns a tap on the price into a buy event
 * for that city. Each Setup overwrites what the last one showed.
 */
#include "cityview/panels/cities/city_preview_ui_view.h"

namespace Fennowick
{
REGISTER_COMPONENT(CityPreviewEntryUIView);
REGISTER_COMPONENT(CityPreviewUIView);

void CityPreviewEntryUIView::Setup(const UnlockableEntityVisualData& venue)
{
    iconBackground->SetTint(venue.EntityIconBackgroundColor());
    icon->SetSprite(venue.EntityIcon());
    attractionTitle->SetText(venue.EntityName());
    attractionDescription->SetText(venue.EntityDescription());
}

void CityPreviewUIView::WhenCreated()
{
    CloseableUI::WhenCreated();
    // ActiveMapId is read when the click arrives, so this one subscription serves whichever city
    // was set up last.
    subscriptions += currencyButtonUI->OnDelayedClick.Subscribe([this] { OnBuyClick.Raise(ActiveMapId); });
}

void CityPreviewUIView::Setup(const MapVisualData& map, const std::vector<UnlockableEntityVisualData>& venues)
{
    // With four entries and three venues the fourth entry is hidden; a fifth venue would not be
    // shown.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        entries[i]->GetNode().SetActive(i < venues.size());
        if (i < venues.size())
            entries[i]->Setup(venues[i]);
    }
    title->SetText(map.MapName());
    description->SetText(map.MapDescription());
    mapImage->SetSprite(map.MapFullscreenPreviewImage());
    titleBackground->SetTint(map.TitleColor());
    currencyButtonUI->SetPrice(map.UnlockCost);
    currencyButtonUI->Setup(map.UnlockCost.EmojiName(), true);
    ActiveMapId = map.Id;
}
}
