/*
 * Answers the cloud save's questions about a game save. Comparing, copying and writing the whole
 * save are passed on to the save itself, while the ids, versions, summary and gift lookup come
 * from its model. Nothing is kept between calls, and the save being asked about is dereferenced
 * unchecked, so it must not be null.
 */
#include "app/save/cloud_save_records.h"

#include "app/save/game_save_data.h"

#include <algorithm>

namespace Fennowick
{

const GameSaveRecords& GameSaveRecords::Instance()
{
    static const GameSaveRecords records;
    return records;
}

std::optional<GameSaveMetadata>& GameSaveRecords::MetadataToWrite(GameSave* save) const
{
    // A reference into the save itself: assigning to it changes the save, and it must not outlive
    // it.
    return save->Metadata;
}

const std::optional<GameSaveMetadata>& GameSaveRecords::Metadata(const GameSave* save) const
{
    return save->Metadata;
}

bool GameSaveRecords::ConflictsWithCloud(const GameSave* local, const GameSave* cloud) const
{
    return local->ConflictsWithCloud(cloud);
}

SaveRef GameSaveRecords::Clone(const GameSave* save) const
{
    return save->Clone();
}

std::string GameSaveRecords::ToJson(const GameSave* save) const
{
    return save->ToJson();
}

std::string GameSaveRecords::SaveId(const GameSave* save) const
{
    return save->Model.Id;
}

SemanticVersion GameSaveRecords::LoadedVersion(const GameSave* save) const
{
    return save->Model.LoadedVersion;
}

void GameSaveRecords::SetLoadedVersion(GameSave* save, SemanticVersion version) const
{
    save->Model.LoadedVersion = version;
}

std::string GameSaveRecords::ModelJson(const GameSave* save) const
{
    // Writes the model alone. The namespace is needed because the member `ToJson` would hide the
    // free function.
    return Fennowick::ToJson(save->Model);
}

CloudSaveSummary GameSaveRecords::Summary(const GameSave* save) const
{
    CloudSaveSummary summary;
    // The last wallet in key order is that of the highest city number: with wallets for 0, 1 and
    // 2, the money of 2 is shown. Without wallets, `Money` keeps its default.
    if (const auto& wallets = save->Model.PlayerModel.SoftCurrencyWallets; !wallets.empty())
        summary.Money = {wallets.rbegin()->second.Current, CurrencyType::Soft,
                         static_cast<MapId>(wallets.rbegin()->first)};
    // Venues at income level 0 are left out, so levels 0, 1 and 3 add two to the count.
    for (const auto& [id, city] : save->Model.GameContextsData)
        summary.Venues += static_cast<int>(
            std::ranges::count_if(city.Attractions, [](const auto& venue) { return venue.IncomeLevel > 0; }));
    summary.UnlockedCities = static_cast<int>(save->Model.GameContextsData.size());
    return summary;
}

bool GameSaveRecords::HoldsGiftPayment(const GameSave* save, const std::string& claim) const
{
    return save->Model.GameSessionData.RemoteRewardData.HoldsPayment(claim);
}

}
