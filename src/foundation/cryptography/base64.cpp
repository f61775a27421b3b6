/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, checking sizes beforehand
 * because these take int lengths, and trimming the extra bytes they write.
 */
#include "foundation/cryptography/base64.h"

#include "foundation/errors.h"

#include <openssl/evp.h>

#include <climits>

namespace Velmora::Cryptography
{
std::string ToBase64(std::string_view bytes)
{
    if (bytes.size() > INT_MAX / 2)
        throw OutOfRangeError("bytes");
    // The extra byte holds the terminator that the encoder writes: 4 bytes need 8 characters plus
    // 1, and the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text)
{
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder takes padding anywhere for zero bits, so the form is checked
    // here.
    const std::size_t payload = compact.find_last_not_of('=') + 1;
    const std::size_t padding = compact.size() - payload;
    // An "=" before the payload's end is outside the alphabet and is refused. Empty text passes
    // and gives no bytes.
    if (compact.size() % 4 != 0 || compact.size() > INT_MAX || padding > 2 ||
        compact.find_first_not_of(Alphabet) < payload)
        throw FormatError("The text is not valid Base64.");

    std::string bytes(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    // The decoder writes zero bytes for padding: "QQ==" fills 3 bytes, of which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
} // namespace Velmora::Cryptography
