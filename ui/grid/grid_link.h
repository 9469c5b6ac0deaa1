#pragma once

#include <string>

#include "ui/grid/grid_types.h"

// What grid data sees of the grid window it is bound to. The window layer
// implements it; headless tests use a recording stand-in. Rows and columns
// are data coordinates (0-based, titles excluded) unless named "kit".
class CPGridLink
{
public:
    virtual ~CPGridLink() = default;

    virtual int GetControlId() const = 0;
    // The current data cell; false (values still written) when there is none.
    virtual bool GetCurCell(int& row, int& col) const = 0;
    virtual bool SetCurCell(int row, int col, unsigned flags) = 0;
    virtual bool HasFocusWithin() const = 0;
    // Whether the current cell's control is being edited right now.
    virtual bool IsCurrentCellEditing() const = 0;
    // Stores the active cell's text; false when the data refused it.
    virtual bool CommitCurrentCell() = 0;
    virtual int GetClientWidth() const = 0;
    virtual int GetKitColumnWidth(int kitCol) const = 0;
    virtual int GetDefaultRowHeight() const { return 20; }
    virtual void LayoutColumns() = 0;
    virtual void FitRowHeights() = 0;
    virtual void InvalidateGrid() = 0;
    virtual void InvalidateRow(int row) = 0;
    virtual void InvalidateCell(int row, int col) = 0;
    // The text of the active cell control; empty when none is active.
    virtual std::string GetActiveControlText() const { return {}; }
    virtual bool HasOwner() const = 0;
    virtual long SendToOwner(int message, long wparam, long lparam) = 0;
    virtual void PostToOwner(int message, long wparam, long lparam) = 0;
    // The data that the link shows is going away.
    virtual void DataDestroyed() = 0;
};
