#pragma once

#include <optional>
#include <string>

namespace Platform
{

/// Who vouches for an account.
enum class Issuer
{
    GamesService,
    SocialNetwork,
    Backend,
};

/// Stands for the trust between the outside services: one issues a token for an account, and another asks whose it is.
/// Tokens are random, say nothing of the account, and live in memory only. Main thread only.
class TokenOffice
{
public:
    /// The same token for the same account, for as long as the process runs.
    static std::string Issue(Issuer issuer, const std::string& account);
    /// Nothing for a token that this issuer never gave out.
    static std::optional<std::string> AccountOf(Issuer issuer, const std::string& token);
};

/// The player at this phone: "account" in conditions.json, "player" by default.
std::string CurrentAccount();

/// The id that an issuer gives an account, the same on every phone: 16 hexadecimal digits.
std::string StableId(Issuer issuer, const std::string& account);

}
