/*
 * Builds a mailto link, percent-escaping the subject and body byte by byte so that neither can
 * break out of its own field.
 */
#include "foundation/text/email.h"

#include <fmt/core.h>

namespace Velmora::Email
{
std::string GetEmailString(std::string_view to, std::string_view subject, std::string_view body)
{
    return fmt::format("mailto:{}?subject={}&body={}", to, EscapeURL(subject), EscapeURL(body));
}

std::string EscapeURL(std::string_view text)
{
    constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        // The percent sign is itself reserved, so escaping twice changes the text: a blank becomes
        // %20, then %2520.
        if (byte <= ' ' || byte > '~' || Reserved.find(c) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += c;
    }
    return escaped;
}
} // namespace Velmora::Email
