#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One entry of a compound file's directory.
struct CCfbEntry
{
    std::string name;   // UTF-8
    int type = 0;       // 1 storage, 2 stream, 5 root
    int parent = -1;    // the storage holding it (-1 for the root)
    std::array<std::uint8_t, 16> clsid{};
    std::uint32_t start = 0;
    std::uint64_t size = 0;
};

// A read-only view of a compound file (the structured storage format of
// embedded objects) held in memory. Every sector chain is checked: a chain
// that leaves the file, loops or ends early makes the stream unreadable,
// and a damaged header or directory makes the whole image unreadable.
class CCompoundFile
{
public:
    static constexpr int kStorage = 1;
    static constexpr int kStream = 2;
    static constexpr int kRoot = 5;

    // False when the bytes are not a readable compound file.
    bool Open(const std::vector<std::uint8_t>& bytes);
    const std::vector<CCfbEntry>& Entries() const { return m_entries; }
    // The entry of a stream or storage directly inside the storage (`parent`
    // 0 is the root); names compare without regard to ASCII case. -1 when none.
    int Find(const std::string& name, int parent = 0) const;
    // The content of a stream entry; false when the entry is no stream or
    // its chain is damaged.
    bool ReadStream(int entry, std::vector<std::uint8_t>& out) const;

private:
    bool ReadChain(std::uint32_t start, std::uint64_t size, bool mini, std::vector<std::uint8_t>& out) const;
    bool WalkTree(std::uint32_t node, int parent, int depth, std::vector<bool>& seen);

    std::vector<std::uint8_t> m_copy;
    std::uint32_t m_sectorSize = 512;
    std::uint32_t m_miniSectorSize = 64;
    std::uint32_t m_miniCutoff = 4096;
    std::vector<std::uint32_t> m_fat;
    std::vector<std::uint32_t> m_miniFat;
    std::vector<std::uint8_t> m_miniStream;
    std::vector<CCfbEntry> m_entries;
    struct SRaw
    {
        CCfbEntry entry;
        std::uint32_t left = 0xFFFFFFFF, right = 0xFFFFFFFF, child = 0xFFFFFFFF;
        int index = -1; // in m_entries
    };
    std::vector<SRaw> m_raw;
};
