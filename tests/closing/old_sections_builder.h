#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sections that follow the header of a record file of an older version
// (COldFileBuilder writes the header), byte by byte from the order and the
// versions that brought each section, independently of the readers: the
// account comments and accounts, the closing transactions, the action
// lists, the appendix tree, the blocks, the older account section of
// versions 26 to 76, the start data and the ready marks. Every section is
// empty but for the appendix tree and the blocks given. Versions from 109
// on store more than this builder writes.
class COldSectionsBuilder
{
public:
    explicit COldSectionsBuilder(int version) : m_version(version) {}

    // The appendix tree section as the tree writer wrote it (the tree carries
    // its own version); an empty tree without.
    COldSectionsBuilder& Tree(std::string bytes)
    {
        m_tree = std::move(bytes);
        return *this;
    }
    // A block record of the block section (the record after its header).
    COldSectionsBuilder& Block(int type, const std::vector<std::uint8_t>& record)
    {
        PutInt(m_blocks, 0);
        PutShort(m_blocks, 0);
        PutShort(m_blocks, type);
        PutShort(m_blocks, 0);
        PutInt(m_blocks, static_cast<int>(record.size()) + 4);
        m_blocks.append(record.begin(), record.end());
        return *this;
    }

    std::string Build() const
    {
        const int v = m_version;
        std::string out;
        if (v >= 77)
            PutAccounts(out);
        if (v >= 79)
            PutInt(out, 0); // no closing transactions
        if (v >= 83)
        {
            PutInt(out, 0); // no appendix actions
            PutInt(out, 0); // no general actions
        }
        if (m_tree.empty())
        {
            PutText(out, "SBT");
            PutInt(out, v);
            PutInt(out, 0);
        }
        else
            out += m_tree;
        out += m_blocks;
        PutInt(out, 0); // the end of the blocks
        PutShort(out, 0);
        PutShort(out, -1);
        if (v >= 26 && v < 77)
            PutAccounts(out);
        if (v >= 40)
            PutStartData(out);
        if (v >= 84)
            PutInt(out, 0); // no ready marks
        return out;
    }

    // A block record of an appendix block (CBlkData2) of this version with
    // no cells: the header, the end of the cells and the appendix's extra
    // data with its appendix number and tree heading.
    std::vector<std::uint8_t> AppendixRecord(int id, const std::string& number, const std::string& heading) const
    {
        const int v = m_version;
        std::string r;
        PutShort(r, 0);  // index
        PutShort(r, 1);  // modified
        PutShort(r, -1); // block number
        PutShort(r, -1); // parent type
        PutShort(r, -1); // parent index
        PutInt(r, id);
        PutInt(r, -1); // parent id
        if (v < 23)
            PutShort(r, 0);
        else
            PutInt(r, 0);
        r.append(48, '\0');
        if (v >= 24)
            PutInt(r, 1); // pages
        PutShort(r, 0);   // no cells
        if (v < 23)
            PutShort(r, -1);
        else
            PutInt(r, -1);
        PutCounted(r, number);
        PutShort(r, 1); // page empty
        PutShort(r, 0);
        PutShort(r, 1); // account empty
        if (v >= 101)
            PutInt(r, 0);
        else
            PutShort(r, 0);
        PutCounted(r, "");
        PutCounted(r, "");
        PutShort(r, 0);                        // status
        PutShort(r, number.empty() ? 0 : 1);   // an appendix number was entered
        PutShort(r, 0);
        r.append(12, '\0');
        PutCounted(r, heading);
        PutInt(r, -1); // linked template row
        PutCounted(r, "");
        if (v >= 63)
            PutShort(r, 0);
        PutInt(r, 0); // no row information
        return std::vector<std::uint8_t>(r.begin(), r.end());
    }

private:
    void PutAccounts(std::string& out) const
    {
        PutInt(out, 0); // no account comments
        if (m_version > 74)
            PutInt(out, 0); // no accounts (older files keep them in KONTO.DBF)
    }
    void PutStartData(std::string& out) const
    {
        const int v = m_version;
        int texts = 27 + (v >= 72 ? 1 : 0) + (v >= 82 ? 2 : 0);
        texts += 1; // the board count
        if (v >= 43 && v <= 113)
            texts += 4 + (v > 71 ? 1 : 0) + (v > 72 ? 1 : 0) + (v > 89 ? 2 : 0);
        if (v >= 41)
            texts += 1; // the report's company name
        for (int i = 0; i < texts; ++i)
            PutText(out, "");
        if (v >= 85)
            PutInt(out, 0); // no user values
    }
    static void PutShort(std::string& out, int value)
    {
        const auto u = static_cast<std::uint16_t>(value);
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    }
    static void PutInt(std::string& out, int value)
    {
        const auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    static void PutText(std::string& out, const std::string& text)
    {
        PutShort(out, static_cast<int>(text.size()));
        out += text;
        out += '\0';
    }
    // The counted text of a block's extra data.
    static void PutCounted(std::string& out, const std::string& text) { PutText(out, text); }

    int m_version;
    std::string m_tree;
    std::string m_blocks;
};
