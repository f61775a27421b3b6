/*
 * Draws one venue of the build list in one of two looks and passes on its click. Setup fills both
 * looks with the venue's texts and icon; afterwards one of the state methods picks the look and
 * prepares its button or tick. The active look also combines two switches, wallet and lock, into
 * the one state its button gets.
 */
#include "cityview/panels/management/attraction_unlockable_element_ui.h"

namespace Fennowick
{
REGISTER_COMPONENT(AttractionUnlockableElementUIStateInactive);
REGISTER_COMPONENT(AttractionUnlockableElementUIStateActive);
REGISTER_COMPONENT(AttractionUnlockableElementUI);

void AttractionUnlockableElementUIState::Setup(Sprite icon, std::string name, std::string description)
{
    attractionIcon->SetSprite(icon);
    nameText->SetText(std::move(name));
    descriptionText->SetText(std::move(description));
}

void AttractionUnlockableElementUIStateActive::WhenCreated()
{
    subscriptions += Button->OnDelayedClick.Subscribe([this] { OnClick.Raise(); });
}

void AttractionUnlockableElementUIStateActive::Setup(Color iconBackgroundColor, Sprite icon, std::string name,
                                                     std::string description)
{
    // The four-argument Setup hides the base's, so the call has to name the class.
    AttractionUnlockableElementUIState::Setup(icon, std::move(name), std::move(description));
    iconBackground->SetTint(iconBackgroundColor);
}

void AttractionUnlockableElementUIStateActive::SetBuilt()
{
    completeIcon->SetActive(true);
    Button->GetNode().SetActive(false);
}

void AttractionUnlockableElementUIStateActive::SetAvailable(const CurrencyInfo& cost, bool canSpend)
{
    completeIcon->SetActive(false);
    Button->GetNode().SetActive(true);
    Button->SetPrice(cost);
    Button->Setup(cost.EmojiName(), canSpend);
}

void AttractionUnlockableElementUIStateActive::SetInteractable(bool value)
{
    interactable = value;
    // The button gets the combined state, not `value`. While locked, SetInteractable(true) is
    // stored but sends false; a later SetLocked(false) then sends true.
    Button->SetInteractable(Interactable());
}

void AttractionUnlockableElementUIStateActive::SetLocked(bool value)
{
    locked = value;
    Button->SetInteractable(Interactable());
}

void AttractionUnlockableElementUI::WhenCreated()
{
    // The id is read at the click, so the row reports the venue it was last set up with.
    subscriptions += ActiveState->OnClick.Subscribe([this] { OnClick.Raise(VisualEntity.Id); });
}

void AttractionUnlockableElementUI::Setup(const UnlockableEntityVisualData& entity)
{
    VisualEntity = entity;
    ActiveState->Setup(entity.EntityIconBackgroundColor(), entity.EntityIcon(), entity.EntityName(),
                       entity.EntityDescription());
    inactiveState->Setup(entity.EntityIcon(), entity.EntityName(), entity.EntityLockedDescription());
}

void AttractionUnlockableElementUI::SetLockedState()
{
    // The look about to be hidden is left without its button; what the player sees is the inactive
    // look with the locked description.
    ActiveState->SetBuilt();
    ShowLook(false);
}

void AttractionUnlockableElementUI::SetAvailableState(const CurrencyInfo& cost, bool canSpend)
{
    ActiveState->SetAvailable(cost, canSpend);
    ShowLook(true);
}

void AttractionUnlockableElementUI::SetBuiltState()
{
    ActiveState->SetBuilt();
    ShowLook(true);
}

void AttractionUnlockableElementUI::ShowLook(bool active)
{
    // The two nodes get opposite values, so one look is on show at a time.
    ActiveState->GetNode().SetActive(active);
    inactiveState->GetNode().SetActive(!active);
}
}
