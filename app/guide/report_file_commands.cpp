#include "app/guide/report_file_commands.h"

#include "ui/frame/app_main_frame.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/work_registry.h"
#include "app/guide/model/annual_report_commands.h"
#include "app/guide/model/appendix_intervals.h"
#include "app/guide/guide_work.h"
#include "app/guide/mall_dialog_view.h"
#include "app/guide/model/guide_texts.h"
#include "sections/closing_sections.h"
#include "blocks/work/appendix_work.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "transactions/actions/action_exchange.h"
#include "transactions/actions/actions_section.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "report/ctrl/report_closing_link.h"
#include "sie/view/sie_work.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

#include <wx/app.h>
#include <wx/filedlg.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kCmdDeleteReport = 33123;
constexpr int kCmdTemplateToFile = 33035;
constexpr int kCmdTemplateFromFile = 33036;
constexpr int kCmdActionsToFile = 33124;
constexpr int kCmdActionsFromFile = 33131;
constexpr int kCmdBrRrToFile = 33092;
constexpr int kCmdBrRrFromFile = 33093;
constexpr int kBalanceSheetTemplatePage = 11005;

// A closing without an appendix side: no account reaches a main appendix.
class CNoMainAppendices : public IMainAppendixLookup
{
public:
    int FindMainAppendixForAccount(int) const override { return -1; }
    bool GetAppendixIntervals(int, std::string&) const override { return false; }
};

std::string Text(int id)
{
    return LoadResString(id);
}

CReportClosingLink* ReportOf(const SWorkContext& context)
{
    CClosingSections* sections = GetProgramClosingSections();
    if (!context.closing || !sections || &sections->Report().Closing() != context.closing)
        return nullptr;
    return &sections->Report();
}

bool CloseWorkWindows()
{
    auto* frame = wxTheApp ? dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
    return !frame || frame->CloseAllChildrenExcept(nullptr);
}

std::string DateText(const CPDate& date)
{
    std::string out;
    if (date.IsValid())
        date.FormatText(out, 2, '-');
    return out;
}

std::string CompanyFolder(const CBokfData& closing)
{
    std::string folder = closing.Environment().companyFolder;
    AddTrailingSlash(folder);
    return folder;
}

// The save or open dialog of a command; empty when cancelled.
std::string ChooseFile(wxWindow* parent, int titleId, int filterId, const std::string& path, bool save)
{
    const std::filesystem::path chosen(path);
    wxFileDialog dialog(parent, wxString::FromUTF8(Text(titleId)), wxString::FromUTF8(chosen.parent_path().string()),
                        wxString::FromUTF8(chosen.filename().string()), wxString::FromUTF8(Text(filterId)),
                        save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::string();
    return dialog.GetPath().utf8_string();
}

void DeleteReport(const SWorkContext& context)
{
    CReportClosingLink* link = ReportOf(context);
    if (!link)
        return;
    CBokfData& closing = *context.closing;
    std::string copyPath;
    std::string question = Text(guide_texts::kAskDeleteReport);
    if (closing.m_startGuideA.GetValue() == 1)
    {
        copyPath = DeletedReportCopyPath(CompanyFolder(closing), closing.GetOrganisationNumber(),
                                         DateText(closing.m_yearEnd[0]));
        question = FormatArgs(Text(guide_texts::kAskDeleteReportWithCopy), copyPath);
    }
    const auto confirm = [&] {
        if (!copyPath.empty())
            CreateFolderTree(std::filesystem::path(copyPath).parent_path().string());
        return PMessageBoxQuestion(question, Text(guide_texts::kOkCancelPlain), 2, 2) == 1 && CloseWorkWindows();
    };
    CReportCtrl& report = link->Ctrl();
    // The frame's RTF export of the report writes the copy.
    const auto writeCopy = [&](const std::string& path) {
        std::string error;
        const auto& write = GetGuideFrameHooks().writeReportRtf;
        if (write && write(path, error))
            return true;
        if (!write)
            error = FormatArgs(Text(guide_texts::kCannotCreateFile), path);
        PMessageBoxWarning(FormatArgs(Text(guide_texts::kReportKeptCopyFailed), error), std::string("OK"));
        return false;
    };
    if (!RunDeleteAnnualReport(closing, report, IsClosingWritable(closing), copyPath, confirm, writeCopy))
        return;
    link->TemplateVersion().SetLatestVersion();
    report.OpenReportData();
}

void TemplateToFile(const SWorkContext& context)
{
    CReportClosingLink* link = ReportOf(context);
    if (!link || !link->Ctrl().GetDataDoc())
    {
        PMessageBoxWarning(Text(guide_texts::kNoReportYet), std::string("OK"));
        return;
    }
    CReportCtrl& report = link->Ctrl();
    report.SaveDataIfModified();
    if (PMessageBoxQuestion(Text(guide_texts::kAskTemplateExport), Text(guide_texts::kContinueCancelButtons), 1, 2) !=
        1)
        return;
    const std::string path =
        ChooseFile(context.parent, guide_texts::kTemplateExportTitle, guide_texts::kTemplateFilter,
                   AnnualReportTemplateFileName(CAppSettings::Get().GetProgramDataFolder(),
                                                link->TemplateVersion().GetRegime()),
                   true);
    if (path.empty())
        return;
    bool picturesLeftOut = false;
    if (report.ExportData(path, picturesLeftOut))
        PMessageBoxInfo(Text(picturesLeftOut ? guide_texts::kExportDonePictures : guide_texts::kExportDone),
                        std::string("OK"));
    else
        PMessageBoxWarning(Text(guide_texts::kExportFailed), std::string("OK"));
}

void TemplateFromFile(const SWorkContext& context)
{
    CReportClosingLink* link = ReportOf(context);
    if (!link)
        return;
    CBokfData& closing = *context.closing;
    if (closing.m_kFrameworkReport)
    {
        PMessageBoxInfo(Text(guide_texts::kNoImportWhenDigital), std::string("OK"));
        return;
    }
    if (!CloseWorkWindows())
        return;
    CReportCtrl& report = link->Ctrl();
    std::error_code error;
    // A report deleted since the last save is no report to replace.
    if (!report.IsStoredDataDropped() &&
        std::filesystem::exists(link->GetBinFilePath(CReportCtrl::kDataFileName), error) &&
        PMessageBoxQuestion(Text(guide_texts::kAskReplaceReport), Text(guide_texts::kOkCancelPlain), 2, 2) != 1)
        return;
    const std::string path =
        ChooseFile(context.parent, guide_texts::kTemplateImportTitle, guide_texts::kTemplateFilter,
                   AnnualReportTemplateFileName(CAppSettings::Get().GetProgramDataFolder(),
                                                link->TemplateVersion().GetRegime()),
                   false);
    if (path.empty())
        return;
    bool k2 = false, k3 = false;
    if (!report.ImportFile(path, k2, k3, false))
        return;
    closing.SetModified(true);
    PMessageBoxInfo(Text(guide_texts::kImportDone), std::string("OK"));
}

std::string ActionFileName()
{
    CAppSettings& settings = CAppSettings::Get();
    std::string folder = settings.GetCommonFilesFolder();
    AddTrailingSlash(folder);
    return folder + "Åtgärder_" + settings.GetCompanyNameForFileName() + ".mal";
}

void ActionsToFile(const SWorkContext& context)
{
    CClosingSections* sections = GetProgramClosingSections();
    if (!sections || !context.closing)
        return;
    CActionsSection& actions = sections->Actions();
    CActionFileFacts facts;
    facts.companyName = context.closing->GetCompanyName();
    facts.organisationNumber = context.closing->GetOrganisationNumber();
    facts.today.SetToday();
    std::unique_ptr<CMainAppendixIntervals> lookup;
    if (CAppendixWork* work = GetAppendixWork())
        lookup = std::make_unique<CMainAppendixIntervals>(*work);
    const std::string text =
        WriteActionFile(actions.General(), actions.Appendix(), actions.AnnualReport(), facts, lookup.get());
    const std::string path =
        ChooseFile(context.parent, guide_texts::kActionExportTitle, guide_texts::kActionFilter, ActionFileName(), true);
    if (path.empty())
        return;
    // A file that cannot be written is said, not passed over.
    if (WriteFileAtomically(path, text))
        PMessageBoxInfo(Text(guide_texts::kActionExportDone), std::string("OK"));
    else
        PMessageBoxWarning(FormatArgs(Text(guide_texts::kCannotCreateFile), path), std::string("OK"));
}

void ActionsFromFile(const SWorkContext& context)
{
    CClosingSections* sections = GetProgramClosingSections();
    if (!sections || !context.closing)
        return;
    const std::string path =
        ChooseFile(context.parent, guide_texts::kActionImportTitle, guide_texts::kActionFilter, ActionFileName(), false);
    if (path.empty())
        return;
    CActionsSection& actions = sections->Actions();
    CNoMainAppendices none;
    std::unique_ptr<CMainAppendixIntervals> appendices;
    if (CAppendixWork* work = GetAppendixWork())
        appendices = std::make_unique<CMainAppendixIntervals>(*work);
    const IMainAppendixLookup& lookup = appendices ? static_cast<const IMainAppendixLookup&>(*appendices) : none;
    CActionImportResult result;
    // Every section is read before any list is replaced.
    const bool imported =
        ImportActionFile(path, actions.General(), actions.Appendix(), actions.AnnualReport(), lookup, result);
    if (imported)
        context.closing->SetModified(true);
    if (const auto& refresh = GetGuideFrameHooks().refreshNavigation)
        refresh();
    if (!imported)
    {
        PMessageBoxWarning(result.error.empty() ? FormatArgs(Text(guide_texts::kNotAnActionFile), path) : result.error,
                           std::string("OK"));
        return;
    }
    if (!result.notPlaced.empty())
    {
        std::string list;
        for (const std::string& line : result.notPlaced)
            list += "\n" + line;
        PMessageBoxInfo(Text(guide_texts::kActionsNotPlaced) + list, std::string("OK"));
    }
}

// 33092 and 33093 run the template page's export and import: the
// balance-sheet template page is shown and the template view gets the
// command.
void TemplatePageCommand(int command)
{
    const auto& show = GetGuideFrameHooks().showPage;
    if (!show || !show(kBalanceSheetTemplatePage))
        return;
    if (auto* view = dynamic_cast<CMallDialogView*>(GetPageTable().GetWindow(kViewMall)))
        view->RunViewCommand(command);
}

} // namespace

void RegisterReportFileCommands()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    const auto open = [](const SWorkContext& context) { return context.closing != nullptr; };
    registry.RegisterCommand(kCmdDeleteReport, DeleteReport, open);
    registry.RegisterCommand(kCmdTemplateToFile, TemplateToFile, open);
    registry.RegisterCommand(kCmdTemplateFromFile, TemplateFromFile, open);
    registry.RegisterCommand(kCmdActionsToFile, ActionsToFile, open);
    registry.RegisterCommand(kCmdActionsFromFile, ActionsFromFile, open);
    registry.RegisterCommand(kCmdBrRrToFile, [](const SWorkContext&) { TemplatePageCommand(CBrRrMallDlg::kExportId); },
                             open);
    registry.RegisterCommand(kCmdBrRrFromFile, [](const SWorkContext&) { TemplatePageCommand(CBrRrMallDlg::kImportId); },
                             open);
}
