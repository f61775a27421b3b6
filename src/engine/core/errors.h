#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine
{

/// The base of every failure that our own code throws.
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The call does not fit the state that the object is in.
struct InvalidOperationError : Error
{
    using Error::Error;
};

struct ArgumentError : Error
{
    using Error::Error;
};

struct OutOfRangeError : ArgumentError
{
    using ArgumentError::ArgumentError;
};

struct KeyNotFoundError : Error
{
    using Error::Error;
};

struct NotSupportedError : Error
{
    using Error::Error;
};

struct OverflowError : Error
{
    using Error::Error;
};

/// A text or a value does not have the expected form.
struct FormatError : Error
{
    using Error::Error;
};

struct IoError : Error
{
    using Error::Error;
};

/// A mistake in the files under assets/. The message names the file, the line and the field.
struct ContentError : Error
{
    using Error::Error;
};

/// A handle was followed although it is empty or its object is gone.
struct MissingObjectError : Error
{
    using Error::Error;
};

/// The awaited task will never finish, because its owner has ended.
struct CancelledError : Error
{
    using Error::Error;
};

/// The message of a stored failure.
std::string MessageOf(const std::exception_ptr& failure);

/// The name of a type without its namespaces, as content and logs spell it.
std::string ShortTypeName(const std::type_info& type);

}
