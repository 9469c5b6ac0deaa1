// Fuzz target of the checks on a closing handed back by the exchange
// component: the organisation number, the closing's name and the company
// form, one to a line. Besides never crashing: an accepted closing makes a
// folder two levels below the data folder, and its form is 1 to 4.

#include <cstdint>
#include <filesystem>
#include <string>

#include "company/exchange_service.h"
#include "company/received_closing.h"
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
        if (start < bytes.size())
            *field = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    const std::string problem = CheckReceivedClosing(received);
    if (!problem.empty())
        return 0;
    fuzz::Check(IsValidCompanyKey(received.orgNo), "the organisation number is a company key");
    fuzz::Check(IsValidClosingFolderName(received.closing), "the closing's name is one folder name");
    const std::filesystem::path folder =
        (std::filesystem::path("/data") / received.orgNo / received.closing).lexically_normal();
    fuzz::Check(folder.parent_path().parent_path() == "/data", "the closing stays inside the data folder");
    fuzz::Check(received.companyType.size() == 1 && received.companyType[0] >= '1' && received.companyType[0] <= '4',
                "the form is 1 to 4");
    return 0;
}
