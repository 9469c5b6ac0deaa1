#include "platform/http_client.h"

#include <algorithm>

#include <curl/curl.h>

namespace
{
struct SBodySink
{
    std::string* body;
    size_t limit;
    bool tooLarge = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<SBodySink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->limit)
    {
        sink->tooLarge = true;
        return 0; // aborts the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

// A non-zero answer stops the transfer.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel->load(std::memory_order_acquire) ? 1 : 0;
}

// Only https, checked before libcurl sees the address.
bool IsHttps(const std::string& url)
{
    constexpr char kScheme[] = "https://";
    if (url.size() < sizeof kScheme - 1)
        return false;
    return std::equal(kScheme, kScheme + sizeof kScheme - 1, url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}
} // namespace

bool AcceptHttpAnswer(SHttpResponse& response, std::string& error)
{
    // Only a 2xx status is an answer: a redirect that led nowhere (no
    // Location) or any other status ends here with its number.
    if (response.status < 200 || response.status > 299)
        error = "the server answered with HTTP status " + std::to_string(response.status);
    // The answers read here are texts: a NUL would cut a text short where
    // its reader stops, with bytes behind it that nothing checked.
    else if (response.body.find('\0') != std::string::npos)
        error = "the answer holds a NUL byte and is no text";
    else
        return true;
    response.body.clear();
    return false;
}

bool IHttpClient::Get(const std::string& url, std::string& body, std::string& error)
{
    SHttpRequest request;
    request.url = url;
    SHttpResponse response;
    const bool ok = Send(request, response, error);
    body = std::move(response.body);
    return ok;
}

bool CCurlHttpClient::Send(const SHttpRequest& request, SHttpResponse& response, std::string& error)
{
    response = SHttpResponse();
    error.clear();
    if (!IsHttps(request.url))
    {
        error = "only https addresses are fetched: " + request.url;
        return false;
    }
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
    {
        error = "libcurl could not be initialised";
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl)
    {
        error = "libcurl could not be initialised";
        return false;
    }
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SBodySink sink{&response.body, request.maxBody};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_trustedCaFile.empty())
    {
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_trustedCaFile.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (request.method == SHttpRequest::kPost)
    {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.cancel)
    {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.cancel));
    }
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(m_timeoutSeconds, 10L));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK)
    {
        response.tooLarge = sink.tooLarge;
        if (sink.tooLarge)
            error = "the answer is larger than " + std::to_string(request.maxBody) + " bytes";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            error = "the request was cancelled";
        else
            error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        response.body.clear();
        return false;
    }
    return AcceptHttpAnswer(response, error);
}
