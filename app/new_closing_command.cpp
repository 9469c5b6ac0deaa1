/*
 * Carries out the steps of the new-closing guide with modal pages, the closing object and the main
 * window. RunNewClosingCommand makes one steps object and hands it to RunStartGuide, which calls
 * back into it. The pages copy their values into m_choices, and later steps read them there
 * because the pages are gone by then. The steps change the program's own closing directly, so its
 * earlier content must be closed or cleared before the new one is built. ApplyBasicData moves the
 * choices into the closing, both before an SIE import and before the save.
 */
#include "app/new_closing_command.h"

#include <functional>
#include <utility>

#include "accounts/konto_hanterare.h"
#include "app/delete_entries.h"
#include "app/frame/work_registry.h"
#include "app/guide/start_guide_pages.h"
#include "app/lifecycle/closing_save.h"
#include "app/lifecycle/folder_ops.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "sie/view/sie_work.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdNewClosing = 33062;
constexpr int kCmdOpenClosing = 33061;
constexpr int kCmdChartOfAccounts = 33301;
constexpr int kCmdMappingTable = 32853;
constexpr int kTextReplaceChart = 27001;
constexpr int kTextReplaceChartButtons = 27002;
constexpr int kTextNoAccountingProgram = 27003;
constexpr int kTextYesNo = 27004;
constexpr int kTextCompanyFileNotWritten = 27005;
constexpr int kTextNoTemplates = 27006;

// A guide page that hands what it gave to `take` each time Next is pressed;
// the last call before the page ends with OK holds the accepted values (the
// container frees the page when it ends).
template <class Page>
class CTakingPage : public Page
{
public:
    template <class... Args>
    explicit CTakingPage(std::function<void(Page&)> take, Args&&... args)
        : Page(std::forward<Args>(args)...), m_take(std::move(take))
    {
    }
    void OnNext() override
    {
        // The page handles Next first, so `take` reads the fields as that handling left them. The
        // page must still exist when its handler returns, since m_take is its member.
        Page::OnNext();
        m_take(*this);
    }

private:
    std::function<void(Page&)> m_take;
};

// Any code other than OK and Previous counts as cancel.
int GuideResult(int code)
{
    if (code == wxID_OK)
        return startguide::kOk;
    if (code == CStartGuidePage::kPrevious)
        return startguide::kBack;
    return startguide::kCancel;
}

// An empty text leaves the date as it was, so a date the closing already holds, for example from a
// copied earlier closing, stays.
void SetDate(CDDate& date, const std::string& text)
{
    if (!text.empty())
        date.Parse(text);
}

// A missing account handler, or one of another type, gives 0 just as an empty chart does; callers
// treat both as having no accounts.
int AccountCount(CBokfData& closing)
{
    auto* accounts = dynamic_cast<CKontoHanterare*>(closing.Hooks().accounts);
    return accounts ? accounts->GetKontoCount() : 0;
}

// True means that there was a frame to run the command, not that the command succeeded.
bool RunCommandOf(CMainFrame* frame, int command)
{
    if (!frame)
        return false;
    frame->RunCommand(command);
    return true;
}
} // namespace

CProgramStartGuideSteps::CProgramStartGuideSteps(CBokfData& closing, CMainFrame* frame, bool standAlone)
    : m_closing(closing), m_frame(frame), m_standAlone(standAlone)
{
}

bool CProgramStartGuideSteps::PrepareForNewClosing()
{
    // With a main window its own closing routine decides, and its refusal is passed on. Without
    // one the closing is cleared and its folder lock released with no question.
    if (m_frame)
        return m_frame->CloseClosing();
    m_closing.Clear();
    m_closing.UnlockFolder();
    return true;
}

int CProgramStartGuideSteps::ShowDialog(int step)
{
    return RunPage(step);
}

int CProgramStartGuideSteps::RunPage(int step)
{
    using namespace startguide;
    wxWindow* parent = m_frame;
    SNewClosingChoices& choices = m_choices;
    switch (step)
    {
    case kCompany:
    {
        const std::string folder = CAppSettings::Get().GetDataFilesFolder();
        bool newCompany = false;
        int form = 0;
        // The callbacks hold references to locals of this function. That works because RunModal
        // returns before those locals go out of scope.
        const int code = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return new CTakingPage<CStartGuideBolag>(
                [&](CStartGuideBolag& page) {
                    newCompany = page.newCompany;
                    form = page.companyForm;
                    choices.companyFolder = page.companyFolder;
                    choices.companyName = page.companyName;
                },
                folder);
        });
        // The company file is written only after OK and only for a new company. A failed write
        // ends the step as a cancel, so the guide does not go on with a company that has no file.
        if (code == wxID_OK && newCompany && !WriteCompanyFile(choices.companyFolder, choices.companyName, form))
        {
            Warn(kTextCompanyFileNotWritten, choices.companyFolder);
            return kCancel;
        }
        // A form of 0 means that the page gave none, and the form already among the choices is
        // kept.
        choices.basic.companyForm = form > 0 ? form : choices.basic.companyForm;
        return GuideResult(code);
    }
    case kSource:
        return GuideResult(CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return new CTakingPage<CStartGuide0>(
                [&](CStartGuide0& page) {
                    choices.basedOnEarlier = page.basedOnEarlier;
                    choices.earlierFolder = page.path;
                },
                GetCompanyFolder());
        }));
    case kBasicData:
    {
        const startguide::SDefaultYear proposal =
            startguide::DefaultFiscalYear(CPDate::TodayYear(), CPDate::TodayMonth(), std::string());
        return GuideResult(CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            auto* page = new CTakingPage<CStartGuide1>(
                [&](CStartGuide1& shown) {
                    choices.name = shown.name;
                    choices.yearStart = shown.GetPeriodStartText();
                    choices.yearEnd = shown.GetFiscalYearEndText();
                    choices.periodEnd = shown.GetPeriodEndText();
                    // Index 0 is the nearest previous year offered by the page; it is the one
                    // carried into the closing.
                    choices.previousStart = shown.GetPreviousStartText(0);
                    choices.previousEnd = shown.GetPreviousEndText(0);
                    choices.basic = shown.GetChoices();
                },
                choices.basic);
            // Earlier answers win over the proposal, so a user who comes back to this page finds
            // the name and dates given before.
            page->name = choices.name.empty() ? proposal.name : choices.name;
            // The year is the first four characters of the proposed end: "2025-12-31" gives 2025.
            page->proposalYear = std::atoi(proposal.end.substr(0, 4).c_str());
            page->presetStart = choices.yearStart;
            page->presetEnd = choices.yearEnd;
            return page;
        }));
    }
    case kChartSource:
        return GuideResult(CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return new CTakingPage<CStartGuide2>([&](CStartGuide2& page) { choices.chartSource = page.source; });
        }));
    // Both steps use one page class, told apart by the step number. Nothing is copied from it into
    // the choices.
    case kManualBaseChart:
    case kBaseChart:
        return GuideResult(CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return new CStartGuideBPL(step, choices.basedOnEarlier);
        }));
    case kCheckChart:
    case kMapping:
        return GuideResult(CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            auto* page = new CStartGuideKnapp(step);
            CMainFrame* frame = m_frame;
            // Frame and step are captured by value, so the button's action does not depend on this
            // lambda's locals. Without a main window it returns false.
            page->openDialog = [frame, step] {
                return RunCommandOf(frame, step == kCheckChart ? kCmdChartOfAccounts : kCmdMappingTable);
            };
            return page;
        }));
    default:
        return kCancel;
    }
}

// Only the two source pages have a choice to report; any other step gives 0.
int CProgramStartGuideSteps::GetChoice(int step)
{
    if (step == startguide::kSource)
        return m_choices.basedOnEarlier ? startguide::kFromEarlier : startguide::kNewClosing;
    if (step == startguide::kChartSource)
        return m_choices.chartSource;
    return 0;
}

std::string CProgramStartGuideSteps::GetCompanyFolder()
{
    // Stand-alone, the folder comes from the guide's company page, otherwise from the settings. If
    // that is empty, the company of an open closing is used.
    std::string folder = m_standAlone ? m_choices.companyFolder : CAppSettings::Get().GetCompanyFolder();
    if (folder.empty() && m_closing.IsOpen())
        folder = m_closing.Environment().companyFolder;
    AddTrailingSlash(folder);
    return folder;
}

bool CProgramStartGuideSteps::CompanyHasClosings()
{
    return !deletion::ListEntries(GetCompanyFolder(), true).empty();
}

bool CProgramStartGuideSteps::LockFolder(const std::string& folder)
{
    // Clear comes first so that it cannot wipe the folders set below. They must be in place before
    // the lock, since that call is given no path.
    m_closing.Clear();
    m_closing.Environment().closingFolder = folder;
    AddTrailingSlash(m_closing.Environment().closingFolder);
    m_closing.Environment().companyFolder = GetCompanyFolder();
    m_closing.Environment().standAlone = m_standAlone;
    return m_closing.LockFolder();
}

bool CProgramStartGuideSteps::TakeEarlierClosing(const std::string& tempFolder, std::string& failed)
{
    if (!folderops::CopyClosingFiles(m_choices.earlierFolder, tempFolder, failed))
        return false;
    // The copy is read as the new closing, under the lock of its folder.
    if (m_closing.ReloadSaved(CStandardGetBin(tempFolder)) != kReadOk)
    {
        // The path is joined without a separator, so tempFolder must end with a slash: "c/tmp/"
        // gives "c/tmp/bin/" and the record's file name.
        failed = tempFolder + "bin/" + kRecordFileName;
        return false;
    }
    // The closing is marked open only after its record was read, so a failed copy or read does not
    // leave it open through this step.
    m_closing.SetOpen(true);
    return true;
}

int CProgramStartGuideSteps::ConfirmReplaceChart()
{
    // Without accounts there is nothing to replace, so 0 is returned and no question is asked.
    if (AccountCount(m_closing) == 0)
        return 0;
    const int answer = PMessageBoxQuestion(LoadResString(kTextReplaceChart), LoadResString(kTextReplaceChartButtons), 1, 3);
    // Button 1 is yes and button 2 is no; any other answer, such as 3, cancels.
    return answer == 1 ? startguide::kReplaceYes : answer == 2 ? startguide::kReplaceNo : startguide::kReplaceCancel;
}

bool CProgramStartGuideSteps::ImportSie(bool fromProgram)
{
    if (fromProgram)
    {
        // The accounting programs are reached only through their link,
        // which this installation does not have.
        Warn(kTextNoAccountingProgram, std::string());
        return false;
    }
    // The import checks the files against the new closing's fiscal year.
    ApplyBasicData();
    RunSieImportCommand(SWorkContext{&m_closing, m_frame});
    // The import command's own outcome is not read here; the step succeeds when the closing has at
    // least one account afterwards.
    return AccountCount(m_closing) > 0;
}

bool CProgramStartGuideSteps::ImportFromClientManager()
{
    Warn(kTextNoAccountingProgram, std::string());
    return false;
}

int CProgramStartGuideSteps::EditManualChart()
{
    // The chart is typed on the chart page once the closing exists.
    return startguide::kOk;
}

bool CProgramStartGuideSteps::AskYesNo(int textId)
{
    // Only the first button counts as yes; every other answer is no.
    return PMessageBoxQuestion(LoadResString(textId), LoadResString(kTextYesNo), 1, 2) == 1;
}

void CProgramStartGuideSteps::Warn(int textId, const std::string& argument)
{
    // The text is formatted only when there is an argument to put into it; otherwise it is shown
    // as loaded.
    PMessageBoxWarning(argument.empty() ? LoadResString(textId) : FormatResArgs(textId, argument), std::string("OK"));
}

bool CProgramStartGuideSteps::RenameFolder(const std::string& from, const std::string& to)
{
    (void)from; // the closing follows its own folder
    return m_closing.MoveClosingFolder(to, false);
}

// Runs before an SIE import and again at the save, so it must stay repeatable: it assigns values
// and adds nothing up. Index 0 is the new fiscal year and index 1 the one before it.
void CProgramStartGuideSteps::ApplyBasicData()
{
    m_closing.SetOpen(true);
    m_closing.m_closingName = m_choices.name;
    SetDate(m_closing.m_yearStart[0], m_choices.yearStart);
    SetDate(m_closing.m_yearEnd[0], m_choices.yearEnd);
    // Without a period end of its own the period runs to the end of the year: an empty periodEnd
    // with yearEnd "2025-12-31" gives 2025-12-31 for both dates.
    SetDate(m_closing.m_periodEnd[0], m_choices.periodEnd.empty() ? m_choices.yearEnd : m_choices.periodEnd);
    SetDate(m_closing.m_yearStart[1], m_choices.previousStart);
    SetDate(m_closing.m_yearEnd[1], m_choices.previousEnd);
    SetDate(m_closing.m_periodEnd[1], m_choices.previousEnd);
    // The closing stores 2 for an interim report and 1 for any other report type. The framework
    // below likewise is 3 for K3 and 2 for every other regime.
    m_closing.m_closingType = m_choices.basic.reportType == basic_data::kInterimReport ? 2 : 1;
    if (m_choices.basic.regime == basic_data::kRegimeK3)
        m_closing.m_framework = 3;
    else
        m_closing.m_framework = 2;
    // With no choice made the closing keeps its present e-filing value; writing 0 here would turn
    // an unanswered question into a no.
    if (m_choices.basic.digital != basic_data::kNotChosen)
        m_closing.m_eFiling = m_choices.basic.digital == basic_data::kDigital ? 1 : 0;
    m_closing.m_englishReport = m_choices.basic.english ? 1 : 0;
    m_closing.SetModified(true);
}

bool CProgramStartGuideSteps::SaveNewClosing()
{
    ApplyBasicData();
    // A closing of its own starts from the standard templates; one based on
    // an earlier closing keeps the templates it came with.
    if (!m_choices.basedOnEarlier)
    {
        CBrRrState& templates = BrRr();
        // A template folder already set is kept; the settings' path fills only an empty one.
        if (templates.templateFolder.empty())
            templates.templateFolder = CAppSettings::Get().GetTemplateFilePath(std::string());
        // A result of 0 stops the step before SaveClosing, so a closing without templates is not
        // saved.
        if (LoadBrRrTemplates(true, true, true) == 0)
        {
            Warn(kTextNoTemplates, templates.templateFolder);
            return false;
        }
    }
    // Every outcome other than Saved is reported to the guide as a failure.
    return SaveClosing(m_closing, true) == ESaveOutcome::Saved;
}

// Drops the closing's content and then its folder lock, without going through the main window as
// PrepareForNewClosing does when there is one.
void CProgramStartGuideSteps::ResetClosing()
{
    m_closing.Clear();
    m_closing.UnlockFolder();
}

void CProgramStartGuideSteps::RunOpenCommand()
{
    RunCommandOf(m_frame, kCmdOpenClosing);
}

void CProgramStartGuideSteps::RefreshNavigation()
{
    if (!m_frame)
        return;
    // Needs the closing in its final state, because the caption is made from what the closing
    // holds at this moment.
    m_frame->RefreshNavigation();
    m_frame->ShowClosingCaption(startup::GetOpenClosingCaption(m_closing));
}

void RunNewClosingCommand(CMainFrame* frame)
{
    CAppSettings& settings = CAppSettings::Get();
    CBokfData& closing = GetClosing();
    CProgramStartGuideSteps steps(closing, frame, settings.IsStandAlone());
    SStartGuideRun run;
    run.standAlone = settings.IsStandAlone();
    // A stored read-write value of 0 starts the guide as read-only; any other value allows
    // writing.
    run.readOnly = settings.GetStartData().m_readWrite == 0;
    // Both conditions are needed: a guide that ended in another way, or left no open closing, must
    // not replace the remembered company and closing.
    if (RunStartGuide(run, steps) != EStartGuideResult::Created || !closing.IsOpen())
        return;
    // The names are taken from the closing's folders only now, after the guide has finished with
    // any move from the temporary folder.
    if (frame)
        frame->SetLastCompanyAndClosing(folderops::ClosingNameFromFolder(closing.Environment().companyFolder),
                                        folderops::ClosingNameFromFolder(closing.Environment().closingFolder));
}

void RegisterNewClosingCommand()
{
    CWorkRegistry::Get().RegisterCommand(kCmdNewClosing, [](const SWorkContext& context) {
        // A parent that is not a CMainFrame becomes null here, and the guide then runs without a
        // main window.
        RunNewClosingCommand(dynamic_cast<CMainFrame*>(context.parent));
    });
}
