// Fuzz target of the board group of the record file. Input: one byte that
// chooses the file version, then the group's bytes. Besides never crashing
// (a huge count must not make the reader loop or allocate), a read that
// fails leaves the list empty and names the file; a read that succeeds holds
// no more persons than the bytes could, gives them ids 1, 2, 3 ..., and what
// it read is written and read again (current version) to the same bytes.

#include <cstdint>
#include <string>

#include "company/styrelse_kontakt.h"
#include "fuzz/fuzz_support.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

namespace
{
const int kVersions[] = {112, 113, 150, 163, 211, 216, 218, 280, 111};

std::string WrittenBytes(const CStyrelseKontaktLista& list, const std::string& path)
{
    {
        CPCacheFile file;
        file.Open(path, CPCacheFile::modeWrite | CPCacheFile::modeCreate);
        fuzz::Check(list.WriteToStream(file), "the group is written");
        file.Close();
    }
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int version = kVersions[data[0] % (sizeof(kVersions) / sizeof(kVersions[0]))];
    static const std::string path = fuzz::InputPath("board.bin");
    static const std::string outPath = fuzz::InputPath("board_out.bin");
    fuzz::WriteFile(path, data + 1, size - 1);

    CStyrelseKontaktLista list;
    std::string error;
    bool ok = false;
    {
        CPCacheFile file;
        fuzz::Check(file.Open(path, CPCacheFile::modeRead), "the input opens");
        ok = list.LoadFromStream(file, version, &error);
    }
    if (!ok)
    {
        fuzz::Check(list.GetCount() == 0, "a failed read keeps nobody");
        fuzz::Check(error.find(path) != std::string::npos, "the message names the file");
        return 0;
    }
    fuzz::Check(static_cast<size_t>(list.GetCount()) * 39 <= size, "no more persons than the bytes hold");
    for (int i = 0; i < list.GetCount(); ++i)
        fuzz::Check(list.GetAt(i)->GetId() == i + 1, "ids are given in list order");

    const std::string written = WrittenBytes(list, outPath);
    CStyrelseKontaktLista reread;
    {
        CPCacheFile file;
        fuzz::Check(file.Open(outPath, CPCacheFile::modeRead), "the written group opens");
        fuzz::Check(reread.LoadFromStream(file, 280), "a written group reads back");
    }
    fuzz::Check(reread.GetCount() == list.GetCount(), "every person reads back");
    fuzz::Check(WrittenBytes(reread, outPath) == written, "a written group reads back unchanged");
    return 0;
}
