/*
 * Shows the income statement by function in a grid, with the amounts to distribute and left to
 * distribute below it. CRRFunkPageModel does the work on the statement; the dialog forwards button
 * and menu commands to it and then calls RefreshPage, which redraws fields, button text and grid
 * from the model. Cell edits go from the grid through CRRFunkGridData to the model and set a flag.
 * GetLeaveVerdict turns that flag into one change notice when the page is left.
 */
#include "transactions/view/rr_funk_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"

namespace
{
wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}
}

bool CRRFunkGridData::StoreCellText(int r, int c, const std::string& text)
{
    // A refused edit leaves the flag alone, so it can't cause a change notice on its own.
    if (!m_model.StoreCellText(r, c, text))
        return false;
    changed = true;
    return true;
}

// The model refers to the statement and the grid data to the model, so the members must stay
// declared in the order m_statement, m_model, m_data. Members are initialised in declaration
// order, whatever the order written here.
CRRFunkDlg::CRRFunkDlg(std::unique_ptr<IRRFunkStatement> statement, CRRFunkPageContext context)
    : CTamrellBaseDialog(kTemplate, false), m_statement(std::move(statement)),
      m_model(*m_statement, std::move(context)), m_data(m_model)
{
}

CRRFunkDlg::~CRRFunkDlg()
{
    // The grid window lives longer than m_data, because child windows go with the wxWindow base,
    // so it must let go of the data first.
    if (m_grid)
        m_grid->AttachData(nullptr);
}

void CRRFunkDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(new wxStaticText(this, kHeaderTextId, U("Resultaträkningsmall")), 0, wxALL, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_templateButton = new wxButton(this, kIdTemplate, U(m_model.GetTemplateButtonText()));
    buttons->Add(m_templateButton, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdKeys, U("&Hantera fördelningsnycklar..")), 0, wxRIGHT, 18);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, kIdPreview, U("F&örhandsgranska...")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdPreviewEnglish, U("Förhandsgranska &engelska...")), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    m_grid = new CPGrid(this, kIdGrid);
    outer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* amounts = new wxFlexGridSizer(4, 6, 8);
    // Adds a label and its read-only field, two cells of the four-column grid. Two calls fill a
    // line, which puts each amount beside its "Fg år" value.
    auto field = [&](const char* label, int id) {
        amounts->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTER_VERTICAL);
        amounts->Add(new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(140, -1),
                                    wxTE_READONLY | wxTE_RIGHT));
    };
    field("Belopp att fördela på funktioner:", kIdToDistribute);
    field("Fg år:", kIdToDistributePrevious);
    field("Kvar att fördela på funktioner:", kIdLeft);
    field("Fg år:", kIdLeftPrevious);
    outer->Add(amounts, 0, wxALL, 8);
    SetSizer(outer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SwitchTemplate(); }, kIdTemplate);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ManageKeys(); }, kIdKeys);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Preview(false); }, kIdPreview);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Preview(true); }, kIdPreviewEnglish);
    // The hosting view sends its header buttons' commands as menu commands.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { TranslateCurrentRow(); }, WxCommandId(kCmdTranslate));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RunRounding(); }, WxCommandId(kCmdRounding));
}

bool CRRFunkDlg::OnInitDialog()
{
    const bool done = CTamrellBaseDialog::OnInitDialog();
    // The grid is used without a null test, so the base call above must have created the controls
    // by now.
    m_grid->AttachData(&m_data);
    RefreshPage();
    return done;
}

std::string CRRFunkDlg::GetFieldText(int id) const
{
    // An unknown id and a control that isn't a text field both give an empty string.
    const auto* field = dynamic_cast<const wxTextCtrl*>(FindWindow(id));
    return field ? field->GetValue().utf8_string() : std::string();
}

void CRRFunkDlg::RefreshPage()
{
    // Must come first, since the amounts, the button text and the grid rows below are all read
    // from the model.
    m_model.Refresh();
    const std::pair<int, CRRFunkPageModel::EAmount> fields[] = {
        {kIdToDistribute, CRRFunkPageModel::kToDistribute},
        {kIdToDistributePrevious, CRRFunkPageModel::kToDistributePrevious},
        {kIdLeft, CRRFunkPageModel::kLeft},
        {kIdLeftPrevious, CRRFunkPageModel::kLeftPrevious}};
    for (const auto& [id, amount] : fields)
        if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(id)))
            edit->ChangeValue(U(m_model.GetAmountText(amount)));
    if (m_templateButton)
        m_templateButton->SetLabel(U(m_model.GetTemplateButtonText()));
    if (m_grid)
        m_grid->RefreshFromData();
}

void CRRFunkDlg::SwitchTemplate()
{
    // False is taken to mean a locked closing: the user is told, and the page is not redrawn.
    if (!m_model.SwitchTemplate())
    {
        PMessageBoxInfo("Tamrellet är låst för ändringar.", std::string("OK"));
        return;
    }
    RefreshPage();
}

void CRRFunkDlg::ManageKeys()
{
    // The callback is optional, and the page is refreshed either way because the keys may have
    // changed the distribution.
    if (m_model.Context().runAllocationKeys)
        m_model.Context().runAllocationKeys();
    RefreshPage();
}

void CRRFunkDlg::Preview(bool english)
{
    if (!m_model.Context().makePreview)
        return;
    // makePreview may return null, and then no preview opens. Otherwise ownership of the job
    // passes to ShowPrintPreview.
    if (std::unique_ptr<CPrintHandler> job = m_model.Context().makePreview(english))
        ShowPrintPreview(this, std::move(job));
}

void CRRFunkDlg::TranslateCurrentRow()
{
    if (!m_grid)
        return;
    int row = -1, column = -1;
    m_grid->GetCurCell(row, column);
    // The model decides whether the row can be translated; the page is redrawn only when it
    // reports true.
    if (m_model.TranslateRow(row))
        RefreshPage();
}

void CRRFunkDlg::RunRounding()
{
    if (m_model.RunRounding())
        RefreshPage();
}

// Gives 0 in every case, whether or not there were edits. Clearing the flag makes each batch of
// edits count once: three changed cells give one markChanged call, and leaving again without edits
// gives none.
int CRRFunkDlg::GetLeaveVerdict()
{
    // Edits in the grid change the closing.
    if (m_data.changed && m_model.Context().markChanged)
        m_model.Context().markChanged();
    m_data.changed = false;
    return 0;
}
