/*
 * Keeps a phone on a uniquely named temporary folder, with the services folder beside the device's
 * so that it outlasts a restart.
 */
#include "support/test_phone.h"

#include "platform/files.h"

#include <cstdlib>
#include <fstream>

namespace Testing
{

TestPhone::TestPhone()
{
    std::string pattern = std::filesystem::temp_directory_path() / "harbourdale-test-XXXXXX";
    // Writes the real name over the X's, so `pattern` is the folder's path afterwards.
    if (!mkdtemp(pattern.data()))
        throw Platform::FileError(errno, "make", pattern);
    root = pattern;
    Restart();
}

TestPhone::~TestPhone()
{
    phone.reset();
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void TestPhone::SetConditions(std::string_view json)
{
    std::ofstream(root / "services/conditions.json") << json;
}

void TestPhone::Restart(std::string_view name)
{
    // The old phone ends before the next one starts on the same services.
    phone.reset();
    phone.emplace(root / name, root / "services", Shell);
}

} // namespace Testing
