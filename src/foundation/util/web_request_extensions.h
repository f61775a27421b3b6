#pragma once

#include "foundation/prelude.h"
#include "platform/web/web_request.h"

namespace Velmora::WebRequestExtensions
{
/// Ends with the request once that is done. It never fails: the caller reads the request's result.
Task<std::shared_ptr<Platform::WebRequest>> GetAwaiterTask(std::shared_ptr<Platform::WebRequest> request);

/// The size that the response announces, or 0. Throws FormatError if the header is not a number.
std::uint64_t GetIncomingBytesLength(const Platform::WebRequest* request);
}
