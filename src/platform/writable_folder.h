#pragma once

#include <filesystem>
#include <string_view>

namespace Platform
{

/// Throws std::runtime_error, in words for the player, unless the folder can be
/// written or could be made. Changes nothing. `role` names it in the message:
/// "data", "services".
void RequireWritableFolder(const std::filesystem::path& path, std::string_view role);

/// The same, and makes the folder. Returns its absolute path.
std::filesystem::path MakeWritableFolder(const std::filesystem::path& path, std::string_view role);

} // namespace Platform
