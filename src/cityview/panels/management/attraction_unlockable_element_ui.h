/*
 * Describes a row of the build list and its two looks, which share an icon, a name and a
 * description. The row owns the choice between the looks and sends interaction and lock requests
 * to the active one, since the inactive look has no button. Callers set the row up with a venue
 * first and then give it a state.
 */
#pragma once

#include "cityview/panels/unlockable_entity_visual_data.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{
/// What both looks of a build row show of their venue.
class AttractionUnlockableElementUIState : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("attractionIcon", self.attractionIcon)("nameText", self.nameText)("descriptionText",
                                                                                 self.descriptionText);
    }

    void Setup(Sprite icon, std::string name, std::string description);

private:
    Handle<Image> attractionIcon;
    Handle<Text> nameText;
    Handle<Text> descriptionText;
};

/// The look of a venue that belongs to a later city.
class AttractionUnlockableElementUIStateInactive final : public AttractionUnlockableElementUIState
{
};

/// The look of a venue that is for sale, or built.
class AttractionUnlockableElementUIStateActive final : public AttractionUnlockableElementUIState, public IInteractable
{
public:
    Event<> OnClick;

    Handle<CurrencyButtonUI> Button;

    static void Describe(auto& fields, auto& self)
    {
        AttractionUnlockableElementUIState::Describe(fields, self);
        fields("iconBackground", self.iconBackground)("completeIcon", self.completeIcon)("button", self.Button);
    }

    void Setup(Color iconBackgroundColor, Sprite icon, std::string name, std::string description);
    void SetBuilt();
    void SetAvailable(const CurrencyInfo& cost, bool canSpend);

    // Both conditions have to hold, so neither the wallet nor the tutorial can switch the button
    // on against the other through these setters.
    bool Interactable() const override { return interactable && !locked; }
    void SetInteractable(bool value) override;
    bool Locked() const { return locked; }
    /// For the tutorial: a locked button stays off when the wallet changes.
    void SetLocked(bool value);

private:
    void WhenCreated() override;

    Handle<Image> iconBackground;
    Handle<Node> completeIcon;
    bool locked = false;
    // Starts off, so SetLocked(false) alone does not enable the button; SetInteractable(true) has
    // to have come as well.
    bool interactable = false;
};

/// One venue in the build list.
class AttractionUnlockableElementUI final : public Component, public IInteractable
{
public:
    // With the id of the venue the row was last set up with.
    Event<WorkstationId> OnClick;

    // Also the row's link to its venue: the build tab follows `Entity` from here to read cost and
    // progress, so Setup has to come before the row is evaluated.
    UnlockableEntityVisualData VisualEntity;
    Handle<AttractionUnlockableElementUIStateActive> ActiveState;

    static void Describe(auto& fields, auto& self)
    {
        fields("activeState", self.ActiveState)("inactiveState", self.inactiveState);
    }

    void Setup(const UnlockableEntityVisualData& entity);
    void SetLockedState();
    void SetAvailableState(const CurrencyInfo& cost, bool canSpend);
    void SetBuiltState();

    // Answers for the active look even while the inactive one is on show.
    bool Interactable() const override { return ActiveState->Interactable(); }
    void SetInteractable(bool value) override { ActiveState->SetInteractable(value); }
    bool Locked() const { return ActiveState->Locked(); }
    void SetLocked(bool value) { ActiveState->SetLocked(value); }

private:
    void WhenCreated() override;
    void ShowLook(bool active);

    Handle<AttractionUnlockableElementUIStateInactive> inactiveState;
};
}
