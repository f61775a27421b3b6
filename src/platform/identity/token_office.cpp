/*
 * Hands out random tokens from one map in memory, keyed by issuer and account, and finds the
 * account again by searching it. Stable ids need no stored state: they are hashed from the issuer
 * and the account alone.
 */
#include "platform/identity/token_office.h"

#include "platform/random_token.h"
#include "platform/services/conditions.h"

#include <fmt/core.h>
#include <map>

namespace Platform
{
namespace
{

std::map<std::pair<Issuer, std::string>, std::string> tokens;

}

std::string TokenOffice::Issue(Issuer issuer, const std::string& account)
{
    // A pair that has a token keeps it: the random one drawn for the repeated call is dropped.
    return tokens.try_emplace({issuer, account}, RandomToken()).first->second;
}

std::optional<std::string> TokenOffice::AccountOf(Issuer issuer, const std::string& token)
{
    for (const auto& [holder, issued] : tokens)
    {
        if (holder.first == issuer && issued == token)
            return holder.second;
    }
    return std::nullopt;
}

std::string CurrentAccount()
{
    const auto account = Conditions::Read<std::string>("account");
    return account.empty() ? "player" : account;
}

std::string StableId(Issuer issuer, const std::string& account)
{
    // FNV-1a. Cloud folders are named after these ids, so the sum must never change.
    std::uint64_t hash = 0xcbf29ce484222325;
    // The issuer goes in as its number, so GamesService with "player" hashes "0:player", and
    // reordering the enumerators would change the ids.
    for (const unsigned char byte : fmt::format("{}:{}", static_cast<int>(issuer), account))
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

}
