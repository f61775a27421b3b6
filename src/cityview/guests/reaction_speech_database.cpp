/*
 * Chooses the line that the companion says about a reaction, out of speeches parsed from a JSON
 * resource. Pick draws at random from the reaction's own list through Get, except for Neutral,
 * which goes through GetNeutralSpeeches by city. The data is parsed on the first call of Instance
 * and then shared.
 */
#include "cityview/guests/reaction_speech_database.h"

#include "engine/resources/resources.h"
#include "foundation/collections/list_extensions.h"

namespace Fennowick
{

const ReactionSpeechDatabase& ReactionSpeechDatabase::Instance()
{
    static const auto instance =
        FromJson<ReactionSpeechDatabase>(Resources::LoadText("Settings/companion-reaction-speeches").value_or(""));
    return instance;
}

const ReactionSpeech& ReactionSpeechDatabase::Get(GuestReaction reaction) const
{
    const auto found = std::ranges::find(ReactionSpeeches, reaction, &ReactionSpeech::ReactionType);
    if (found == ReactionSpeeches.end())
        throw KeyNotFoundError("There are no speeches for the reaction " + EnumName(reaction));
    return *found;
}

const NeutralReactionSpeech& ReactionSpeechDatabase::GetNeutralSpeeches(MapId map) const
{
    const auto found = std::ranges::find(NeutralSpeeches, map, &NeutralReactionSpeech::MapId);
    if (found == NeutralSpeeches.end())
        throw KeyNotFoundError("There are no speeches for " + EnumName(map));
    return *found;
}

std::string ReactionSpeechDatabase::Pick(GuestReaction reaction, MapId map, int venuesBuilt) const
{
    if (reaction != GuestReaction::Neutral)
        return IListExtensions::Random(Get(reaction).Speeches);
    const std::vector<std::string>& all = GetNeutralSpeeches(map).Speeches;
    // One early entry drops out per venue after the first. In a list of 10, 0 or 1 built skips
    // none, and 4 built skips 3, so the draw starts at index 3.
    const auto outdated = std::clamp<std::ptrdiff_t>(venuesBuilt - 1, 0, std::ssize(all));
    return IListExtensions::Random(std::vector(all.begin() + outdated, all.end()));
}

}
