#pragma once

#include "engine/core/math.h"
#include "engine/core/record.h"

#include <string>
#include <string_view>

namespace Engine
{

/// Distances inwards from the four edges. Authored as one number, [x, y] or [left, top, right, bottom].
struct Insets
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Insets&) const = default;
};

DECLARE_CODEC(Insets);

/// The picture in assets/sprites/<name>.svg; cheap to copy, and possibly empty. As an authored field it is that name,
/// and is checked to exist. Main thread only.
class Sprite
{
public:
    Sprite() = default;
    /// Throws `ContentError` if there is none.
    explicit Sprite(std::string_view name);
    /// Empty if there is none.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    const std::string& Name() const;
    /// The drawing's width and height, in canvas units.
    Vector2 Size() const;
    /// The edges that keep their size when the picture is stretched: the drawing's `data-slice`.
    Insets Border() const;

    bool operator==(const Sprite&) const = default;

private:
    struct Info;
    const Info* info = nullptr;
};

DECLARE_CODEC(Sprite);

}
