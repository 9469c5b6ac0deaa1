#include "report/editor/view/editor_work.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "ui/frame/app_main_frame.h"
#include "closing/closing_save.h"
#include "ui/frame/work_registry.h"
#include "ui/grid/ar_grid_model.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/ar_doc_tree.h"
#include "report/editor/report_from_template.h"
#include "report/model/report_doc.h"
#include "report/editor/view/ar_dialog_view.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_start_page.h"
#include "report/editor/view/create_report_dlg.h"
#include "report/editor/view/report_change_text.h"
#include "report/view/report_work.h"
#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdAnnualReport = 33115;
constexpr int kStrAskCreateReport = 28000;

CAppMainFrame* FrameOf(wxWindow* parent)
{
    CAppMainFrame* frame =
        parent ? dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(parent)) : nullptr;
    if (!frame && wxTheApp)
        frame = dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow());
    return frame;
}

// The editor page last made; cleared by itself when the page is destroyed.
wxWeakRef<CArDlg>& OpenEditorPage()
{
    static wxWeakRef<CArDlg> page;
    return page;
}
} // namespace

std::string ReadProgramSetting(const char* key)
{
    const CAppSupport* support = GetAppSupport();
    if (!support)
        return std::string();
    return GetIniString(support->m_settingsSectionName.c_str(), key, "", support->m_settingsFilePath.c_str());
}

bool CreateReportFromTemplate(CReportCtrl& report)
{
    if (report.GetDataDoc())
        return true;
    if (!report.HasTemplateDoc())
        report.LoadTemplateForClosing();
    if (!report.HasTemplateDoc())
        return false;
    if (PMessageBox(LoadResString(kStrAskCreateReport), "&Ja;&Nej", MB_ICONQUESTION) != 1)
        return false;
    return MakeReportFromTemplate(report);
}

bool IsClosingEditable(const CBokfData& closing)
{
    return closing.IsOpen() && closing.m_writeAccess && CAppSettings::Get().GetStartData().m_readWrite != 0;
}

bool MayCreateReport(CBokfData& closing)
{
    const bool editable = IsClosingEditable(closing);
    if (editable && !closing.IsLocked(CBokfData::kPartAnnualReport))
        return true;
    return editable && closing.ConfirmUnlockForChange(CBokfData::kPartAnnualReport);
}

CReportCtrl* FindClosingReport(CBokfData& closing)
{
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    return link ? &link->Ctrl() : nullptr;
}

void RegisterEditorWork()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    // The report grids' cells are read-only while the open closing may not
    // be edited or its annual report is locked (without a closing no report
    // grid is shown, and the state stays as it is).
    SetReportEditStateSource([] {
        const CBokfData& closing = GetClosing();
        CReportEditState state = GetReportEditState();
        if (!closing.IsOpen())
            return state;
        state.mayEdit = IsClosingEditable(closing);
        state.reportLocked = closing.IsLocked(CBokfData::kPartAnnualReport);
        state.closingLocked = closing.IsLocked(CBokfData::kPartClosing);
        return state;
    });
    CARDialogView::Register();
    InstallReportChangeTextDialog();
    registry.RegisterPage(CArStartPage::kPageId, [](const SWorkContext& context) -> CBaseDialog2* {
        CArStartPage::CSetup setup;
        setup.closingOpen = context.closing != nullptr;
        wxWindow* parent = context.parent;
        CBokfData* closing = context.closing;
        setup.showPage = [parent, closing](int pageId) {
            // The report link of a closing without a report creates it first,
            // with the choices of the create dialogs.
            CReportCtrl* report = closing && pageId == CArDlg::kPageId ? FindClosingReport(*closing) : nullptr;
            if (report && !report->GetDataDoc())
            {
                if (!MayCreateReport(*closing))
                    return;
                if (!CreateReportWithChoices(parent, *report, *closing))
                    return;
            }
            if (CAppMainFrame* frame = FrameOf(parent))
                frame->ShowPage(pageId);
        };
        setup.setting = [](const char* key) { return ReadProgramSetting(key); };
        setup.openUrl = [](const std::string& url) { return OpenUrlInBrowser(url); };
        return new CArStartPage(setup);
    });
    // Every save first stores what the open report page's boxes hold.
    SetReportEditCommitHook([] {
        if (CArDlg* page = OpenEditorPage().get())
            page->CommitEdit();
    });
    // The print centre opened from the editor page preselects its current document.
    SetEditorCurrentDocumentSource([] {
        const CArDlg* page = OpenEditorPage().get();
        return page ? TopLevelDocumentOfLine(page->GetLines(), page->GetSelectedLine()) : -1;
    });
    registry.RegisterPage(CArDlg::kPageId, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return nullptr;
        CReportCtrl* report = FindClosingReport(*context.closing);
        // A locked or read-only closing gets no new report unless unlocked:
        // one it could not save would be lost.
        CBokfData& closing = *context.closing;
        // A report made from the template is a change of the closing, to be
        // saved like any other.
        if (report && !report->GetDataDoc() && MayCreateReport(closing) && CreateReportFromTemplate(*report))
            closing.SetModified(true);
        if (!report || !report->GetDataDoc())
        {
            ShowInfoBox(LoadResString(26034));
            return nullptr;
        }
        // The page opens for reading; the user switches to editing.
        auto* dialog = new CArDlg(report, true);
        OpenEditorPage() = dialog;
        dialog->SetStoredListener([&closing] { closing.SetModified(true); });
        dialog->SetChangedListener([&closing] { closing.SetModified(true); });
        dialog->SetEnglishReportOn(context.closing->m_englishReport.GetValue() == 1);
        dialog->SetDigitalFiling(context.closing->IsDigitalFilingChosen());
        dialog->SetClosingFolder(context.closing->Environment().closingFolder);
        dialog->SetIncomeStatementForm(context.closing->m_incomeStatementForm.GetValue());
        return dialog;
    });
    // The associations' pages of the navigation tree open in the browser.
    for (int pageId : {arview::kPageFarSite, arview::kPageSrfSite})
        registry.RegisterCommand(pageId, [pageId](const SWorkContext&) {
            arview::OpenAssociationPage(pageId, ReadProgramSetting,
                                        [](const std::string& url) { return OpenUrlInBrowser(url); });
        });
    registry.RegisterCommand(
        kCmdAnnualReport,
        [](const SWorkContext& context) {
            if (CAppMainFrame* frame = FrameOf(context.parent))
                frame->ShowPage(CArDlg::kPageId);
        },
        [](const SWorkContext& context) { return context.closing != nullptr; });
}
