/*
 * Finds out whether a folder can be written, or could be made under its nearest existing ancestor,
 * and turns each failure into one exception text.
 */
#include "platform/writable_folder.h"

#include <cerrno>
#include <fmt/core.h>
#include <stdexcept>
#include <unistd.h>

namespace Platform
{
namespace fs = std::filesystem;

namespace
{

[[noreturn]] void Refuse(const fs::path& path, std::string_view role, std::error_code reason)
{
    throw std::runtime_error(
        fmt::format("cannot write to the {} folder {}: {}", role, path.string(), reason.message()));
}

} // namespace

void RequireWritableFolder(const fs::path& path, std::string_view role)
{
    std::error_code ignored;
    fs::path existing = fs::absolute(path);
    // With only /home/a present, /home/a/b/c is judged by /home/a. The root has no relative part,
    // so the climb ends there.
    while (!fs::exists(existing, ignored) && existing.has_relative_path())
        existing = existing.parent_path();

    if (!fs::is_directory(existing, ignored))
        Refuse(path, role, std::make_error_code(std::errc::not_a_directory));
    if (access(existing.c_str(), R_OK | W_OK | X_OK) != 0)
        Refuse(path, role, {errno, std::generic_category()});
}

fs::path MakeWritableFolder(const fs::path& path, std::string_view role)
{
    RequireWritableFolder(path, role);
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        Refuse(path, role, error);
    // Resolving needs a path that exists, so it follows the creation.
    return fs::canonical(path);
}

} // namespace Platform
