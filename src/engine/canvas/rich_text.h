#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
/// One character or inline sprite of a rich text, with the style its tags gave it.
struct RichCharacter
{
    char32_t Code = 0;
    int Sprite = -1; // index into RichText::Sprites
    int Link = -1;   // index into RichText::Links
    float Scale = 1; // of the label's font size
    std::optional<Color> Tint;
    bool Bold = false;
    bool Italic = false;
    bool Underlined = false;
    bool Unbreakable = false;
};

/// A text with its markup taken apart. The tags are <b> <i> <u> <nobr> <br> <size=40> <size=80%> <color=#RRGGBB[AA]>
/// <link=id> and <sprite name=X>; anything else in angle brackets is ordinary text.
struct RichText
{
    std::vector<RichCharacter> Characters;
    std::vector<std::string> Sprites;
    std::vector<std::string> Links;

    /// Absolute sizes are taken relative to fontSize, so that they shrink along with a label that has to fit.
    static RichText Parse(std::string_view markup, float fontSize);

    /// The text as it reads on screen, with "[Name]" for a sprite.
    std::string Plain() const;
};
}
