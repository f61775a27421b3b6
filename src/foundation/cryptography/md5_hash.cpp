/*
 * Computes MD5 digests with a single OpenSSL call.
 */
#include "foundation/cryptography/md5_hash.h"

#include "foundation/cryptography/cryptographer.h"

#include <openssl/evp.h>

namespace Velmora
{
std::string MD5::ComputeHash(std::string_view bytes) const
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr))
        throw Cryptography::CryptographicError("MD5 is not available.");
    // The digest is raw and may hold zero bytes, so its length comes from size.
    return {digest, digest + size};
}
}
