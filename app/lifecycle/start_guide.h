#pragma once

#include <string>
#include <vector>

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
// The start page command posted after a new closing was made.
constexpr int kCmdStartPage = 32803;
// "Vill du ändra tamrellstatus i %s till \"Påbörjad\"?"
constexpr int kTextStatusQuestion = 30210;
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

// What taking an earlier closing into the temporary folder came to.
enum class ETakeEarlier
{
    Taken,
    NotCopied, // a file was not copied or the copy not opened: choose again
    LockLost,  // the temporary folder is no longer locked: the guide stops
};

// How the replace-the-chart question is put.
enum class EReplaceQuestion
{
    Plain,       // "Ja;Nej;Avbryt": remove the accounts and import anew
    ImportAgain, // "&Ja;&Nej": remove the accounts
    NoQuestion,  // the accounts go without a question
};

// The SIE files one import reads: a balance file and a voucher file (either
// may be empty, both may name the same file).
struct SSieFiles
{
    std::string balances;
    std::string vouchers;
};

// What the client-manager program left for the fiscal year in its SIE folder.
struct SYearImport
{
    std::string sieFile;     // full path; empty when none starts on the year
    std::string mappingFile; // full path; empty when none is named for the year
    bool several = false;    // more than one SIE file of the year
    std::string start;       // the fiscal year, for the message when nothing is found
    std::string end;
    std::string folder;
    std::string badMappingFile; // full path of a mapping table whose name does not read
};

// The record of the SIE files read: "\t<vouchers>" when both name one file
// (letter case aside), else "<balances>\t<vouchers>".
std::string SieFilesRecord(const SSieFiles& files);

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
    // it there, the temporary folder's lock held throughout. NotCopied names
    // the file that failed in `failed`; LockLost: the lock was not held.
    virtual startguide::ETakeEarlier TakeEarlierClosing(const std::string& tempFolder, std::string& failed) = 0;
    // The name field of the basic-data step.
    virtual std::string GetClosingName() = 0;
    // kReplace*: kReplaceYes when the chart is empty or was emptied (the
    // accounts and both closing-transaction stores).
    virtual int ConfirmReplaceChart(startguide::EReplaceQuestion question) = 0;

    // The manual chart (-1). Whether "Föreslå konto" is ticked, and whether
    // the base chart kind differs from the one step 123 was shown with while
    // the chart holds nothing but what was proposed (then it is replaced
    // without a question: nothing the user typed is lost).
    virtual bool ProposeAccountsTicked() = 0;
    virtual bool BaseChartKindChanged() = 0;
    // A new mapping list, the newest mapping table (keeping the grid) and
    // the base chart of the chosen kind; false when the base chart cannot be read.
    virtual bool ReadBaseChart() = 0;
    // The base chart's accounts taken into the chart of accounts; false
    // when that failed or was broken off.
    virtual bool ProposeBaseChartAccounts() = 0;
    // The newest mapping table loaded again without the grid; the proposed
    // accounts removed again unless `keepAccounts`.
    virtual void FinishBaseChartProposal(bool keepAccounts) = 0;
    // The chart-of-accounts dialog of a manual chart: kOk, kCancel (back to 123) or another result (again).
    virtual int EditManualChart() = 0;

    // Step 125. The accounting program's SIE export of the fiscal year;
    // false when it could not be fetched (the refusal already told).
    virtual bool FetchFromProgram(startguide::SSieFiles& files) = 0;
    // The SIE-file chooser in the SIE folder: kOk, kBack, kCancel or another result.
    virtual int ChooseSieFiles(startguide::SSieFiles& files) = 0;
    // Whether the file names another organisation number than the company's.
    virtual bool HoldsOtherOrganisationNumber(const std::string& file) = 0;
    // Remembers the file's folder as the folder of SIE files.
    virtual void RememberSieFolder(const std::string& file) = 0;
    // "Fortsätt;Avbryt": true for "Fortsätt".
    virtual bool AskContinue(int textId) = 0;
    // Reads the balance file for the fiscal year (the base chart kind reset
    // unless `basedOnEarlier`); false when it could not be read. Nothing
    // reaches the closing yet.
    virtual bool ReadBalanceFile(const std::string& file, bool basedOnEarlier) = 0;
    // The file's fiscal year against the closing's; false when refused.
    virtual bool CheckFiscalYear(bool fromProgram) = 0;
    // The accounts read taken into the chart of accounts with the mapping
    // list and table; false when that failed (the chart left empty).
    virtual bool TakeAccounts(bool basedOnEarlier) = 0;
    // Reads the voucher file and compares it with the balance file; false
    // when the comparison refuses. A file that cannot be read is left out.
    virtual bool ReadVoucherFile(const std::string& file) = 0;
    virtual void RemoveAllAccounts() = 0;
    // The import done: the closing's record of the SIE files read is set
    // and what was read is shown.
    virtual void FinishSieImport(const std::string& record) = 0;
    virtual std::string AccountingProgramName() = 0;
    virtual std::string ImportSourceText() = 0;
    // Deletes fetched files and their folder.
    virtual void DeleteFetchedFiles(const startguide::SSieFiles& files) = 0;

    // Step 164: the files of the fiscal year in the client-manager
    // program's SIE folder, the chooser when there are several (kOk with
    // `file` set, kCancel or another result), and the mapping table read
    // into the mapping grid and applied (false when that failed).
    virtual startguide::SYearImport FindYearFiles() = 0;
    virtual std::string ClientManagerName() = 0;
    virtual int ChooseYearSieFile(const startguide::SYearImport& found, std::string& file) = 0;
    virtual bool LoadYearMappingTable(const std::string& file) = 0;

    virtual bool BaseChartRecognised() = 0;
    virtual bool AccountsLackMapping() = 0;
    virtual bool AskYesNo(int textId) = 0;
    virtual void Warn(int textId, const std::string& argument) = 0;
    virtual void WarnWith(int textId, const std::vector<std::string>& arguments) = 0;
    // Renames the temporary folder, the lock still held; false once the
    // user gives up while the name cannot be taken.
    virtual bool RenameFolder(const std::string& from, const std::string& to) = 0;
    virtual bool SaveNewClosing() = 0;
    // After a successful save, in client-manager mode: whether the new
    // closing is an annual closing, the yes/no question with the program's
    // name, and the client's status "Påbörjad" set in the client-manager
    // program (which tells the user when it cannot).
    virtual bool IsAnnualClosing() = 0;
    virtual bool AskYesNoWith(int textId, const std::string& argument) = 0;
    virtual void SetClientStatusStarted() = 0;
    // Posts a command of the main frame.
    virtual void RunCommand(int command) = 0;
    // Always after the save: the appendix choices of a closing based on an
    // earlier one, and the appendix and account refreshes.
    virtual void FinishNewClosing() = 0;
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
    Stopped, // the temporary folder's lock was lost; nothing was made
};

struct SStartGuideRun
{
    bool standAlone = false;
    bool readOnly = false;
    // The start data came from the alternative client manager (no status
    // question then).
    bool alternativeClientManager = false;
    // The program's setting to show the start page (command 32803) after a
    // new closing was made.
    bool openStartPage = false;
};

EStartGuideResult RunStartGuide(const SStartGuideRun& run, IStartGuideSteps& steps);
