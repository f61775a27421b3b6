// The options for money, the tutorial, the calendars, the mascot, the cards and the engine.
#include "devtools/debug_options.h"

#include "app/save/game_save_data.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "economy/balance/game_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/currency/currency_info.h"
#include "economy/idle/idle_reward_manager.h"
#include "economy/wallets/player.h"
#include "engine/console/debug_options.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_database.h"
#include "events/cards/card_reveal.h"
#include "events/cards/collectible_card_manager.h"
#include "foundation/providers/date_time_provider.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/offer_manager.h"
#include "platform/phone/device.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <limits>

namespace Fennowick
{

using namespace DebugTargets;

namespace
{

constexpr const char* BrenvikDalo = "collectible_card_brenvik_dalo";
/// The console's values are doubles, which count exactly up to here.
constexpr double LargestPower = 9e15;

// Goes through Session(), so it throws when no city is open.
GameSessionData& Saved()
{
    return Session().SaveData().GameSessionData;
}

// Power 6 earns Number(1, 6), and power -6 spends the same amount. Spending is capped at the
// current balance, so a large negative power empties the wallet instead of asking for more than it
// holds. Power 0 counts as earning.
void GetMoney(std::int64_t power)
{
    ISoftCurrencyWalletModel& wallet = Session().Player->WalletsManager.GetActiveSoftCurrencyWallet();
    if (power >= 0)
        wallet.Earn(Number(1, power), CurrencyEarnSource::Hack);
    else
        wallet.SpendSilent(std::min(Number(1, -power), wallet.Current()));
}

// Asks for the current session directly instead of through Session(), which throws without an open
// city. The console can therefore show 0 when there is no session or player.
int HardCurrency()
{
    const GameSession* session = GameSession::Current();
    return session && session->Player ? session->Player->WalletsManager.HardCurrencyWallet().Current() : 0;
}

/// A value below zero asks for more than the wallet holds, which it refuses as it refuses any price it cannot pay.
void SetHardCurrency(int value)
{
    HardCurrencyWallet& wallet = Session().Player->WalletsManager.HardCurrencyWallet();
    // Worked out in 64 bits, since the difference may not fit an int: from a balance of 100 down
    // to -2147483648 it is -2147483748. Before spending, that amount is cut to the largest int.
    const std::int64_t difference = std::int64_t{value} - wallet.Current();
    if (difference < 0)
        wallet.Spend(static_cast<int>(std::min<std::int64_t>(-difference, std::numeric_limits<int>::max())));
    else
        wallet.Earn(static_cast<int>(difference), CurrencyEarnSource::Hack);
}

// Reads the current context without asking whether it has finished opening, so a city that is
// still opening is reported too.
int ActiveMap()
{
    return static_cast<int>(GameContext::Current() ? GameContext::Current()->Id() : MapId::Invalid);
}

/// A number that names no city of the balance is ignored.
bool SetActiveMap(int value)
{
    // Any int can be cast to a MapId, so the balance decides whether the city exists before the
    // context is changed.
    const auto city = static_cast<MapId>(value);
    if (!Session().Balance->TryGetMap(city))
        return false;
    Session().ChangeGameContext(city);
    return true;
}

// Marks the main tutorial and the saved dynamic steps as completed, then reloads. Only steps that
// already have an entry in the save are marked. The reload comes last, so the flags are in place
// before it starts.
void SkipTutorial()
{
    Saved().SportsCalendar.WasTutorialScheduleTriggered = true;
    Saved().Tutorial.Main.Completed = true;
    for (TutorialStepData& lesson : Saved().Tutorial.Dynamic.Steps)
        lesson.Completed = true;
    ApplicationSession::Reload();
}

void ClearBoosts()
{
    // Each of the three boosts is cleared by a call of its own; a further kind of boost would need
    // a line here.
    TimedBoostManager& boosts = *Session().TimedBoostManager;
    boosts.IncomeBoost().ClearAllBoosts();
    boosts.GuestRateBoost().ClearAllBoosts();
    boosts.RoundTimeBoost().ClearAllBoosts();
}

void JumpToNextDay()
{
    // The clock is left alone; the saved calendar is moved back a day instead. A last reward on
    // the 10th becomes one on the 9th. The guard keeps the subtraction from going below the
    // earliest date.
    DailyRewardData& calendar = Saved().DailyRewardData;
    // A player who has never collected has the earliest date there is.
    if (calendar.LastRewardDate >= DateTime::MinValue.AddDays(1))
        calendar.LastRewardDate = calendar.LastRewardDate.AddDays(-1);
    // The entries move together with the reward date, so the distances between them stay the same:
    // days 3 and 4 become 2 and 3.
    for (DailyRewardEntryData& entry : calendar.Entries)
        --entry.Day;
}

void MakeCalendarEventAvailable()
{
    // Null when no schedule is active, and then there is no event to move.
    const auto& schedule = Saved().SportsCalendar.ActiveSchedule;
    if (!schedule)
        return;
    const DateTime now = DateTimeProvider::Instance().UtcNow();
    // Takes the first event in list order that has yet to start. At 12:00, with starts at 10:00,
    // 15:00 and 18:00, the 15:00 event is moved to 12:00. Pressed again a little later, it takes
    // the 18:00 one. Only the start time is changed.
    const auto next =
        std::ranges::find_if(schedule->EventsData, [now](const auto& event) { return event.StartTime > now; });
    // When each event has already started, the search returns the end, which must not be written
    // to.
    if (next != schedule->EventsData.end())
        next->StartTime = now;
}

void GenerateNewCalendar()
{
    // The old schedule is dropped before the model is initialized, so that Initialize finds none
    // in the save.
    Saved().SportsCalendar.ActiveSchedule = nullptr;
    City().CalendarManager->Model->Initialize();
}

void ForceSpawnTobbin()
{
    // Only moves the spawn time of an entry that is already waiting in the save; without one the
    // button does nothing.
    if (const auto& waiting = Saved().FindTobbinData.TobbinData)
        waiting->SpawnTimeUTC = DateTimeProvider::Instance().UtcNow();
}

const CollectibleCardDatabase& Cards()
{
    return *Session().CollectibleCardManager->CardDatabase;
}

void EarnRandomCollectibleCard()
{
    const CardList& cards = Cards().AllCards();
    // The size is cast to int to match the lower bound, and it is passed as the upper one.
    const CollectibleCardCatalogData& card = *cards.at(Random::Range(0, static_cast<int>(cards.size())));
    CollectibleCardCollectionModel& album = *Session().CollectibleCardManager->Model;
    // The card goes to the album before the feedback is built, because the feedback is given that
    // same album.
    album.AddCard(card, 1);
    Session().UIManager->ItemEarnedFeedback->Show(std::make_shared<EarnedItemCollectibleCard>(card, album));
}

/// Past the album, which notices at the next card that is earned properly.
void PutInInventory(const CollectibleCardCatalogData* card)
{
    // The lookup by catalog id hands its result straight to this function, so a missing card ends
    // in a clear error here instead of a null dereference below.
    if (!card)
        throw KeyNotFoundError("The catalog has no such card.");
    Session().Player->Inventory.AddItem(card->CatalogItemData, 1);
}

}

void VelmoraDebugOptions::AddCurrencyOptions()
{
    // Setting this value pays nothing; it is only the exponent that the GetMoney button uses.
    // Within these bounds, both the conversion to 64 bits and the negation in GetMoney stay in
    // range.
    DebugOptions::Add(this, {.Category = "Currency",
                             .Name = "MoneyPower",
                             .Get = [this] { return static_cast<double>(moneyPower); },
                             .Set = [this](double value) { moneyPower = static_cast<std::int64_t>(value); },
                             .Min = -LargestPower,
                             .Max = LargestPower});
    // The power is read when the button is pressed, so it is the latest value entered.
    DebugOptions::Add(this,
                      {.Category = "Currency", .Name = "GetMoney", .Sort = 1, .Run = [this] { GetMoney(moneyPower); }});
    DebugOptions::Add(
        this, {.Category = "Currency", .Name = "HardCurrency", .Sort = 2, .Get = HardCurrency, .Set = SetHardCurrency});
}

void VelmoraDebugOptions::AddGameplayOptions()
{
    const std::string category = "Gameplay";
    // The request is remembered only after SetActiveMap has accepted it, so an unknown number
    // leaves the last one in place.
    DebugOptions::Add(this, {.Category = category, .Name = "ActiveMap", .Get = ActiveMap, .Set = [this](int value) {
                                 if (SetActiveMap(value))
                                     activeMap = value;
                             }});
    // Fractions such as 1.5 are allowed, but with a minimum of 1 the option is for speeding time
    // up, not for slowing or pausing it.
    DebugOptions::Add(this, {.Category = category,
                             .Name = "TimeScale",
                             .Get = Time::TimeScale,
                             .Set = Time::SetTimeScale,
                             .Min = 1,
                             .Max = 100,
                             .IsWhole = false});
    AddButton(category, "SkipTutorial", SkipTutorial);
    AddButton(category, "ClearBoosts", ClearBoosts);
    // These actions look up the session or city when pressed, not when listed. The options are
    // created once and may outlast the city that was open at the time.
    AddButton(category, "CreateDailyCalendar", [] { Session().OfferManager->DailyReward->Reset(); });
    AddButton(category, "RestoreDailyCalendar", [] { Session().OfferManager->DailyReward->RestoreCalendar(); });
    AddButton(category, "JumpToNextDay_DailyCalendar", JumpToNextDay);
    AddButton(category, "ShowIdleReward", [] { City().IdleReward->ForceShow(); });

    // Shows the feedback for one unit of hard currency without touching the wallet.
    AddButton("Feedback", "ShowItemEarnedHardCurrency", [] {
        Session().UIManager->ItemEarnedFeedback->Show(CurrencyInfo{Number::One, CurrencyType::Hard, MapId::Invalid});
    });
}

void VelmoraDebugOptions::AddEventOptions()
{
    AddButton("Calendar", "MakeCalendarEventAvailable", MakeCalendarEventAvailable);
    AddButton("Calendar", "GenerateNewCalendar", GenerateNewCalendar);
    AddButton("Find Tobbin", "ForceSpawnTobbin", ForceSpawnTobbin);
    // The earliest date there is puts the start of the cycle as far back as it can go.
    AddButton("Find Tobbin", "ForceEndCycle", [] { Saved().FindTobbinData.CycleStartTimerUTC = DateTime::MinValue; });
}

void VelmoraDebugOptions::AddCardOptions()
{
    const std::string category = "Find Tobbin";
    AddButton(category, "EarnRandomCollectibleCard", EarnRandomCollectibleCard);
    // Each press adds one of every card in the catalog, whether or not the player already has it.
    AddButton(category, "EarnAllCards", [] { std::ranges::for_each(Cards().AllCards(), PutInInventory); });
    AddButton(category, "EarnBrenvikDaloCollectibleCard", [] { PutInInventory(Cards().FindByCatalogId(BrenvikDalo)); });
    AddButton(category, "RemoveBrenvikDaloCollectibleCard",
              [] { Session().Player->Inventory.RemoveItem(BrenvikDalo, 1); });
}

void VelmoraDebugOptions::AddSystemOptions()
{
    using Platform::Device;
    // Accepts -1 and rates from 11 upwards. Anything else, such as 0, 10 or -5, is ignored and the
    // current rate stays.
    const auto setTargetFps = [](int rate) {
        if (rate == -1 || rate > 10)
            Device::Display.TargetFrameRate = rate;
    };
    DebugOptions::Add(this, {.Category = "System",
                             .Name = "TargetFps",
                             .Get = [] { return Device::Display.TargetFrameRate; },
                             .Set = setTargetFps});
    // The setter stores the count as it comes; the only limit stated here is the minimum of 0.
    DebugOptions::Add(this, {.Category = "System",
                             .Name = "VSync",
                             .Get = [] { return Device::Display.VSyncCount; },
                             .Set = [](int count) { Device::Display.VSyncCount = count; },
                             .Min = 0});
}

}
