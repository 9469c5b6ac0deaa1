/*
 * Shows the monthly amounts in an editable grid and returns their text and sum on OK. The dialog
 * owns the data, and an adapter passes the grid's reads and edits on to it. Results travel through
 * pointers to the caller's variables, written only in OnOK.
 */
#include "app/guide/month_fora_dlg.h"

#include "app/guide/model/guide_texts.h"
#include "ui/grid/grid_data.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"
#include "util/value/date.h"
#include "util/value/res_string.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

} // namespace

// The grid layer's view of the month data.
class CMonthForaDlg::CAdapter : public CPGridData
{
public:
    CAdapter(CForaGridData& data, CMonthForaDlg& dialog) : m_data(data), m_dialog(dialog) {}
    int GetRowCount() override { return m_data.GetRowCount(); }
    int GetColCount() override { return CForaGridData::kColumnCount; }
    void GetCellText(std::string& out, int r, int c) override { out = m_data.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        const bool stored = m_data.StoreCellText(r, c, text);
        // The refresh is queued on the grid and runs after the current event, so the grid is not
        // reloaded in the middle of storing a cell. It lets cells that depend on the edited one,
        // such as the sum, be redrawn.
        if (stored && m_dialog.m_grid)
            m_dialog.m_grid->CallAfter([grid = m_dialog.m_grid] { grid->RefreshFromData(); });
        return stored;
    }
    bool IsCellReadOnly(int r, int c) override { return m_data.IsCellReadOnly(r, c); }
    // Column 0 is text and the other columns are numbers.
    int GetCellValueKind(int, int c) override { return c == 0 ? GRIDKIND_TEXT : GRIDKIND_NUM0; }
    bool IsCellBold(int r, int) override { return m_data.IsCellBold(r); }

private:
    // References, not copies: the dialog must outlive the adapter, which it does as its owner.
    CForaGridData& m_data;
    CMonthForaDlg& m_dialog;
};

CMonthForaDlg::CMonthForaDlg(const std::string& monthText, const CPDate& fiscalStart, const CPDate& closingDate)
    : CTamrellBaseDialog(kTemplateId, false)
{
    m_data.Parse(monthText, fiscalStart, closingDate);
    m_adapter = std::make_unique<CAdapter>(m_data, *this);
}

// Defined here because destroying the unique_ptr needs the complete CAdapter, which the header
// only declares.
CMonthForaDlg::~CMonthForaDlg() = default;

void CMonthForaDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, W(LoadResString(guide_texts::kMonthGridLabel))), 0,
               wxLEFT | wxTOP | wxRIGHT, 10);
    m_grid = new CPGrid(this, kGridId, wxDefaultPosition, wxSize(300, 380));
    // The grid gets a raw pointer; the dialog's unique_ptr keeps ownership.
    m_grid->AttachData(m_adapter.get());
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, W("&OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

void CMonthForaDlg::OnOK()
{
    // Commits a cell still being edited. It must come before Format and GetSum, or the last typed
    // amount would be missing from both.
    if (m_grid)
        m_grid->SaveEditControlValue();
    if (m_textOut)
        *m_textOut = m_data.Format();
    if (m_sumOut)
        *m_sumOut = m_data.GetSum();
    EndDialog(wxID_OK);
}

bool RunMonthForaDialog(wxWindow* parent, std::string& monthText, CNum0E& sum, const CPDate& fiscalStart,
                        const CPDate& closingDate)
{
    // The dialog writes to these locals, so on any code but OK the caller's text and sum keep
    // their old values.
    std::string text;
    CNum0E total;
    const int code = CBaseDialog::RunModal(parent, [&] {
        auto* dialog = new CMonthForaDlg(monthText, fiscalStart, closingDate);
        dialog->SetResultTargets(&text, &total);
        return dialog;
    });
    if (code != wxID_OK)
        return false;
    monthText = text;
    sum = total;
    return true;
}
