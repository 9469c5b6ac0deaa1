/*
 * Shows the page where a closing and its annual report are locked and where the exports start,
 * while the locking rules sit in m_model. MakeLockPageServices gives that model its callbacks into
 * the settings, the closing check, the main frame and the client manager. OnInitDialog ties the
 * two lock fields to their check boxes, and later changes of a box are passed to the model.
 * Buttons go through Press, which runs either a registered command or a hook from
 * GetFinishSources, and UpdateTexts then reads the stamps again.
 */
#include "online/view/lock_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "company/client_manager.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/login/status_reporting.h"
#include "online/view/finish_work.h"
#include "util/file/message_box.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextExportDone = 28506;
constexpr int kTextOtherProgramsMissing = 28539;
constexpr int kTextAuditFileMissing = 28540;
// "Alla exporter blev inte klara:" with the failures.
constexpr int kTextExportsFailed = 62309;

// One export of the page, run for the user: "done" or what failed.
template <class Hook>
void RunExport(const Hook& hook, bool interactive, CBokfData& closing)
{
    // The hook must be set, since calling an empty std::function throws; Press therefore tests it
    // first. On failure the text the hook leaves here is all the user gets to see.
    std::string error;
    if (hook(closing, interactive, error))
        PMessageBoxInfo(LoadResString(kTextExportDone), std::string("OK"));
    else
        PMessageBoxWarning(error, std::string("OK"));
}
// The closing program's activity code in the client-manager program.
constexpr char kActivityCode[] = "TR";

wxFont Bold(wxWindow* window, int points)
{
    wxFont font = window->GetFont();
    font.SetPointSize(points);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}
} // namespace

// The callbacks keep a reference to `closing` and the bare `parent` pointer, so both must outlive
// the returned services. The program name, company id and activity code are read once here, while
// the callbacks fetch their values anew at each call.
SLockPageServices MakeLockPageServices(CBokfData& closing, wxWindow* parent)
{
    SLockPageServices services;
    services.checkBeforeLock = [] {
        // The settings dialog saves the report settings at once, so the file holds the current choice.
        CReportSettings report;
        report.Load();
        return report.checkBeforeLockExport;
    };
    services.countFindings = [&closing](int& errors, int& warnings) {
        // Zeroed first, so that an unset hook gives 0 errors and 0 warnings instead of whatever
        // the caller's variables held. The hook is looked up at call time, so one set after the
        // services were made still counts.
        errors = warnings = 0;
        if (GetFinishSources().countFindings)
        {
            // The wait cursor lasts until the end of this block, that is, for the whole count.
            wxBusyCursor wait;
            GetFinishSources().countFindings(closing, errors, warnings);
        }
    };
    services.showPage = [](int pageId) {
        // The question comes while a lock check box is being clicked; the
        // other page replaces this one (and the box) once the click is done.
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->CallAfter([frame, pageId] { frame->ShowPage(pageId); });
    };
    services.runCommand = [&closing, parent](int command) { RunFinishCommand(command, &closing, parent); };
    services.clientManagerMode = [] { return CAppSettings::Get().IsClientManagerStart(); };
    services.statusReporting = [] { return online::ReadClosingStatusReporting(CAppSettings::Get().GetDataFolder()); };
    services.clientManagerName = clientmanager::kProgramName;
    services.companyId = CAppSettings::Get().GetStartData().m_customerNumber;
    services.activityCode = kActivityCode;
    // The report travels as one line of six tab-separated fields in this fixed order, with the
    // status last as a decimal number.
    services.reportStatus = [](const SClosingStatusReport& report) {
        // Kind 2 adds the status bits; the link tells the user when it cannot.
        clientmanager::Get().Call(2, FormatArgs("%s\t%s\t%s\t%s\t%s\t%d", report.companyId, report.yearStart,
                                                report.yearEnd, report.user, report.activity, report.status));
    };
    services.userName = FinishUserName;
    services.today = [] { return CPDate().ToText(2, '-'); };
    return services;
}

CLockDlg::CLockDlg(CBokfData& closing, SLockPageServices services)
    : CBaseDialog2(kTemplateId), m_closing(closing), m_model(closing, std::move(services))
{
    // Runs before any control exists, because CreateControls asks the model which boxes are
    // enabled and whether the status link is shown.
    m_model.Open();
}

void CLockDlg::CreateControls()
{
    SetTitle("Lås & Exportera");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY, "");
    // Set with SetLabelText because the text holds a literal ampersand, which a label passed to
    // the constructor would treat as a mnemonic marker. The check boxes below rely on just that
    // marker for their access keys.
    heading->SetLabelText(wxString::FromUTF8("Lås & Exportera"));
    heading->SetFont(Bold(heading, 20));
    sizer->Add(heading, 0, wxALL, 12);

    auto* locks = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Lås"));
    // Makes one row of check box and stamp. The stamp is also filed in m_statics under its id,
    // which is how UpdateTexts and GetStaticText find it later.
    const auto addLock = [&](int id, const char* text, int stampId) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* box = new wxCheckBox(locks->GetStaticBox(), id, wxString::FromUTF8(text));
        // The model is asked once, while the page is built; UpdateTexts does not touch the enabled
        // state.
        box->Enable(m_model.IsControlEnabled(id));
        row->Add(box, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 16);
        auto* stamp = new wxStaticText(locks->GetStaticBox(), stampId, "");
        row->Add(stamp, 1, wxALIGN_CENTER_VERTICAL);
        m_statics[stampId] = stamp;
        locks->Add(row, 0, wxALL, 6);
        return box;
    };
    m_lockClosing = addLock(lockpage::kCtrlLockClosing, "Lås &Tamrell", 9575);
    m_lockReport = addLock(lockpage::kCtrlLockReport, "Lås &Årsredovisningen", 9576);
    sizer->Add(locks, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);

    auto* exports = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Exportera"));
    auto* grid = new wxFlexGridSizer(2, 6, 16);
    grid->AddGrowableCol(1);
    // Each call fills one row of the two-column grid, button left and stamp right, so the order of
    // the calls is the order on the page. The second column takes the spare width.
    const auto addExport = [&](int id, const char* text, int stampId) {
        auto* button = new wxButton(exports->GetStaticBox(), id, wxString::FromUTF8(text));
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Press(id); });
        grid->Add(button, 0, wxEXPAND);
        auto* stamp = new wxStaticText(exports->GetStaticBox(), stampId, "");
        grid->Add(stamp, 1, wxALIGN_CENTER_VERTICAL);
        m_statics[stampId] = stamp;
    };
    addExport(lockpage::kCtrlSieFile, "Bokföringsorder till SIE-fil ...", 9578);
    addExport(lockpage::kCtrlAccountingProgram, "Bokföringsorder till Larnex Fendral/Pyldra ...", 9579);
    // The booking-order buttons follow their menu commands' rule, asked
    // whenever the window's controls are brought up to date.
    const std::pair<int, int> commandButtons[] = {
        {lockpage::kCtrlSieFile, lockpage::kCmdClosingTransactionsToSie},
        {lockpage::kCtrlAccountingProgram, lockpage::kCmdClosingTransactionsToProgram}};
    // FindWindow also searches nested children, so it reaches the buttons inside the static box;
    // this must come after the two addExport calls above. The command is copied into each handler
    // by an init capture, as a structured binding cannot be captured directly in C++17.
    for (const auto& [ctrlId, command] : commandButtons)
        if (wxWindow* button = FindWindow(ctrlId))
            button->Bind(wxEVT_UPDATE_UI, [command = command](wxUpdateUIEvent& event) {
                event.Enable(CWorkRegistry::Get().IsCommandEnabledNow(command));
            });
    // These three buttons get no update handler and stay enabled; Press tells the user when the
    // export or command behind them cannot run.
    addExport(lockpage::kCtrlOtherPrograms, "Export till skatte-, koncern- och analysprogram ...", 9577);
    addExport(lockpage::kCtrlAuditFile, "Revisionsdata till revisionsprogram ...", 9580);
    addExport(lockpage::kCtrlSend, "Skicka ...", 9581);
    exports->Add(grid, 0, wxEXPAND | wxALL, 6);
    sizer->Add(exports, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);

    if (m_model.IsAreaVisible(lockpage::kAreaStatusLink))
    {
        auto* link = new wxHyperlinkCtrl(this, lockpage::kCtrlStatusLink,
                                         wxString::FromUTF8("Tamrellsstatus i Larnex Gelvik"), "");
        // Handling the event without Skip keeps the control from its default action, which is to
        // launch its address in a browser.
        link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { Press(lockpage::kCtrlStatusLink); });
        sizer->Add(link, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    }
    SetSizer(sizer);
    UpdateTexts();
}

bool CLockDlg::OnInitDialog()
{
    const bool done = CBaseDialog2::OnInitDialog();
    // A click stores the box's state in the lock field, and a lock the page
    // sets (or takes back after a question) shows in its box at once.
    ConnectCtrl(m_closing.m_closingLocked, lockpage::kCtrlLockClosing);
    ConnectCtrl(m_closing.m_reportLocked, lockpage::kCtrlLockReport);
    // The boxes are looked up again by id. Should a control be absent or no check box, the cast
    // gives null, and without the first box UpdateTexts does nothing.
    m_lockClosing = dynamic_cast<wxCheckBox*>(GetCtrl(lockpage::kCtrlLockClosing));
    m_lockReport = dynamic_cast<wxCheckBox*>(GetCtrl(lockpage::kCtrlLockReport));
    UpdateTexts();
    return done;
}

void CLockDlg::OnCtrlInputDone(int ctrlId, int code)
{
    CBaseDialog2::OnCtrlInputDone(ctrlId, code);
    if (ctrlId != lockpage::kCtrlLockClosing && ctrlId != lockpage::kCtrlLockReport)
        return;
    // Only the two lock boxes get this far. The texts are read after the model has reacted, since
    // it may set a lock or take one back, which changes the stamps.
    m_model.OnChanged(ctrlId);
    UpdateTexts();
}

void CLockDlg::Press(int ctrlId)
{
    // Sending closes the closing and opens it again, which makes this page
    // anew: what follows the command must not touch the old one.
    const wxWeakRef<wxWindow> self(this);
    // Refers to the function's static object and not to a member, so it stays valid even if this
    // page is destroyed during a command.
    const SFinishSources& sources = GetFinishSources();
    switch (ctrlId)
    {
    case lockpage::kCtrlSieFile:
        // RunFinishCommand itself tells the user when the command is unregistered or disabled, so
        // there is no result to check here. It passes the closing on only while that is open.
        RunFinishCommand(lockpage::kCmdClosingTransactionsToSie, &m_closing, this);
        break;
    case lockpage::kCtrlAccountingProgram:
        RunFinishCommand(lockpage::kCmdClosingTransactionsToProgram, &m_closing, this);
        break;
    case lockpage::kCtrlOtherPrograms:
        if (sources.exportToOtherPrograms)
            RunExport(sources.exportToOtherPrograms, false, m_closing);
        else
            PMessageBoxInfo(LoadResString(kTextOtherProgramsMissing), std::string("OK"));
        break;
    case lockpage::kCtrlAuditFile:
        if (sources.exportAuditFile)
        {
            // The audit export asks for its file and tells where it went
            // itself; a cancelled choice has no reason to show.
            std::string error;
            if (!sources.exportAuditFile(m_closing, true, error) && !error.empty())
                PMessageBoxWarning(error, std::string("OK"));
        }
        else
            PMessageBoxInfo(LoadResString(kTextAuditFileMissing), std::string("OK"));
        break;
    case lockpage::kCtrlSend:
        RunFinishCommand(lockpage::kCmdSendClosing, &m_closing, this);
        break;
    case lockpage::kCtrlCombinedExport:
    {
        // In stand-alone mode nothing is exported and no message appears; control still reaches
        // the refresh of the texts at the end.
        if (CAppSettings::Get().IsStandAlone())
            break;
        // Both exports, each failure named; "done" only when both were.
        std::string failures;
        // Runs one export and collects its failure; a success returns early and adds nothing. An
        // unset hook counts as a failure with its "missing" text, and the second export runs
        // whatever the first gave.
        const auto run = [&](const auto& hook, int missingText) {
            std::string error;
            if (!hook)
                error = LoadResString(missingText);
            else if (hook(m_closing, false, error))
                return;
            // A blank line parts the reasons: if the audit hook is unset and the other export
            // fails with "Disk full", the result is text 28540, an empty line, then "Disk full".
            failures += (failures.empty() ? "" : "\n\n") + error;
        };
        run(sources.exportAuditFile, kTextAuditFileMissing);
        run(sources.exportToOtherPrograms, kTextOtherProgramsMissing);
        if (failures.empty())
            PMessageBoxInfo(LoadResString(kTextExportDone), std::string("OK"));
        else
            PMessageBoxWarning(FormatResArgs(kTextExportsFailed, failures), std::string("OK"));
        break;
    }
    case lockpage::kCtrlStatusLink:
        RunFinishCommand(lockpage::kCmdShowActivity, &m_closing, this);
        break;
    default:
        // An unknown id ran nothing, so the texts need no refresh.
        return;
    }
    // The exports stamp the closing; the page shows their stamps anew.
    if (self)
        UpdateTexts();
}

void CLockDlg::UpdateTexts()
{
    // The pointer is null until the controls are built, so an earlier call returns without asking
    // the model.
    if (!m_lockClosing)
        return;
    // Kept in a local for the whole method, because the table below stores pointers to its
    // strings.
    const SLockPageTexts texts = m_model.GetTexts();
    // The stamp ids follow the index in `exports`, not the rows on the page: exports[2] belongs to
    // 9579, which stands in the second row, while exports[0] belongs to 9577 in the third.
    const std::pair<int, const std::string*> shown[] = {
        {9575, &texts.closingLock}, {9576, &texts.reportLock}, {9577, &texts.exports[0]},
        {9578, &texts.exports[1]},  {9579, &texts.exports[2]}, {9580, &texts.exports[3]},
        {9581, &texts.sent}};
    // Indexing m_statics adds an empty entry for an id it lacks; the test skips such an entry.
    for (const auto& [id, text] : shown)
        if (wxStaticText* label = m_statics[id])
            label->SetLabelText(wxString::FromUTF8(*text));
    // New stamps can be wider or narrower than the old ones, so the sizers must place the controls
    // again.
    Layout();
}

// Gives an empty string both for an id that has no stamp and for a stamp whose window is gone.
std::string CLockDlg::GetStaticText(int ctrlId) const
{
    const auto found = m_statics.find(ctrlId);
    return found != m_statics.end() && found->second ? found->second->GetLabel().utf8_string() : std::string();
}

// Null for any id other than the two locks, and for those too while the boxes are not built, so
// callers must test the result.
wxCheckBox* CLockDlg::GetLockBox(int ctrlId) const
{
    return ctrlId == lockpage::kCtrlLockClosing ? m_lockClosing
           : ctrlId == lockpage::kCtrlLockReport ? m_lockReport
                                                 : nullptr;
}

int CLockDlg::GetLeaveVerdict()
{
    // What Leave returns decides only whether the frame updates its pages; the verdict is 0 on
    // each path. The update is skipped when there is no frame or when its windows are being
    // closed.
    if (m_model.Leave())
        if (CAppMainFrame* frame = GetAppMainFrame(); frame && !CAppMainFrame::IsClosingWindows())
            frame->OnUpdatePages();
    return 0;
}
