/*
 * Looks up SVG drawings by name and reads their size and stretch borders from the opening svg tag.
 * A Sprite is just a pointer to an Info in a cache that Find fills on first use, so copies and
 * comparisons cost no more than a pointer's. The codecs store a sprite as its name and insets as
 * four numbers.
 */
#include "engine/canvas/sprite.h"

#include "engine/resources/resources.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Engine
{

namespace
{

std::optional<Insets> InsetsFrom(const std::vector<float>& n)
{
    switch (n.size())
    {
    case 1: return Insets{n[0], n[0], n[0], n[0]};
    // [x, y] serves both sides: [8, 4] gives 8 left and right, and 4 top and bottom.
    case 2: return Insets{n[0], n[1], n[0], n[1]};
    case 4: return Insets{n[0], n[1], n[2], n[3]};
    default: return std::nullopt;
    }
}

// Reads numbers separated by single spaces and stops at anything else: "24px" gives 24, and
// "0,0,24,24" only the first 0. The result is empty if the attribute is absent or does not begin
// with a number.
std::vector<float> NumbersOfAttribute(std::string_view tag, const std::string& attribute)
{
    std::vector<float> numbers;
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = ' ' + attribute + "=\"";
    const size_t start = tag.find(opening);
    if (start == std::string_view::npos)
        return numbers;
    const char* const end = tag.data() + tag.size();
    for (const char* next = tag.data() + start + opening.size(); next < end;)
    {
        float number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error != std::errc())
            break;
        numbers.push_back(number);
        if (stop == end || *stop != ' ')
            break;
        next = stop + 1;
    }
    return numbers;
}

}

struct Sprite::Info
{
    std::string Name;
    Vector2 Size{0};
    Insets Border;

    Info(std::string_view name, std::string_view drawing) : Name(name)
    {
        // Without an svg tag this yields an empty string, which ends in the error about the
        // missing size.
        const size_t start = std::min(drawing.find("<svg"), drawing.size());
        std::string tag(drawing.substr(start, drawing.find('>', start) - start));
        // An attribute may start a new line, but the search expects a space before it.
        std::ranges::replace(tag, '\n', ' ');
        const auto width = NumbersOfAttribute(tag, "width");
        const auto height = NumbersOfAttribute(tag, "height");
        const auto box = NumbersOfAttribute(tag, "viewBox");
        if (!width.empty() && !height.empty())
            Size = {width[0], height[0]};
        else if (box.size() == 4)
            Size = {box[2], box[3]};
        // Size is still zero here if neither width and height nor a four-number viewBox was found.
        if (Size.x <= 0 || Size.y <= 0)
            throw ContentError("sprites/" + Name + ".svg has no width and height");
        // A missing slice, or one with a wrong count of numbers, means no border.
        Border = InsetsFrom(NumbersOfAttribute(tag, "data-slice")).value_or(Insets());
    }
};

Sprite::Sprite(std::string_view name) : Sprite(Find(name))
{
    if (!info)
        throw ContentError("There is no sprite \"" + std::string(name) + '"');
}

Sprite Sprite::Find(std::string_view name)
{
    // A map's entries stay where they are and none is erased, so the pointers held by sprites
    // remain valid, and equal names give equal pointers.
    static std::map<std::string, Info, std::less<>> known;
    auto entry = known.find(name);
    if (entry == known.end())
    {
        // A missing file is not remembered, so the next call looks again. A file without a usable
        // size makes Find throw, and adds no entry.
        const auto drawing = Resources::ReadFile("sprites/" + std::string(name) + ".svg");
        if (!drawing)
            return {};
        entry = known.try_emplace(std::string(name), name, *drawing).first;
    }
    Sprite sprite;
    sprite.info = &entry->second;
    return sprite;
}

const std::string& Sprite::Name() const
{
    // Outlives the call, since the name is returned by reference.
    static const std::string none;
    return info ? info->Name : none;
}

Vector2 Sprite::Size() const
{
    return info ? info->Size : Vector2(0);
}

Insets Sprite::Border() const
{
    return info ? info->Border : Insets();
}

Value Codec<Sprite>::Write(const Sprite& sprite, const WriteOptions&)
{
    return sprite.Name();
}

void Codec<Sprite>::Read(const Value& value, Sprite& sprite, const ReadOptions&)
{
    // Null and "" both mean an empty sprite, which Write stores as "".
    const std::string name = value.IsNull() ? "" : value.AsString();
    sprite = name.empty() ? Sprite() : Sprite::Find(name);
    if (!name.empty() && !sprite)
        value.Fail("there is no sprite \"" + name + '"');
}

Value Codec<Insets>::Write(const Insets& insets, const WriteOptions& options)
{
    return WriteValue(std::vector{insets.Left, insets.Top, insets.Right, insets.Bottom}, options);
}

void Codec<Insets>::Read(const Value& value, Insets& insets, const ReadOptions& options)
{
    const auto read =
        InsetsFrom(value.IsArray() ? ReadValue<std::vector<float>>(value, options) : std::vector{value.AsFloat()});
    if (!read)
        value.Fail("expected one number, [x, y] or [left, top, right, bottom]");
    insets = *read;
}

}
