// What an SIE import leaves in the closing's record file: the imported
// voucher store of each public file with vouchers, saved, compared by digest
// with the bytes the program wrote before its voucher classes were slimmed
// (the store must read and write the same bytes whatever its layout in
// memory).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "closing/record_io.h"
#include "sie/import_sie_konto.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/cache_file.h"
#include "util/file/md5.h"

namespace
{
std::string TempPath()
{
    return (std::filesystem::temp_directory_path() / ("imported_store_" + std::to_string(getpid()) + ".bin")).string();
}

std::string Saved(CTransactionsSection& section)
{
    const std::string path = TempPath();
    {
        CPWriteFile file;
        EXPECT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
        EXPECT_TRUE(section.Save(file, CTransactionsSection::kImportedStore));
        EXPECT_TRUE(file.Close());
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

// The bytes read into a new section and saved again.
std::string ReadAndSavedAgain(const std::string& bytes)
{
    const std::string path = TempPath();
    std::ofstream(path, std::ios::binary) << bytes;
    CTransactionsSection section;
    {
        CPReadFile file;
        EXPECT_TRUE(file.Open(path, CPCacheFile::modeRead));
        CReadingVersionScope scope;
        ReadingFileVersion = kRecordFileVersion;
        EXPECT_TRUE(section.Load(file, CTransactionsSection::kImportedStore));
    }
    std::filesystem::remove(path);
    return Saved(section);
}

std::string SavedImportedStore(const std::string& name)
{
    CImportSIEKonto reader;
    CSieImportOptions options;
    options.silent = true;
    EXPECT_TRUE(reader.ImportFile(TAMRELL_TEST_DATA_DIR "/sie/" + name, nullptr, options)) << name;
    CTransactionsSection section;
    EXPECT_TRUE(reader.MoveVouchersToStore(section.ImportedVouchers(), nullptr)) << name;
    return Saved(section);
}
} // namespace

TEST(ImportedRecordBytes, TheImportedStoreIsSavedAsBefore)
{
    const struct
    {
        const char* file;
        const char* md5;
    } cases[] = {
        {"BLBLOV_SIE4.SE", "b3fdc677eb97ef9e4f351b5c662290ca"},
        {"CC2-foretaget.SE", "25b5ba590092d430ce6196688d1613e4"},
        {"magenta_bokföring_SIE4E.se", "01f0f943619bd3fefc6e0c243f74cfd8"},
        {"SIE_exempelfil.se", "0eb8b85396f529d2bfe4bcac607023e1"},
        {"Test4.SE", "b3579d649099f95a53eb11b362be3e16"},
    };
    for (const auto& c : cases)
    {
        const std::string bytes = SavedImportedStore(c.file);
        EXPECT_GT(bytes.size(), 1000u) << c.file;
        EXPECT_EQ(CPMd5::HexDigestOf(bytes), c.md5) << c.file;
        EXPECT_TRUE(ReadAndSavedAgain(bytes) == bytes) << c.file << ": read back differently";
    }
}
