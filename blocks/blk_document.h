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
};
