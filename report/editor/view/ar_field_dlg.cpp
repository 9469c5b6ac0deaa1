/*
 * Shows the report's fields and their values in a two-column list and hands the name of the picked
 * field back to the caller. OnInitDialog fills m_lines and the list in the same order, so a row
 * number in the list is also an index into m_lines; UpdateButtons and Transfer rely on that. The
 * buttons end the dialog through Finish, which sets the result code and copies the name out.
 * Transfer and CloseStoring first write the field values into the report's data, while the button
 * for the basic data leaves without storing.
 */
#include "report/editor/view/ar_field_dlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "report/ctrl/report_ctrl.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CArFieldDlg::CArFieldDlg(CReportCtrl& report, bool readOnly, bool textTarget, bool digitalFiling,
                         std::string* pickedName)
    : CTamrellBaseDialog(kTemplateId, true), m_report(report), m_readOnly(readOnly), m_textTarget(textTarget),
      m_digitalFiling(digitalFiling), m_pickedName(pickedName)
{
}

void CArFieldDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_list = new wxListCtrl(this, kIdList, wxDefaultPosition, FromDIP(wxSize(520, 380)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(Res(27272), wxLIST_FORMAT_LEFT, FromDIP(260));
    m_list->AppendColumn(Res(27273), wxLIST_FORMAT_LEFT, FromDIP(260));
    top->Add(m_list, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* close = new wxButton(this, wxID_ANY, Res(27274));
    m_transfer = new wxButton(this, wxID_ANY, Res(27275));
    m_amount = new wxButton(this, wxID_ANY, Res(27276));
    auto* basic = new wxButton(this, wxID_ANY, Res(27277));
    for (wxButton* button : {close, m_transfer, m_amount, basic})
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 6);
    top->Add(buttons, 0, wxALL, 8);
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(27271));

    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseStoring(); });
    m_transfer->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Transfer(false); });
    m_amount->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Transfer(true); });
    basic->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kResultBasicData); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    // Activating a row does the same as the transfer button, but also when that button is
    // disabled, so Transfer checks its conditions itself.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { Transfer(false); });
}

bool CArFieldDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    m_lines = BuildFieldPickerLines(m_report.RefreshFieldManager(), m_digitalFiling);
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i)
    {
        m_list->InsertItem(i, wxString::FromUTF8(m_lines[i].name));
        m_list->SetItem(i, 1, wxString::FromUTF8(m_lines[i].value));
    }
    // The amount variant is offered only when the target is a text; the list and the plain
    // transfer are there in both cases.
    m_amount->Show(m_textTarget);
    if (!m_lines.empty())
        SelectLine(0);
    UpdateButtons();
    return true;
}

bool CArFieldDlg::TransferAllowed() const
{
    return !m_readOnly && IsChangeAllowed();
}

void CArFieldDlg::SelectLine(int index)
{
    m_list->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    UpdateButtons();
}

void CArFieldDlg::UpdateButtons()
{
    // The search starts before the first row and gives -1 when no row is selected.
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const bool can = selected >= 0 && TransferAllowed();
    m_transfer->Enable(can);
    // The order of the test matters: `can` is false for a selection of -1, so m_lines is never
    // indexed with it.
    m_amount->Enable(can && IsWholeNumberValue(m_lines[selected].value));
}

// The name is copied out for every result code; it is still empty unless Transfer has set it.
void CArFieldDlg::Finish(int code)
{
    m_code = code;
    if (m_pickedName)
        *m_pickedName = m_name;
    EndDialog(code);
}

bool CArFieldDlg::Transfer(bool asAmount)
{
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected < 0 || !TransferAllowed())
        return false;
    const std::string& name = m_lines[selected].name;
    if (const std::string refusal = FieldTransferRefusal(name, m_textTarget); !refusal.empty())
    {
        PMessageBoxInfo(refusal, std::string("OK"));
        return false;
    }
    // The name is kept only once the refusal test has passed, so a refused field leaves the dialog
    // open and m_name unchanged.
    m_name = name;
    m_report.StoreFieldsInData();
    Finish(asAmount ? kResultAmount : kResultTransfer);
    return true;
}

// A read-only dialog or a declined lock question skips the storing only; the dialog closes with
// kResultClose all the same.
void CArFieldDlg::CloseStoring()
{
    // Storing the field values changes the report: the lock question first.
    if (!m_readOnly && OnCtrlMayInput(kIdList, 0))
        m_report.StoreFieldsInData();
    Finish(kResultClose);
}

int RunFieldDialog(wxWindow* parent, CReportCtrl& report, bool readOnly, bool textTarget, bool digitalFiling,
                   std::string& name)
{
    // Cleared first, so a caller does not mistake an old name for a pick: closing without a
    // transfer gives kResultClose and an empty name.
    name.clear();
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        return new CArFieldDlg(report, readOnly, textTarget, digitalFiling, &name);
    });
}
