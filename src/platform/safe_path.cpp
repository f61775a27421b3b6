/*
 * Paths are checked twice: SafePath first refuses unfit names by their text, then LeadsInside
 * follows links on disk.
 */
#include "platform/safe_path.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Platform
{

bool IsSafeName(std::string_view name)
{
    // Unsigned, as a signed char would put UTF-8 bytes from 0x80 up below 0x20.
    const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; };
    return !name.empty() && name.front() != '.' && std::ranges::none_of(name, forbidden);
}

bool LeadsInside(const std::filesystem::path& root, const std::filesystem::path& path)
{
    // A folder on the way may be a link. Where it leads counts, not its name.
    std::error_code folderError;
    std::error_code baseError;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(path.parent_path(), folderError);
    std::filesystem::path base = std::filesystem::weakly_canonical(root, baseError);
    // A trailing slash leaves an empty last element, which would match no folder.
    if (base.has_parent_path() && !base.has_filename())
        base = base.parent_path();
    // Compares whole elements, so "/data" does not hold "/database".
    const auto [baseEnd, folderAt] = std::ranges::mismatch(base, folder);
    return !folderError && !baseError && baseEnd == base.end();
}

std::filesystem::path SafePath(const std::filesystem::path& root, std::string_view relative)
{
    // The end itself counts as a start: "" and "a/" both yield an empty name and are refused, as
    // is a leading slash, which would make the join drop the root.
    for (std::size_t start = 0; start <= relative.size();)
    {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (!IsSafeName(relative.substr(start, end - start)))
            throw std::invalid_argument("Not a path inside the folder: \"" + std::string(relative) + '"');
        start = end + 1;
    }

    const std::filesystem::path path = root / relative;
    if (!LeadsInside(root, path))
        throw std::invalid_argument("A path that leads out of the folder: \"" + std::string(relative) + '"');
    return path;
}

} // namespace Platform
