#pragma once

#include <string>
#include <vector>

#include "blocks/blk_document.h"
#include "blocks/blk_paint_device.h"

class CBlkData;
class CBlkDescr;

// The program-wide depth of validation messages on the screen: while it is
// above 0 a commit shows no number or date message of its own and a newly
// focused cell does not get its text selected.
namespace blk_message_depth
{
void Raise();
void Lower();
void Reset();
int Get();
} // namespace blk_message_depth

// Raises the message depth for a scope.
class CBlkMessageDepthScope
{
public:
    CBlkMessageDepthScope() { blk_message_depth::Raise(); }
    ~CBlkMessageDepthScope() { blk_message_depth::Lower(); }
    CBlkMessageDepthScope(const CBlkMessageDepthScope&) = delete;
    CBlkMessageDepthScope& operator=(const CBlkMessageDepthScope&) = delete;
};

// Set by the cell editor while it is losing the keyboard focus: the commit
// that follows does not recalculate.
extern bool CellEditorLosingFocus;

// Editor style flags: open to input, read-only.
inline constexpr int kBlkEditInput = 0x400;
inline constexpr int kBlkEditReadOnly = 0x800;

// The cell editor of one block view as the document drives it.
class IBlkCellEditor
{
public:
    virtual ~IBlkCellEditor() = default;
    // The cell being edited, -1 for none.
    virtual int GetCell() const = 0;
    virtual void SetCell(int cell) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    // Places the editor on a cell: its rectangle (layout units), alignment,
    // screen font index, the cell type as input kind, style flags (the type
    // with kBlkEditInput, or kBlkEditReadOnly) and the length limit (0 none).
    virtual void Place(const BlkRect& rect, bool bottomAligned, int font, int inputKind, int style, int limit) = 0;
    // Moves the editor out of sight.
    virtual void Hide() = 0;
    // Takes the keyboard focus; selects the whole text or puts the caret at
    // the end.
    virtual void TakeFocus(bool selectAll) = 0;
    virtual bool IsWholeTextSelected() const = 0;
    virtual bool HasSelection() const { return false; }
    virtual bool IsReadOnly() const { return false; }
    // The select-on-focus settings of multi-line and single-line cells.
    virtual bool SelectsOnFocus(bool multiLine) const { return !multiLine; }
    // The caret of a multi-line cell as a 20 x 20 square in layout units;
    // false without a caret.
    virtual bool GetCaretSquare(BlkRect& /*square*/) const { return false; }
};

// One view of a block document as the document drives it.
class IBlkDocView
{
public:
    virtual ~IBlkDocView() = default;
    virtual IBlkCellEditor& Editor() = 0;
    virtual int GetCurrentCell() const = 0;
    virtual void SetCurrentCell(int cell) = 0;
    // The visible part in layout units, and scrolling its top-left corner to
    // a layout point.
    virtual BlkRect GetVisibleRect() const = 0;
    virtual void ScrollTo(int x, int y) = 0;
    // Redraws a layout rectangle, or the whole view.
    virtual void InvalidateRect(const BlkRect& rect) = 0;
    virtual void InvalidateAll() = 0;
    // The child controls (buttons, check boxes) of the cells.
    virtual bool HasControls() const { return false; }
    virtual bool FocusControl(int /*cell*/) { return false; }
    virtual void SetControlCheck(int /*cell*/, bool /*checked*/) {}
    virtual bool IsShiftDown() const { return false; }
};

// One entry of a cell's context menu: a command and its text (a separator
// has command 0).
struct CBlkEditMenuEntry
{
    int command = 0;
    std::string text;
    bool enabled = true;
    bool operator==(const CBlkEditMenuEntry&) const = default;
};

inline constexpr int kBlkCmdCut = 0xE123;
inline constexpr int kBlkCmdCopy = 0xE122;
inline constexpr int kBlkCmdPaste = 0xE125;
inline constexpr int kBlkCmdClear = 0xE120;
inline constexpr int kBlkCmdUndo = 0xE12B;
inline constexpr int kBlkCmdInsertRow = 506;
inline constexpr int kBlkCmdDeleteRow = 505;

// The document of a block window: ties one block to its views and carries
// the editing rules of the form: focus and editor set-up, validation and
// storing of an entry with its messages, Tab, Enter and the page keys, the
// redrawing of changed cells, and row insert and delete in repeated rows.
class CBlkDocument : public IBlkDocument
{
public:
    CBlkDocument() = default;
    ~CBlkDocument() override;
    CBlkDocument(const CBlkDocument&) = delete;
    CBlkDocument& operator=(const CBlkDocument&) = delete;

    // The block shown; the title becomes its appendix heading or its title.
    void SetBlock(CBlkData* block);
    CBlkData* GetBlock() const { return m_block; }
    const std::string& GetTitle() const { return m_title; }

    void AddView(IBlkDocView* view);
    void RemoveView(IBlkDocView* view);

    // Gives the cell (-1: the first that can take the focus) the editor or
    // its control; false when the cell cannot take the focus.
    bool FocusCell(IBlkDocView& view, int cell, bool scroll);
    // Validates and stores the editor's text: true when the focus may leave
    // the cell. With `ask` a failure is a question, else a warning.
    bool CommitEdit(IBlkDocView& view, bool ask);
    // Tab (9) and Enter (13) move through the form; true when taken.
    bool OnTabOrEnter(IBlkDocView& view, int character);
    // Page Up (direction > 0: search forward) and Page Down (backward).
    void FocusFirstVisibleCell(IBlkDocView& view, int direction);
    void EnsureCurrentCellVisible(IBlkDocView& view);
    void ScrollItemIntoView(IBlkDocView& view, int item);
    void RefreshEditText(IBlkDocView& view);
    // Gives up what the editor holds typed: it shows the cell's stored text again.
    void CancelEdit(IBlkDocView& view);
    // Inserts an empty row at the cell's row, or deletes the cell's row.
    void InsertOrDeleteRow(IBlkDocView& view, int cell, bool remove);
    // The context menu of a layout point; empty when there is none.
    std::vector<CBlkEditMenuEntry> ContextMenu(IBlkDocView& view, int x, int y);

    // IBlkDocument
    void InvalidateCell(int cellId) override;
    void RedrawAll() override;
    void CloseDocument() override;
    int GetCurrentCell() const override;

private:
    CBlkDescr* Descr() const;
    void Beep() const;
    bool IsEmptyRowText(const std::string& text) const;
    // The cell's stored text as the editor shows it (numbers without grouping).
    std::string EditTextOf(int cell, int& type, bool& known) const;

    CBlkData* m_block = nullptr;
    std::string m_title;
    std::vector<IBlkDocView*> m_views;
};
