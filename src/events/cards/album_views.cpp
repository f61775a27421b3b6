#include "events/cards/album_views.h"

#include "foundation/localization/localized_text.h"

namespace Fennowick
{

REGISTER_COMPONENT(CollectibleCardCollectionScrollUIView);
REGISTER_COMPONENT(CollectibleCardCollectionView);
REGISTER_COMPONENT(CollectionCardFilterButtonUIView);
REGISTER_COMPONENT(CollectibleFilterEntryUIView);
REGISTER_COMPONENT(FilterDropdownUIView);

void CollectibleCardCollectionView::SetTotalBoost(float total)
{
    totalBoostText->SetText(LocalizedText("Main/sticker_boost_earnings").Format(total));
}

void CollectionCardFilterButtonUIView::WhenCreated()
{
    TabButtonUI::WhenCreated();
    Setup(static_cast<int>(tabId));
}

void CollectionCardFilterButtonUIView::SetPressed(bool value)
{
    if (!buttonPressedIndicator)
        return;
    buttonPressedIndicator->SetLocalScale({1, value ? 1 : -1, 1});
    content->SetLocalPosition(value ? pressedPivot->LocalPosition() : Vector3(0));
    value ? SetAsActive() : SetAsInactive();
}

void CollectibleFilterEntryUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void CollectibleFilterEntryUIView::SetIcon(Sprite sprite)
{
    icon->SetSprite(sprite);
    icon->SetEnabled(static_cast<bool>(sprite));
}

void FilterDropdownUIView::WhenCreated()
{
    CloseableUI::WhenCreated();
    subscriptions += confirmButton->OnClick.Subscribe([this] { OnFilterApplied.Raise(); });
}

}
