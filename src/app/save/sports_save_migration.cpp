#include "app/save/sports_save_migration.h"

#include "app/save/game_save_data.h"
#include "foundation/text/string_extensions.h"
#include "foundation/time/day_numbers.h"
#include "foundation/util/saturate.h"

#include <algorithm>
#include <numeric>

// Steps are only ever appended. Each describes saves that exist on players' phones, so its figures stay as they were at
// the time, whatever the balance says today.
namespace Fennowick::Migration
{
namespace
{

/// One step's view of the save.
struct Step
{
    /// The text that the step was given, with members that the records no longer have.
    const Value& Input;
    GameSaveData& Save;
    Value& Info;
};

/// Old versions wrote amounts with the decimal mark of the phone's language.
void UseDecimalPoints(Value& tree)
{
    if (tree.IsArray())
        std::ranges::for_each(tree.Items(), UseDecimalPoints);
    else if (tree.IsObject())
        for (Value::Member& member : tree.Members())
        {
            if (member.Content.IsString() && (member.Key == "current" || member.Key == "totalEarned"))
                member.Content = StringExtensions::Replace(member.Content.AsString(), ",", ".");
            UseDecimalPoints(member.Content);
        }
}

/// Reads the save in any older form, applies one change, and writes it in the current form.
class BaseMigration final : public IMigration
{
public:
    BaseMigration(SemanticVersion version, void (*change)(Step)) : version(version), change(change) {}

    SemanticVersion Version() const override { return version; }

    PartialMigrationResult Migrate(const std::string& saveJson) const override
    {
        Value input = Value::ParseJson(saveJson);
        UseDecimalPoints(input);
        const std::shared_ptr<GameSave> save = GameSave::FromJson(input.ToJson());

        PartialMigrationResult result;
        change({input, save->Model, result.Info});
        result.SaveJson = save->ToJson();
        result.MigrationVersion = version;
        return result;
    }

private:
    SemanticVersion version;
    void (*change)(Step);
};

/// The hard wallet stops at the limits of its `int`, as it does in play.
template <class T>
void Grant(CurrencyData<T>& wallet, T amount)
{
    const auto add = [](T held, T more) {
        if constexpr (std::integral<T>)
            return SaturatingAdd(held, more);
        else
            return held + more;
    };
    wallet.TotalEarned = add(wallet.TotalEarned, amount);
    wallet.Current = add(wallet.Current, amount);
}

/// A value of an older form, read as the save's own values are: what its record cannot take is mended in place and
/// said so, and costs that value, never the save.
template <class T>
T ReadOld(const Value& value)
{
    Mending mending("The save");
    T read{};
    ReadStored(value, read, mending);
    return read;
}

/// The value under `key` of a dictionary written as an array of pairs, wherever its entry stands among the others;
/// nothing when none holds it. An entry that is none, or whose key is of another kind, is passed over.
template <class Key>
const Value& ValueUnder(const Value& pairs, Key key)
{
    static const Value nothing;
    if (!pairs.IsArray())
        return nothing;
    for (const Value& entry : pairs.Items())
    {
        const Value* named = entry.IsObject() ? entry.FindIgnoringCase("key") : nullptr;
        try
        {
            if (named && ReadValue<Key>(*named) == key)
                return entry["value"];
        }
        catch (const Error&)
        {
            // Not the key looked for.
        }
    }
    return nothing;
}

/// The entrance used to be one of the first city's venues. A first city that holds none of it keeps the entrance at
/// its first levels.
void Version_0_10_0(Step step)
{
    const Value& attractions = ValueUnder(step.Input["model"]["gameContextModels"], MapId::Map0)["attractions"];
    const auto old =
        attractions.IsArray() ? ReadOld<std::vector<MapAttractionData>>(attractions) : std::vector<MapAttractionData>();
    const auto entrance = std::ranges::find(old, WorkstationId::Entrance, &MapAttractionData::Id);
    if (entrance == old.end())
    {
        Log::Warning("The save: gameContextModels[map0].attractions holds no entrance, and the entrance starts at its "
                     "first levels.");
        return;
    }
    if (GameContextData* firstCity = step.Save.GetGameContextModel(MapId::Map0))
        firstCity->OverrideEntrance({.RoundTimeLevel = entrance->IncomeLevel, .QueueLevel = entrance->CapacityLevel});
}

/// Those who played before there was a tutorial do not need one.
void Version_0_13_0(Step step)
{
    TutorialData& tutorial = step.Save.GameSessionData.Tutorial;
    tutorial = {};
    tutorial.Main.Completed = true;
    tutorial.Main.ActiveStep = {{TutorialStepId::Invalid, 0, true}, -1};
}

/// Bonus levels began to pay hard currency; those already reached pay now.
void Version_0_14_0(Step step)
{
    constexpr int BonusLevels[] = {12,  75,  100,  150,  200,  300,  400,  500,  600,  700,
                                   800, 900, 1000, 1250, 1500, 2000, 2250, 2500, 2750, 3000};

    int reached = 0;
    for (const auto& [id, city] : step.Save.GameContextsData)
        for (const MapAttractionData& venue : city.Attractions)
            reached = SaturatingAdd(
                reached, static_cast<int>(std::ranges::upper_bound(BonusLevels, venue.IncomeLevel) - BonusLevels));
    Grant(step.Save.PlayerModel.HardCurrency, reached);
}

/// Nor do they need lessons for features that they know.
void Version_0_19_0(Step step)
{
    using enum TutorialStepId;
    GameSessionData& session = step.Save.GameSessionData;
    session.Tutorial.Dynamic.Steps.clear();
    for (const TutorialStepId lesson : {EntranceBottleneck, QuestsUnlock, ScheduleUnlock, AdvertisementCampaignUnlock,
                                        ShopEpicUpgrade, CityManagementUnlock})
        session.Tutorial.Dynamic.Steps.push_back({lesson, 0, true});
    session.SportsCalendar.WasTutorialScheduleTriggered = true;
}

/// The epic upgrades were redesigned. What was bought, in any city, is refunded at the first city's old prices.
void Version_1_1_0(Step step)
{
    const OrderedMap<int, std::vector<int>> costsByUpgrade = {
        {0, {25, 75, 125, 175, 225}},
        {1, {40, 120, 200}},
        {2, {75, 155, 235}},
        {3, {20, 70, 120}},
        {4, {25, 50, 75, 100, 125, 150, 175, 200, 225, 250}},
        {5, {50, 125, 200, 275, 350}},
        {6, {100, 125, 150, 175, 200}},
    };

    int refund = 0;
    for (auto& [id, city] : step.Save.GameContextsData)
    {
        for (const auto& [upgrade, level] : city.EpicUpgrades.Upgrades)
        {
            const auto sold = costsByUpgrade.find(upgrade);
            if (sold == costsByUpgrade.end())
            {
                Log::Warning("The save: gameContextModels[{}].epicUpgrades.upgrades[{}] is no upgrade that was sold, "
                             "and is refunded nothing.",
                             CamelCase(EnumName(id)), upgrade);
                continue;
            }
            const std::vector<int>& costs = sold->second;
            refund = SaturatingAdd(
                refund, std::accumulate(costs.begin(),
                                        costs.begin() + std::clamp(level, 0, static_cast<int>(costs.size())), 0));
        }
        city.EpicUpgrades.Upgrades.clear();
    }
    Grant(step.Save.PlayerModel.HardCurrency, refund);
    step.Info.Set(SportsSaveMigration::RefundedKey, refund > 0);
}

/// The first city's wallet is read again, wherever and with whichever decimal mark it was written.
void Version_1_12_6(Step step)
{
    const Value& inModel = step.Input["model"]["playerModel"];
    const Value& wallets = (inModel.IsNull() ? step.Input["playerModel"] : inModel)["softCurrencyWallets"];
    const Value& wallet = wallets.IsArray() ? ValueUnder(wallets, 0) : wallets["0"];
    if (wallet.IsObject())
        step.Save.PlayerModel.SoftCurrencyWallets[0] = ReadOld<CurrencyData<Number>>(wallet);
}

/// The starting money grew by 50, and the mascot came with a lesson that belongs to the building of the third venue.
void Version_1_15_0(Step step)
{
    const GameContextData* firstCity = step.Save.GetGameContextModel(MapId::Map0);
    if (!firstCity)
        return;

    auto& wallets = step.Save.PlayerModel.SoftCurrencyWallets;
    if (wallets.contains(0))
        Grant(wallets[0], Number(50));

    const auto third = std::ranges::find(firstCity->Attractions, WorkstationId::Workstation3, &MapAttractionData::Id);
    if (third != firstCity->Attractions.end() && third->IncomeLevel > 0)
        step.Save.GameSessionData.Tutorial.Dynamic.Steps.push_back({TutorialStepId::TobbinTutorialStep, 2, true});
}

/// The album got a record of its own; completed rarities used to be kept with the mascot's reward.
void Version_1_17_0(Step step)
{
    using Rarities = OrderedMap<CollectibleCardRarity, bool>;
    const Value& old =
        step.Input["model"]["gameSessionData"]["findTobbinData"]["findTobbinRewardData"]["allCardsByRarityCollected"];
    try
    {
        for (const auto& [rarity, collected] : old.IsNull() ? Rarities() : ReadOld<Rarities>(old))
            step.Save.GameSessionData.CardCollectionData.CompletedRarities.insert(rarity);
    }
    catch (const Error& error)
    {
        // All that is lost with it is the memory of a few analytics events.
        Log::Warning("The collected rarities were left behind: {}", error.what());
    }
}

/// Daily rewards got dates. Those not yet collected fall on the days from today on.
void Version_1_18_0(Step step)
{
    int day = DateTimeExtensions2::DaysSinceBeginning(DateTime::Now());
    for (DailyRewardEntryData& entry : step.Save.GameSessionData.DailyRewardData.Entries)
        if (!entry.RewardCollected)
            entry.Day = day++;
}

/// Being read and written is all it takes: that turns the last dictionaries from arrays into objects.
void Version_1_20_10(Step) {}

std::vector<std::unique_ptr<IMigration>> AllSteps()
{
    const std::pair<SemanticVersion, void (*)(Step)> changes[] = {
        {{0, 10, 0}, Version_0_10_0},   {{0, 13, 0}, Version_0_13_0}, {{0, 14, 0}, Version_0_14_0},
        {{0, 19, 0}, Version_0_19_0},   {{1, 1, 0}, Version_1_1_0},   {{1, 12, 6}, Version_1_12_6},
        {{1, 15, 0}, Version_1_15_0},   {{1, 17, 0}, Version_1_17_0}, {{1, 18, 0}, Version_1_18_0},
        {{1, 20, 10}, Version_1_20_10},
    };
    std::vector<std::unique_ptr<IMigration>> steps;
    for (const auto& [version, change] : changes)
        steps.push_back(std::make_unique<BaseMigration>(version, change));
    return steps;
}

}
}

namespace Fennowick
{

SportsSaveMigration::SportsSaveMigration() : GameSaveMigration(Migration::AllSteps(), SemanticVersion::ZeroVersion) {}

}
