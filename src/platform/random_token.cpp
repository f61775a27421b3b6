/*
 * Joins four draws from std::random_device, each padded to eight hex digits so the length stays
 * fixed.
 */
#include "platform/random_token.h"

#include <fmt/core.h>

#include <random>

namespace Platform
{

std::string RandomToken()
{
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace Platform
