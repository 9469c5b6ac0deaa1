#pragma once

#include <string>

// The new-closing guide as a state machine: the state is the step to show
// next (a dialog's template number, or -1 manual chart, 164 import from the
// client-manager program, 0 finish). The steps (dialogs, imports, the chart
// dialog) are behind IStartGuideSteps; the flow decides the order, the
// temporary folder "~tmp #<n>" in the company folder, the cancel and the
// finish.

namespace startguide
{
// Steps.
constexpr int kCompany = 203;
constexpr int kSource = 120;
constexpr int kBasicData = 121;
constexpr int kChartSource = 122;
constexpr int kManualBaseChart = 123;
constexpr int kBaseChart = 124;
constexpr int kSieFiles = 125;
constexpr int kCheckChart = 126;
constexpr int kMapping = 127;
constexpr int kManualChart = -1;
constexpr int kClientManager = 164;
constexpr int kFinish = 0;
// Dialog results.
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kBack = 1413;
// Choices.
constexpr int kNewClosing = 2710;
constexpr int kFromEarlier = 2711;
constexpr int kFromSie = 2608;
constexpr int kFromProgram = 2609;
constexpr int kManual = 2611;
constexpr int kFromClientManager = 2744;
// Answers of the replace-the-chart question.
constexpr int kReplaceYes = 1;
constexpr int kReplaceNo = 2;
constexpr int kReplaceCancel = 3;

// "<company folder>~tmp #<n>" for the first n from 1 that names nothing.
std::string MakeTempFolderName(const std::string& companyFolder);

struct SDefaultYear
{
    std::string start; // YYYY-MM-DD
    std::string end;
    std::string name;  // the closing's proposed name, "<year>-MM-DD" of the end
};
// The proposal without exact dates in the start data: the year is today's,
// or the year before while today's month lies before the end month of the
// start data's "MMDD-MMDD" text (default "12-31"); the dates are that
// calendar year and the name is "<year>-<MM-DD of the end>".
SDefaultYear DefaultFiscalYear(int todayYear, int todayMonth, const std::string& startDataYear);
} // namespace startguide

class IStartGuideSteps
{
public:
    virtual ~IStartGuideSteps() = default;
    // Work windows closed and the open closing saved; false stops.
    virtual bool PrepareForNewClosing() = 0;
    // A step dialog: kOk, kCancel or kBack; GetChoice names its choice.
    virtual int ShowDialog(int step) = 0;
    virtual int GetChoice(int step) = 0;
    // The company folder the guide works in (stand-alone: chosen in step 203).
    virtual std::string GetCompanyFolder() = 0;
    virtual bool CompanyHasClosings() = 0;
    // Locks the temporary folder as the closing's folder.
    virtual bool LockFolder(const std::string& folder) = 0;
    // Copies the chosen earlier closing into the temporary folder and opens
    // it; false names the file that failed in `failed`.
    virtual bool TakeEarlierClosing(const std::string& tempFolder, std::string& failed) = 0;
    // The name field of the basic-data step.
    virtual std::string GetClosingName() = 0;
    // 0 when there is no chart to replace (no question), else kReplace*.
    virtual int ConfirmReplaceChart() = 0;
    // Steps 125 and 164: the import; false leads back to the chart-source step.
    virtual bool ImportSie(bool fromProgram) = 0;
    virtual bool ImportFromClientManager() = 0;
    // The chart-of-accounts dialog of a manual chart: kOk, kCancel (back to 123) or another result (again).
    virtual int EditManualChart() = 0;
    virtual bool BaseChartRecognised() = 0;
    virtual bool AccountsLackMapping() = 0;
    virtual bool AskYesNo(int textId) = 0;
    virtual void Warn(int textId, const std::string& argument) = 0;
    // Renames the temporary folder, the lock still held.
    virtual bool RenameFolder(const std::string& from, const std::string& to) = 0;
    virtual bool SaveNewClosing() = 0;
    // Cancelled: the closing object reset, the temporary folder's lock released.
    virtual void ResetClosing() = 0;
    virtual void RunOpenCommand() = 0;
    virtual void RefreshNavigation() = 0;
};

enum class EStartGuideResult
{
    NotStarted, // read-only, a window refused, or no temporary folder
    Created,
    Cancelled,
};

struct SStartGuideRun
{
    bool standAlone = false;
    bool readOnly = false;
};

EStartGuideResult RunStartGuide(const SStartGuideRun& run, IStartGuideSteps& steps);
