#pragma once

#include <filesystem>
#include <string_view>

namespace Platform
{

/// Whether an id or key from outside can stand as one file name: not empty, no
/// slash, no control character and no dot in front.
bool IsSafeName(std::string_view name);

/// Whether the folder that holds `path`, once its links are followed, is `root`
/// or inside it. The last name of `path` is left as it is.
bool LeadsInside(const std::filesystem::path& root, const std::filesystem::path& path);

/// `root` joined with a relative path made of safe names, whose folders, once
/// their links are followed, are still inside `root`. Throws
/// std::invalid_argument for any other path. The last name is left as it is:
/// `Files` never follows a link there.
std::filesystem::path SafePath(const std::filesystem::path& root, std::string_view relative);

} // namespace Platform
