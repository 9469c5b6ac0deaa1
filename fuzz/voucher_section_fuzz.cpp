// Feeds arbitrary bytes to the voucher-store section reader: the first two
// bytes pick the record-file version, the rest is the section of the closing
// transactions followed by that of the imported vouchers. Whatever the bytes,
// a read either fails and leaves the stores empty, or succeeds and what was
// read saves and reads back the same.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "closing/record_io.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/cache_file.h"
#include "util/file/path.h"
#include "fuzz/fuzz_support.h"

namespace
{
std::string TempPath(const char* name)
{
    return fuzz::InputPath(std::string("voucher_section") + name);
}

void WriteBytes(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush())
        abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int version = 79 + (data[0] | (data[1] << 8)) % (kRecordFileVersion - 78);
    const std::string path = TempPath(".bin");
    WriteBytes(path, data + 2, size - 2);
    CTransactionsSection section;
    CPReadFile file;
    if (!file.Open(path, CPCacheFile::modeRead))
        abort();
    ReadingFileVersion = version;
    const bool closingRead = section.Load(file, CTransactionsSection::kClosingStore);
    const bool importedRead = closingRead && version >= 121 && section.Load(file, CTransactionsSection::kImportedStore);
    ReadingFileVersion = -1;
    if (!closingRead && section.ClosingTransactions().GetCount() != 0)
        abort();
    if (closingRead && version >= 121 && !importedRead && section.ImportedVouchers().GetCount() != 0)
        abort();
    if (!closingRead)
        return 0;
    // What was read saves and reads back as it was.
    section.ClosingTransactions().SortIndex(false);
    section.ClosingTransactions().RenumberTrans();
    const std::string saved = TempPath(".saved");
    {
        CPWriteFile out;
        if (!out.Open(saved, CPCacheFile::modeCreate | CPCacheFile::modeWrite) || !section.Save(out, 0) || !out.Close())
            abort();
    }
    CTransactionsSection again;
    CPReadFile in;
    if (!in.Open(saved, CPCacheFile::modeRead))
        abort();
    ReadingFileVersion = kRecordFileVersion;
    const bool reread = again.Load(in, CTransactionsSection::kClosingStore);
    ReadingFileVersion = -1;
    if (!reread || again.ClosingTransactions().GetCount() != section.ClosingTransactions().GetCount())
        abort();
    for (int i = 0; i < again.ClosingTransactions().GetCount(); ++i)
    {
        if (!again.ClosingTransactions().GetTransByPosition(i)->IsEqual(*section.ClosingTransactions().GetTransByPosition(i)))
            abort();
    }
    return 0;
}
