// Fuzz target of the start-data section of the record file. Input: one byte
// that chooses the file version, then the section's bytes. Besides never
// crashing, a read that fails leaves the company record and the board as
// they were and names the file; a read that succeeds is written (current
// version) and read again to the same bytes.

#include <cstdint>
#include <memory>
#include <string>

#include "closing/record_io.h"
#include "closing/settings/start_data.h"
#include "company/start_data_section.h"
#include "company/styrelse_kontakt.h"
#include "fuzz/fuzz_support.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

namespace
{
const int kVersions[] = {280, 126, 114, 113, 100, 85, 72, 60, 40};

std::string WrittenBytes(CCompanyStartData& section, const std::string& path)
{
    {
        CPCacheFile file;
        file.Open(path, CPCacheFile::modeWrite | CPCacheFile::modeCreate);
        fuzz::Check(section.Save(file), "the section is written");
        file.Close();
    }
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

bool Read(CCompanyStartData& section, const std::string& path, int version)
{
    CReadingVersionScope scope;
    ReadingFileVersion = version;
    CPCacheFile file;
    fuzz::Check(file.Open(path, CPCacheFile::modeRead), "the input opens");
    return section.Load(file);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int version = kVersions[data[0] % (sizeof(kVersions) / sizeof(kVersions[0]))];
    static const std::string path = fuzz::InputPath("start.bin");
    static const std::string outPath = fuzz::InputPath("start_out.bin");
    fuzz::WriteFile(path, data + 1, size - 1);

    CKHAppData record;
    record.m_companyName = "Före";
    CStyrelseKontaktLista board;
    board.Add(std::make_unique<CStyrelseKontakt>(), false);
    CCompanyStartData section(record, board);
    if (!Read(section, path, version))
    {
        fuzz::Check(record.m_companyName == "Före" && board.GetCount() == 1, "a failed read changes nothing");
        fuzz::Check(section.GetReadProblem().find(path) != std::string::npos, "the problem names the file");
        return 0;
    }
    const std::string written = WrittenBytes(section, outPath);
    CKHAppData again;
    CStyrelseKontaktLista againBoard;
    CCompanyStartData reread(again, againBoard);
    fuzz::Check(Read(reread, outPath, 280), "a written section reads back");
    fuzz::Check(againBoard.GetCount() == board.GetCount(), "every person reads back");
    fuzz::Check(WrittenBytes(reread, outPath) == written, "a written section reads back unchanged");
    return 0;
}
