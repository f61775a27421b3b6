/*
 * Encrypts and decrypts byte strings with AES through OpenSSL. Both directions share one function
 * that runs the whole input through the cipher; encryption puts a random vector before the result
 * and encodes both as Base64, and decryption undoes these steps in reverse.
 */
#include "foundation/cryptography/cryptographer.h"

#include "foundation/cryptography/base64.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace Velmora::Cryptography
{
namespace
{
// The numbers go to EVP_CipherInit_ex as its direction argument, so they must stay 0 and 1.
enum class Direction
{
    Decrypt = 0,
    Encrypt = 1,
};

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The key's length alone picks the AES variant. The constructor takes any key, so a wrong length
// first shows when a text is encrypted or decrypted.
const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size())
    {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptographicError("The key must be 16, 24 or 32 bytes long.");
    }
}

std::string Transform(Direction direction, std::string_view key, std::string_view vector, std::string_view input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The size test must come before the input's length is cast to int.
    if (!cipher || output.size() > INT_MAX ||
        !EVP_CipherInit_ex(cipher.get(), CipherFor(key), nullptr, Bytes(key), Bytes(vector),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), out + body, &tail))
        throw CryptographicError("The cipher failed: the text is damaged or the key is wrong.");
    // Padding makes the length known only now: 5 bytes encrypt to a body of 0 and a tail of 16,
    // and those 16 decrypt to a tail of 5.
    output.resize(body + tail);
    return output;
}
} // namespace

std::string AESCryptographer::Encrypt(std::string_view value)
{
    std::string vector(IV_BYTES, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(vector.data()), IV_BYTES) != 1)
        throw CryptographicError("No random bytes are available.");
    return ToBase64(vector + Transform(Direction::Encrypt, keyArray, vector, value));
}

std::string AESCryptographer::Decrypt(std::string_view value)
{
    const std::string bytes = FromBase64(value);
    // Without this test, the second substr below would throw std::out_of_range for a shorter text.
    if (bytes.size() < IV_BYTES)
        throw CryptographicError("The cipher text is too short.");
    return Transform(Direction::Decrypt, keyArray, bytes.substr(0, IV_BYTES), bytes.substr(IV_BYTES));
}

std::unique_ptr<ICryptographer> CryptographerFactory::Create(const ICryptographerSettings& settings)
{
    return Create(settings.Type(), settings.Key());
}

std::unique_ptr<ICryptographer> CryptographerFactory::Create(CryptographerType type, std::string_view key)
{
    return type == CryptographerType::AES ? std::make_unique<AESCryptographer>(key) : nullptr;
}
} // namespace Velmora::Cryptography
