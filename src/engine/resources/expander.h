#pragma once

#include "engine/core/value.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// Gives the parsed, unexpanded file <kind>/<path>.yaml, or null if there is none.
using ContentReader = std::function<const Value*(std::string_view kind, std::string_view path)>;

/// Resolves the includes, parameters, formulas and repeats of one file, as docs/content-format.md describes them.
Value ExpandContent(const Value& file, const Value& arguments, std::string_view kind, const ContentReader& read);

}
