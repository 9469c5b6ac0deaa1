#pragma once

// blk: appendix blocks, the documents behind a closing's appendices; CBlkData is the base of every block.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blocks/blk_cell_map.h"
#include "blocks/blk_field.h"
#include "blocks/blk_paint_device.h"
#include "closing/appendix_hooks.h"

class CBlkCollection;
class CBlkDescr;
class CBlkReader;
class CBlkWriter;
class IBlkDocument;
struct BlkFont;
struct BlkLayoutItem;
struct CBlkDevice;

// The window layer opens a document (and its window) for a block; without
// an opener no block can be opened.
using BlkDocumentOpener = IBlkDocument* (*)(CBlkData& block, bool show);
void SetBlkDocumentOpener(BlkDocumentOpener opener);

// The program-wide user-edit flag: raised while a user's edit is being
// recalculated; a parent block is marked modified only while it is raised.
extern bool UserEditFlag;

// Raises UserEditFlag for a scope and lowers it on every way out.
class CUserEditScope
{
public:
    CUserEditScope() { UserEditFlag = true; }
    ~CUserEditScope() { UserEditFlag = false; }
    CUserEditScope(const CUserEditScope&) = delete;
    CUserEditScope& operator=(const CUserEditScope&) = delete;
};

// One row table of a block (GetRowTables): the list ends with firstCell 0.
// One entry of a block's context menu: its text and the command it sends.
struct CBlkMenuEntry
{
    std::string text;
    int command = 0;
};

// The temporary command ids of context-menu entries: 35280 + position, at
// most 48 entries.
inline constexpr int kFirstContextCommand = 35280;
inline constexpr int kMaxContextEntries = 48;

struct CBlkRowTable
{
    int firstCell = 0;
    int lastCell = 0;
    int cellsPerRow = 0;
    int recalcCells[3] = {0, 0, 0};
};

// The base of every appendix block: the data of one filled-in appendix form
// of a closing. Its values live in typed fields registered in the cell map
// under the cell ids the layouts use; the block also keeps its identity in
// the closing (type, index within the type, id, parent link), its modified
// flag, title, block number, hidden layout sections and the layout
// descriptions of screen and print.
class CBlkData : public IAppendixBlock
{
public:
    CBlkData();
    CBlkData(const CBlkData&) = delete;
    CBlkData& operator=(const CBlkData&) = delete;
    ~CBlkData() override;

    // ---- identity -------------------------------------------------------
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    int GetParentId() const { return m_parentId; }
    void SetParentId(int id) { m_parentId = id; }
    int GetParentType() const { return m_parentType; }
    int GetParentIndex() const { return m_parentIndex; }
    // Sets the link without asking anybody (reading, renumbering).
    void SetParentLink(int type, int index)
    {
        m_parentType = type;
        m_parentIndex = index;
    }
    CBlkCollection* GetCollection() const { return m_collection; }
    int GetReservedWord() const { return m_reservedWord; }
    void SetReservedWord(int word) { m_reservedWord = word; }
    int GetBlockNumber() const { return m_blockNumber.GetValue(); }
    CBlkInt& BlockNumber() { return m_blockNumber; }
    const std::string& GetTreeHeading() const { return m_treeHeading; }
    void SetTreeHeading(const std::string& text) { m_treeHeading = text; }
    bool IsModified() const { return m_modified != 0; }
    void SetModifiedFlag(int flag) { m_modified = flag; }
    std::uint32_t GetBackground() const { return m_background; }
    bool HighlightsInput() const { return m_inputHighlight != 0; }

    // ---- document -------------------------------------------------------
    IBlkDocument* GetDocument() const { return m_document; }
    void SetDocument(IBlkDocument* document) { m_document = document; }
    void InvalidateCell(int cellId) const;
    void RedrawAll() const;

    // ---- cells ----------------------------------------------------------
    CBlkCellMap& Cells() { return m_cells; }
    const CBlkCellMap& Cells() const { return m_cells; }
    // Removes one cell, or every cell with -1; the values are unbound.
    void UnregisterCells(int cellId);
    void SetCellEditable(int cellId, bool editable);
    void SetCellStored(int cellId, bool stored);
    void SetCellDrawn(int cellId, bool drawn);
    // List forms: ids ended by -1.
    void SetCellsEditable(const int* ids, bool editable);
    void SetCellsStored(const int* ids, bool stored);
    void SetCellsDrawn(const int* ids, bool drawn);

    // The cell's text for display with its type, width and status; false
    // for an unregistered cell or an unknown type ("???").
    bool GetCellText(int cellId, int& type, int& width, char* buffer, int size, int* status = nullptr) const;
    std::string GetCellText(int cellId) const;
    // Stores typed text into the cell's value by its type; 0 when the cell
    // is unknown or the text is refused.
    virtual int OnCellChanged(int cellId, const std::string& text, bool changed);
    void SetCheck(int cellId, bool on);
    void SetRadioPair(int clicked, int first, int second, bool force);
    void SetExclusiveChoice(int clicked, int first, int second, int clear1, int clear2);
    static bool FindRowBase(int cell, int& offset, int& base, const int* bases, int count, int span);

    // ---- edits and recalculation ----------------------------------------
    void RecalculateAfterEdit(int cellId, bool byUser);
    void RecalculateAll() { Recalculate(0, 0); }

    // ---- hidden sections --------------------------------------------------
    void ShowGroup(int section, bool show);
    bool IsSectionHidden(int section) const { return m_hiddenSections.Contains(section); }
    bool IsItemHidden(int section) const { return section != 0 && IsSectionHidden(section); }
    bool IsCellHidden(int cellId);
    // Shows or hides the cell's control; its layout item is drawn as a
    // value (content kind 8) while shown and not at all while hidden.
    void ShowCellControl(int cellId, bool show);
    const CBlkIntSet& HiddenSections() const { return m_hiddenSections; }

    // ---- parent and children ------------------------------------------------
    CBlkData* GetParent() const;
    CBlkData* GetChild(int childType, int n) const;
    int SetParent(int type, int index);
    int ChooseParent();
    int NotifyParentBlock();

    // ---- title ------------------------------------------------------------
    // Field 1 of the registry record's title text (empty: no title text).
    std::string GetTitle() const;
    int GetHelpContext(int cellId) const;

    // ---- view and print ---------------------------------------------------
    // Opens or activates the block's window: 1, or 0 when no document could
    // be made. A layout that cannot be built is reported and the view stays
    // empty.
    virtual int OpenView(bool show);
    virtual void CloseView();
    // Replaces the block by an object of its type's registered class,
    // keeping place, identity and open document; null when the class
    // cannot be made (the old block stays, marked modified).
    CBlkData* RecreateAsRegisteredClass();
    // Printing shares one printer description among nested passes: 1, or 0
    // when it cannot be built (after a message).
    int BeginBlockPrint(const CBlkDevice& device);
    int EndBlockPrint();
    CBlkDescr* GetPrintDescr() const { return m_printDescr.get(); }
    // The pages a print request covers (the first in request mod 100).
    void GetPrintPageRange(int request, int& first, int& last) const;

    // ---- record -------------------------------------------------------------
    // Builds one block record; false after a message when the block cannot
    // be stored as it is (nothing of it may then be written).
    bool WriteData(CBlkWriter& out);
    // Reads one block record of a file of `version`; false after a message
    // naming `fileName`.
    bool ReadData(CBlkReader& in, int version, const std::string& fileName);

    // ---- virtual operations -------------------------------------------------
    virtual void Attach(CBlkCollection* collection, int index);
    virtual int CollectCellIds(int* ids, int capacity, int firstCell, int lastCell, int cell);
    virtual int GetMaxCellCount() const { return 500; }
    virtual void OnRowsShifted(int /*row*/, bool /*deleted*/) {}
    virtual bool MakeRoomForRow() { return false; }
    virtual void OnLoaded() {}
    virtual void OnCreated() {}
    virtual void OnRemove() {}
    virtual void DeleteOwnedData() {}
    virtual bool HandleDeleteRow(int /*cellId*/) { return false; }
    virtual bool HandleInsertRow(int /*cellId*/) { return false; }
    virtual bool IsValidAfterRead() { return true; }
    virtual void SetTitleText(const std::string& text) { m_title.SetTextQuiet(text); }
    virtual std::string GetTitleText() const { return m_title.GetText(); }
    virtual bool UsesAlternatePageFrame() const { return false; }
    virtual void AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* /*items*/, int /*count*/,
                              int /*page*/)
    {
    }
    virtual void LayoutLoaded(int /*page*/) {}
    // A #name# of a layout text: the text that replaces it, or the name.
    virtual std::string ExpandPlaceholder(const std::string& name) { return name; }
    virtual bool IsCheckBoxSuppressed(int /*cellId*/, int /*page*/) const { return false; }
    virtual void OnRecreate() {}
    virtual void CopyFrom(CBlkData& /*old*/) {}
    // Layout ids ending with -1 (-2 between pages).
    virtual std::vector<int> GetLayoutList() const;
    // Hidden sections: one list per layout, each ended by 255; empty: none.
    virtual std::vector<std::uint8_t> GetBlockHiddenSections(bool /*forPrint*/) { return {}; }
    virtual std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int /*layoutId*/)
    {
        return GetBlockHiddenSections(forPrint);
    }
    virtual bool ShareHiddenSections() const { return false; }
    virtual bool PrintGreenItems() const { return false; }
    virtual int GetLayoutZoom(bool /*forPrint*/) { return 100; }
    // Offset pairs in tenths of a millimetre, ended by -1; empty: none.
    virtual std::vector<int> GetLayoutOffsets(bool /*forPrint*/) { return {}; }
    // The block's own description, else the shared one of its type.
    virtual CBlkDescr* GetDescr();
    void SetOwnDescr(std::unique_ptr<CBlkDescr> descr);
    virtual bool MayEdit(int /*cellId*/, int /*flag*/) { return true; }
    virtual void OnCellFocused(int /*cellId*/) {}
    virtual bool IncludeStatusCells() const { return false; }
    virtual void AppendNumberText(std::string& list) const;
    virtual std::string GetSubTitle() const { return {}; }
    virtual bool MayLinkChild(int /*childType*/, int /*childIndex*/, int /*childId*/) { return true; }
    virtual void OnChildChanged(int /*childType*/, int /*childIndex*/, int /*flag*/) {}
    virtual void OnChildUnlinked(int childType, int childIndex, int flag)
    {
        OnChildChanged(childType, childIndex, flag);
    }
    virtual bool IsPermanent() const { return false; }
    virtual bool NeedsParent() const { return false; }
    // The entries the block adds to the context menu of a cell (or -1).
    virtual std::vector<CBlkMenuEntry> OnCellContextMenu(int /*cellId*/) { return {}; }
    virtual bool OnMenuCommand(int /*command*/) { return false; }
    virtual int OnCellCommand(int /*cellId*/) { return 0; }
    virtual bool WriteExtraData(CBlkWriter& /*out*/) { return true; }
    virtual bool ReadExtraData(CBlkReader& /*in*/, int /*version*/) { return true; }
    virtual void UpgradeAfterRead(int flag) { UpgradeHook(flag); }
    virtual void UpgradeHook(int flag) { FinishUpgrade(flag); }
    virtual void FinishUpgrade(int /*flag*/) { Recalculate(0, 0); }
    // A stored cell whose type differs from the registered one.
    virtual void ConvertStoredCell(int cellId, const std::vector<std::uint8_t>& payload, int storedType,
                                   int cellType, CBlkField* value);
    // True when the block took the stored cell itself.
    virtual bool ReadCellHook(int /*cellId*/, const std::vector<std::uint8_t>& /*payload*/, int /*storedType*/)
    {
        return false;
    }
    virtual int GetPageCount() const { return 1; }
    virtual void EnsurePages(int /*n*/) {}
    virtual void Recalculate(int /*calcKey*/, int /*cellId*/) {}
    virtual void OnUserEdit(int /*cellId*/) {}
    virtual void SetModified() { m_modified = 1; }
    virtual void RefreshHeaderCells() {}
    // Blocks that take rates from the rates file: whether the block uses
    // them, and the rates (constant id, year) the file lacked when it last
    // took them. Such a block takes them again with its header refresh, so
    // one made while the file was missing gets them once it is in place.
    virtual bool UsesRates() const { return false; }
    virtual std::vector<std::pair<int, int>> LackedRates() const { return {}; }
    virtual void OnRefresh() {}
    virtual void SetCreateParameter(const std::string& /*codeText*/) {}
    // Before a typed text is stored: false refuses it with `message`, or
    // asks the user when `mayContinue` is set (see RefusePercentOutOfRange).
    virtual bool ValidateCellText(int /*cellId*/, const std::string& /*text*/, bool /*store*/,
                                  std::string& /*message*/, bool& /*mayContinue*/)
    {
        return true;
    }
    virtual bool RoutesButtonAsCommand(int /*cellId*/) const { return false; }
    virtual std::uint32_t GetCellColor(int /*cellId*/) const { return m_background; }
    virtual std::uint32_t GetColorOfKind(int /*kind*/) const { return 0xFFFFFF; }
    virtual bool PrintsCellColors() const { return false; }
    virtual bool GetCellMarks(int /*cellId*/, bool& /*first*/, bool& /*second*/) const { return false; }
    virtual const CBlkRowTable* GetRowTables() const { return nullptr; }
    // Input cells marked on screen besides those of the input highlight.
    virtual bool IsInputCell(int /*cellId*/) const { return false; }
    // The block's own screen background: true when it painted it.
    virtual bool PaintViewBackground(IBlkPaintDevice& /*device*/, const BlkRect& /*client*/) { return false; }
    // The block's own decorations of a printed page (`page` the A4 page in
    // twips, `pageNumber` from 1).
    virtual void PrintPageExtras(IBlkPaintDevice& /*device*/, const BlkRect& /*page*/, int /*pageNumber*/,
                                 const BlkFont& /*font*/, CBlkDescr& /*descr*/)
    {
    }
    virtual void PrintPageFrame(IBlkPaintDevice& /*device*/, const BlkRect& /*page*/, int /*pageNumber*/,
                                const BlkFont& /*font*/)
    {
    }
    virtual void PrintPageFrameAlternate(IBlkPaintDevice& /*device*/, const BlkRect& /*page*/, int /*pageNumber*/,
                                         const BlkFont& /*font*/)
    {
    }

    // ---- IAppendixBlock ---------------------------------------------------
    int GetBlockId() const override { return m_id; }
    IAppendixBlock* GetParentBlock() const override;
    void OnChildRemoving(int /*type*/, int /*index*/, int /*blockId*/) override {}
    bool SetDeletionInProgress(bool on) override
    {
        const bool was = m_deletionInProgress;
        m_deletionInProgress = on;
        return was;
    }
    bool IsDeletionInProgress() const { return m_deletionInProgress; }

    // For the collection while it attaches and removes blocks.
    void SetCollection(CBlkCollection* collection) { m_collection = collection; }

private:
    CBlkString m_title;
    std::unique_ptr<CBlkDescr> m_ownDescr;
    IBlkDocument* m_document = nullptr;
    std::string m_treeHeading;
    int m_type = -1;
    int m_index = -1;
    int m_modified = 0;
    CBlkInt m_blockNumber;
    int m_parentType = -1;
    int m_parentIndex = -1;
    CBlkCellMap m_cells;
    int m_reservedWord = 0;
    int m_id = -1;
    int m_parentId = -1;
    std::uint32_t m_background = 0xFFFFFF;
    int m_inputHighlight = 1;
    CBlkCollection* m_collection = nullptr;
    CBlkIntSet m_hiddenSections;
    bool m_deletionInProgress = false;
    int m_printUsers = 0;
    std::unique_ptr<CBlkDescr> m_printDescr;
    bool m_screenDescrUsed = false;
};

// For ValidateCellText of a percentage cell: false, with the range as
// `message`, for a typed number outside 0-100; text that is no number is
// left to the cell.
bool RefusePercentOutOfRange(const std::string& text, std::string& message);
