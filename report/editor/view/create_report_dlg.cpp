/*
 * Asks how a new annual report is to be made and then makes it from the template.
 * CCreateReportModel holds the rules for the choices, CARBolagTypDlg shows them and reads them
 * back as a CCreateReportState, and CEditorReportCreator connects the dialog and the report
 * control to CreateReportDocument. CreateReportWithChoices runs the whole sequence: template,
 * context, the choices, then the standard documents, with the report itself created by a callback
 * handed to that last dialog. The callbacks in CCreateReportDialogs can take the place of both
 * dialogs.
 */
#include "report/editor/view/create_report_dlg.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/bokf_data.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/report_lookups.h"
#include "report/editor/standard_docs.h"
#include "report/editor/view/ar_s_dlg.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "util/value/res_string.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString Res(int id)
{
    return Wx(LoadResString(id));
}

using namespace create_report;

constexpr int kStrDataDocumentName = 63046;

// The closing's side of creating the report, over the report control.
class CEditorReportCreator : public IReportDocumentCreator
{
public:
    // Copies the setup but keeps a reference to the dialogs, which must live as long as this
    // object.
    CEditorReportCreator(wxWindow* parent, CReportCtrl& report, const CCreateReportSetup& setup,
                         const CCreateReportDialogs& dialogs)
        : m_parent(parent), m_report(report), m_setup(setup), m_dialogs(dialogs)
    {
    }
    // Builds the model for the dialog id asked for and lets either the callback or the real dialog
    // edit its initial state. On cancel `choice` is left as the caller had it.
    bool RunDialog(int dialogId, CReportDocumentChoice& choice) override
    {
        CCreateReportModel model(dialogId, m_setup);
        CCreateReportState state = model.InitialState();
        const bool confirmed =
            m_dialogs.choose ? m_dialogs.choose(model, state) : RunCreateReportDialog(m_parent, model, state);
        if (confirmed)
            choice = model.Choice(state);
        return confirmed;
    }
    void CloseBasicDataPage() override {}
    void OpenReportData() override
    {
        // The template is loaded only if it is not there yet; the caller below has normally done
        // it.
        if (!m_report.HasTemplateDoc())
            m_report.LoadTemplateForClosing();
    }
    bool ImportFile(const std::string& path) override
    {
        // ImportFile reports two flags through these variables. They are not needed here, so only
        // its success is passed on.
        bool k2 = false, k3 = false;
        return m_report.ImportFile(path, k2, k3, false);
    }
    void CompareAndApplyTemplate() override
    {
        // The comparison runs before the template is applied; keep this order.
        m_report.CompareWithTemplate();
        m_report.ApplyTemplate();
    }

private:
    wxWindow* m_parent;
    CReportCtrl& m_report;
    CCreateReportSetup m_setup;
    const CCreateReportDialogs& m_dialogs;
};
} // namespace

CARBolagTypDlg::CARBolagTypDlg(const CCreateReportModel& model) : CBaseDialog(model.DialogId()), m_model(model) {}

// Makes one radio button and registers it in m_radios, where GetRadio finds it by id. With `group`
// true it starts a new group, and later buttons under the same parent belong to it until the next
// such start.
wxRadioButton* CARBolagTypDlg::AddRadio(wxWindow* parent, wxSizer* sizer, int id, int caption, bool group)
{
    auto* radio = new wxRadioButton(parent, id, Res(caption), wxDefaultPosition, wxDefaultSize, group ? wxRB_GROUP : 0);
    sizer->Add(radio, 0, wxLEFT | wxTOP, FromDIP(4));
    // Any choice can change which other controls are usable, so every radio button refreshes them
    // all.
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabled(); });
    m_radios.push_back(radio);
    return radio;
}

void CARBolagTypDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The size radios sit on a panel of their own: they are a group apart
    // from the ways around them.
    auto sizePanel = [this](wxWindow* parent) {
        auto* panel = new wxPanel(parent);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        AddRadio(panel, sizer, kIdLarger, 28348, true);
        AddRadio(panel, sizer, kIdSmaller, 28349, false);
        panel->SetSizer(sizer);
        return panel;
    };
    // Only this layout has the ways and the file box. In the other one GetRadio gives null for a
    // way and m_file is not created, which is why later methods test for both.
    if (m_model.HasWays())
    {
        auto* ways = new wxStaticBoxSizer(wxVERTICAL, this, Res(28345));
        auto* standard = new wxStaticBoxSizer(wxVERTICAL, this, Res(28346));
        // This button starts the group of ways. The three added later with false join it, the own
        // template included, although it stands in another box.
        AddRadio(this, standard, kIdAnnualReport, 28347, true);
        standard->Add(new wxStaticText(this, kIdSizeArea, "#AREA"), 0, wxEXPAND);
        standard->Add(sizePanel(this), 0, wxLEFT, FromDIP(20));
        AddRadio(this, standard, kIdAnnualAccounts, 28350, false);
        AddRadio(this, standard, kIdInterimReport, 28351, false);
        ways->Add(standard, 0, wxEXPAND | wxALL, FromDIP(4));
        auto* own = new wxStaticBoxSizer(wxVERTICAL, this, Res(28352));
        AddRadio(this, own, kIdOwnTemplate, 28353, false);
        auto* file = new wxBoxSizer(wxHORIZONTAL);
        m_file = new wxTextCtrl(this, kIdFile, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(300, -1)));
        m_browse = new wxButton(this, kIdBrowse, Res(28354));
        file->Add(m_file, 1, wxRIGHT, FromDIP(6));
        file->Add(m_browse);
        own->Add(file, 0, wxEXPAND | wxALL, FromDIP(4));
        ways->Add(own, 0, wxEXPAND | wxALL, FromDIP(4));
        top->Add(ways, 0, wxEXPAND | wxALL, FromDIP(8));
        m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
    }
    else
    {
        auto* size = new wxStaticBoxSizer(wxVERTICAL, this, Res(28359));
        size->Add(sizePanel(this), 0);
        top->Add(size, 0, wxEXPAND | wxALL, FromDIP(8));
    }
    auto* settings = new wxStaticBoxSizer(wxVERTICAL, this, Res(28355));
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    // The index i ties together a label, a box in m_units and an entry in unitTexts: 0 is the
    // report, 1 the appropriation and 2 the overview.
    const int labels[3] = {28356, 28357, 28358};
    const int ids[3] = {kIdUnitReport, kIdUnitAppropriation, kIdUnitOverview};
    wxArrayString units;
    for (const std::string& text : m_model.UnitTexts())
        units.Add(Wx(text));
    for (int i = 0; i < 3; ++i)
    {
        auto* label = new wxStaticText(this, i == 2 ? kIdOverviewLabel : wxID_ANY, Res(labels[i]));
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        // A read-only box takes only texts from its list, so the initial unit texts must be among
        // UnitTexts.
        m_units[i] = new wxComboBox(this, ids[i], wxEmptyString, wxDefaultPosition, FromDIP(wxSize(120, -1)), units,
                                    wxCB_READONLY);
        grid->Add(m_units[i]);
        if (i == 2)
            m_overviewLabel = label;
    }
    settings->Add(grid, 0, wxALL, FromDIP(4));
    top->Add(settings, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(8));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, Res(28361)), 0, wxRIGHT, FromDIP(8));
    buttons->Add(new wxButton(this, wxID_CANCEL, Res(26053)));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, FromDIP(8));
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(m_model.HasWays() ? 28343 : 28344));
}

bool CARBolagTypDlg::OnInitDialog()
{
    if (!CBaseDialog::OnInitDialog())
        return false;
    const CCreateReportState state = m_model.InitialState();
    // The layout without ways has no such button, so a null here is normal.
    if (wxRadioButton* way = GetRadio(state.way))
        way->SetValue(true);
    if (wxRadioButton* size = GetRadio(state.size))
        size->SetValue(true);
    else
    {
        // No preset: neither size is chosen.
        for (int id : {kIdLarger, kIdSmaller})
            GetRadio(id)->SetValue(false);
    }
    for (int i = 0; i < 3; ++i)
        m_units[i]->SetValue(Wx(state.unitTexts[i]));
    // The third box is hidden but still exists, so ReadState goes on returning the text it was
    // given above.
    if (!m_model.ShowsOverview())
    {
        m_overviewLabel->Hide();
        m_units[2]->Hide();
        m_overviewLabel->Disable();
        m_units[2]->Disable();
    }
    else if (const std::string label = m_model.OverviewLabel(); !label.empty())
    {
        m_overviewLabel->SetLabel(Wx(label));
    }
    // This reads the controls, so it comes after they have their values; setting a radio button by
    // program sends no event that would do it.
    UpdateEnabled();
    // Hiding the overview or changing its label alters the space needed, so the sizers are run
    // again.
    Layout();
    dialog_texts::CreateTextAreas(*this);
    return true;
}

// The model decides only for the size area; every other area keeps the base's answer.
bool CARBolagTypDlg::IsAreaExpandedByDefault(int areaId)
{
    return areaId == kIdSizeArea ? m_model.UsesSizeTextArea() : CBaseDialog::IsAreaExpandedByDefault(areaId);
}

// Gives null for an id this layout did not create. The two size buttons exist in both layouts, so
// callers use those without a test.
wxRadioButton* CARBolagTypDlg::GetRadio(int id) const
{
    for (wxRadioButton* radio : m_radios)
    {
        if (radio->GetId() == id)
            return radio;
    }
    return nullptr;
}

// Collects the choices from the controls. A group with nothing chosen, or a control this layout
// lacks, leaves the default of CCreateReportState in place.
CCreateReportState CARBolagTypDlg::ReadState() const
{
    CCreateReportState state;
    for (int id : {kIdAnnualReport, kIdAnnualAccounts, kIdInterimReport, kIdOwnTemplate})
    {
        if (wxRadioButton* radio = GetRadio(id); radio && radio->GetValue())
            state.way = id;
    }
    for (int id : {kIdLarger, kIdSmaller})
    {
        if (GetRadio(id)->GetValue())
            state.size = id;
    }
    if (m_file)
        state.file = m_file->GetValue().utf8_string();
    for (int i = 0; i < 3; ++i)
        state.unitTexts[i] = m_units[i]->GetValue().utf8_string();
    return state;
}

// Reads the state afresh and lets the model decide, so the rules for what is enabled stay out of
// the dialog. The size buttons keep their choice while disabled.
void CARBolagTypDlg::UpdateEnabled()
{
    const CCreateReportState state = ReadState();
    const bool size = m_model.SizeEnabled(state);
    for (int id : {kIdLarger, kIdSmaller})
        GetRadio(id)->Enable(size);
    if (m_file)
    {
        m_file->Enable(m_model.FileEnabled(state));
        m_browse->Enable(m_model.FileEnabled(state));
    }
}

void CARBolagTypDlg::Browse()
{
    std::string path;
    // A callback, when set, replaces the file dialog. An empty path means that nothing was chosen,
    // and the box then keeps its text.
    if (m_chooseFile)
        path = m_chooseFile();
    else
    {
        wxFileDialog dialog(this, Res(28360), wxEmptyString, wxEmptyString, Wx(OwnTemplateFileFilter()),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK)
            path = dialog.GetPath().utf8_string();
    }
    if (!path.empty() && m_file)
        m_file->ChangeValue(Wx(path));
}

bool RunCreateReportDialog(wxWindow* parent, const CCreateReportModel& model, CCreateReportState& state)
{
    // The dialog is gone once it has run: its state is read as OK is pressed.
    CCreateReportState chosen;
    const int result = CBaseDialog::RunModal(parent, [&model, &chosen]() -> CBaseDialog* {
        auto* dialog = new CARBolagTypDlg(model);
        // The handler on the dialog sees the OK click on its way up from the button. Skip must
        // follow, or the base would not get the click and close the dialog.
        dialog->Bind(wxEVT_BUTTON, [dialog, &chosen](wxCommandEvent& event) {
            if (event.GetId() == wxID_OK)
                chosen = dialog->ReadState();
            event.Skip();
        });
        return dialog;
    });
    if (result != wxID_OK)
        return false;
    // The caller's state is written only after OK; a cancelled dialog leaves it alone.
    state = chosen;
    return true;
}

bool CreateReportWithChoices(wxWindow* parent, CReportCtrl& report, CBokfData& closing,
                             const CCreateReportDialogs& dialogs)
{
    // An existing report is never replaced here: it counts as success and no dialog opens.
    if (report.GetDataDoc())
        return true;
    if (!report.HasTemplateDoc())
        report.LoadTemplateForClosing();
    // The load just above can fail, so the template is tested again before it is used.
    if (!report.HasTemplateDoc())
        return false;
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    CStandardDocContext context;
    context.regime = version.GetRegime();
    context.digital = version.IsDigital();
    context.templateVersion = version.GetVersion();
    context.digitalFiling = closing.IsDigitalFilingChosen();
    // Form value 2 selects the abridged statement; the balance sheet below follows the same rule.
    context.abridgedIncomeStatement = closing.m_incomeStatementForm.GetValue() == 2;
    context.abridgedBalanceSheet = closing.m_balanceSheetForm.GetValue() == 2;
    context.signaturesDocId = GetSignaturesDocumentId(CurrentDigitalDocContext());
    context.auditFirmName = ChosenAuditFirmName(report.GetDataDoc());

    CCreateReportSetup setup;
    setup.regime = context.regime;
    setup.digitalSubmission = context.digital;
    setup.digitalFiling = context.digitalFiling;
    setup.reportKind = closing.m_reportKind;
    setup.closingKind = closing.m_closingType;
    // The start data hook is optional; without it the company form is passed as 0.
    setup.companyForm = closing.Hooks().startData ? closing.Hooks().startData->GetCompanyForm() : 0;
    setup.sizeValue = closing.m_classification.size;
    for (int i = 0; i < 3; ++i)
        setup.units[i] = closing.m_units[i];
    // A report kind of -1 means none is chosen yet, and the closing gets a default. The setup was
    // filled before this, so its reportKind still holds -1 in that case.
    if (closing.m_reportKind == -1)
        closing.m_reportKind = create_report::DefaultReportKind(-1, setup.closingKind, setup.companyForm, setup.regime);

    CArCtrl ctrl;
    ctrl.Attach(&report);
    bool madeEmpty = false;
    // Passed to the standard documents dialog as its create step. It captures local variables by
    // reference and so must not be kept after this function returns.
    auto createReport = [&](CStandardDocContext& c) {
        // A digital K2 report has its size and units from the closing already.
        if (!(c.regime == 2 && c.digital))
        {
            CEditorReportCreator creator(parent, report, setup, dialogs);
            if (!CreateReportDocument(closing, creator))
                return false; // cancelled, or an own template was imported
        }
        // Read only now, because the step above may have changed the closing's kind and size. A
        // size of 1 counts as the larger company.
        c.reportKind = closing.m_reportKind;
        c.largerCompany = closing.m_classification.size == 1;
        if (!report.GetDataDoc())
        {
            // The report starts without documents: the chosen ones join it.
            auto document = std::make_unique<CReportDoc>(*report.GetTemplateDoc());
            // The new document is named and marked as data before the report control takes
            // ownership of it. madeEmpty records that it was made here, so that it can be removed
            // again.
            document->SetName(LoadResString(kStrDataDocumentName));
            document->MarkAsData();
            report.AdoptDataDocument(std::move(document));
            madeEmpty = true;
        }
        // Attached a second time because the report's data document may be new since the first
        // time.
        ctrl.Attach(&report);
        return true;
    };
    const bool confirmed = dialogs.standardDocs ? dialogs.standardDocs(ctrl, context, createReport)
                                                : RunStandardDocumentsDialog(parent, ctrl, context, createReport);
    // The structure is applied only after a confirmed dialog, and applying it can fail as well.
    const bool applied = confirmed && ctrl.ApplyChosenStructure();
    // An empty report is of no use without its chosen documents, so it is deleted. One that
    // CreateReportDocument made or imported is kept, since madeEmpty is then false.
    if (!applied && madeEmpty)
        report.DeleteData();
    // A report made here is a change of the closing, saved like any other.
    if (report.GetDataDoc())
        closing.SetModified(true);
    // Tells whether a report exists, not whether the last dialog was confirmed. After an imported
    // own template the create step answers false and no documents are chosen, yet the result is
    // true because the import left a data document.
    return report.GetDataDoc() != nullptr;
}
