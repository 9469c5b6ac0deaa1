/*
 * Fetches https addresses through libcurl and ends each request with either a text body or a
 * Swedish error phrase. Get fills in a default request and hands it to Send, which sets up a fresh
 * curl handle per call. While the transfer runs, libcurl calls back into CollectBody for the bytes
 * and, if a cancel flag was given, CheckCancel. A failed transfer is put into words in Send or by
 * TransferErrorText, a finished one is judged by AcceptHttpAnswer, and both kinds of failure leave
 * the body empty.
 */
#include "platform/http_client.h"

#include <algorithm>

#include <curl/curl.h>

namespace
{
// Shared by Send and CollectBody during one transfer. It lives on Send's stack and points into the
// caller's response, so it must outlast curl_easy_perform.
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
    // The limit itself is allowed: with a limit of 10 and 8 bytes held, a chunk of 2 fits, while a
    // chunk of 3 is refused whole.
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
    // The flag belongs to the caller and must stay alive until Send returns.
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel->load(std::memory_order_acquire) ? 1 : 0;
}

// What went wrong in a transfer, in Swedish (libcurl's own texts are
// English, and they end up inside the program's messages).
std::string TransferErrorText(CURLcode code, long status)
{
    switch (code)
    {
    // The one case that uses the status; Send's CURLOPT_FAILONERROR turns statuses from 400 up
    // into this code.
    case CURLE_HTTP_RETURNED_ERROR:
        return "servern svarade med HTTP-status " + std::to_string(status);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "serverns namn kunde inte slås upp";
    case CURLE_COULDNT_CONNECT:
        return "servern kunde inte nås";
    case CURLE_OPERATION_TIMEDOUT:
        return "servern svarade inte i tid";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
        return "serverns certifikat kunde inte godtas, eller den säkra anslutningen kunde inte upprättas";
    case CURLE_PARTIAL_FILE:
        return "överföringen bröts innan hela svaret hade kommit";
    case CURLE_GOT_NOTHING:
        return "servern stängde anslutningen utan att svara";
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return "anslutningen till servern bröts";
    case CURLE_TOO_MANY_REDIRECTS:
        return "servern hänvisade vidare för många gånger";
    // Send has already refused a first address that isn't https, so the text speaks of a redirect.
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "servern hänvisade till en adress som inte är https";
    case CURLE_BAD_CONTENT_ENCODING:
        return "svaret var komprimerat på ett sätt som inte kunde läsas";
    default:
        return "överföringen misslyckades (felkod " + std::to_string(static_cast<int>(code)) + ")";
    }
}

// Only https, checked before libcurl sees the address.
bool IsHttps(const std::string& url)
{
    constexpr char kScheme[] = "https://";
    // sizeof counts the closing NUL, hence the minus one: 8 characters. Without this test
    // std::equal would read past the end of a shorter address.
    if (url.size() < sizeof kScheme - 1)
        return false;
    return std::equal(kScheme, kScheme + sizeof kScheme - 1, url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}
} // namespace

EHttpBodyFault FindBodyFault(const std::string& body)
{
    if (body.size() >= 2 && body[0] == '\x1f' && body[1] == '\x8b')
        return EHttpBodyFault::Gzip;
    // A byte-order mark of UTF-16, or the NULs that every other byte of
    // UTF-16 text in the Latin range is.
    const bool mark = body.size() >= 2 && ((body[0] == '\xff' && body[1] == '\xfe') ||
                                           (body[0] == '\xfe' && body[1] == '\xff'));
    // Judged by the first pair alone: 'h' 00 'i' 00 counts as UTF-16, but with a fifth byte the
    // odd length rules it out and the body ends up as NulBytes.
    const bool spaced = body.size() >= 4 && body.size() % 2 == 0 && ((body[0] != '\0' && body[1] == '\0') ||
                                                                      (body[0] == '\0' && body[1] != '\0'));
    if (mark || spaced)
        return EHttpBodyFault::Utf16;
    return body.find('\0') != std::string::npos ? EHttpBodyFault::NulBytes : EHttpBodyFault::None;
}

bool AcceptHttpAnswer(SHttpResponse& response, std::string& error)
{
    response.bodyFault = EHttpBodyFault::None;
    // Only a 2xx status is an answer: a redirect that led nowhere (no
    // Location) or any other status ends here with its number.
    if (response.status < 200 || response.status > 299)
        error = "servern svarade med HTTP-status " + std::to_string(response.status);
    // The answers read here are texts: a NUL would cut a text short where
    // its reader stops, with bytes behind it that nothing checked.
    else if (response.body.find('\0') != std::string::npos)
    {
        // A NUL is known to be present, so the result is never None and the default branch below
        // stands for NulBytes.
        response.bodyFault = FindBodyFault(response.body);
        switch (response.bodyFault)
        {
        case EHttpBodyFault::Gzip:
            error = "servern svarade med komprimerade data (gzip) i stället för text";
            break;
        case EHttpBodyFault::Utf16:
            error = "servern svarade med text i UTF-16 i stället för UTF-8";
            break;
        default:
            response.bodyFault = EHttpBodyFault::NulBytes;
            error = "servern svarade med data som innehåller nollbyte och inte är text";
            break;
        }
    }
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
    // CollectBody appends and counts what the body already holds, so a reused response has to
    // start empty.
    response = SHttpResponse();
    error.clear();
    if (!IsHttps(request.url))
    {
        error = "endast https-adresser hämtas: " + request.url;
        return false;
    }
    // Runs once per process, before the first handle is made; a failure is remembered and fails
    // later calls too.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
    {
        error = "hämtningen kunde inte förberedas";
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl)
    {
        error = "hämtningen kunde inte förberedas";
        return false;
    }
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    SBodySink sink{&response.body, request.maxBody};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // IsHttps sees just the first address; this holds redirects to https as well.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_trustedCaFile.empty())
    {
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_trustedCaFile.c_str());
        // Clears libcurl's default certificate directory, which would otherwise be consulted
        // besides the given file.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (request.method == SHttpRequest::kPost)
    {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the request must stay unchanged until the
        // transfer ends. The explicit size lets a body contain NULs.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.cancel)
    {
        // Progress callbacks are off by default; without this CheckCancel would never be called.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.cancel));
    }
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_timeoutSeconds);
    // Connecting gets at most 10 seconds of the total: a timeout of 20 gives 10, a timeout of 5
    // gives 5.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(m_timeoutSeconds, 10L));
    // Keeps libcurl from using signals for timeouts, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    // Must come before the cleanup, which destroys the handle; the error text below needs the
    // status too.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK)
    {
        response.tooLarge = sink.tooLarge;
        // Tested first because libcurl reports a refused chunk merely as a write error.
        if (sink.tooLarge)
            error = "svaret är större än " + std::to_string(request.maxBody) + " byte";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            error = "hämtningen avbröts";
        else
            error = TransferErrorText(code, response.status);
        response.body.clear();
        return false;
    }
    // A finished transfer can still carry a status such as 304, so the status is checked again
    // here.
    return AcceptHttpAnswer(response, error);
}
