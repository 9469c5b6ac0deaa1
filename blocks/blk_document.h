#pragma once

// What a block needs of the document of its open window: the window layer
// implements it, tests put a recorder in its place.
class IBlkDocument
{
public:
    virtual ~IBlkDocument() = default;
    // Redraws one cell in every view of the document.
    virtual void InvalidateCell(int cellId) = 0;
    // Redraws every view.
    virtual void RedrawAll() = 0;
    // The block's window closes; the document forgets the block.
    virtual void CloseDocument() = 0;
    // Whether the document's first view is a block view, and the cell its
    // editor stands on (-1 none).
    virtual bool HasBlockView() const { return true; }
    virtual int GetCurrentCell() const { return -1; }
    // Shows or hides the child control (button, check box) of a cell.
    virtual void ShowCellControl(int /*cellId*/, bool /*show*/) {}
};
