/*
 * Binds a grid to data of the second family through a view that the base grid uses as its own
 * data. Binding new data first undoes the former binding, and two combo editors made with the grid
 * are lent to cells when their attributes are asked for. ComputeMove2 turns an arrow key into a
 * cell or a focus change, which is then carried out here.
 */
#include "ui/grid/grid2_window.h"

#include "ui/grid/grid2_move.h"
#include "ui/grid/grid_combo2.h"

CPGrid2::CPGrid2(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CPGrid(parent, id, pos, size)
{
    m_combo = new CPGridCombo2(*this, true);
    m_list = new CPGridCombo2(*this, false);
}

CPGrid2::~CPGrid2()
{
    // The view must go after the grid let go of it.
    Unbind2();
    m_combo->DecRef();
    m_list->DecRef();
}

void CPGrid2::Unbind2()
{
    if (m_view)
        CPGrid::SetData(nullptr);
    // The data may have been bound to another grid meanwhile, and that binding must stay.
    if (m_data2 && m_data2->GetGrid() == this)
        m_data2->BindGrid(nullptr);
    m_data2 = nullptr;
    m_view.reset();
}

bool CPGrid2::AttachData(CPGridData2* data)
{
    if (!data)
        return false;
    SetData(data);
    if (GetNumberRows() > 0 && GetNumberCols() > 0)
        MakeCellVisible(0, 0);
    return true;
}

void CPGrid2::SetData(CPGridData2* data)
{
    if (data == m_data2)
        return;
    Unbind2();
    if (!data)
        return;
    m_data2 = data;
    m_data2->BindGrid(this);
    m_view = std::make_unique<CGridData2View>(*data);
    // The callback is looked up at each call, so the owner may set or change it after the data is
    // bound.
    m_view->m_setModified = [this](bool modified) {
        if (m_setModified)
            m_setModified(modified);
    };
    CPGrid::AttachData(m_view.get());
    // The view answers for the grid; searches of the data move this grid.
    m_data2->BindGrid(this);
}

int CPGrid2::GetContentHeight() const
{
    if (!m_data2)
        return 0;
    int height = GetColLabelSize();
    // GetRowSize is asked only for rows the grid has, even if the data counts more.
    const int rows = std::min(m_data2->GetRowCount(), GetNumberRows());
    for (int r = 0; r < rows; ++r)
        height += GetRowSize(r);
    return height;
}

void CPGrid2::OpenPrintCentre() { SendToOwner(GRIDMSG_COMMAND, kPrintCentreCommand, 0); }

void CPGrid2::MoveByKey(int direction, int key)
{
    if (!m_data2)
        return;
    int r, c;
    if (!GetCurCell(r, c))
    {
        r = 0;
        c = 0;
    }
    (void)key;
    const CGridMove move = ComputeMove2(*m_data2, r, c, direction);
    // An empty grid answers -1, -1: the focus then moves on with the current cell untouched.
    if (move.row >= 0 && move.col >= 0)
        SetCurCell(move.row, move.col, kCurCellShow);
    if (move.kind == CGridMove::FocusNext)
        Navigate(wxNavigationKeyEvent::IsForward);
    else if (move.kind == CGridMove::FocusPrev)
        Navigate(wxNavigationKeyEvent::IsBackward);
}

void CPGrid2::AdjustCellAttr(wxGridCellAttr& attr, int row, int col)
{
    if (!m_view)
        return;
    const int control = m_view->GetCellControl(row, col);
    wxGridCellEditor* editor = control == GRIDCTRL_COMBO ? m_combo : (control == GRIDCTRL_COMBO_LIST ? m_list : nullptr);
    if (editor)
    {
        // SetEditor takes over one reference. Without this extra one, the attribute's release
        // would use up the grid's own, which the destructor gives back.
        editor->IncRef();
        attr.SetEditor(editor);
    }
}

void CPGrid2::DataDestroyed()
{
    m_data2 = nullptr;
    CPGrid::DataDestroyed();
    // The view must not report its own end back to this grid.
    if (m_view)
        m_view->BindGrid(nullptr);
    m_view.reset();
}
