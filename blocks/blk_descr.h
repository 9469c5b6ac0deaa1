#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_layout.h"

class CBlkData;

inline constexpr int kDescrScreen = 0;
inline constexpr int kDescrPrinter = 1;
inline constexpr int kMaxDescrPages = 101;

// Page item flags.
inline constexpr std::uint16_t kPiLeftSolid = 1 << 0;
inline constexpr std::uint16_t kPiLeftDotted = 1 << 1;
inline constexpr std::uint16_t kPiTopSolid = 1 << 2;
inline constexpr std::uint16_t kPiTopDotted = 1 << 3;
inline constexpr std::uint16_t kPiRightSolid = 1 << 4;
inline constexpr std::uint16_t kPiRightDotted = 1 << 5;
inline constexpr std::uint16_t kPiBottomSolid = 1 << 6;
inline constexpr std::uint16_t kPiBottomDotted = 1 << 7;
inline constexpr std::uint16_t kPiRounded = 1 << 8;

// A text item of a page stands this many units right of and below its box
// (more with rounded corners), so that it keeps off the box's lines.
inline constexpr int kTextItemShift = 2;

// One drawable item of a built page, in device units.
struct BlkPageItem
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::uint8_t section = 0;
    int kind = 0;
    int cell = 0;
    std::uint16_t flags = 0;
    std::uint16_t extraFlags = 0; // 1 display bit 4, 2 second text above, 4 check box
    int background = 0;
    int content = 0;
    int font = 0;
    int text = 0;  // offsets into the page's string pool
    int text2 = 0;
};

struct BlkPage
{
    int width = 0;
    int height = 0;
    std::vector<BlkPageItem> items;
    std::string pool = std::string(1, '\0'); // the first byte is the empty text

    const char* Text(int offset) const
    {
        return offset >= 0 && static_cast<std::size_t>(offset) < pool.size() ? pool.c_str() + offset : "";
    }
    int AddText(const std::string& text);
};

// The resolution the layout is built for (pixels per inch); the printer
// keeps twips.
struct CBlkDevice
{
    int logPixelsX = 96;
    int logPixelsY = 96;
};

// The display's resolution as the window layer read it at start-up.
CBlkDevice GetScreenDevice();

// Why a build failed.
enum class EDescrError
{
    None,
    MissingLayout,
    DamagedLayout,
    NoResolution,
    TooManyPages,
};

// The layout description of a block: the layouts of its layout list read,
// scaled, with hidden sections dropped and row groups repeated, built into
// pages of drawable items that carry the cell ids.
class CBlkDescr
{
public:
    explicit CBlkDescr(int mode);
    CBlkDescr(const CBlkDescr&) = delete;
    CBlkDescr& operator=(const CBlkDescr&) = delete;

    int GetMode() const { return m_mode; }
    int GetBlockType() const { return m_blockType; }
    void SetBlockType(int type) { m_blockType = type; }
    int GetUserCount() const { return m_users; }
    int GetCurrentPage() const { return m_current; }
    EDescrError GetLastError() const { return m_error; }
    int GetErrorLayout() const { return m_errorLayout; }

    // Builds the pages on first use and counts a user: the new user count,
    // or -1 when a layout could not be built (no user counted, no pages).
    // `hidden`: per layout a list of section codes ended by 255; `offsets`:
    // (x, y) pairs in tenths of a millimetre ended by -1.
    int BuildFromLayoutList(const std::vector<int>& list, const std::vector<std::uint8_t>& hidden, int zoom,
                            const std::vector<int>& offsets, const CBlkDevice& device, CBlkData* block,
                            bool forPrint);
    // Builds the block's own lists again (a multi-page block changed pages).
    int Rebuild(CBlkData& block);
    int Release();
    // Adds one layout to the current page.
    bool LoadLayoutResource(const CBlkDevice& device, int number, const std::uint8_t* hidden, int zoom, int x,
                            int y, int pageOfList, CBlkData* block, bool forPrint);
    // Shows the failure of the last build to the user (Swedish message).
    void ReportError() const;

    void ComputePageExtent(int page);
    BlkPage* GetPage(int page) const;

    // Lookups on page 0.
    int FindItemByCell(int cell) const;
    const BlkPageItem* GetItemByCell(int cell) const;
    // The input cell under a layout point; with a block, cells that it does
    // not draw (hidden) are passed over, so an overlapping drawn cell wins.
    int CellAtPoint(int x, int y, const CBlkData* block = nullptr) const;
    int NextCell(CBlkData* block, int fromCell, int mode) const;
    int CollectRowCells(int* buffer, int capacity, int firstCell, int lastCell, int cell, CBlkData* block) const;
    int GetPageCount() const;
    // The content kind of the cell's item on page 0; false without one.
    bool SetItemContent(int cell, int content);
    // The screen page (from 0) on which the cell's item lies.
    int GetScreenPageOfCell(int cell) const;
    int GetPageTop(int n) const;
    int GetPageTopOrEnd(int n) const;
    void GetExtent(int& width, int& height) const;

    // The steps of a layout build, open for tests and for the blocks that
    // adjust their layouts.
    static void ScaleItems(std::vector<BlkLayoutItem>& items, int mode, const CBlkDevice& device, int zoom, int x,
                           int y, CBlkData* block);
    static void HideSections(std::vector<BlkLayoutItem>& items, const std::uint8_t* codes);
    static void ExpandRepeatedGroups(CBlkLayout& layout);

private:
    void FreePages();
    bool Fail(EDescrError error, int layout);
    void BuildPageItems(BlkPage& page, const CBlkLayout& layout, int mode, const CBlkDevice& device);
    void AddTextItems(BlkPage& page, const BlkPageItem& base, const std::string& text, const BlkLayoutItem& item,
                      const CBlkDevice& device, int mode);

    int m_mode;
    int m_blockType = -1;
    int m_users = 0;
    std::vector<std::unique_ptr<BlkPage>> m_pages; // at most kMaxDescrPages
    int m_current = -1;
    EDescrError m_error = EDescrError::None;
    int m_errorLayout = 0;
    // What the last build was given, for a rebuild.
    CBlkDevice m_device;
};
