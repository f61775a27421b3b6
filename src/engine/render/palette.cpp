/*
 * Turns a colour as content writes it into a paint. Read splits off the brightness, lets Find
 * resolve the name and scales the result. Rename adds paints, already resolved, that Find prefers
 * to its other sources.
 */
#include "engine/render/palette.h"

#include "engine/resources/content_check.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Engine
{
namespace
{

using NamedColors = std::map<std::string, Color>;
REGISTER_TABLE(NamedColors, "Models/Palette");

Paint PaintOf(Color color)
{
    return {{color.R, color.G, color.B, color.A}};
}

}

Paint Palette::Read(const Value& color) const
{
    const std::string& text = color.AsString();
    const std::size_t star = text.find('*');
    std::optional<Paint> paint = Find(text.substr(0, star));
    if (!paint)
        color.Fail("there is no colour named '" + text + "'");

    float brightness = 1;
    if (star != std::string::npos &&
        std::from_chars(text.data() + star + 1, text.data() + text.size(), brightness).ec != std::errc())
        color.Fail("'" + text + "' must end in a brightness");
    // Scales red, green and blue but leaves alpha alone. For `grass*0.9` the star is at 5, so
    // "grass" is looked up and its colour multiplied by 0.9. The paint is a copy, so the palette
    // itself does not change.
    paint->Color *= Vector4(Vector3(brightness), 1);
    return *paint;
}

// Keeps one entry a name. A default replaces only another default, while a renaming that is no
// default replaces either kind, so the outcome between the two does not depend on which comes
// first.
void Palette::Rename(const std::string& name, const Paint& paint, bool isDefault)
{
    const auto entry = std::ranges::find(renamed, name, &Entry::Name);
    if (entry == renamed.end())
        renamed.push_back({name, paint, isDefault});
    else if (!isDefault || entry->IsDefault)
        *entry = {name, paint, isDefault};
}

std::optional<Paint> Palette::Find(const std::string& name) const
{
    static const std::map<std::string, ColorSlot> slots = {{"skin", ColorSlot::Skin},
                                                           {"hair", ColorSlot::Hair},
                                                           {"shirt", ColorSlot::Shirt},
                                                           {"trousers", ColorSlot::Trousers}};

    // The order decides which meaning wins: a renaming can hide a slot name such as "skin", and a
    // slot name hides the same name in the table.
    if (const auto entry = std::ranges::find(renamed, name, &Entry::Name); entry != renamed.end())
        return entry->Meaning;
    // White leaves the slot's paint neutral, and a brightness still shows in it: `skin*0.5` gives
    // 0.5 grey with the Skin slot.
    if (const auto slot = slots.find(name); slot != slots.end())
        return Paint{Vector4(1), slot->second};
    if (name.starts_with('#'))
        if (const std::optional<Color> color = Color::FromHex(name))
            return PaintOf(*color);
    const NamedColors& named = *Resources::LoadTable<NamedColors>("Models/Palette");
    const auto color = named.find(name);
    return color == named.end() ? std::nullopt : std::optional(PaintOf(color->second));
}

}
