/*
 * Turns an album entry into what a card on screen shows. The controller reads the item's copies,
 * settings and catalog data and pushes them through setters into the front view, or only into the
 * bar of the back when no copy is owned. Sync picks the side that shows from the number of copies,
 * while PrepareReveal fills the front but leaves the back showing until SetFaceUp(true) is called.
 * Both fill the front through FillFront, so the album and the reveal agree on a card's looks.
 */
#include "events/cards/card_view.h"

#include "economy/visuals/workstation_visual_databases.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_looks.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{

REGISTER_COMPONENT(AvailableCollectibleCardStateView);
REGISTER_COMPONENT(UnavailableCollectibleCardStateView);
REGISTER_COMPONENT(CollectibleCardView);

namespace
{

// With 7 copies and 5 needed, the text stops at "5 / 5" while the bar is handed 1.4. The divisor
// is at least 1, so a requirement of 0 causes no division by zero.
void ShowCopies(TextContinuousFillBarUI& bar, int copies, int amountToFoil)
{
    bar.UpdateSlider(static_cast<float>(copies) / static_cast<float>(std::max(amountToFoil, 1)));
    bar.OverrideText(fmt::format("{} / {}", std::min(copies, amountToFoil), amountToFoil));
}

/// An image without a sprite would be a plain block.
void ShowIfAny(Image& image, Sprite picture)
{
    image.SetSprite(picture);
    image.SetEnabled(static_cast<bool>(picture));
}

}

void AvailableCollectibleCardStateView::SetRarity(const RarityDatabaseEntry& look)
{
    rarityIcon->SetSprite(look.Icon);
    rarityColor->SetTint(look.Color);
    gradient->SetSprite(look.Gradient);
    for (const Handle<Image>& background : backgrounds)
        background->SetTint(look.Color);
    shadow->SetTint(look.ColorDark);
    topDetail->SetTint(look.DetailColor);
}

void AvailableCollectibleCardStateView::SetAthlete(std::string name, Sprite picture, Sprite flag)
{
    nameText->SetText(std::move(name));
    ShowIfAny(*portrait, picture);
    ShowIfAny(*countryFlag, flag);
}

void AvailableCollectibleCardStateView::SetSport(Sprite icon, Color background)
{
    sportIcon->SetSprite(icon);
    sportBackground->SetTint(background);
}

void AvailableCollectibleCardStateView::SetProgress(int itemAmount, int amountToFoil)
{
    ShowCopies(*slider, itemAmount, amountToFoil);
}

void AvailableCollectibleCardStateView::SetFoil(bool isFoil)
{
    // The tint and style are taken once, before the lines below first overwrite them, so that a
    // view reused for a plain card can return from the foil look.
    if (!plainProgress)
        plainProgress = {progressText->Tint(), progressText->Style()};
    frameFoil->SetActive(isFoil);
    rarityFrameFoil->SetActive(isFoil);
    progressText->SetTint(isFoil ? Color{0, 0, 0} : plainProgress->first);
    progressText->SetStyle(isFoil ? TextStyle() : plainProgress->second);
}

// Writes to the same label as SetFoilEarnings, so the later call of the two is the one that shows.
void AvailableCollectibleCardStateView::SetStickerBoostEarnings(float percent)
{
    stickerBoostText->SetText(LocalizedText("Main/sticker_boost_earnings").Format(percent));
}

void AvailableCollectibleCardStateView::SetFoilEarnings(float multiplier)
{
    stickerBoostText->SetText(LocalizedText("Main/sticker_foil_earnings").Format(multiplier));
}

void UnavailableCollectibleCardStateView::SetProgress(int amountToFoil)
{
    if (slider)
        ShowCopies(*slider, 0, amountToFoil);
}

void CollectibleCardView::SetFaceUp(bool isFaceUp)
{
    AvailableState->GetNode().SetActive(isFaceUp);
    UnavailableState->GetNode().SetActive(!isFaceUp);
}

void CollectibleCardUIController::Sync(const CollectibleCardInventoryItemModel& item,
                                       const CollectibleCardCatalogData* lastCardEarned)
{
    view->SetFaceUp(item.Count() != 0);
    // Without a copy the front is not filled: it keeps what it had before and stays hidden.
    if (item.Count() == 0)
    {
        view->UnavailableState->SetProgress(item.Settings->AmountToFoil);
        return;
    }
    FillFront(item);
    // Compares addresses, not contents: the pointer must lead to the very catalog entry that the
    // item refers to, as a copy of it would not match. Null lights no card.
    view->AvailableState->ShowEarnedCardGlow(&item.Data == lastCardEarned);
}

void CollectibleCardUIController::PrepareReveal(const CollectibleCardInventoryItemModel& item,
                                                HardCurrencyParticles& particles)
{
    FillFront(item);
    view->SetGlowColor(RarityDatabase::Instance()->Get(item.Data.Rarity).Color);
    // The count must already include the copy being revealed. With an AmountToFoil of 5, the fifth
    // copy plays nothing and the sixth plays HCReward. Nothing here remembers an earlier call, so
    // preparing the same reveal twice plays the particles twice.
    if (item.Count() > item.Settings->AmountToFoil)
        particles.CreateAndPlay(item.Settings->HCReward);

    AvailableCollectibleCardStateView& front = *view->AvailableState;
    const auto boosts = item.StickerBoostSettings.Value();
    // A single copy means that the card is new and gets the badge; from the second copy on, the
    // progress bar takes its place.
    front.ShowNewCardBadge(item.Count() < 2);
    front.ShowProgressionBar(item.Count() >= 2);
    front.ShowStickerBoostContent(true);
    // A foil card shows the foil multiplier, which is the same for every rarity, in place of its
    // rarity's visual boost.
    if (item.IsFoil())
        front.SetFoilEarnings(boosts->FoilMultiplier);
    else
        front.SetStickerBoostEarnings(boosts->GetVisualBoostValueByRarity(item.Data.Rarity));
    view->SetFaceUp(false);
}

void CollectibleCardUIController::FillFront(const CollectibleCardInventoryItemModel& item)
{
    AvailableCollectibleCardStateView& front = *view->AvailableState;
    const CollectibleCardCatalogData& card = item.Data;
    const IWorkstationVisualSettings& sport = WorkstationVisualElementsDatabase::Instance().GetById(card.Sport);
    front.SetRarity(RarityDatabase::Instance()->Get(card.Rarity));
    front.SetProgress(item.Count(), item.Settings->AmountToFoil);
    front.SetFoil(item.IsFoil());
    front.SetAthlete(Localization::Translate(card.CatalogItemData.Name), card.Icon(), card.Country.Icon());
    front.SetSport(sport.Icon, sport.IconBackgroundColor);
}

}
