/*
 * Lets a test play the user and then inspect what the document did to its form. The document
 * reaches the editor through the view's Editor(), and the calls store their arguments in public
 * fields or bump a counter, so nothing is drawn and a test can preset or read the fields directly.
 */
#pragma once

// A block form's editor and view as the document sees them: the user types
// into the editor, the document commits it.
#include <string>
#include <utility>
#include <vector>

#include "blocks/document/blk_document.h"

class CFakeEditor : public IBlkCellEditor
{
public:
    int GetCell() const override { return cell; }
    void SetCell(int c) override { cell = c; }
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    bool IsModified() const override { return modified; }
    void SetModified(bool m) override { modified = m; }
    void Place(const BlkRect& r, bool bottom, int f, int kind, int s, int l) override
    {
        rect = r;
        bottomAligned = bottom;
        font = f;
        inputKind = kind;
        style = s;
        limit = l;
    }
    void Hide() override { ++hidden; }
    void TakeFocus(bool all) override
    {
        focused = true;
        selectAll = all;
    }
    // Preset by the test: TakeFocus(true) is recorded in selectAll and leaves this one false.
    bool IsWholeTextSelected() const override { return wholeSelected; }
    // Follows the style of the last Place call; before the first one the style is 0 and the cell
    // counts as editable.
    bool IsReadOnly() const override { return (style & kBlkEditReadOnly) != 0; }
    bool HasSelection() const override { return wholeSelected; }

    // What the user does: types a text into the cell.
    void Type(const std::string& t)
    {
        // Raises the modified flag too, which SetText leaves alone.
        text = t;
        modified = true;
    }

    // Starts at -1, like font and limit, so that a value never set can be told from 0.
    int cell = -1;
    std::string text;
    bool modified = false;
    BlkRect rect;
    bool bottomAligned = false;
    int font = -1;
    int inputKind = 0;
    int style = 0;
    int limit = -1;
    int hidden = 0;
    bool focused = false;
    bool selectAll = false;
    bool wholeSelected = false;
};

class CFakeView : public IBlkDocView
{
public:
    IBlkCellEditor& Editor() override { return editor; }
    int GetCurrentCell() const override { return current; }
    void SetCurrentCell(int c) override { current = c; }
    BlkRect GetVisibleRect() const override { return visible; }
    void ScrollTo(int x, int y) override { scrolls.push_back({x, y}); }
    void InvalidateRect(const BlkRect&) override { ++invalidated; }
    void InvalidateAll() override { ++invalidatedAll; }
    bool IsShiftDown() const override { return shift; }

    CFakeEditor editor;
    int current = -1;
    // Large enough to hold ordinary cells; shrink it to put a cell outside the view.
    BlkRect visible{0, 0, 100000, 100000};
    std::vector<std::pair<int, int>> scrolls;
    int invalidated = 0;
    int invalidatedAll = 0;
    bool shift = false;
};
