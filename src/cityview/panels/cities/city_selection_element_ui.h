/*
 * Describes a city's row as four interchangeable looks over a shared base with icon, name and
 * text. The row owns the state machine that shows one look at a time, and callers speak to the row
 * rather than switch looks themselves. Two of the looks offer a city for sale and share the price
 * and preview buttons, but differ in whether the price can be pressed.
 */
#pragma once

#include "cityview/panels/cities/map_visual_data.h"
#include "foundation/time/time_span.h"
#include "foundation/util/manual_state_machine.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{
/// What the four looks of a city row have in common.
class CitySelectionElementUIState : public Component, public IInteractable
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("mapIcon", self.mapIcon)("mapNameText", self.mapNameText)("descriptionText", self.descriptionText);
    }

    // Fills only what the looks share; the figures come from each look's own Setup.
    void Initialize(Sprite icon, std::string name, std::string description);

private:
    Handle<Image> mapIcon;
    Handle<Text> mapNameText;
    Handle<Text> descriptionText;
};

/// The city in play.
class CitySelectionElementUIStateCurrent final : public CitySelectionElementUIState
{
public:
    static void Describe(auto& fields, auto& self)
    {
        CitySelectionElementUIState::Describe(fields, self);
        fields("attractionCount", self.attractionCount);
    }

    bool Interactable() const override { return true; }
    // This look has no button to switch, so the value is dropped and Interactable keeps answering
    // true.
    void SetInteractable(bool) override {}
    void Setup(int unlockedAttractions, int totalAttractions);

private:
    Handle<Text> attractionCount;
};

/// A city already reached: what it has earned meanwhile, and a button to go there.
class CitySelectionElementUIStateAvailable final : public CitySelectionElementUIState
{
public:
    // Public so that the row can subscribe to its clicks.
    Handle<ButtonBehaviourUI> Button;

    static void Describe(auto& fields, auto& self)
    {
        CitySelectionElementUIState::Describe(fields, self);
        fields("idleRewardText", self.idleRewardText)("idleTimeText", self.idleTimeText);
        fields("attractionCount", self.attractionCount)("button", self.Button);
    }

    // The button holds the only copy of this state, so the two cannot drift apart.
    bool Interactable() const override { return Button->Interactable(); }
    void SetInteractable(bool value) override { Button->SetInteractable(value); }
    void Setup(int unlockedAttractions, int totalAttractions);
    void SetIdleReward(const CurrencyInfo& reward, TimeSpan time);

private:
    Handle<Text> idleRewardText;
    Handle<Text> idleTimeText;
    Handle<Text> attractionCount;
};

/// A city not reached yet: its price, and a button to look at it.
class CitySelectionElementUIStateForSale : public CitySelectionElementUIState
{
public:
    Handle<CurrencyButtonUI> CurrencyButton;
    Handle<ButtonBehaviourUI> PreviewButton;

    static void Describe(auto& fields, auto& self)
    {
        CitySelectionElementUIState::Describe(fields, self);
        fields("currencyButton", self.CurrencyButton)("previewButton", self.PreviewButton);
    }

    // Kept apart from Interactable, which speaks for the price: a city that cannot be paid for can
    // still be looked at.
    bool PreviewInteractable() const { return PreviewButton->Interactable(); }
    void SetPreviewInteractable(bool value) { PreviewButton->SetInteractable(value); }

protected:
    // The subclass decides canSpend: the unlocked look passes on its caller's answer, the locked
    // look passes false.
    void ShowPrice(const CurrencyInfo& cost, bool canSpend);
};

/// The next city, once enough venues stand.
class CitySelectionElementUIStateUnlocked final : public CitySelectionElementUIStateForSale
{
public:
    bool Interactable() const override { return CurrencyButton->Interactable(); }
    void SetInteractable(bool value) override { CurrencyButton->SetInteractable(value); }
    // canSpend is the answer at this moment. When the balance changes, SetInteractable can update
    // the button without filling in the price again.
    void Setup(const CurrencyInfo& cost, bool canSpend) { ShowPrice(cost, canSpend); }
};

/// A city that needs more venues first; its price never reacts.
class CitySelectionElementUIStateLocked final : public CitySelectionElementUIStateForSale
{
public:
    static void Describe(auto& fields, auto& self)
    {
        CitySelectionElementUIStateForSale::Describe(fields, self);
        fields("requiredAttractionsText", self.requiredAttractionsText);
    }

    bool Interactable() const override { return false; }
    // Dropping the value keeps a SetInteractable(true) on the whole row from waking the price of a
    // locked city.
    void SetInteractable(bool) override {}
    void Setup(const CurrencyInfo& cost, int requiredAttractions);

private:
    Handle<Text> requiredAttractionsText;
};

/// One city in the list, in one of its four looks.
class CitySelectionElementUI final : public Component, public IInteractable
{
public:
    // The available look raises the first, the unlocked look's price the second, and the preview
    // button of both looks for sale the third.
    Event<MapId> OnAvailableMapClick, OnUnlockedMapClick, OnMapPreviewClick;

    // The click handlers read the id from here, so replacing this also changes the city that the
    // events name.
    MapVisualData MapData;

    /// One of the four looks, shown or not.
    template <class State>
    State& Look() const
    {
        // Call it after Setup, which is what first hands the looks to the machine.
        return looks.GetState<State>();
    }

    // Must come before the state setters below, and may be repeated to give the row another city.
    void Setup(const MapVisualData& map);
    void SetCurrentState(int unlocked, int total);
    void SetAvailableState(int unlocked, int total);
    void SetUnlockedState(const CurrencyInfo& cost, bool canSpend);
    void SetLockedState(const CurrencyInfo& cost, int requiredAttractions);
    /// Only an available city shows it.
    void SetIdleReward(const CurrencyInfo& idleReward, TimeSpan idleTime);
    // Changes the price button alone and leaves the look, and the value that Interactable returns,
    // as they are.
    void SetCurrencyInteractable(bool value);

    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override;

private:
    // Runs from the first Setup only.
    void ConnectLooks();

    ManualStateMachine<CitySelectionElementUIState> looks;
    // Changed by SetInteractable alone; choosing a look does not touch it.
    bool interactable = false;
};
}
