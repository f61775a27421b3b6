/*
 * Presents one city of the list in whichever look fits its state. Setup comes first: it connects
 * the buttons once and gives the city's name, picture and text to all the looks. A Set...State
 * call then picks the look to show and fills in its figures. Taps travel back as events that carry
 * the city's id.
 */
#include "cityview/panels/cities/city_selection_element_ui.h"

#include "foundation/formatters/time_formatter.h"
#include "foundation/localization/localized_text.h"

namespace Fennowick
{
REGISTER_COMPONENT(CitySelectionElementUIStateCurrent);
REGISTER_COMPONENT(CitySelectionElementUIStateAvailable);
REGISTER_COMPONENT(CitySelectionElementUIStateUnlocked);
REGISTER_COMPONENT(CitySelectionElementUIStateLocked);
REGISTER_COMPONENT(CitySelectionElementUI);

namespace
{
using Current = CitySelectionElementUIStateCurrent;
using Available = CitySelectionElementUIStateAvailable;
using Unlocked = CitySelectionElementUIStateUnlocked;
using Locked = CitySelectionElementUIStateLocked;

// Puts the venue icon before the count, so 3 built of 12 reads as the icon and 3/12.
std::string VenueCount(int built, int total)
{
    return Format("<sprite name=Stadium> {0}/{1}", built, total);
}
}

void CitySelectionElementUIState::Initialize(Sprite icon, std::string name, std::string description)
{
    mapIcon->SetSprite(icon);
    mapNameText->SetText(std::move(name));
    descriptionText->SetText(std::move(description));
}

void CitySelectionElementUIStateCurrent::Setup(int unlockedAttractions, int totalAttractions)
{
    attractionCount->SetText(VenueCount(unlockedAttractions, totalAttractions));
}

void CitySelectionElementUIStateAvailable::Setup(int unlockedAttractions, int totalAttractions)
{
    attractionCount->SetText(VenueCount(unlockedAttractions, totalAttractions));
}

void CitySelectionElementUIStateAvailable::SetIdleReward(const CurrencyInfo& reward, TimeSpan time)
{
    idleRewardText->SetText(reward.TimerEmoji() + reward.Value.ToNiceString(true));
    // Only hours and minutes are asked for, so seconds do not appear in the text.
    idleTimeText->SetText("<sprite name=Clock> " +
                          TimeFormatter::Format(time, TimeFormatterUnit::Hours | TimeFormatterUnit::Minutes));
}

void CitySelectionElementUIStateForSale::ShowPrice(const CurrencyInfo& cost, bool canSpend)
{
    CurrencyButton->SetPrice(cost);
    CurrencyButton->Setup(cost.EmojiName(), canSpend);
}

void CitySelectionElementUIStateLocked::Setup(const CurrencyInfo& cost, int requiredAttractions)
{
    // The false holds whatever the wallet contains, for it is venues that are lacking here, not
    // money.
    ShowPrice(cost, false);
    requiredAttractionsText->SetText(LocalizedText("Main/city_stadium_requirements").Format(requiredAttractions));
}

void CitySelectionElementUI::Setup(const MapVisualData& map)
{
    // A row can be set up again for another city. Connecting it a second time would make one tap
    // raise its event twice.
    if (!looks.Initialized())
        ConnectLooks();
    MapData = map;
    // The hidden looks are filled too, so a later change of state has to supply only its own
    // figures.
    for (CitySelectionElementUIState* look : looks.States())
        look->Initialize(map.MapIcon(), map.MapName(), map.MapDescription());
}

void CitySelectionElementUI::ConnectLooks()
{
    // Has to come first, because the Look calls below fetch their states from this machine.
    looks.Setup(*this);
    const auto forward = [this](ButtonBehaviourUI& button, Event<MapId>& event) {
        // The event is a member of this row, so the reference stays valid after this helper
        // returns. The id is read at the click and thus follows a later Setup.
        subscriptions += button.OnDelayedClick.Subscribe([this, &event] { event.Raise(MapData.Id); });
    };
    forward(*Look<Available>().Button, OnAvailableMapClick);
    forward(*Look<Unlocked>().CurrencyButton, OnUnlockedMapClick);
    forward(*Look<Unlocked>().PreviewButton, OnMapPreviewClick);
    // The locked look's price button is left unconnected, so tapping it raises no event of this
    // row.
    forward(*Look<Locked>().PreviewButton, OnMapPreviewClick);
}

void CitySelectionElementUI::SetCurrentState(int unlocked, int total)
{
    looks.ChangeState<Current>().Setup(unlocked, total);
}

void CitySelectionElementUI::SetAvailableState(int unlocked, int total)
{
    looks.ChangeState<Available>().Setup(unlocked, total);
}

void CitySelectionElementUI::SetUnlockedState(const CurrencyInfo& cost, bool canSpend)
{
    looks.ChangeState<Unlocked>().Setup(cost, canSpend);
}

void CitySelectionElementUI::SetLockedState(const CurrencyInfo& cost, int requiredAttractions)
{
    looks.ChangeState<Locked>().Setup(cost, requiredAttractions);
}

void CitySelectionElementUI::SetIdleReward(const CurrencyInfo& idleReward, TimeSpan idleTime)
{
    // The other looks have no place for a reward, so a caller may send one to a row without asking
    // for its state first.
    if (looks.ActiveState() == &Look<Available>())
        Look<Available>().SetIdleReward(idleReward, idleTime);
}

void CitySelectionElementUI::SetCurrencyInteractable(bool value)
{
    // Reaches the unlocked look even while another is shown.
    Look<Unlocked>().SetInteractable(value);
}

void CitySelectionElementUI::SetInteractable(bool value)
{
    // Interactable answers from this stored value, not from the look on show.
    interactable = value;
    // The current and locked looks ignore the call, so it changes the available look's button and
    // the unlocked look's price button. For the latter it replaces what SetCurrencyInteractable
    // set before; the later call wins.
    for (CitySelectionElementUIState* look : looks.States())
        look->SetInteractable(value);
}
}
