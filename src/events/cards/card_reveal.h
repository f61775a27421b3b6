#pragma once

#include "events/cards/card_interfaces.h"
#include "ui/reveals/earnable_item.h"
#include "ui/reveals/earned_item_controller.h"
#include "ui/reveals/earned_item_view.h"

namespace Fennowick
{

class CollectibleCardView;
class ItemEarnedManager;

/// A card that has been added to the album, and waits for its reveal.
class EarnedItemCollectibleCard final : public IEarnableItem
{
public:
    const CollectibleCardCatalogData& CardData;
    const CollectibleCardCollectionModel& Model;

    EarnedItemCollectibleCard(const CollectibleCardCatalogData& cardData, const CollectibleCardCollectionModel& model)
        : CardData(cardData), Model(model)
    {
    }

    EarnableItemType Type() const override { return EarnableItemType::CollectibleCard; }
    std::string Title() const override { return {}; }
    std::string Description() const override { return {}; }
    Engine::Sprite Sprite() const override { return {}; }
};

/// Shows a card face down. One tap turns it, which the state "RevealCard" does by itself, and the next takes it.
class EarnedItemCollectibleCardView final : public Component, public IEarnedItemView
{
public:
    Handle<CollectibleCardView> CardView;

    static void Describe(auto& fields, auto& self)
    {
        fields("animator", self.animator)("overlay", self.overlay)("closeButton", self.closeButton);
        fields("cardView", self.CardView);
    }

    /// It hides now and opens a frame later, so that a card that follows another starts afresh.
    void Show(const IEarnableItem& item) override;
    void RevealCard();
    void AnimateClose();
    void PressBack() override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Open();
    Routine TurnCard();
    Routine Leave();

    Handle<Animator> animator;
    Handle<Node> overlay;
    Handle<Button> closeButton;
    UniqueCoroutine animationRoutine;
    bool isAnimating = false;
    bool isRevealing = false;
    bool cardRevealed = false;
};

class EarnedItemCollectibleCardController final : public EarnedItemController
{
public:
    using EarnedItemController::EarnedItemController;

    /// Has `reveals` show the album's cards through one of these, in the card view of `container`.
    static void Install(ItemEarnedManager& reveals, Node& container);

    /// Throws, and shows nothing, for a card that the album lacks.
    void Show(const IEarnableItem& item) override;
};

}
