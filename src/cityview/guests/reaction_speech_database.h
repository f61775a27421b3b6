#pragma once

#include "city/guests/guest.h"
#include "economy/ids/map_id.h"

namespace Fennowick
{

struct ReactionSpeech
{
    GuestReaction ReactionType{};
    std::vector<std::string> Speeches;

    static void Describe(auto& fields, auto& self)
    {
        fields("reactionType", self.ReactionType)("speeches", self.Speeches);
    }
};

/// Small talk about a city. The early entries stop being said as its venues get built.
struct NeutralReactionSpeech
{
    Fennowick::MapId MapId{};
    std::vector<std::string> Speeches;

    static void Describe(auto& fields, auto& self) { fields("mapId", self.MapId)("speeches", self.Speeches); }
};

/// The terms of what the companion says about a tapped bubble.
struct ReactionSpeechDatabase
{
    std::vector<ReactionSpeech> ReactionSpeeches;
    std::vector<NeutralReactionSpeech> NeutralSpeeches;

    static void Describe(auto& fields, auto& self)
    {
        fields("reactionSpeeches", self.ReactionSpeeches)("neutralSpeeches", self.NeutralSpeeches);
    }

    static const ReactionSpeechDatabase& Instance();

    /// These three throw when there is no fitting entry.
    const ReactionSpeech& Get(GuestReaction reaction) const;
    const NeutralReactionSpeech& GetNeutralSpeeches(MapId map) const;
    std::string Pick(GuestReaction reaction, MapId map, int venuesBuilt) const;
};

}
