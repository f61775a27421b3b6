/*
 * Copies an upgrade model into a snapshot and derives the icon and texts of its row from it. The
 * icon and title depend only on whether the upgrade belongs to the entrance, the description on
 * its level and values.
 */
#include "cityview/panels/epic/epic_upgrade_view_model.h"

#include "engine/resources/localization.h"
#include "foundation/localization/localized_text.h"

namespace Fennowick
{
REGISTER_DATABASE(EpicUpgradeIconDatabase);

// Scans in order, so the first of two entries with one id wins. A missing id throws instead of
// giving an empty icon.
const EpicUpgradeIconDatabaseEntry& EpicUpgradeIconDatabase::GetById(EpicUpgradeId id) const
{
    for (const EpicUpgradeIconDatabaseEntry& entry : Entries)
        if (entry.Id == id)
            return entry;
    throw KeyNotFoundError("There is no icon for " + EnumName(id) + ".");
}

EpicUpgradeViewModel::EpicUpgradeViewModel(const EpicUpgradeModel& model)
    : Id(model.Id()), WorkstationId(model.WorkstationId()), Level(model.Level()), MaxLevel(model.MaxLevel()),
      IsMaxLevel(model.IsMaxLevel()), Value(model.Value()), NextValue(model.NextValue()), MaxValue(model.MaxValue()),
      NextUpgradeCost(model.NextUpgradeCost())
{
}

Sprite EpicUpgradeViewModel::Icon() const
{
    // Before `::` the name means the enum, although the member shares it. Each id other than
    // Entrance takes the stadium icon.
    const bool isEntrance = WorkstationId == WorkstationId::Entrance;
    return EpicUpgradeIconDatabase::Instance()
        ->GetById(isEntrance ? EpicUpgradeId::EntranceIncome : EpicUpgradeId::StadiumsIncome)
        .Icon;
}

std::string EpicUpgradeViewModel::Title() const
{
    return Localization::Translate(WorkstationId == WorkstationId::Entrance ? "Main/epic_upgrades_3_title"
                                                                            : "Main/epic_upgrades_4_title");
}

std::string EpicUpgradeViewModel::Description() const
{
    if (IsMaxLevel)
        return Localization::Translate("Generic/generic_max");
    // The gain is shown in percentage points: from 1.5 to 1.75 it formats 25.
    return LocalizedText("Main/stadium_ui_hard_earnings_upgrade_description")
        .Format(FormatNumber((NextValue - Value) * 100, "#.#"));
}
}
