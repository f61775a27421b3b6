/*
 * Builds a category's localized texts from its number, so category 2 reads its title from
 * "Main/quest_category_2_title".
 */
#include "progression/quests/quest_category_id.h"

#include "foundation/localization/localized_text.h"

#include <fmt/core.h>
#include <map>

namespace Fennowick
{

namespace
{

std::string Translate(QuestCategoryId id, std::string_view what)
{
    // Each term gets one text object, created on first use and kept for later calls.
    static std::map<std::string, Velmora::StaticLocalizedText> texts;
    const std::string term = fmt::format("Main/quest_category_{}_{}", static_cast<int>(id), what);
    return texts.try_emplace(term, term).first->second.Value();
}

}

std::string QuestCategoryIdExtensions::ToLocalizedString(QuestCategoryId id)
{
    return Translate(id, "title");
}

std::string QuestCategoryIdExtensions::ToDescriptionString(QuestCategoryId id)
{
    return Translate(id, "description");
}

}
