#pragma once

#include <string>
#include <string_view>

namespace Velmora::Cryptography
{
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws FormatError for anything else that is not
/// standard, padded Base64.
std::string FromBase64(std::string_view text);
} // namespace Velmora::Cryptography
