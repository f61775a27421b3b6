/*
 * Words the error that ends a migration, so that it names both versions as well as the reason.
 */
#include "foundation/persistence/migration.h"

namespace Fennowick
{

MigrationAbortAndWipeSaveException::MigrationAbortAndWipeSaveException(SemanticVersion from, SemanticVersion to,
                                                                       std::string_view reason)
    : Error(fmt::format("Aborting migration from {} to {}. Reason: {}", from.ToString(), to.ToString(), reason))
{
}

}
