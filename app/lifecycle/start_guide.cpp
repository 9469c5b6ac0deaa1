/*
 * Runs the new-closing guide from the first checks to the saved closing. RunStartGuide makes and
 * locks a temporary folder, then loops: the switch shows or performs the current step, puts the
 * following one in `next` and may set `askCancel`, and the end of the loop asks the cancel
 * question and moves on. The loop's local variables are the state the steps share; the helpers
 * above it turn answers and files into a next step. The closing grows in the temporary folder and
 * gets its real name by a rename at step 0, so leaving earlier means removing that one folder.
 */
#include "app/lifecycle/start_guide.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "closing/closing_folder.h"
#include "util/file/folder_ops.h"
#include "accounts/mapping_file_name.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"
#include "util/value/char_case.h"

namespace fs = std::filesystem;

namespace
{
constexpr int kTextNoTempFolder = 23040;
constexpr int kTextNoTempBin = 23041;
constexpr int kTextCancelQuestion = 23042;
constexpr int kTextMissingMapping = 23043;
constexpr int kTextCannotCreate = 23044;
constexpr int kTextRenameFailed = 23045;
constexpr int kTextFileNotCopied = 23014;
constexpr int kTextTempLockLost = 30430;
constexpr int kTextMappingNotRead = 23020;
constexpr int kTextImportFromFailed = 30110;
constexpr int kTextImportFailed = 30111;
constexpr int kTextNoBaseChart = 30112;
constexpr int kTextOtherOrganisation = 30113;
constexpr int kTextNoYearData = 30114;
constexpr int kTextBadName = 22084;
constexpr int kTextNameTaken = 22085;

using startguide::EReplaceQuestion;
using startguide::SSieFiles;

// The replace question of steps 125 and 164: the step to go to when the
// answer stops the import (nothing fetched or read), or 0 to go on.
int ReplaceChartBeforeImport(IStartGuideSteps& steps, int shownBefore)
{
    using namespace startguide;
    const int answer = steps.ConfirmReplaceChart(EReplaceQuestion::Plain);
    if (answer == kReplaceCancel)
        return kChartSource;
    // No keeps the accounts already there. Straight from 122 the guide then skips the import and
    // goes on to check them at 126. On a repeat of the same step, or after Back from 126,
    // shownBefore holds another value and the user lands at 122 instead.
    if (answer == kReplaceNo)
        return shownBefore == kChartSource ? kCheckChart : kChartSource;
    return 0;
}

// Reads the files of step 125 into the new closing; answers the next step
// and whether the cancel question comes first. Files fetched from the
// accounting program are deleted whatever the outcome.
int ReadSieFiles(IStartGuideSteps& steps, const SSieFiles& files, bool& fromProgram, bool basedOnEarlier,
                 bool& askCancel)
{
    using namespace startguide;
    // Keeps the value from before a failed read clears fromProgram below. If `done` tested the
    // parameter itself, the fetched files would stay on disk after that failure.
    const bool fetched = fromProgram;
    const auto done = [&](int next) {
        if (fetched)
            steps.DeleteFetchedFiles(files);
        return next;
    };
    // The order of the calls matters: reading and the fiscal-year check leave the chart alone, so
    // a failure in either has nothing to undo. TakeAccounts is the first call that changes it.
    if (!steps.ReadBalanceFile(files.balances, basedOnEarlier))
    {
        if (fromProgram)
            steps.Warn(kTextImportFromFailed, steps.AccountingProgramName());
        else
            steps.Warn(kTextImportFailed, std::string());
        fromProgram = false;
        return done(kChartSource);
    }
    if (!steps.CheckFiscalYear(fromProgram))
    {
        askCancel = true;
        return done(kChartSource);
    }
    if (!steps.TakeAccounts(basedOnEarlier))
    {
        askCancel = true;
        return done(kSieFiles);
    }
    // An import without a voucher file is complete, hence the test for empty. By now the accounts
    // are in the chart, so a refused comparison has to take them out again before the user chooses
    // a source anew.
    if (!files.vouchers.empty() && !steps.ReadVoucherFile(files.vouchers))
    {
        steps.RemoveAllAccounts();
        return done(kChartSource);
    }
    // Must come before `done`, which deletes fetched files. For those the record holds the import
    // source's text, not paths that are about to vanish.
    steps.FinishSieImport(fetched ? steps.ImportSourceText() : SieFilesRecord(files));
    return done(kCheckChart);
}

// Step 164: the client-manager program's files of the fiscal year.
int ReadClientManagerFiles(IStartGuideSteps& steps, bool basedOnEarlier, bool& askCancel)
{
    using namespace startguide;
    const SYearImport found = steps.FindYearFiles();
    // Only a closing not based on an earlier one needs a mapping table. The badly named table is
    // tested first because the general test below would catch the case too, but without telling
    // the user which file is at fault.
    if (!basedOnEarlier && found.mappingFile.empty() && !found.badMappingFile.empty())
    {
        steps.WarnWith(kTextBadMappingName, {found.badMappingFile});
        return kBasicData;
    }
    if (found.sieFile.empty() || (!basedOnEarlier && found.mappingFile.empty()))
    {
        steps.WarnWith(kTextNoYearData, {found.start, found.end, steps.ClientManagerName()});
        return kBasicData;
    }
    std::string file = found.sieFile;
    if (found.several)
    {
        const int result = steps.ChooseYearSieFile(found, file);
        // Cancel brings the cancel question, and "Nej" there returns to this step. Another result
        // that is not OK goes to 121 without a question.
        if (result == kCancel)
        {
            askCancel = true;
            return kClientManager;
        }
        if (result != kOk)
            return kBasicData;
    }
    // An unreadable file has had the reader's own report.
    if (!steps.ReadBalanceFile(file, basedOnEarlier))
        return kCheckChart;
    // Failures from here on still answer 126: the cancel question comes first, and "Nej" goes on
    // to the chart as it then stands. The mapping table is loaded only once the accounts are in.
    if (!steps.TakeAccounts(basedOnEarlier))
        askCancel = true;
    else if (!basedOnEarlier && !steps.LoadYearMappingTable(found.mappingFile))
    {
        // Without the message the cancel question would come out of nowhere.
        steps.Warn(kTextMappingNotRead, found.mappingFile);
        askCancel = true;
    }
    return kCheckChart;
}

// The error_code overload does not throw for a path that cannot be examined; it answers false, so
// such a path counts as free.
bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Whether the name may become the closing's folder; warns when not.
bool CheckName(const std::string& companyFolder, const std::string& name, IStartGuideSteps& steps)
{
    // The folder is joined to the name without a separator, so companyFolder must end in a slash:
    // "C:/co/" and "2024-12-31" test "C:/co/2024-12-31". An empty name is refused first; it would
    // otherwise name the company folder itself.
    if (name.empty() || !folderops::IsValidFolderName(name))
    {
        steps.Warn(kTextBadName, name);
        return false;
    }
    if (Exists(companyFolder + name))
    {
        steps.Warn(kTextNameTaken, name);
        return false;
    }
    return true;
}
} // namespace

namespace startguide
{
// The spelling of the voucher file wins when only letter case differs: "A.SI" and "a.si" give
// "\ta.si". A balance file alone gives "a.si\t", so the tab is there in every case and splits the
// record in two.
std::string SieFilesRecord(const SSieFiles& files)
{
    if (TextEqualsNoCase(files.balances, files.vouchers))
        return "\t" + files.vouchers;
    return files.balances + "\t" + files.vouchers;
}

// Folders left from earlier runs are passed over, not reused: with #1 and #2 present the answer is
// #3. The name is only found free here, not reserved; the caller has to create the folder.
std::string MakeTempFolderName(const std::string& companyFolder)
{
    std::string base = companyFolder;
    AddTrailingSlash(base);
    for (int n = 1;; ++n)
    {
        const std::string name = base + kNewClosingTempPrefix + std::to_string(n);
        if (!Exists(name))
            return name;
    }
}

// Example: "0701-0630" gives the end "06-30" and end month 6. In May 2024 the year is 2023 and the
// name "2023-06-30"; from the first day of June it is 2024, as only months are compared. The dates
// stay 2023-01-01 to 2023-12-31 in the first case. Text that is too short or lacks the dash at
// index 4 leaves "12-31", so the year before is proposed until December.
SDefaultYear DefaultFiscalYear(int todayYear, int todayMonth, const std::string& startDataYear)
{
    std::string end = "12-31";
    // "MMDD-MMDD"
    if (startDataYear.size() >= 9 && startDataYear[4] == '-')
        end = startDataYear.substr(5, 2) + "-" + startDataYear.substr(7, 2);
    const int endMonth = std::atoi(end.substr(0, 2).c_str());
    // The last year that has ended by today's month.
    const int year = todayMonth < endMonth ? todayYear - 1 : todayYear;
    SDefaultYear proposal;
    // Without exact dates the proposal is the calendar year; the name
    // follows the end of the start data's year.
    proposal.start = std::to_string(year) + "-01-01";
    proposal.end = std::to_string(year) + "-12-31";
    proposal.name = std::to_string(year) + "-" + end;
    return proposal;
}
} // namespace startguide

EStartGuideResult RunStartGuide(const SStartGuideRun& run, IStartGuideSteps& steps)
{
    using namespace startguide;
    // Read-only is tested first, so a read-only run neither closes windows nor saves the open
    // closing.
    if (run.readOnly || !steps.PrepareForNewClosing())
        return EStartGuideResult::NotStarted;
    steps.RefreshNavigation();
    if (run.standAlone && steps.ShowDialog(kCompany) != kOk)
    {
        steps.RunOpenCommand();
        return EStartGuideResult::NotStarted;
    }
    // The slash is added once here; the joins with the closing's name further down rely on it.
    std::string company = steps.GetCompanyFolder();
    AddTrailingSlash(company);
    const std::string temp = MakeTempFolderName(company);
    // Folder, bin and lock are taken in this order, and a failure removes what the calls before it
    // made. A refused lock gives no message from here.
    if (!CreateFolderTree(temp))
    {
        steps.Warn(kTextNoTempFolder, temp);
        return EStartGuideResult::NotStarted;
    }
    if (!CreateFolderTree(temp + "/bin"))
    {
        steps.Warn(kTextNoTempBin, temp);
        RemoveFolderTree(temp);
        return EStartGuideResult::NotStarted;
    }
    if (!steps.LockFolder(temp + "/"))
    {
        RemoveFolderTree(temp);
        return EStartGuideResult::NotStarted;
    }

    // Without earlier closings there is nothing to choose between, so the guide starts at the
    // basic data. No later step leads back to 120, which means basedOnEarlier is settled once that
    // page is left.
    int step = steps.CompanyHasClosings() ? kSource : kBasicData;
    // Both places that go on to 124 set this first, so the starting value is not what Back uses.
    int returnStep = -1;    // where 124 and 127 go back to
    int shownBefore = 0;    // the step shown before this one
    bool basedOnEarlier = false;
    bool fromProgram = false;
    bool cancelled = false;
    bool stopped = false;
    std::string name;
    for (;;)
    {
        if (step == kFinish)
        {
            // The lock of the temporary folder is held through the rename.
            const std::string final = company + name;
            // The name was checked at 121, but a folder of that name may have appeared since. A
            // refusal returns to 121 with the temporary folder and its contents untouched, so
            // another name can be tried.
            if (!CheckName(company, name, steps))
            {
                step = kBasicData;
                continue;
            }
            if (!steps.RenameFolder(temp, final))
            {
                // The text names where the new closing stays as well.
                steps.WarnWith(kTextRenameFailed, {final, temp});
                step = kBasicData;
                continue;
            }
            break;
        }
        // Results that no branch below handles therefore show the same step again.
        int next = step; // "Nej" to the cancel question goes on here
        bool askCancel = false;
        switch (step)
        {
        case kSource:
        {
            const int result = steps.ShowDialog(step);
            if (result == kOk)
            {
                next = kBasicData;
                if (steps.GetChoice(step) == kFromEarlier)
                {
                    basedOnEarlier = true;
                    std::string failed;
                    const ETakeEarlier taken = steps.TakeEarlierClosing(temp + "/", failed);
                    if (taken == ETakeEarlier::LockLost)
                    {
                        // Another opener may have the folder now: nothing
                        // more is written there.
                        steps.Warn(kTextTempLockLost, temp);
                        stopped = true;
                        // Leaves only the switch; the test of `stopped` after it leaves the loop,
                        // ahead of the cancel question.
                        break;
                    }
                    if (taken == ETakeEarlier::NotCopied)
                    {
                        // Half a copy is no closing to go on with.
                        steps.Warn(kTextFileNotCopied, failed);
                        // Must be cleared again: the user may now choose a new closing, and a true
                        // value would skip the replace question and the mapping table of the
                        // client-manager import.
                        basedOnEarlier = false;
                        next = kSource;
                        askCancel = true;
                    }
                }
            }
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kBasicData:
        {
            const int result = steps.ShowDialog(step);
            if (result == kOk)
            {
                name = steps.GetClosingName();
                if (CheckName(company, name, steps))
                    next = kChartSource;
            }
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kChartSource:
        {
            const int result = steps.ShowDialog(step);
            if (result == kOk)
            {
                switch (steps.GetChoice(step))
                {
                // The two SIE choices share step 125, and fromProgram tells it whether to fetch
                // the files or show the chooser. It is set on each choice, so an earlier choice
                // does not linger.
                case kFromSie: fromProgram = false; next = kSieFiles; break;
                case kFromProgram: fromProgram = true; next = kSieFiles; break;
                case kManual: next = kManualBaseChart; break;
                case kFromClientManager: next = kClientManager; break;
                default: break;
                }
            }
            else if (result == kBack)
                next = kBasicData;
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kManualBaseChart:
        {
            const int result = steps.ShowDialog(step);
            if (result == kOk)
                next = kManualChart;
            else if (result == kBack)
                next = kChartSource; // the page the user came from
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kManualChart:
        {
            // Come back to from a later step ("<< Föregående" of 124 or 127)
            // the chart is shown as the user left it: it is proposed only
            // on the way from the base-chart page.
            const bool comingBack = shownBefore == kBaseChart || shownBefore == kMapping;
            if (!basedOnEarlier && !comingBack)
            {
                const bool propose = steps.ProposeAccountsTicked();
                // A changed base chart kind takes precedence and replaces the accounts without
                // asking. Otherwise the tick decides between the question with a cancel answer and
                // the plain yes or no.
                const EReplaceQuestion question = steps.BaseChartKindChanged() ? EReplaceQuestion::NoQuestion
                                                  : propose                     ? EReplaceQuestion::Plain
                                                                                : EReplaceQuestion::ImportAgain;
                const int answer = steps.ConfirmReplaceChart(question);
                if (answer == kReplaceCancel)
                {
                    next = kManualBaseChart;
                    break;
                }
                // No keeps the chart and goes straight to editing. Yes reads the base chart first,
                // and a failed read only warns. An answer other than these proposes accounts
                // without reading it again.
                if (answer != kReplaceNo)
                {
                    if (answer == kReplaceYes && !steps.ReadBaseChart())
                        steps.Warn(kTextNoBaseChart, std::string());
                    if (!steps.ProposeBaseChartAccounts())
                    {
                        // "Nej" to the cancel question tries again.
                        askCancel = true;
                        break;
                    }
                    // The accounts are proposed even when the box is not ticked; passing false
                    // here is what takes them out again.
                    steps.FinishBaseChartProposal(propose);
                }
            }
            // Cancel in this dialog means back to 123, so it brings no cancel question. OK notes
            // this step as the place Back from 124 and 127 returns to.
            const int result = steps.EditManualChart();
            if (result == kOk)
            {
                returnStep = kManualChart;
                next = kBaseChart;
            }
            else if (result == kCancel)
                next = kManualBaseChart;
            break;
        }
        case kSieFiles:
        {
            // A closing based on an earlier one keeps its accounts, so the replace question is
            // left out. The helper's 0 means go on; another value is the step to go to.
            if (!basedOnEarlier)
                if (const int stop = ReplaceChartBeforeImport(steps, shownBefore))
                {
                    next = stop;
                    break;
                }
            SSieFiles files;
            if (fromProgram)
            {
                if (!steps.FetchFromProgram(files))
                {
                    next = kChartSource;
                    askCancel = true;
                    break;
                }
            }
            else
            {
                const int result = steps.ChooseSieFiles(files);
                if (result == kBack)
                    next = kChartSource;
                else if (result == kCancel)
                    askCancel = true;
                // Back and Cancel have set their outcome above; another result leaves `next` at
                // this step, so it is run again.
                if (result != kOk)
                    break;
                const bool otherOrganisation = steps.HoldsOtherOrganisationNumber(files.balances);
                // The folder is remembered even if the user then declines a file of another
                // organisation, so the chooser can open there again.
                steps.RememberSieFolder(files.balances);
                if (otherOrganisation && !steps.AskContinue(kTextOtherOrganisation))
                    break;
            }
            // May change fromProgram, which Back from 126 reads later, and askCancel. The step
            // returned applies only if the user does not confirm the cancel.
            next = ReadSieFiles(steps, files, fromProgram, basedOnEarlier, askCancel);
            break;
        }
        case kClientManager:
        {
            if (!basedOnEarlier)
                if (const int stop = ReplaceChartBeforeImport(steps, shownBefore))
                {
                    next = stop;
                    break;
                }
            next = ReadClientManagerFiles(steps, basedOnEarlier, askCancel);
            break;
        }
        case kCheckChart:
        {
            const int result = steps.ShowDialog(step);
            if (result == kOk)
            {
                returnStep = kCheckChart;
                next = kBaseChart;
            }
            else if (result == kBack)
            {
                // Going back costs the imported accounts, so anything but Yes stays on the page.
                // After a fetch the way leads to 122, since 125 has no page of its own in that
                // mode and would fetch again at once.
                if (steps.ConfirmReplaceChart(EReplaceQuestion::ImportAgain) == kReplaceYes)
                    next = fromProgram ? kChartSource : kSieFiles;
            }
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kBaseChart:
        {
            // A recognised base chart makes this step pass without a page. Back from 127 therefore
            // goes to returnStep and not here, where it would be sent forward again at once.
            if (steps.BaseChartRecognised())
            {
                next = kMapping;
                break;
            }
            const int result = steps.ShowDialog(step);
            if (result == kOk)
                next = kMapping;
            else if (result == kBack)
                next = returnStep;
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kMapping:
        {
            const int result = steps.ShowDialog(step);
            if (result == kOk)
            {
                // The question comes only when accounts lack a mapping; answering no stays on the
                // page so they can be completed.
                if (!steps.AccountsLackMapping() || steps.AskYesNo(kTextMissingMapping))
                    next = kFinish;
            }
            else if (result == kBack)
                next = returnStep;
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        default:
            askCancel = true;
            break;
        }
        if (stopped)
            break;
        if (askCancel)
        {
            // "Nej" falls through to the move below, which goes to `next`: the same step by
            // default, or the one a failed import chose.
            if (steps.AskYesNo(kTextCancelQuestion))
            {
                cancelled = true;
                break;
            }
        }
        // Set on a repeat as well, so shownBefore can equal the current step. The replace question
        // and the manual chart both depend on that.
        shownBefore = step;
        step = next;
    }
    if (cancelled || stopped)
    {
        // Everything the guide made goes, the linked documents of an
        // earlier closing's copy included.
        steps.ResetClosing();
        // Comes after ResetClosing, which gives up the lock on this folder.
        RemoveFolderTree(temp);
        steps.RunOpenCommand();
        steps.RefreshNavigation();
        return stopped ? EStartGuideResult::Stopped : EStartGuideResult::Cancelled;
    }
    // The folder already has its final name here, so a failed save is reported and skips only the
    // status question and the start page. The result is Created in both cases, which tells the
    // caller about the rename, not the save.
    if (!steps.SaveNewClosing())
        steps.Warn(kTextCannotCreate, company + name);
    else
    {
        // The client's status in the client-manager program follows an
        // annual closing that was made.
        if (!run.standAlone && !run.alternativeClientManager && steps.IsAnnualClosing() &&
            steps.AskYesNoWith(kTextStatusQuestion, steps.ClientManagerName()))
            steps.SetClientStatusStarted();
        if (run.openStartPage)
            steps.RunCommand(kCmdStartPage);
    }
    steps.RefreshNavigation();
    steps.FinishNewClosing();
    return EStartGuideResult::Created;
}
