#pragma once

#include <string>
#include <string_view>

namespace Velmora::Email
{
/// The "mailto:" link of a draft. The address is not escaped.
std::string GetEmailString(std::string_view to, std::string_view subject, std::string_view body);
std::string EscapeURL(std::string_view text);
} // namespace Velmora::Email
