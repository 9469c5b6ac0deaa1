// Feeds arbitrary bytes to the header scan of the SIE file list: no crash,
// and a file that scans answers its type within the format's range or the
// default.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "util/file/path.h"
#include "sie/sie_file_list.h"
#include "util/file/sie_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("sie_header.se");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CSieFileInfo info;
    std::string error;
    CSieFile::ReadFileInfo(path, info, &error);
    CSieFileRow row;
    if (ReadSieHeaderRow(path, row, &error))
    {
        const int type = row.GetSieType();
        if (type != -1 && (type < 1 || type > 4))
            std::abort();
    }
    return 0;
}
