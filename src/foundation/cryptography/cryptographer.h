#pragma once

#include "foundation/prelude.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Cryptography
{
/// The key is unusable, or a cipher text does not decrypt with it.
struct CryptographicError : Error
{
    using Error::Error;
};

enum class CryptographerType
{
    None = -1,
    AES = 0,
};
DESCRIBE_ENUM(CryptographerType, None, AES)

class ICryptographer
{
public:
    virtual ~ICryptographer() = default;

    virtual std::string Encrypt(std::string_view value) = 0;
    virtual std::string Decrypt(std::string_view value) = 0;
};

class ICryptographerSettings
{
public:
    virtual ~ICryptographerSettings() = default;

    virtual const std::string& Key() const = 0;
    virtual CryptographerType Type() const = 0;
};

/// The key is 32 letters and digits. Whoever makes a build supplies it; the
/// repository holds none.
class CryptographerSettings final : public ICryptographerSettings
{
public:
    const std::string& Key() const override { return key; }
    CryptographerType Type() const override { return type; }

    static void Describe(auto& fields, auto& self) { fields("type", self.type)("key", self.key); }

private:
    CryptographerType type = CryptographerType::AES;
    std::string key;
};

/// AES in CBC mode with PKCS#7 padding. A cipher text is the Base64 of a fresh
/// random vector followed by the blocks.
class AESCryptographer final : public ICryptographer
{
public:
    static constexpr int IV_BYTES = 16;

    explicit AESCryptographer(std::string_view key) : keyArray(key) {}

    std::string Encrypt(std::string_view value) override;
    /// Throws FormatError for a text that is not Base64, and CryptographicError
    /// for one that does not decrypt.
    std::string Decrypt(std::string_view value) override;

private:
    std::string keyArray;
};

namespace CryptographerFactory
{
/// Null for any type but AES.
std::unique_ptr<ICryptographer> Create(CryptographerType type, std::string_view key);
std::unique_ptr<ICryptographer> Create(const ICryptographerSettings& settings);
} // namespace CryptographerFactory
} // namespace Velmora::Cryptography
