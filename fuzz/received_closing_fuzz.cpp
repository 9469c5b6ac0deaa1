// Fuzz target of the checks on a received closing: three lines (organisation
// number, closing name, company form) as the exchange component returns them.
// An accepted closing's folders stay two levels below the data folder.

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/guide/model/exchange_service.h"
#include "app/guide/model/received_closing.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SReceivedClosing received;
    std::string* fields[] = {&received.orgNo, &received.closing, &received.companyType};
    size_t start = 0;
    for (std::string* field : fields)
    {
        const size_t end = bytes.find('\n', start);
        *field = bytes.substr(std::min(start, bytes.size()), end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    if (!CheckReceivedClosing(received).empty())
        return 0;
    const std::filesystem::path folder =
        (std::filesystem::path("/data") / received.orgNo / received.closing).lexically_normal();
    fuzz::Check(folder.parent_path().parent_path() == "/data", "an accepted closing stays inside the data folder");
    fuzz::Check(received.companyType.size() == 1, "one form digit");
    return 0;
}
