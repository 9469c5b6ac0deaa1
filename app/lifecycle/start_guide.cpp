#include "app/lifecycle/start_guide.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/lifecycle/folder_ops.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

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
constexpr int kTextBadName = 22084;
constexpr int kTextNameTaken = 22085;

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Whether the name may become the closing's folder; warns when not.
bool CheckName(const std::string& companyFolder, const std::string& name, IStartGuideSteps& steps)
{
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
std::string MakeTempFolderName(const std::string& companyFolder)
{
    std::string base = companyFolder;
    AddTrailingSlash(base);
    for (int n = 1;; ++n)
    {
        const std::string name = base + "~tmp #" + std::to_string(n);
        if (!Exists(name))
            return name;
    }
}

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
    if (run.readOnly || !steps.PrepareForNewClosing())
        return EStartGuideResult::NotStarted;
    steps.RefreshNavigation();
    if (run.standAlone && steps.ShowDialog(kCompany) != kOk)
    {
        steps.RunOpenCommand();
        return EStartGuideResult::NotStarted;
    }
    std::string company = steps.GetCompanyFolder();
    AddTrailingSlash(company);
    const std::string temp = MakeTempFolderName(company);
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

    int step = steps.CompanyHasClosings() ? kSource : kBasicData;
    int returnStep = -1;    // where 124 and 127 go back to
    int shownBefore = 0;    // the step shown before this one
    bool basedOnEarlier = false;
    bool fromProgram = false;
    bool cancelled = false;
    std::string name;
    for (;;)
    {
        if (step == kFinish)
        {
            // The lock of the temporary folder is held through the rename.
            const std::string final = company + name;
            if (!CheckName(company, name, steps))
            {
                step = kBasicData;
                continue;
            }
            if (!steps.RenameFolder(temp, final))
            {
                steps.Warn(kTextRenameFailed, final);
                step = kBasicData;
                continue;
            }
            break;
        }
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
                    if (!steps.TakeEarlierClosing(temp + "/", failed))
                    {
                        // Half a copy is no closing to go on with.
                        steps.Warn(kTextFileNotCopied, failed);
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
                next = kBasicData;
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kManualChart:
        {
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
        case kClientManager:
        {
            const int answer = basedOnEarlier ? 0 : steps.ConfirmReplaceChart();
            if (answer == kReplaceCancel)
                next = kChartSource;
            else if (answer == kReplaceNo)
                next = shownBefore == kChartSource ? kCheckChart : kChartSource;
            else if (step == kSieFiles)
                next = steps.ImportSie(fromProgram) ? kCheckChart : kChartSource;
            else
                next = steps.ImportFromClientManager() ? kCheckChart : kBasicData;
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
                if (steps.ConfirmReplaceChart() == kReplaceYes)
                    next = fromProgram ? kChartSource : kSieFiles;
            }
            else if (result == kCancel)
                askCancel = true;
            break;
        }
        case kBaseChart:
        {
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
        if (askCancel)
        {
            if (steps.AskYesNo(kTextCancelQuestion))
            {
                cancelled = true;
                break;
            }
        }
        shownBefore = step;
        step = next;
    }
    if (cancelled)
    {
        // Everything the guide made goes, the linked documents of an
        // earlier closing's copy included.
        steps.ResetClosing();
        RemoveFolderTree(temp);
        steps.RunOpenCommand();
        steps.RefreshNavigation();
        return EStartGuideResult::Cancelled;
    }
    if (!steps.SaveNewClosing())
        steps.Warn(kTextCannotCreate, company + name);
    steps.RefreshNavigation();
    return EStartGuideResult::Created;
}
