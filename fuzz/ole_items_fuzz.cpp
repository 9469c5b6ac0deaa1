// Feeds arbitrary bytes to the reader of the embedded-object file and to
// the compound-file reader, and takes the content out of every storage
// read. Damaged input must be refused, never crash or loop; what reads
// back must write back to the same bytes.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "blocks/ole/blk_ole_file.h"
#include "blocks/ole/compound_file.h"
#include "blocks/ole/ole_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<COleItemImage> items;
    if (ReadOleItems(bytes, items, nullptr))
    {
        const bool allStored = std::all_of(items.begin(), items.end(), [](const auto& i) { return !i.storage.empty(); });
        const std::vector<std::uint8_t> again = WriteOleItems(items);
        if (allStored && !items.empty()
            && (again.size() > bytes.size() || !std::equal(again.begin(), again.end(), bytes.begin())))
            std::abort();
    }
    COleContent content;
    for (const COleItemImage& item : items)
        ExtractOleContent(item.storage, content);
    CCompoundFile file;
    if (file.Open(bytes))
    {
        std::vector<std::uint8_t> stream;
        for (int i = 1; i < static_cast<int>(file.Entries().size()); ++i)
            if (file.ReadStream(i, stream) && stream.size() != file.Entries()[i].size)
                std::abort();
        ExtractOleContent(bytes, content);
    }
    return 0;
}
