#pragma once

#include "foundation/persistence/migration.h"

#include <deque>
#include <optional>
#include <string>

namespace Fennowick
{

/// What the migrations of this load want the player to know. Each notice is handed out once.
class MigrationFeedbackModel
{
public:
    void Initialize(const std::vector<PartialMigrationResult>& migrationInfos);
    /// The term of the next notice, which leaves the queue.
    std::optional<std::string> GetSpeechTerm();

private:
    std::deque<std::string> feedbackTerms;
};

}
