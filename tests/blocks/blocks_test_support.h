/*
 * Shared helpers for the block tests: a recording document, blocks with and without cells, a
 * scoped class registration, and builders for the byte layouts that stored blocks use. The fakes
 * keep their records in public fields, which tests read directly and also set to choose the
 * answers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_document.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "tests/util/file/scripted_presenter.h"

// A document that records what the block asked it to redraw.
class CRecordingDocument : public IBlkDocument
{
public:
    void InvalidateCell(int cellId) override { invalidated.push_back(cellId); }
    void RedrawAll() override { ++redrawAll; }
    void CloseDocument() override { ++closed; }
    bool HasBlockView() const override { return blockView; }
    int GetCurrentCell() const override { return currentCell; }
    void ShowCellControl(int cellId, bool show) override { controls.push_back({cellId, show}); }
    std::vector<int> invalidated;
    std::vector<std::pair<int, bool>> controls;
    bool blockView = true;
    int currentCell = -1;
    int redrawAll = 0;
    int closed = 0;
};

// A plain block with one value of every stored kind.
class CTestBlock : public CBlkData
{
public:
    // The base class attaches first, then the cells are bound to the block. withCells must be
    // cleared before this call to get a block with no cells bound.
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData::Attach(collection, index);
        if (!withCells)
            return;
        text.Bind(*this, 1000, 7, 80);
        number.Bind(*this, 1010, 0, 1000);
        amount.Bind(*this, 1020, 0, 20);
        flag.Bind(*this, 1030);
        account.Bind(*this, 1040, 0, 9999);
        date.Bind(*this, 1050);
    }
    // Only notes the call, so tests can count recalculations.
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    bool withCells = true;
    CBlkString text;
    CBlkInt number;
    CBlkNum2E amount;
    CBlkBool flag;
    CBlkLongE account;
    CBlkDate date;
    std::vector<std::pair<int, int>> recalcs;
};

// A block without cells.
class CEmptyBlock : public CBlkData
{
};

// Registers a test class for a block type for the life of the object.
class CScopedBlockFactory
{
public:
    CScopedBlockFactory(int type, BlockFactory factory) : m_type(type) { RegisterBlockFactory(type, factory); }
    // Leaves the type with no factory; one registered earlier is not restored. Copying is barred
    // because a copy's destructor would drop the registration too early.
    ~CScopedBlockFactory() { RegisterBlockFactory(m_type, nullptr); }
    CScopedBlockFactory(const CScopedBlockFactory&) = delete;
    CScopedBlockFactory& operator=(const CScopedBlockFactory&) = delete;

private:
    int m_type;
};

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Lowest byte first: 0x1234 with width 2 becomes 34 12. The width may be at most 4, as a shift of
// 32 or more is undefined here.
inline void AppendLe(std::vector<std::uint8_t>& out, std::uint32_t v, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// A counted text of the extra data: u16 length, the text, a zero.
inline void AppendCounted(std::vector<std::uint8_t>& out, const std::string& text)
{
    // The length leaves out the closing zero: "AB" becomes 02 00 41 42 00.
    AppendLe(out, static_cast<std::uint32_t>(text.size()), 2);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}
