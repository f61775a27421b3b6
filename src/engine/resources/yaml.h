#pragma once

#include "engine/core/value.h"

#include <string>

namespace Engine
{

/// Marks the start of an unquoted text that holds a dollar, which the expander tries as a formula.
constexpr char UnquotedMark = '\x01';

enum class Dollars
{
    Plain,
    Marked
};

/// Reads YAML; every value remembers `file` and its line. Throws `ContentError`.
Value ParseYaml(const std::string& text, const std::string& file, Dollars dollars = Dollars::Plain);

}
