/*
 * Describes the device from the conditions where they override a value, and otherwise from the
 * shell or uname. The overrides are read anew on each call, and an empty text counts as not set.
 * The identifier works differently: it is settled once, cached under a mutex and kept in the data
 * folder.
 */
#include "platform/phone/device.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/phone/phone.h"
#include "platform/random_token.h"
#include "platform/services/conditions.h"

#include <mutex>
#include <sys/utsname.h>

namespace Platform
{
namespace
{

struct DeviceConditions
{
    std::string Language;
    std::string Model;
    Engine::Vector4 UnsafeInsets{0};

    static void Describe(auto& fields, auto& self)
    {
        fields("language", self.Language)("model", self.Model)("unsafeInsets", self.UnsafeInsets);
    }
};

std::mutex identifierMutex;
std::string identifier; // of this start

DeviceConditions Overrides()
{
    return Conditions::Read<DeviceConditions>("device");
}

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string Device::Language()
{
    const std::string language = Overrides().Language;
    return language.empty() ? Phone::Shell().Language() : language;
}

std::string Device::Model()
{
    const std::string model = Overrides().Model;
    // On a 64-bit Intel or AMD machine this gives "PC x86_64".
    return model.empty() ? std::string("PC ") + System().machine : model;
}

std::string Device::OperatingSystem()
{
    const utsname system = System();
    return std::string(system.sysname) + ' ' + system.release;
}

std::string Device::UniqueIdentifier()
{
    const std::scoped_lock lock(identifierMutex);
    if (!identifier.empty())
        return identifier;

    // Made before the file is read, because it is the fallback if the disk fails and its length is
    // the measure for a kept one.
    identifier = RandomToken();
    try
    {
        // Inside the try, since Path throws when no data folder is open; the new identifier then
        // serves.
        const std::filesystem::path file = DataFolder::Path("device-id");
        // Throwing marks the file as damaged, so it goes aside and the new identifier takes its
        // place. A line break at the end is enough, as it changes the length.
        const auto isIdentifier = [&](const std::string& kept) {
            if (kept.size() != identifier.size() || kept.find_first_not_of("0123456789abcdef") != std::string::npos)
                throw Engine::FormatError("it holds no identifier");
        };
        std::string kept;
        if (Files::ReadOrSetAside(file, [&](const std::string& text) {
                isIdentifier(text);
                kept = text;
            }))
            identifier = kept;
        else
            Files::Replace(file, identifier);
    }
    catch (const std::exception& error)
    {
        // A disk that fails leaves the kept one for the next start: this one goes by a new one until it ends.
        Engine::Log::Warning("[Device] The identifier cannot be kept: {}", error.what());
    }
    return identifier;
}

void Device::Forget()
{
    const std::scoped_lock lock(identifierMutex);
    // The file stays, so the next call reads it from the data folder that is open by then.
    identifier.clear();
}

bool Device::IsInternetReachable()
{
    return !Conditions::Offline();
}

Engine::Vector4 Device::UnsafeInsets()
{
    return Overrides().UnsafeInsets;
}

std::string Device::Clipboard()
{
    return Phone::Shell().Clipboard();
}

void Device::SetClipboard(const std::string& text)
{
    Phone::Shell().SetClipboard(text);
}

} // namespace Platform
