// Fuzz target of the allocation-key file reader: any bytes as a key file.
// Besides never crashing, a read that fails leaves the list as it was and
// names the file; a read that succeeds holds only percentages that are
// empty, invalid or within 0-100, and what it read is written and read
// again to the same bytes.

#include <cstdint>
#include <string>

#include "company/fordelnings_nyckel.h"
#include "fuzz/fuzz_support.h"

namespace
{
bool HasLineBreak(const CFordelningsNyckelLista& list)
{
    for (const CFordelningsNyckel& key : list.GetKeys())
    {
        if (key.GetHeading().find_first_of("\r\n") != std::string::npos ||
            key.GetIntervall().find_first_of("\r\n") != std::string::npos)
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("keys.mal");
    fuzz::WriteFile(path, data, size);

    CFordelningsNyckelLista list;
    const std::string before = list.MakeKeyFileBytes();
    std::string error;
    if (!list.LoadKeyFile(path, &error))
    {
        fuzz::Check(list.MakeKeyFileBytes() == before, "a failed read changes nothing");
        fuzz::Check(error.find(path) != std::string::npos, "the message names the file");
        return 0;
    }
    int id = 0;
    for (const CFordelningsNyckel& key : list.GetKeys())
    {
        fuzz::Check(key.GetId() == -1 || key.GetId() > id, "ids rise in file order");
        if (key.GetId() > 0)
            id = key.GetId();
        for (int i = 0; i < 4; ++i)
        {
            const CNum2E& p = key.Procent(i);
            fuzz::Check(!p.IsValue() || (p >= CNum(0) && p <= CNum(100)), "percentages lie in 0-100");
        }
    }
    if (HasLineBreak(list))
        return 0; // the writer makes line breaks blanks
    const std::string written = list.MakeKeyFileBytes();
    const std::string again = fuzz::InputPath("keys2.mal");
    fuzz::WriteFile(again, written.data(), written.size());
    CFordelningsNyckelLista reread;
    fuzz::Check(reread.LoadKeyFile(again), "a written key file reads back");
    fuzz::Check(reread.GetKeys().size() == list.GetKeys().size(), "every key reads back");
    fuzz::Check(reread.MakeKeyFileBytes() == written, "a written key file reads back unchanged");
    return 0;
}
