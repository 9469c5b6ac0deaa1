// Feeds arbitrary bytes to the readers of the action files: the first byte
// picks the general template, the appendix template or the exchange file.
// A read either fails with a message and changes no list, or succeeds.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "transactions/actions/action_exchange.h"
#include "transactions/actions/atgard_template.h"
#include "util/file/path.h"
#include "fuzz/fuzz_support.h"

namespace
{
// Knows one appendix: accounts 1900 to 1999 belong to code 7 and all others to none (-1). The last
// check of the exchange case relies on that 7.
class CNoAppendices : public IMainAppendixLookup
{
public:
    int FindMainAppendixForAccount(int account) const override { return account >= 1900 && account < 2000 ? 7 : -1; }
    bool GetAppendixIntervals(int, std::string&) const override { return false; }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the reader, so an empty input has nothing to run; a single byte gives
    // an empty file.
    if (size < 1)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string path = fuzz::InputPath("action_file.mal");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << body;
        // A failed write stops the run, so a reader never meets a file cut short by the disk. The
        // block closes the stream before the file is read.
        if (!out.flush())
            abort();
    }
    std::string problems;
    switch (data[0] % 3)
    {
    case 0:
    {
        std::vector<CAllaStandardAtgardPost> entries;
        // A refused file must leave the list empty and explain itself in `problems`.
        if (!ReadStandardTemplate(path, entries, problems) && (!entries.empty() || problems.empty()))
            abort();
        // Neighbours may share a sort order, but it must never fall.
        for (size_t i = 1; i < entries.size(); ++i)
        {
            if (entries[i - 1].sortOrder > entries[i].sortOrder)
                abort();
        }
        break;
    }
    case 1:
    {
        std::vector<CAllaBilageAtgardPost> entries;
        if (!ReadBilageTemplate(path, entries, problems) && (!entries.empty() || problems.empty()))
            abort();
        // The result is not used; the call runs the account test on whatever was read.
        for (const auto& entry : entries)
            entry.ContainsAccount(1930);
        break;
    }
    default:
    {
        CStandardAtgardHanterare general(CStandardAtgardHanterare::kGeneral);
        CStandardAtgardHanterare annual(CStandardAtgardHanterare::kAnnualReport);
        CBilageAtgardHanterare appendix;
        auto kept = std::make_unique<CAtgardPost>();
        kept->text = "kvar";
        // The post "kvar" is there before the import, so a failed import that touched the general
        // list shows up.
        general.AddPost(std::move(kept));
        CNoAppendices lookup;
        CActionImportResult result;
        const bool ok = ImportActionText(body, path, general, appendix, annual, lookup, result);
        // The count is tested before GetPost(0), so an emptied list is caught without reading a
        // post.
        if (!ok && (result.error.empty() || general.GetCount() != 1 || general.GetPost(0)->text != "kvar"))
            abort();
        for (int i = 0; i < appendix.GetCount(); ++i)
        {
            // The lookup answers only 7 or -1, so a post with another code did not get it from
            // there.
            if (appendix.GetPost(i)->code != 7)
                abort();
        }
        break;
    }
    }
    return 0;
}
