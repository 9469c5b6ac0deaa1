/*
 * Parses a compound file held in memory into a flat list of directory entries and hands out the
 * bytes of single streams. Open checks the header, gathers the sector allocation table, then reads
 * the directory, the mini stream and its table through ReadChain, which ReadStream uses later as
 * well. WalkTree turns the directory's sibling trees into m_entries, where index 0 is the root and
 * a parent comes before its children. Find and ReadStream work on those indexes and tables, so
 * they need a successful Open first.
 */
#include "blocks/ole/compound_file.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Reads four little-endian bytes, which the caller must know to exist. Each byte is widened before
// its shift, because p[3] of 0x80 or more would not fit a signed int.
std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
           | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void AppendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The length field at 0x40 counts bytes, so it is halved into UTF-16 units. The cap of 32 units
// keeps a damaged length inside the 64-byte name field, and a zero unit ends the name earlier.
std::string NameOf(const std::uint8_t* entry)
{
    const std::uint16_t bytes = U16(entry + 0x40);
    const int units = std::min<int>(bytes / 2, 32);
    std::string name;
    for (int i = 0; i < units; ++i)
    {
        std::uint32_t cp = U16(entry + 2 * i);
        if (cp == 0)
            break;
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units)
        {
            const std::uint32_t low = U16(entry + 2 * (i + 1));
            if (low >= 0xDC00 && low < 0xE000)
            {
                // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600. The extra step of i skips the low half, which would otherwise be added
                // again as a character of its own.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(name, cp);
    }
    return name;
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}
} // namespace

bool CCompoundFile::Open(const std::vector<std::uint8_t>& bytes)
{
    m_copy = bytes;
    m_fat.clear();
    m_miniFat.clear();
    m_miniStream.clear();
    m_entries.clear();
    m_raw.clear();
    const std::vector<std::uint8_t>& b = m_copy;
    if (b.size() < 512 || std::memcmp(b.data(), kSignature, 8) != 0 || U16(&b[0x1C]) != 0xFFFE)
        return false;
    const std::uint16_t shift = U16(&b[0x1E]);
    if ((shift != 9 && shift != 12) || U16(&b[0x20]) != 6)
        return false;
    m_sectorSize = 1u << shift;
    m_miniSectorSize = 64;
    m_miniCutoff = U32(&b[0x38]);
    if (m_miniCutoff != 4096 || b.size() < m_sectorSize)
        return false;
    // Counts the sectors after the header sector, a partial last one included: 1300 bytes in
    // sectors of 512 give 1299 / 512 = 2. Reads of a whole sector therefore still compare its end
    // with the file size; sector 1 here would end at 1536 and is refused.
    const std::uint64_t sectorCount = (b.size() - m_sectorSize + m_sectorSize - 1) / m_sectorSize;
    const std::uint32_t fatSectors = U32(&b[0x2C]);
    if (fatSectors > sectorCount)
        return false;

    // The sectors of the allocation table: 109 in the header, the rest in
    // the chain of extension sectors.
    std::vector<std::uint32_t> fatList;
    for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i)
    {
        const std::uint32_t s = U32(&b[0x4C + 4 * i]);
        if (s == kFreeSector)
            break;
        fatList.push_back(s);
    }
    std::uint32_t difat = U32(&b[0x44]);
    // The last word of an extension sector links to the next one, which leaves 127 table entries
    // in a sector of 512 bytes.
    const std::uint32_t perDifat = m_sectorSize / 4 - 1;
    for (std::uint64_t hops = 0; fatList.size() < fatSectors && difat != kEndOfChain && difat != kFreeSector;
         ++hops)
    {
        // The hop count ends a chain that loops through sectors adding no entries, where fatList
        // would never fill up.
        if (hops > sectorCount || difat >= sectorCount)
            return false;
        const std::uint8_t* sector = &b[(static_cast<std::uint64_t>(difat) + 1) * m_sectorSize];
        if ((static_cast<std::uint64_t>(difat) + 2) * m_sectorSize > b.size())
            return false;
        for (std::uint32_t i = 0; i < perDifat && fatList.size() < fatSectors; ++i)
        {
            const std::uint32_t s = U32(sector + 4 * i);
            if (s == kFreeSector)
                break;
            fatList.push_back(s);
        }
        difat = U32(sector + 4 * perDifat);
    }
    if (fatList.size() != fatSectors)
        return false;
    for (std::uint32_t s : fatList)
    {
        if (s >= sectorCount || (static_cast<std::uint64_t>(s) + 2) * m_sectorSize > b.size())
            return false;
        const std::uint8_t* sector = &b[(static_cast<std::uint64_t>(s) + 1) * m_sectorSize];
        for (std::uint32_t i = 0; i < m_sectorSize / 4; ++i)
            m_fat.push_back(U32(sector + 4 * i));
    }

    // The directory.
    std::vector<std::uint8_t> directory;
    // UINT64_MAX means that the length is unknown and the chain runs to its end mark. At least one
    // 128-byte entry is required, because the root is read from index 0 below.
    if (!ReadChain(U32(&b[0x30]), UINT64_MAX, false, directory) || directory.size() < 128)
        return false;
    const std::size_t count = directory.size() / 128;
    m_raw.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint8_t* e = &directory[i * 128];
        SRaw& raw = m_raw[i];
        raw.entry.type = e[0x42];
        raw.entry.name = NameOf(e);
        raw.left = U32(e + 0x44);
        raw.right = U32(e + 0x48);
        raw.child = U32(e + 0x4C);
        std::copy(e + 0x50, e + 0x60, raw.entry.clsid.begin());
        raw.entry.start = U32(e + 0x74);
        raw.entry.size = U32(e + 0x78);
        // The upper half of the size counts only with 4096-byte sectors; with 512-byte sectors it
        // is ignored, whatever it holds.
        if (m_sectorSize == 4096)
            raw.entry.size |= static_cast<std::uint64_t>(U32(e + 0x7C)) << 32;
    }
    if (m_raw[0].entry.type != kRoot)
        return false;

    // The mini stream (the root's content) and its allocation table.
    const CCfbEntry& root = m_raw[0].entry;
    if (root.size > b.size())
        return false;
    if (root.size > 0 && !ReadChain(root.start, root.size, false, m_miniStream))
        return false;
    const std::uint32_t miniFatStart = U32(&b[0x3C]);
    if (U32(&b[0x40]) > 0 && miniFatStart != kEndOfChain)
    {
        std::vector<std::uint8_t> table;
        if (!ReadChain(miniFatStart, UINT64_MAX, false, table))
            return false;
        for (std::size_t i = 0; i + 4 <= table.size(); i += 4)
            m_miniFat.push_back(U32(&table[i]));
    }

    // The entries reachable from the root, each with its storage.
    std::vector<bool> seen(count, false);
    // Marking the root as seen makes a link back to it fail in WalkTree instead of starting a
    // loop.
    seen[0] = true;
    m_raw[0].index = 0;
    m_entries.push_back(root);
    m_entries.back().parent = -1;
    if (m_raw[0].child != kNoStream && !WalkTree(m_raw[0].child, 0, 0, seen))
        return false;
    return true;
}

// Adds one sibling tree to m_entries, each storage before its children, and recurses only for
// nested storages. An index out of range, an entry met twice, nesting deeper than 64 or another
// type rejects the whole file.
bool CCompoundFile::WalkTree(std::uint32_t node, int parent, int depth, std::vector<bool>& seen)
{
    // A sibling tree walked by hand, so a long list cannot overflow the stack.
    std::vector<std::uint32_t> pending{node};
    while (!pending.empty())
    {
        const std::uint32_t at = pending.back();
        pending.pop_back();
        if (at == kNoStream)
            continue;
        if (at >= m_raw.size() || seen[at] || depth > 64)
            return false;
        seen[at] = true;
        SRaw& raw = m_raw[at];
        if (raw.entry.type != kStorage && raw.entry.type != kStream)
            return false;
        raw.index = static_cast<int>(m_entries.size());
        m_entries.push_back(raw.entry);
        m_entries.back().parent = parent;
        pending.push_back(raw.right);
        pending.push_back(raw.left);
        if (raw.entry.type == kStorage && raw.child != kNoStream
            && !WalkTree(raw.child, raw.index, depth + 1, seen))
            return false;
    }
    return true;
}

// Starts at 1, so the root is no match and a result above 0 means found. The result can be a
// storage too, which ReadStream refuses.
int CCompoundFile::Find(const std::string& name, int parent) const
{
    for (std::size_t i = 1; i < m_entries.size(); ++i)
        if (m_entries[i].parent == parent && SameName(m_entries[i].name, name))
            return static_cast<int>(i);
    return -1;
}

bool CCompoundFile::ReadStream(int entry, std::vector<std::uint8_t>& out) const
{
    out.clear();
    if (entry <= 0 || entry >= static_cast<int>(m_entries.size()) || m_entries[entry].type != kStream)
        return false;
    const CCfbEntry& e = m_entries[entry];
    if (e.size == 0)
        return true;
    // Small streams live in the mini stream: a size of 4095 goes through m_miniFat, 4096 through
    // m_fat.
    return ReadChain(e.start, e.size, e.size < m_miniCutoff, out);
}

// Collects whole sectors until the end mark, or exactly size bytes when a size is given. On false,
// out may hold the part read so far.
bool CCompoundFile::ReadChain(std::uint32_t start, std::uint64_t size, bool mini, std::vector<std::uint8_t>& out) const
{
    out.clear();
    const std::vector<std::uint32_t>& fat = mini ? m_miniFat : m_fat;
    const std::vector<std::uint8_t>& source = mini ? m_miniStream : m_copy;
    const std::uint32_t step = mini ? m_miniSectorSize : m_sectorSize;
    const bool untilEnd = size == UINT64_MAX;
    if (!untilEnd && size > source.size())
        return false;
    std::uint32_t sector = start;
    // A sector met twice is a loop, whether or not the size ends it.
    std::vector<bool> visited(fat.size(), false);
    while (untilEnd || out.size() < size)
    {
        if (sector == kEndOfChain && untilEnd)
            return true;
        // The end mark and the free mark lie above the table's indexes, so a chain that ends
        // before size is reached fails here too.
        if (sector >= fat.size() || visited[sector])
            return false;
        visited[sector] = true;
        // Ordinary sector 0 starts after the header sector, hence the + 1; mini sectors count from
        // the start of the mini stream. With 512-byte sectors, sector 2 lies at 1536 and mini
        // sector 2 at 128.
        const std::uint64_t offset = mini ? static_cast<std::uint64_t>(sector) * step
                                          : (static_cast<std::uint64_t>(sector) + 1) * step;
        const std::uint64_t want = untilEnd ? step : std::min<std::uint64_t>(step, size - out.size());
        if (offset + want > source.size())
            return false;
        out.insert(out.end(), source.begin() + static_cast<std::ptrdiff_t>(offset),
                   source.begin() + static_cast<std::ptrdiff_t>(offset + want));
        sector = fat[sector];
    }
    return true;
}
