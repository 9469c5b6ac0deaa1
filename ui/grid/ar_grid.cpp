/*
 * Sets up a grid window over a CArGridModel and draws corner marks in its cells. AttachToDialog
 * connects the model and applies the settings. For a marked cell AdjustCellAttr hands out one
 * shared renderer, which asks the model again when it draws. MoveByKey steps in only where Left or
 * Right would leave the grid.
 */
#include "ui/grid/ar_grid.h"

#include <wx/dc.h>

#include "ui/grid/ar_grid_rules.h"

namespace
{
// The cell's text as usual, then the blue corner marks the model asks for.
class CArCornerRenderer : public wxGridCellStringRenderer
{
public:
    explicit CArCornerRenderer(CArGrid& grid) : m_grid(grid) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        CArGridModel* model = m_grid.GetModel();
        bool right = false, left = false;
        if (!model || !model->GetCellCornerMarks(row, col, right, left))
            return;
        dc.SetPen(wxPen(*wxBLUE, 1));
        // DrawLine leaves out the end point, so the end is pushed one pixel further in the drawing
        // direction: a line from 96 to 100 is drawn to 101.
        for (const CMarkLine& line : CornerMarkLines(rect.GetLeft(), rect.GetTop(), rect.GetRight(), right, left,
                                                     col == 0))
            dc.DrawLine(line.x1, line.y1, line.x2 + (line.x2 >= line.x1 ? 1 : -1), line.y2);
    }
    wxGridCellRenderer* Clone() const override { return new CArCornerRenderer(m_grid); }

private:
    CArGrid& m_grid;
};
} // namespace

CArGrid::CArGrid(wxWindow* dialog, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CPGrid(dialog, id, pos, size)
{
    m_cornerRenderer = new CArCornerRenderer(*this);
}

CArGrid::~CArGrid() { m_cornerRenderer->DecRef(); }

bool CArGrid::AttachToDialog(CArGridModel& model)
{
    if (!AttachData(&model))
        return false;
    DisableDragRowSize();
    DisableDragColMove();
    DisableDragRowMove();
    // The flag is read only here, so SetColumnResize has to be called before attaching to have an
    // effect.
    if (!m_columnResize)
        DisableDragColSize();
    SetColMinimalAcceptableWidth(6);
    EnableEditing(true);
    ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_ALWAYS);
    return true;
}

bool CArGrid::GetCurrentCellText(std::string& out)
{
    out.clear();
    int r, c;
    if (!GetData() || !GetCurCell(r, c))
        return false;
    GetData()->GetCellText(out, r, c);
    return true;
}

void CArGrid::AdjustCellAttr(wxGridCellAttr& attr, int row, int col)
{
    // Marks skip the first row and the row to append to.
    CArGridModel* model = GetModel();
    // With five rows only rows 1 to 3 can get marks. A renderer the attribute already has is kept.
    if (!model || attr.HasRenderer() || row < 1 || row + 1 >= GetNumberRows())
        return;
    bool right = false, left = false;
    if (!model->GetCellCornerMarks(row, col, right, left) || (!right && !(left && col == 0)))
        return;
    // SetRenderer takes over one reference, so one is added for the attribute; the grid keeps its
    // own until the destructor drops it.
    m_cornerRenderer->IncRef();
    attr.SetRenderer(m_cornerRenderer);
}

void CArGrid::MoveByKey(int direction, int key)
{
    int r, c;
    if (GetData() && (direction == GRIDDIR_LEFT || direction == GRIDDIR_RIGHT) && GetCurCell(r, c))
    {
        const CGridMove move = ComputeMove(*GetData(), r, c, direction, key);
        if (move.kind == CGridMove::FocusNext || move.kind == CGridMove::FocusPrev)
        {
            SetCurCell(0, 0, kCurCellShow);
            Navigate(move.kind == CGridMove::FocusNext ? wxNavigationKeyEvent::IsForward
                                                       : wxNavigationKeyEvent::IsBackward);
            // The base must not run after this, as it would work out the key's move anew from cell
            // (0, 0).
            return;
        }
    }
    CPGrid::MoveByKey(direction, key);
}
