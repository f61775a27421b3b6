#pragma once

#include <string>

namespace Platform
{

/// 32 hexadecimal digits from the system's own randomness, which a seeded game
/// does not repeat.
std::string RandomToken();

} // namespace Platform
