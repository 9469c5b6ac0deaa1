// Feeds arbitrary text to the reader of the data component's account text
// and its balances: no crash, and the list stays ascending and unique.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "sie/import_sie_konto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CImportSIEKonto reader;
    reader.ReadAccountText(text);
    reader.AddBalancesFromText(text, false);
    reader.AddBalancesFromText(text, true);
    int previous = -1;
    for (const auto& konto : reader.GetKonton())
    {
        if (konto->number <= previous || konto->number > 999999)
            std::abort();
        previous = konto->number;
    }
    return 0;
}
