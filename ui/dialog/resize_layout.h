#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/dialog/lib_rect.h"

// The resize table of a dialog: which controls move with, or stretch to, the
// right and bottom edges when the dialog is resized.

// One row of a dialog's table; a table ends with a row whose id is -1.
// Anchors: < 0 the control moves with the edge, > 0 it stretches, 0 it stays.
struct CtrlResizeEntry
{
    int ctrlId;
    int hAnchor;
    int vAnchor;
};

// The geometry captured for one row: distances of the control's right and
// bottom edges to the client's, and its rectangle in client coordinates.
struct CtrlResizeLayout
{
    int distRight = 0;
    int distBottom = 0;
    SRect rect;
};

// The capture and the arithmetic of laying out a table.
class CResizeLayout
{
public:
    // Looks up a control's rectangle in client coordinates; none when the
    // dialog has no control with that id.
    using CtrlRectLookup = std::function<std::optional<SRect>(int ctrlId)>;

    // Takes a copy of the table up to its -1 row (null: no table). Any
    // captured geometry is dropped.
    void SetTable(const CtrlResizeEntry* table);
    const std::vector<CtrlResizeEntry>& GetTable() const { return m_table; }
    bool HasTable() const { return !m_table.empty(); }
    // True when any row stretches horizontally / vertically.
    bool StretchesHorizontally() const;
    bool StretchesVertically() const;

    // Captures the geometry of every row against the client rectangle, which
    // is first limited to the maximum size (-1: none). Each call captures
    // anew, so a second capture never leaves rows without geometry.
    void Capture(SRect client, int maxWidth, int maxHeight, const CtrlRectLookup& lookup);
    bool IsCaptured() const { return m_captured; }
    void Reset();

    // The new rectangle of a row's control for the client rectangle, from its
    // current rectangle and the scroll positions. The scroll flags say that
    // the dialog scrolls in that direction (then edges do not move controls).
    SRect Apply(const CtrlResizeEntry& row, const CtrlResizeLayout& captured, const SRect& current,
                SRect client, int maxWidth, int maxHeight, int scrollX, int scrollY, bool hasHScroll,
                bool hasVScroll) const;

    // The captured values of the row with that id; none when it is not in the
    // table or nothing was captured.
    const CtrlResizeLayout* GetResizeInfo(int ctrlId) const;
    // Sets (or with `add` adds to) the captured values of a row; false when
    // the id is not in the table.
    bool SetResizeInfo(int ctrlId, int distRight, int distBottom, const SRect* rect, bool add);
    // The row index of a control id, -1 when absent.
    int FindRow(int ctrlId) const;
    const CtrlResizeLayout& GetCaptured(size_t row) const { return m_layout[row]; }

private:
    std::vector<CtrlResizeEntry> m_table;
    std::vector<CtrlResizeLayout> m_layout;
    std::vector<bool> m_rowCaptured;
    bool m_captured = false;
};

// The client rectangle limited to the maximum size (a maximum of -1 or 0
// means no limit).
SRect LimitClientRect(SRect client, int maxWidth, int maxHeight);
