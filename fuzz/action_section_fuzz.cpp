// Feeds arbitrary bytes to the action-list section reader: the first two
// bytes pick the record-file version (83 on), the rest is the section. A read
// either fails and changes no list, or succeeds and what was read saves and
// reads back the same.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "closing/record_io.h"
#include "transactions/actions/actions_section.h"
#include "util/file/cache_file.h"
#include "util/file/path.h"
#include "fuzz/fuzz_support.h"

namespace
{
std::string TempPath(const char* name)
{
    return fuzz::InputPath(std::string("action_section") + name);
}

// No count is negative, so a total of 0 means that all three lists are empty.
int Total(CActionsSection& section)
{
    return section.General().GetCount() + section.AnnualReport().GetCount() + section.Appendix().GetCount();
}

// Compares the posts in order, field by field. A field that is saved but not compared here could
// be lost in the round trip unnoticed.
bool SamePosts(const CAtgardListBase& a, const CAtgardListBase& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
    {
        const CAtgardPost& x = *a.GetPost(i);
        const CAtgardPost& y = *b.GetPost(i);
        if (x.number != y.number || x.sortOrder != y.sortOrder || x.text != y.text || x.code != y.code
            || x.comment != y.comment || x.previousReference != y.previousReference || x.carriedOver != y.carriedOver)
            return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The remainder runs from 0 to kRecordFileVersion - 83, so the version lies between 83 and
    // kRecordFileVersion; two zero bytes give 83.
    const int version = 83 + (data[0] | (data[1] << 8)) % (kRecordFileVersion - 82);
    const std::string path = TempPath(".bin");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
        if (!out.flush())
            abort();
    }
    CActionsSection section;
    CPReadFile file;
    if (!file.Open(path, CPCacheFile::modeRead))
        abort();
    // The version reaches the reader through a global. It is set back to -1 before the result is
    // looked at, so the early return below cannot leave it set for the next input.
    ReadingFileVersion = version;
    const bool read = section.Load(file);
    ReadingFileVersion = -1;
    if (!read)
    {
        // A refused section must not leave posts behind in any list.
        if (Total(section) != 0)
            abort();
        return 0;
    }
    const std::string saved = TempPath(".saved");
    {
        CPWriteFile out;
        // Close is part of the test, so a write error that shows only there counts too.
        if (!out.Open(saved, CPCacheFile::modeCreate | CPCacheFile::modeWrite) || !section.Save(out) || !out.Close())
            abort();
    }
    CActionsSection again;
    CPReadFile in;
    if (!in.Open(saved, CPCacheFile::modeRead))
        abort();
    // What was saved is read as the current version, whatever version the input was read as.
    ReadingFileVersion = kRecordFileVersion;
    const bool reread = again.Load(in);
    ReadingFileVersion = -1;
    // The second reading must succeed and give the same posts in all three lists, so a value that
    // Load accepts but Save cannot keep is caught here.
    if (!reread || !SamePosts(again.General(), section.General()) || !SamePosts(again.Appendix(), section.Appendix())
        || !SamePosts(again.AnnualReport(), section.AnnualReport()))
        abort();
    return 0;
}
