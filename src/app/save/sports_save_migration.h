#pragma once

#include "app/save/game_save_migration.h"

namespace Fennowick
{

/// The game's own migration steps. No save is too old for them.
class SportsSaveMigration final : public GameSaveMigration
{
public:
    /// The step that refunds the epic upgrades, and the entry of its `Info` that says whether there were any.
    static constexpr SemanticVersion RefundVersion{1, 1, 0};
    static constexpr char RefundedKey[] = "REFUNDED";

    SportsSaveMigration();
};

}
