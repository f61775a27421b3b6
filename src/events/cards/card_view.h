#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "events/cards/card_interfaces.h"
#include "ui/widgets/fill_bar_ui.h"

namespace Fennowick
{

class HardCurrencyParticles;
struct CollectibleCardInventoryItemModel;
struct RarityDatabaseEntry;

/// The front of a card.
class AvailableCollectibleCardStateView : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("backgrounds", self.backgrounds)("shadow", self.shadow)("gradient", self.gradient);
        fields("topDetail", self.topDetail)("rarityColor", self.rarityColor)("rarityIcon", self.rarityIcon);
        fields("portrait", self.portrait)("nameText", self.nameText)("countryFlag", self.countryFlag);
        fields("sportIcon", self.sportIcon)("sportBackground", self.sportBackground);
        fields("slider", self.slider)("progressText", self.progressText);
        fields("stickerBoostText", self.stickerBoostText)("stickerBoostContent", self.stickerBoostContent);
        fields("newCardBadge", self.newCardBadge)("cardEarnedGlow", self.cardEarnedGlow);
        fields("frameFoil", self.frameFoil)("rarityFrameFoil", self.rarityFrameFoil);
    }

    void SetRarity(const RarityDatabaseEntry& look);
    void SetAthlete(std::string name, Sprite picture, Sprite flag);
    void SetSport(Sprite icon, Color background);
    void SetProgress(int itemAmount, int amountToFoil);
    void SetFoil(bool isFoil);
    void SetStickerBoostEarnings(float percent);
    void SetFoilEarnings(float multiplier);

    void ShowProgressionBar(bool show) { slider->GetNode().SetActive(show); }
    void ShowNewCardBadge(bool show) { newCardBadge->SetActive(show); }
    void ShowEarnedCardGlow(bool show) { cardEarnedGlow->SetActive(show); }
    void ShowStickerBoostContent(bool show) { stickerBoostContent->SetActive(show); }

private:
    std::vector<Handle<Image>> backgrounds;
    Handle<Image> shadow, gradient, topDetail, rarityColor, rarityIcon, portrait, countryFlag, sportIcon,
        sportBackground;
    Handle<Text> nameText, progressText, stickerBoostText;
    Handle<TextContinuousFillBarUI> slider;
    Handle<Node> stickerBoostContent, newCardBadge, cardEarnedGlow, frameFoil, rarityFrameFoil;
    /// The progress text as the template has it.
    std::optional<std::pair<Color, TextStyle>> plainProgress;
};

/// The back of a card.
class UnavailableCollectibleCardStateView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("slider", self.slider); }

    /// Does nothing on a back without a bar.
    void SetProgress(int amountToFoil);

private:
    Handle<TextContinuousFillBarUI> slider;
};

/// One card on screen, in the album or in its reveal.
class CollectibleCardView : public Component
{
public:
    Handle<AvailableCollectibleCardStateView> AvailableState;
    Handle<UnavailableCollectibleCardStateView> UnavailableState;

    static void Describe(auto& fields, auto& self)
    {
        fields("availableState", self.AvailableState)("unavailableState", self.UnavailableState);
        fields("revealGlow", self.revealGlow);
    }

    void SetFaceUp(bool isFaceUp);
    void SetGlowColor(Color color) { revealGlow->SetTint(color); }

private:
    Handle<Image> revealGlow;
};

/// Fills a card's view from its place in the album.
class CollectibleCardUIController
{
public:
    explicit CollectibleCardUIController(CollectibleCardView& view) : view(view) {}

    void SetActive(bool active) { view->GetNode().SetActive(active); }
    /// The album's look: face down until the player owns a copy.
    void Sync(const CollectibleCardInventoryItemModel& item, const CollectibleCardCatalogData* lastCardEarned);
    /// Prepares the front and lays the card face down. The gems for a spare copy of a foil card fly at once.
    void PrepareReveal(const CollectibleCardInventoryItemModel& item, HardCurrencyParticles& particles);

private:
    void FillFront(const CollectibleCardInventoryItemModel& item);

    Handle<CollectibleCardView> view;
};

}
