/*
 * Polls one curl transfer, held as an easy handle inside a multi handle of its own. The
 * constructor only configures and adds it; bytes move inside `IsDone`, during which curl hands
 * them to `Receive` to append to the body. Once the result leaves `InProgress` it is final, and
 * later polls no longer touch curl.
 */
#include "platform/web/web_request.h"

#include "engine/core/errors.h"
#include "platform/phone/device.h"

#include <curl/curl.h>

namespace Platform
{
namespace
{
constexpr std::size_t MaxBodyBytes = 256 << 20;
constexpr long MaxRedirects = 8;
constexpr long SilenceSeconds = 30;
constexpr long FirstErrorStatus = 400;

// Returning fewer bytes than were offered makes curl fail the transfer, which `IsDone` then
// reports as a `ConnectionError`. A body of exactly `MaxBodyBytes` still passes.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}
} // namespace

struct WebRequest::Transfer
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), curl_easy_cleanup};
    std::string Body;

    // Runs before the members are destroyed, so the easy handle has left the multi handle by the
    // time either is freed.
    ~Transfer() { curl_multi_remove_handle(Multi.get(), Easy.get()); }
};

WebRequest::WebRequest(const std::string& url) : transfer(std::make_unique<Transfer>())
{
    CURL* easy = transfer->Easy.get();
    if (!easy || !transfer->Multi)
        throw Engine::IoError("The web client could not be started.");
    if (!url.starts_with("file://") && !Device::IsInternetReachable())
    {
        // With the result set here, the first `IsDone` returns true without performing anything,
        // and the response code stays 0.
        result = Result::ConnectionError;
        error = "The phone is offline.";
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a file may be asked for directly, but no redirect may lead to
    // one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
    // Under one byte a second for `SilenceSeconds` ends the transfer; a slow one that keeps moving
    // has no overall time limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // curl keeps this pointer, so the body must not move while the transfer lives; it sits in the
    // heap-allocated `Transfer`.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->Body);
    curl_multi_add_handle(transfer->Multi.get(), easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone()
{
    if (result != Result::InProgress)
        return true;

    int count = 0;
    const bool working = curl_multi_perform(transfer->Multi.get(), &count) == CURLM_OK;
    const CURLMsg* outcome = curl_multi_info_read(transfer->Multi.get(), &count);
    // A failed perform may leave no message, so it counts as an end too; otherwise the request
    // would stay in progress for ever.
    if (working && !outcome)
        return false;

    curl_easy_getinfo(transfer->Easy.get(), CURLINFO_RESPONSE_CODE, &responseCode);
    if (const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT; code != CURLE_OK)
    {
        result = Result::ConnectionError;
        error = curl_easy_strerror(code);
    }
    else if (responseCode >= FirstErrorStatus)
    {
        result = Result::HttpError;
        error = "HTTP " + std::to_string(responseCode);
    }
    else
        result = Result::Success;
    return true;
}

const std::string& WebRequest::Body() const
{
    return transfer->Body;
}

std::optional<std::string> WebRequest::ResponseHeader(const std::string& name) const
{
    curl_header* header = nullptr;
    // Index 0 takes the first header of that name, and -1 the last request of a redirect chain, so
    // the answer comes from the final response.
    if (curl_easy_header(transfer->Easy.get(), name.c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return std::nullopt;
    return header->value;
}
} // namespace Platform
