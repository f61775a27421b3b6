#include "app/save/base_save_data.h"

#include "foundation/time/date_time.h"

#include <algorithm>
#include <random>

namespace Velmora::Persistence
{
namespace
{

/// Not drawn from the game's random source, which can be seeded: no two saves may share an id.
std::string NewId()
{
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}

BaseSaveData::BaseSaveData() : Id(NewId()), CreatedAt(DateTime::UtcNow().ToBinary()) {}

void BaseSaveData::UpdateVersion(SemanticVersion version)
{
    Version = version;
    AddToHistory(version);
}

void BaseSaveData::AddToHistory(SemanticVersion version)
{
    if (std::ranges::find(VersionHistory, version) == VersionHistory.end())
        VersionHistory.push_back(version);
}

}
