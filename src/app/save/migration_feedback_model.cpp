/*
 * Queues one text term for each migration that refunded something and hands the terms out in
 * order.
 */
#include "app/save/migration_feedback_model.h"

#include "app/save/sports_save_migration.h"

namespace Fennowick
{

void MigrationFeedbackModel::Initialize(const std::vector<PartialMigrationResult>& migrationInfos)
{
    // The refund step stores its flag even when it is false, so the key's presence alone would not
    // do.
    for (const PartialMigrationResult& result : migrationInfos)
        if (result.MigrationVersion == SportsSaveMigration::RefundVersion &&
            result.Info[SportsSaveMigration::RefundedKey] == Value(true))
            feedbackTerms.emplace_back("Main/epic_migration_text_description");
}

std::optional<std::string> MigrationFeedbackModel::GetSpeechTerm()
{
    if (feedbackTerms.empty())
        return std::nullopt;
    std::string term = std::move(feedbackTerms.front());
    feedbackTerms.pop_front();
    return term;
}

}
