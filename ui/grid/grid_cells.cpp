#include "ui/grid/grid_cells.h"

#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/generic/grideditors.h>
#include <wx/renderer.h>
#include <wx/textctrl.h>

#include "ui/ctrl/date_combo.h"
#include "ui/ctrl/date_control_data.h"
#include "ui/dialog/edit_model.h"
#include "ui/grid/grid_cell_handler.h"
#include "ui/grid/grid_data.h"
#include "ui/grid/grid_window.h"
#include "ui/sys/clipboard.h"

namespace
{
std::string ToUtf8(const wxString& s) { return std::string(s.utf8_str()); }
wxString FromUtf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }
} // namespace

// ---- edit --------------------------------------------------------------------------

void CPGridEdit::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler)
{
    wxGridCellTextEditor::Create(parent, id, handler);
    Text()->Bind(wxEVT_CHAR, &CPGridEdit::OnChar, this);
    Text()->Bind(wxEVT_TEXT_PASTE, &CPGridEdit::OnPaste, this);
}

void CPGridEdit::BeginEdit(int row, int col, wxGrid* grid)
{
    m_row = row;
    m_col = col;
    CPGridData* data = m_grid.GetData();
    const int max = data ? data->GetCellMaxLength(row, col) : -1;
    Text()->SetMaxLength(max > 0 ? static_cast<unsigned long>(max) : 0);
    m_offered = grid->GetCellValue(row, col);
    wxGridCellTextEditor::BeginEdit(row, col, grid);
}

bool CPGridEdit::EndEdit(int, int, const wxGrid*, const wxString&, wxString* newval)
{
    const wxString value = Text()->GetValue();
    if (value == m_offered)
        return false;
    m_offered = value;
    if (newval)
        *newval = value;
    return true;
}

void CPGridEdit::OnChar(wxKeyEvent& event)
{
    CPGridData* data = m_grid.GetData();
    const int ch = event.GetUnicodeKey();
    if (!data || ch == WXK_NONE || ch < 32 || event.ControlDown() || event.AltDown())
    {
        event.Skip();
        return;
    }
    const unsigned flags = (data->IsCellReadOnly(m_row, m_col) ? 0x800u : 0x400u) |
                           static_cast<unsigned>(data->GetCellValueKind(m_row, m_col) & 0x1F);
    if (IsCharAllowed(Text()->CanUndo(), flags, ToUtf8(Text()->GetValue()), static_cast<char32_t>(ch), false))
        event.Skip();
    else
        wxBell();
}

wxString CPGridEdit::FitPasteText(const wxString& text, int valueKind, bool allowEnter)
{
    wxString out = text;
    out.Replace("\t", "    ");
    if (!allowEnter)
    {
        const int kind = valueKind & 0x1F;
        const bool number = kind >= 8 && kind <= 14;
        out.Replace("\r\n", number ? "" : " ");
        out.Replace("\r", number ? "" : " ");
        out.Replace("\n", number ? "" : " ");
    }
    return out;
}

void CPGridEdit::OnPaste(wxClipboardTextEvent& event)
{
    CPGridData* data = m_grid.GetData();
    if (!data)
    {
        event.Skip();
        return;
    }
    if (!m_grid.MayInput())
        return;
    CPClipboard clipboard;
    const std::string text = clipboard.GetText();
    if (text.empty())
        return;
    // The fitted text goes straight into the edit; the clipboard keeps what it held.
    Text()->WriteText(FitPasteText(FromUtf8(text), data->GetCellValueKind(m_row, m_col), false));
}

// ---- combo ---------------------------------------------------------------------------

void CPGridCombo::SetSize(const wxRect& rect)
{
    // The library's choice editor takes the combo's best width, which is
    // that of its longest choice once it has been given its choices (from
    // its second opening on): the combo then stood centred over the row,
    // reaching past the grid's left edge with its text out of sight. It
    // takes its cell's width; only its height is the combo's own (centred
    // on the row when the combo is taller than the cell).
    DoPositionEditor(wxSize(rect.width, Combo()->GetBestSize().y), rect);
}

void CPGridCombo::BeginEdit(int row, int col, wxGrid* grid)
{
    wxArrayString choices;
    if (CPGridData* data = m_grid.GetData())
    {
        std::string list;
        data->GetChoiceList(list, row, col);
        size_t start = 0;
        while (start < list.size())
        {
            size_t end = list.find('\n', start);
            if (end == std::string::npos)
                end = list.size();
            std::string item = list.substr(start, end - start);
            if (!item.empty() && item.back() == '\r')
                item.pop_back();
            choices.Add(FromUtf8(item));
            start = end + 1;
        }
    }
    m_choices = choices;
    Combo()->Set(choices);
    if (m_allowOthers)
        Combo()->AutoComplete(choices); // typed text completes from the list
    wxGridCellChoiceEditor::BeginEdit(row, col, grid);
}

void CPGridCombo::StartingKey(wxKeyEvent& event)
{
    const int ch = event.GetUnicodeKey();
    if (!m_allowOthers || ch == WXK_NONE || ch < 32 || event.ControlDown() || event.AltDown())
    {
        wxGridCellChoiceEditor::StartingKey(event);
        return;
    }
    // The key takes the place of the text, as typing over a selected text does.
    Combo()->SetValue(wxString(wxUniChar(static_cast<wxUint32>(ch))));
    Combo()->SetInsertionPointEnd();
}

// ---- date ----------------------------------------------------------------------------

void CPGridDateEdit::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler)
{
    auto* combo = new CPDateCombo(parent, id, CPDate(EDateInit::Unset), wxDefaultPosition, wxDefaultSize,
                                  wxTE_PROCESS_ENTER);
    // A picked day ends the edit, which stores it into the cell.
    combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        if (m_grid.IsCellEditControlEnabled())
            m_grid.DisableCellEditControl();
    });
    SetControl(combo);
    wxGridCellEditor::Create(parent, id, handler);
    // Opening the calendar takes the focus from the edit, which wxGrid's
    // cell handler would take for leaving the cell: while the calendar is
    // open the handler lets focus losses pass, as it does while the editor
    // is being opened. wxGrid hands every editor its own cell handler here.
    if (handler)
    {
        combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [handler](wxCommandEvent& event) {
            SetCellHandlerInSetFocus(handler, true);
            event.Skip();
        });
        combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [handler](wxCommandEvent& event) {
            SetCellHandlerInSetFocus(handler, false);
            event.Skip();
        });
    }
}

void CPGridDateEdit::BeginEdit(int row, int col, wxGrid* grid)
{
    auto* combo = static_cast<CPDateCombo*>(GetWindow());
    if (CPGridData* data = m_grid.GetData())
    {
        if (CPDateControlData* cellCalendar = data->GetDateData(row, col))
            combo->GetCalendarData().SetDefaultDate(cellCalendar->GetDefaultDate());
    }
    m_start = grid->GetTable()->GetValue(row, col);
    combo->ChangeValue(m_start);
    combo->SetInsertionPointEnd();
    // The edit itself takes the focus: the combo window passing it on to its
    // edit would count as leaving the cell.
    if (wxWindow* edit = combo->GetTextCtrl())
        edit->SetFocus();
    else
        combo->SetFocus();
}

bool CPGridDateEdit::EndEdit(int, int, const wxGrid*, const wxString& oldval, wxString* newval)
{
    const wxString value = GetValue();
    if (value == oldval || value == m_start)
        return false;
    if (newval)
        *newval = value;
    return true;
}

void CPGridDateEdit::Reset()
{
    static_cast<CPDateCombo*>(GetWindow())->ChangeValue(m_start);
}

wxString CPGridDateEdit::GetValue() const
{
    return static_cast<CPDateCombo*>(GetWindow())->GetValue();
}

// ---- check box -------------------------------------------------------------------------

wxRect CPGridCheckButton::BoxRect(const wxRect& cell, int horzAlignment)
{
    const int size = 12;
    int x = cell.x + 3;
    if (horzAlignment == wxALIGN_CENTRE)
        x = cell.x + (cell.width - size) / 2;
    else if (horzAlignment == wxALIGN_RIGHT)
        x = cell.GetRight() - size - 3;
    return wxRect(x, cell.y + (cell.height - size) / 2, size, size);
}

void CPGridCheckButton::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                             bool isSelected)
{
    // A choice text longer than the column is cut at the cell's edge
    // instead of running on over the next column.
    wxDCClipper clip(dc, rect);
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    CPGridData* data = m_grid.GetData();
    if (!data)
        return;
    std::string value, checked, unchecked;
    bool triState = false;
    data->GetCellText(value, row, col);
    data->GetCheckValues(row, col, checked, unchecked, triState);
    int horz = wxALIGN_LEFT, vert = wxALIGN_CENTRE;
    attr.GetAlignment(&horz, &vert);
    const wxRect box = BoxRect(rect, horz);
    dc.SetPen(wxPen(wxColour(0xC0, 0xC0, 0xC0)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(box);
    if (value == checked)
    {
        dc.SetPen(wxPen(wxColour(0x00, 0x80, 0x00)));
        for (int i = 0; i < 3; ++i)
        {
            const wxPoint points[3] = {{box.x + 3, box.y + 5 + i}, {box.x + 5, box.y + 7 + i}, {box.x + 10, box.y + 2 + i}};
            dc.DrawLines(3, points);
        }
    }
    std::string label;
    data->GetCheckChoiceList(label, row, col);
    if (!label.empty())
    {
        dc.SetTextForeground(attr.GetTextColour());
        dc.SetFont(attr.GetFont());
        const wxRect textRect(box.GetRight() + 4, rect.y, std::max(rect.GetRight() - box.GetRight() - 4, 0),
                              rect.height);
        dc.DrawLabel(FromUtf8(label), textRect, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    }
}

wxSize CPGridCheckButton::GetBestSize(wxGrid&, wxGridCellAttr& attr, wxDC& dc, int row, int col)
{
    std::string label;
    if (CPGridData* data = m_grid.GetData())
        data->GetCheckChoiceList(label, row, col);
    if (label.empty())
        return wxSize(18, 18);
    dc.SetFont(attr.GetFont());
    const wxSize text = dc.GetTextExtent(FromUtf8(label));
    return wxSize(text.x + 18 + 6, std::max(12, text.y) + 6);
}

// ---- button static ---------------------------------------------------------------------

void CPGridBtnStatic::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                           bool isSelected)
{
    if (m_plain)
    {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    // The theme's button face may reach past the rectangle it is given:
    // nothing is drawn over the next column.
    wxDCClipper clip(dc, rect);
    wxRect textRect = rect;
    textRect.width = std::max(rect.width - kButtonWidth - 3, 0);
    wxGridCellStringRenderer::Draw(grid, attr, dc, textRect, row, col, isSelected);
    dc.SetBrush(wxBrush(attr.GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(textRect.GetRight() + 1, rect.y, rect.GetRight() - textRect.GetRight(), rect.height);
    const wxRect button(rect.GetRight() - kButtonWidth, rect.y + 1, kButtonWidth, rect.height - 2);
    wxRendererNative::Get().DrawPushButton(&grid, dc, button, 0);
    dc.SetTextForeground(grid.GetForegroundColour());
    dc.SetFont(attr.GetFont());
    dc.DrawLabel(wxString::FromUTF8("\u2026"), button, wxALIGN_CENTRE);
}
