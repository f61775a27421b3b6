#include "platform/safe_path.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Platform
{

bool IsSafeName(std::string_view name)
{
    const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; };
    return !name.empty() && name.front() != '.' && std::ranges::none_of(name, forbidden);
}

std::filesystem::path SafePath(const std::filesystem::path& root, std::string_view relative)
{
    for (std::size_t start = 0; start <= relative.size();)
    {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (!IsSafeName(relative.substr(start, end - start)))
            throw std::invalid_argument("Not a path inside the folder: \"" + std::string(relative) + '"');
        start = end + 1;
    }
    return root / relative;
}

} // namespace Platform
