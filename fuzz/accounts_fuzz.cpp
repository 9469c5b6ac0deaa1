// Feeds arbitrary bytes to the readers of the chart of accounts: the
// accounts section of the record file (at a version taken from the input)
// and the mapping documents and service replies. Whatever the bytes, the
// readers must neither crash nor leave a half-read store behind.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "util/file/cache_file.h"
#include "fuzz/fuzz_support.h"
#include "util/file/path.h"

namespace
{
std::string InputPath()
{
    static const std::string path = fuzz::InputPath("accounts.bin");
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int mode = data[0] % 3;
    const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    if (mode == 0)
    {
        // The section of a file of version 60-315 (the layouts change at 75,
        // 80 and 152).
        const int version = 60 + (data[1] | (data[2] << 8)) % 256;
        {
            std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
            out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
        }
        CKontoHanterare store;
        store.GetOrCreateKonto(1930)->m_namn = "Bank";
        CPCacheFile file;
        if (file.Open(InputPath(), CPCacheFile::modeRead))
        {
            std::string error;
            if (!store.LoadFromStream(file, version, error) && store.GetKontoCount() != 1)
                std::abort(); // a refused section changed the store
        }
        store.SortKonton(false);
        store.GetArsResultat();
    }
    else if (mode == 1)
    {
        CKopplingsTabellData table(true);
        table.ParseBaseAccounts(rest);
        table.ParseKontoplan(rest);
        table.ParseKoppladeKonton(rest);
        std::string name;
        std::string chart;
        CPOrgNo orgNo;
        ReadIktHeader(rest, name, orgNo, chart);
    }
    else
    {
        std::string out;
        mapping_commands::CheckIKTStatus("KopplaKonton", rest, out);
    }
    return 0;
}
