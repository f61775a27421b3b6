/*
 * Waits for a web request by checking it again and again, and reads the size that its response
 * announces.
 */
#include "foundation/util/web_request_extensions.h"

#include "foundation/errors.h"
#include "foundation/text/number_text.h"

namespace Velmora::WebRequestExtensions
{
Task<std::shared_ptr<Platform::WebRequest>> GetAwaiterTask(std::shared_ptr<Platform::WebRequest> request)
{
    while (!request->IsDone())
        co_await Delay(0);
    co_return request;
}

std::uint64_t GetIncomingBytesLength(const Platform::WebRequest* request)
{
    if (!request)
        throw ArgumentNullError("request");
    const std::string length = request->ResponseHeader("Content-Length").value_or("");
    // A missing header and an empty one both give 0, without reaching the parser.
    return length.empty() ? 0 : ParseUInt64(length);
}
}
