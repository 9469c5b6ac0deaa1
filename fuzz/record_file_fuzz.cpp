// Feeds arbitrary bytes to the closing record file reader: whatever the bytes,
// the reader must neither crash nor leave a half-read closing open.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "fuzz/fuzz_support.h"
#include "util/file/path.h"

namespace
{
// Stands for the sections of other subsystems: a count and texts.
class CListSection : public IClosingSection
{
public:
    void Clear() override { m_items.clear(); }
    bool Save(CPCacheFile& file) override
    {
        file.WriteInt(static_cast<int>(m_items.size()));
        for (const std::string& item : m_items)
            file.WriteString(item);
        return file.IsOk();
    }
    bool Load(CPCacheFile& file) override
    {
        m_items.clear();
        const int count = file.ReadInt();
        if (!file.IsOk() || count < 0 || count > 1000)
            return false;
        for (int i = 0; i < count && file.IsOk(); ++i)
            m_items.push_back(file.ReadString());
        return file.IsOk();
    }

private:
    std::vector<std::string> m_items;
};

std::string InputPath()
{
    static const std::string path = fuzz::InputPath("record_file.bin");
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = InputPath();
    // A plain write: the input need not survive a crash, and a synced write
    // would cost more than the read it feeds.
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush())
            abort();
    }
    static CListSection accounts, actions, tree, blocks, checkList;
    static CBokfData closing;
    closing.Hooks().accounts = &accounts;
    closing.Hooks().actions = &actions;
    closing.Hooks().appendixTree = &tree;
    closing.Hooks().blocks = &blocks;
    closing.Hooks().checkList = &checkList;
    closing.Clear();
    CPReadFile file;
    if (!file.Open(path, CPCacheFile::modeRead))
        abort();
    const int result = closing.Open(file, false, true, true, nullptr, nullptr, false, "", "", false);
    // A closing is open exactly when the read succeeded, and the reading
    // version never outlives the read.
    if ((result == kReadOk) != closing.IsOpen() || ReadingFileVersion != -1)
        abort();
    return 0;
}
