#pragma once

#include "foundation/cryptography/base64.h"
#include "foundation/prelude.h"

namespace Velmora
{
/// Tells contents apart. It is no protection against someone who forges them.
struct MD5
{
    /// The 16 bytes of the digest.
    std::string ComputeHash(std::string_view bytes) const;
};

/// The digest of a record's JSON, as Base64.
namespace MD5Hash
{
std::string ComputeHash(const auto& instance, const auto& algorithm)
{
    return Cryptography::ToBase64(algorithm.ComputeHash(ToJson(instance)));
}

template <class Algorithm>
std::string GetHash(const auto& instance)
{
    return ComputeHash(instance, Algorithm());
}

std::string GetMD5Hash(const auto& instance)
{
    return GetHash<MD5>(instance);
}
}
} // namespace Velmora
