/*
 * Asks whether to upgrade the annual report's template, runs the upgrade and tells the user how it
 * ended. RunArTemplateUpgrade is the command's way in: it finds the report behind the closing,
 * wraps the dialog's question with the closing of the windows, and passes both to
 * RunArTemplateUpgradeOn. That function takes the report, the rows and the question as arguments,
 * so it also works without the main frame. The outcome value decides both the message and whether
 * the closing is marked modified.
 */
#include "report/view/convert_ar_dlg.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "ui/text/text_ctrl.h"

namespace
{
constexpr int kTextCaption = 28100;
constexpr int kTextUpgrade = 28101;
constexpr int kTextCancel = 28102;
constexpr int kTextIntro = 28103;
constexpr int kTextStep1 = 28104;
constexpr int kTextStep2 = 28105;
constexpr int kTextDone = 28107;
constexpr int kTextNotDigital = 28108;
constexpr int kTextNoRegime = 28109;
constexpr int kTextNoReport = 28110;
constexpr int kTextTemplateUnreadable = 28111;

wxString Res(int id) { return wxString::FromUTF8(LoadResString(id)); }

CReportClosingLink* ReportOf(CBokfData* closing)
{
    // Gives null when there is no closing, when the closing has no report, or when the report hook
    // is of another type; the callers treat all three alike.
    return closing ? dynamic_cast<CReportClosingLink*>(closing->Hooks().report) : nullptr;
}
} // namespace

CConvertARDlg::CConvertARDlg() : CBaseDialog(kTemplateId) {}

void CConvertARDlg::CreateControls()
{
    // The layout of the dialog template (433 x 154 dialog units).
    const wxSize size = ConvertDialogToPixels(wxSize(433, 154));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    sizer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, Res(kTextCaption)), 0);
    auto* intro = new wxStaticText(this, wxID_ANY, Res(kTextIntro));
    // A static text does not wrap by itself, so without this the introduction could stretch the
    // dialog to the length of its longest line.
    intro->Wrap(ConvertDialogToPixels(wxSize(413, 0)).x);
    sizer->Add(intro, 0, wxALL, ConvertDialogToPixels(wxSize(5, 0)).x);
    const int indent = ConvertDialogToPixels(wxSize(20, 0)).x;
    sizer->Add(new wxStaticText(this, wxID_ANY, Res(kTextStep1)), 0, wxLEFT, indent);
    sizer->AddSpacer(ConvertDialogToPixels(wxSize(0, 2)).y);
    sizer->Add(new wxStaticText(this, wxID_ANY, Res(kTextStep2)), 0, wxLEFT, indent);
    // The info box names its section of the info-text resource.
    auto* info = new CPText;
    info->CreateFromTemplate(this, kIdInfo, "#INFO[KonvertTax17To21]", ConvertDialogToPixels(wxSize(398, 78)));
    // The proportion of 1 gives the info box the extra height when the dialog is larger than its
    // contents need.
    sizer->Add(info, 1, wxLEFT | wxTOP | wxRIGHT, indent);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* upgrade = new wxButton(this, kIdUpgrade, Res(kTextUpgrade));
    upgrade->SetDefault();
    buttons->Add(upgrade, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Res(kTextCancel)));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(sizer);
    const wxSize needed = sizer->GetMinSize();
    // The template size is the lower limit, but texts that need more room win: if the sizer needs
    // 700 by 250 pixels and the template gives 650 by 280, the minimum is 700 by 280.
    SetMinSize(wxSize(std::max(size.x, needed.x), std::max(size.y, needed.y)));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(wxID_OK); }, kIdUpgrade);
}

bool CConvertARDlg::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    Attach(this, false);
    return true;
}

bool AskArTemplateUpgrade(wxWindow* parent)
{
    return CBaseDialog::RunModal(parent, [] { return new CConvertARDlg(); }) == wxID_OK;
}

EArUpgradeOutcome RunArTemplateUpgradeOn(wxWindow* parent, CReportCtrl& report, IReportClosing& closing,
                                         CBrRrTreeNodePtrList* balanceSheet, CBrRrTreeNodePtrList* incomeStatement,
                                         const ArUpgradeQuestion& ask)
{
    // An empty function falls back on the program's own dialog. A no ends here, before the report
    // is touched and without a message.
    if (!(ask ? ask(parent) : AskArTemplateUpgrade(parent)))
        return EArUpgradeOutcome::kCancelled;
    EArUpgradeOutcome outcome;
    {
        // The inner block ends the busy cursor before a message box opens, so the user does not
        // answer under a wait cursor.
        wxBusyCursor wait;
        outcome = UpgradeArTemplate(report, closing, balanceSheet, incomeStatement);
    }
    // Repainted whatever the outcome, and before the message, so the window behind the box already
    // shows the present report.
    if (parent)
        parent->Refresh();
    switch (outcome)
    {
    case EArUpgradeOutcome::kDone: PMessageBoxInfo(LoadResString(kTextDone), std::string("OK")); break;
    case EArUpgradeOutcome::kNotDigital: PMessageBoxWarning(LoadResString(kTextNotDigital), std::string("OK")); break;
    case EArUpgradeOutcome::kNoRegime: PMessageBoxWarning(LoadResString(kTextNoRegime), std::string("OK")); break;
    case EArUpgradeOutcome::kNoReport: PMessageBoxWarning(LoadResString(kTextNoReport), std::string("OK")); break;
    case EArUpgradeOutcome::kTemplateUnreadable:
        // This message has a place for the template's name, which is looked up from the regime of
        // the closing.
        PMessageBoxWarning(FormatArgs(LoadResString(kTextTemplateUnreadable).c_str(),
                                      ArUpgradeTemplateName(closing.TemplateVersion().GetRegime())),
                           std::string("OK"));
        break;
    case EArUpgradeOutcome::kCancelled: break;
    }
    return outcome;
}

void RunArTemplateUpgrade(const SWorkContext& work)
{
    CReportClosingLink* link = ReportOf(work.closing);
    if (!link)
        return;
    // The question comes before the windows close; the windows close before
    // the report is replaced, since a page may hold the old one.
    const ArUpgradeQuestion askThenClose = [](wxWindow* parent) {
        // The order is the point of this wrapper: a user who says no keeps the windows open.
        if (!AskArTemplateUpgrade(parent))
            return false;
        auto* frame = wxTheApp ? dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
        // The null argument exempts no window. If the closing of the windows is refused, the
        // answer becomes false and the run ends as kCancelled with the report unchanged. Without a
        // main frame there is nothing to close, so the upgrade goes on.
        return !frame || frame->CloseAllChildrenExcept(nullptr);
    };
    CBrRrState& templates = BrRr();
    const EArUpgradeOutcome outcome = RunArTemplateUpgradeOn(
        work.parent, link->Ctrl(), *link, &templates.balanceSheet, &templates.incomeStatement, askThenClose);
    // Marked only when the report really was replaced, so a failed or cancelled run adds no
    // unsaved change. A link was found above, so work.closing is not null here.
    if (outcome == EArUpgradeOutcome::kDone)
        work.closing->SetModified(true);
}

bool CanRunArTemplateUpgrade(const SWorkContext& work)
{
    CReportClosingLink* link = ReportOf(work.closing);
    if (!link)
        return false;
    ArTemplateVersion& version = link->TemplateVersion();
    // All three conditions must hold. After an upgrade that stores a version other than 20 the
    // command can no longer run.
    return version.GetRegime() == 2 && version.IsDigital() && version.GetStoredVersion() == 20;
}
