/*
 * Counts the queue and round time levels separately at each update, and finds the row of a level.
 */
#include "economy/balance/entrance_balance_model.h"

#include <algorithm>

namespace Fennowick
{
void EntranceBalanceModel::UpdateData(const EntranceBalanceData& newData)
{
    data = newData;
    maxQueueLevel = maxRoundTimeLevel = 0;
    for (const EntranceLevelBalanceData& row : data.LevelBalances)
    {
        maxQueueLevel += row.QueueSize != 0;
        maxRoundTimeLevel += row.LoopTime != 0;
    }
}

const EntranceLevelBalanceData& EntranceBalanceModel::Row(int level) const
{
    // With 5 rows, level 7 reads the last row, index 4; level 0 becomes -1, and at() throws.
    return data.LevelBalances.at(std::min(level, static_cast<int>(data.LevelBalances.size())) - 1);
}
}
