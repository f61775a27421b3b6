#pragma once

#include "engine/core/value.h"
#include "engine/render/shapes.h"

#include <string>
#include <vector>

namespace Engine
{

/// The colours that a part of a model can name: those of the table Models/Palette, under the ones that enclosing parts
/// have renamed. A colour is written as a name or "#rrggbb[aa]", and may end in a brightness: `grass*0.9`.
class Palette
{
public:
    /// Fails on a colour that has no name here.
    Paint Read(const Value& color) const;

    /// A model's default gives way to a renaming by whoever uses the model.
    void Rename(const std::string& name, const Paint& paint, bool isDefault);

private:
    struct Entry
    {
        std::string Name;
        Paint Meaning;
        bool IsDefault = false;
    };

    std::optional<Paint> Find(const std::string& name) const;

    std::vector<Entry> renamed;
};

}
