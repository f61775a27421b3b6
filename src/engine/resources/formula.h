#pragma once

#include "engine/core/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The named values that a piece of content sees: its own, then those of what encloses it.
struct Variables
{
    const Variables* Outer = nullptr;
    std::vector<Value::Member> Own;

    const Value* Find(std::string_view name) const;
};

/// What a text of the content stands for: a variable's value, a formula's result, or the text with its variables
/// written in. docs/content-format.md gives the rules. Mistakes are reported at the text's origin.
Value Substitute(const Value& text, const Variables& variables);

}
