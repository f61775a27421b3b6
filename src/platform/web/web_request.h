#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{
/// One GET of an http, https or file address. It never blocks: the transfer moves on whenever `IsDone` is asked, and is
/// abandoned with the object. While the phone is offline, only file addresses answer. Main thread only.
class WebRequest
{
public:
    enum class Result
    {
        InProgress,
        Success,
        ConnectionError,
        /// The server answered with a status of 400 or more.
        HttpError,
    };

    explicit WebRequest(const std::string& url);
    ~WebRequest();

    bool IsDone();

    Result GetResult() const { return result; }
    long ResponseCode() const { return responseCode; }
    const std::string& Error() const { return error; }
    /// What has arrived so far.
    const std::string& Body() const;
    std::optional<std::string> ResponseHeader(const std::string& name) const;

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;
    Result result = Result::InProgress;
    long responseCode = 0;
    std::string error;
};
} // namespace Platform
