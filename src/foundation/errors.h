#pragma once

#include "foundation/prelude.h"

// The kinds of misuse that the framework's helpers report, beside those of the
// engine.
namespace Velmora
{
/// The message is the name of the parameter.
struct ArgumentNullError : ArgumentError
{
    using ArgumentError::ArgumentError;
};

struct DuplicateKeyError : ArgumentError
{
    using ArgumentError::ArgumentError;
};

struct IndexOutOfRangeError : Error
{
    using Error::Error;
};

struct InvalidCastError : Error
{
    using Error::Error;
};
} // namespace Velmora
