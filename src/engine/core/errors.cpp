/*
 * Turns stored exceptions and C++ type information into readable text for messages and logs.
 */
#include "engine/core/errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine
{

std::string MessageOf(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& known)
    {
        return known.what();
    }
    catch (...)
    {
        return "An exception of an unknown type was thrown.";
    }
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search runs backwards from the first `<`, so a `::` inside template arguments does not
    // count: `Engine::A<Engine::B>` gives `A<Engine::B>`.
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}
