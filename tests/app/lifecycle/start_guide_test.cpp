/*
 * Drives RunStartGuide, the step-by-step creation of a new closing, without real dialogs:
 * CScriptedGuide answers the questions of IStartGuideSteps from a script and records them. A run
 * leaves two records, shown for the steps in their order and log for the calls with an effect, and
 * the table tests compare both with the expected road. The closing is built in a real folder "~tmp
 * #n" below the company folder and renamed at the end, so several tests also look for leftovers.
 * Small tests without a script cover the default year, the temporary folder's name and the record
 * of the SIE files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/lifecycle/start_guide.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;
using namespace startguide;

namespace
{
// Answers every step from a script and records what the flow asked.
class CScriptedGuide : public IStartGuideSteps
{
public:
    explicit CScriptedGuide(std::string company) : company(std::move(company)) {}

    // Has to end with a slash, since folder names are appended to it directly.
    std::string company;
    bool prepared = true;
    bool hasClosings = false;
    // A step without an entry, or with its results used up, answers kOk, so a script names only
    // what differs: {kBack, kOk} goes back at the first showing and on at the second.
    std::map<int, std::deque<int>> dialogs; // step -> results in turn (default OK)
    // A step missing here gives choice 0.
    std::map<int, int> choices;
    // The last name is never removed and answers all later calls, such as the second check at the
    // finish. The queue must not be empty, since GetClosingName reads its front.
    std::deque<std::string> names = {"2025-12-31"};
    std::deque<int> replaceAnswers; // empty: no chart, no question (yes)
    // Filled also when the answer is the default yes, so an empty vector proves that
    // ConfirmReplaceChart was not called at all.
    std::vector<EReplaceQuestion> questions;
    bool proposeTicked = true;
    bool kindChanged = false;
    bool baseChartReadable = true;
    std::deque<bool> propose;
    // The first file is read as the balance file, the second as the voucher file.
    SSieFiles fetchedFiles{"/sie/imp1.se", "/sie/imp2.se"};
    bool fetch = true;
    // The two paths differ only in case, which SieFilesRecord takes for one name, so the default
    // record has an empty first field.
    SSieFiles chosenFiles{"/sie/Bolaget.se", "/sie/Bolaget.SE"};
    std::deque<int> chooser; // empty: OK
    bool otherOrganisation = false;
    // Empty means no here, while an empty readAnswers or takeAnswers lets the flow go on. A script
    // that expects a continued read therefore has to say so.
    std::deque<bool> continueAnswers;
    std::deque<bool> readAnswers; // empty: importSie
    bool yearAccepted = true;
    std::deque<bool> takeAnswers;
    bool vouchersMatch = true;
    std::vector<std::string> records;
    // The default is the plain road, one SIE file with its mapping table. The client-manager cases
    // clear or set single fields of it.
    SYearImport yearImport{"/sie/2025.se", "/sie/Kopplingstabell_20250101_20251231.IKT", false, "2025-01-01",
                           "2025-12-31", "/sie/", ""};
    std::string yearChoice = "/sie/2025b.se";
    int yearChooser = kOk;
    bool mappingLoads = true;
    std::deque<bool> yesNo;         // empty: "Nej"
    ETakeEarlier takeEarlier = ETakeEarlier::Taken;
    bool importSie = true;
    // When it is used up the answer is kOk again.
    std::deque<int> manualChart = {kOk};
    bool recognised = false;
    bool lackMapping = false;
    bool rename = true;
    bool save = true;
    // Holds more than the ShowDialog calls: ReadBalanceFile adds kSieFiles, FindYearFiles adds
    // kClientManager and EditManualChart adds kManualChart. A road that is refused before the file
    // is read therefore shows no kSieFiles, even if the file chooser was open.
    std::vector<int> shown;
    // One entry for each call that matters for the order, in plain text. The tests search it by
    // whole entry with InOrder or by prefix with Logged, so a changed text here has to be changed
    // in the tables too.
    std::vector<std::string> log;
    // Set from LockFolder until ResetClosing; RenameFolder reads it to log whether the lock was
    // still held.
    std::string lockedFolder;

    bool PrepareForNewClosing() override { return prepared; }
    // Looking up dialogs[step] adds an empty queue for a step without a script, and that queue
    // then answers kOk. Results are taken out as they are used, so a guide object serves one run
    // only.
    int ShowDialog(int step) override
    {
        shown.push_back(step);
        auto& results = dialogs[step];
        if (results.empty())
            return kOk;
        const int result = results.front();
        results.pop_front();
        return result;
    }
    int GetChoice(int step) override { return choices.count(step) ? choices[step] : 0; }
    std::string GetCompanyFolder() override { return company; }
    bool CompanyHasClosings() override { return hasClosings; }
    bool LockFolder(const std::string& folder) override
    {
        lockedFolder = folder;
        log.push_back("lock");
        return true;
    }
    // temp is used as a plain prefix and so has to end with a slash. The folders are made for
    // every outcome, LockLost and NotCopied included, so the clean-up after a failure has to
    // remove a folder that is not empty.
    ETakeEarlier TakeEarlierClosing(const std::string& temp, std::string& failed) override
    {
        log.push_back("earlier");
        if (takeEarlier == ETakeEarlier::NotCopied)
            failed = "/tidigare/bin/LinkedDoc/avtal.pdf";
        // What a copy leaves behind, also when it fails half-way.
        fs::create_directories(temp + "bin/LinkedDoc");
        return takeEarlier;
    }
    std::string GetClosingName() override
    {
        const std::string name = names.front();
        if (names.size() > 1)
            names.pop_front();
        return name;
    }
    int ConfirmReplaceChart(EReplaceQuestion question) override
    {
        questions.push_back(question);
        if (replaceAnswers.empty())
            return kReplaceYes; // an empty chart: nothing to ask
        const int answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
    bool ProposeAccountsTicked() override { return proposeTicked; }
    bool BaseChartKindChanged() override { return kindChanged; }
    bool ReadBaseChart() override
    {
        log.push_back("base chart");
        return baseChartReadable;
    }
    bool ProposeBaseChartAccounts() override
    {
        log.push_back("propose");
        const bool result = propose.empty() ? true : propose.front();
        if (!propose.empty())
            propose.pop_front();
        return result;
    }
    void FinishBaseChartProposal(bool keepAccounts) override
    {
        log.push_back(keepAccounts ? "proposal kept" : "proposal removed");
    }
    // Fills in the files even when the fetch fails, so the flow has to go by the result and not by
    // the paths.
    bool FetchFromProgram(SSieFiles& files) override
    {
        log.push_back("fetch");
        files = fetchedFiles;
        return fetch;
    }
    // The files are filled in whatever the answer is. A flow that read them after "<< Föregående"
    // would show up as one kSieFiles too many in shown.
    int ChooseSieFiles(SSieFiles& files) override
    {
        log.push_back("chooser");
        files = chosenFiles;
        if (chooser.empty())
            return kOk;
        const int result = chooser.front();
        chooser.pop_front();
        return result;
    }
    bool HoldsOtherOrganisationNumber(const std::string&) override { return otherOrganisation; }
    void RememberSieFolder(const std::string& file) override { log.push_back("remember " + file); }
    bool AskContinue(int textId) override
    {
        log.push_back("continue? " + std::to_string(textId));
        const bool answer = !continueAnswers.empty() && continueAnswers.front();
        if (!continueAnswers.empty())
            continueAnswers.pop_front();
        return answer;
    }
    bool ReadBalanceFile(const std::string& file, bool) override
    {
        shown.push_back(kSieFiles);
        log.push_back("read " + file);
        const bool result = readAnswers.empty() ? importSie : readAnswers.front();
        if (!readAnswers.empty())
            readAnswers.pop_front();
        return result;
    }
    // Both texts begin with "year", so the prefix "year" in an absent list rules out either form,
    // while InOrder tells them apart.
    bool CheckFiscalYear(bool fromProgram) override
    {
        log.push_back(fromProgram ? "year(program)" : "year");
        return yearAccepted;
    }
    bool TakeAccounts(bool) override
    {
        log.push_back("take");
        const bool result = takeAnswers.empty() ? true : takeAnswers.front();
        if (!takeAnswers.empty())
            takeAnswers.pop_front();
        return result;
    }
    bool ReadVoucherFile(const std::string& file) override
    {
        log.push_back("vouchers " + file);
        return vouchersMatch;
    }
    void RemoveAllAccounts() override { log.push_back("remove accounts"); }
    // Collected apart from the log, so the tests can compare the records as a whole and notice an
    // import that is finished twice.
    void FinishSieImport(const std::string& record) override { records.push_back(record); }
    std::string AccountingProgramName() override { return "Larnex Fendral"; }
    std::string ImportSourceText() override { return "Imp. från Larnex Fnd.\tImp. från Larnex Fnd."; }
    void DeleteFetchedFiles(const SSieFiles&) override { log.push_back("delete fetched"); }
    SYearImport FindYearFiles() override
    {
        shown.push_back(kClientManager);
        return yearImport;
    }
    std::string ClientManagerName() override { return "Larnex Gelvik"; }
    int ChooseYearSieFile(const SYearImport&, std::string& file) override
    {
        log.push_back("chooser");
        file = yearChoice;
        return yearChooser;
    }
    bool LoadYearMappingTable(const std::string& file) override
    {
        log.push_back("mapping " + file);
        return mappingLoads;
    }
    int EditManualChart() override
    {
        shown.push_back(kManualChart);
        const int result = manualChart.empty() ? kOk : manualChart.front();
        if (!manualChart.empty())
            manualChart.pop_front();
        return result;
    }
    bool BaseChartRecognised() override { return recognised; }
    bool AccountsLackMapping() override { return lackMapping; }
    bool AskYesNo(int textId) override
    {
        log.push_back("ask " + std::to_string(textId));
        if (yesNo.empty())
            return false;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    // The argument becomes an entry of its own, while WarnWith puts its arguments into the
    // warning's entry. Expected logs have to follow the method the flow calls: 30110 is "warn
    // 30110" and then "argument Larnex Fendral", but 30114 is one entry with dates and program
    // name.
    void Warn(int textId, const std::string& argument) override
    {
        log.push_back("warn " + std::to_string(textId));
        if (!argument.empty())
            log.push_back("argument " + argument);
    }
    void WarnWith(int textId, const std::vector<std::string>& arguments) override
    {
        std::string entry = "warn " + std::to_string(textId);
        for (const std::string& argument : arguments)
            entry += " " + argument;
        log.push_back(entry);
    }
    // Logs before it answers, so a refused rename is seen too. An accepted one really moves the
    // folder, which lets the tests look for the closing under its final name; fs::rename throws if
    // the system refuses the move.
    bool RenameFolder(const std::string& from, const std::string& to) override
    {
        log.push_back(lockedFolder.empty() ? "rename(unlocked)" : "rename(locked)");
        if (!rename)
            return false;
        fs::rename(from, to);
        return true;
    }
    bool SaveNewClosing() override
    {
        log.push_back("save");
        return save;
    }
    // Gives up the lock as well, so a rename after a reset would be logged as unlocked.
    void ResetClosing() override
    {
        lockedFolder.clear();
        log.push_back("reset");
    }
    void RunOpenCommand() override { log.push_back("open-command"); }
    bool IsAnnualClosing() override { return annualClosing; }
    // Answers from statusAnswer and not from yesNo, so the status question after the save uses up
    // none of the answers meant for the cancel questions.
    bool AskYesNoWith(int textId, const std::string& argument) override
    {
        log.push_back("ask " + std::to_string(textId) + " " + argument);
        return statusAnswer;
    }
    void SetClientStatusStarted() override { log.push_back("status"); }
    void RunCommand(int command) override { log.push_back("command " + std::to_string(command)); }
    void FinishNewClosing() override { log.push_back("finish"); }
    void RefreshNavigation() override {}

    bool annualClosing = true;
    bool statusAnswer = true;
};

class StartGuideTest : public CTempFolderTest
{
protected:
    // The slash at the end is part of the value; the tests append "~tmp #1" or a closing's name to
    // it as it stands.
    std::string Company() { return Path("556677-8899") + "/"; }
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        fs::create_directories(Company());
    }
    // rfind from position 0 matches only at the start of the name, so a temporary folder is found
    // whatever its number, and finished closings are left out.
    std::vector<std::string> TempFolders()
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(Company()))
            if (entry.path().filename().string().rfind("~tmp #", 0) == 0)
                found.push_back(entry.path().filename().string());
        return found;
    }
};
} // namespace

TEST(StartGuideNames, DefaultYearTable)
{
    // The name is the latest year end that has been reached. With "0701-0630" August 2025 gives
    // 2025-06-30, while May 2025 gives 2024-06-30. The closing month itself counts as reached:
    // December 2025 gives 2025-12-31. Empty start data works as the calendar year.
    const struct
    {
        int year, month;
        const char* startData;
        const char* name;
        const char* start;
    } cases[] = {
        {2025, 3, "0101-1231", "2024-12-31", "2024-01-01"},
        {2025, 12, "0101-1231", "2025-12-31", "2025-01-01"},
        {2025, 3, "", "2024-12-31", "2024-01-01"},
        {2025, 8, "0701-0630", "2025-06-30", "2025-01-01"},
        {2025, 5, "0701-0630", "2024-06-30", "2024-01-01"},
    };
    for (const auto& c : cases)
    {
        const SDefaultYear year = DefaultFiscalYear(c.year, c.month, c.startData);
        EXPECT_EQ(year.name, c.name) << c.startData << " " << c.month;
        EXPECT_EQ(year.start, c.start) << c.startData << " " << c.month;
    }
}

TEST_F(StartGuideTest, TempFolderTakesTheFirstFreeNumber)
{
    EXPECT_EQ(MakeTempFolderName(Company()), Company() + "~tmp #1");
    // A number counts as taken as soon as a folder of that name exists, whatever it holds.
    fs::create_directories(Company() + "~tmp #1");
    EXPECT_EQ(MakeTempFolderName(Company()), Company() + "~tmp #2");
}

// The roads through the steps: which dialogs show, in which order.
TEST_F(StartGuideTest, TransitionsTable)
{
    const struct
    {
        // The row names use the step numbers: 121 is kBasicData, 122 kChartSource, 123
        // kManualBaseChart, 125 kSieFiles, 126 kCheckChart, 164 kClientManager and -1
        // kManualChart.
        const char* name;
        // A lambda without captures converts to this plain pointer, so a script can change the
        // guide's fields but reach nothing of the fixture.
        void (*script)(CScriptedGuide&);
        std::vector<int> shown;
    } cases[] = {
        {"SIE file, no closings yet", [](CScriptedGuide& g) { g.choices[kChartSource] = kFromSie; },
         {kBasicData, kChartSource, kSieFiles, kCheckChart, kBaseChart, kMapping}},
        {"with closings: the source step first",
         [](CScriptedGuide& g) {
             g.hasClosings = true;
             g.choices[kSource] = kNewClosing;
             g.choices[kChartSource] = kFromSie;
             g.recognised = true; // the base chart step is skipped
         },
         {kSource, kBasicData, kChartSource, kSieFiles, kCheckChart, kMapping}},
        {"manual chart, back from 123 to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kManual;
             // The first showing of 123 goes back, so 122 is shown again. Its choice is still
             // kManual, and the second showing of 123 leads on to the chart.
             g.dialogs[kManualBaseChart] = {kBack, kOk};
         },
         {kBasicData, kChartSource, kManualBaseChart, kChartSource, kManualBaseChart, kManualChart, kBaseChart,
          kMapping}},
        {"manual chart cancelled goes back to 123",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kManual;
             // A cancel in the chart dialog is no cancel of the guide: no question is asked, and
             // 123 comes again.
             g.manualChart = {kCancel, kOk};
         },
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kManualBaseChart, kManualChart, kBaseChart,
          kMapping}},
        {"failed import back to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromProgram;
             // With readAnswers empty this applies to every read. Four rounds of 122 and a failed
             // read follow, and the fifth showing of 122 takes the cancel set in the loop below.
             g.importSie = false;
         },
         {kBasicData, kChartSource, kSieFiles, kChartSource, kSieFiles, kChartSource, kSieFiles, kChartSource,
          kSieFiles, kChartSource}},
        {"keep the chart: 122 -> 126 without a read",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromClientManager;
             // The replace question comes before the files of the year are looked up, so neither
             // kClientManager nor kSieFiles is in the list.
             g.replaceAnswers = {kReplaceNo};
         },
         {kBasicData, kChartSource, kCheckChart, kBaseChart, kMapping}},
        {"replace question cancelled: back to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             // The queue holds just this one answer. At the second showing of 122 it is empty,
             // which means yes, and the import goes through.
             g.replaceAnswers = {kReplaceCancel};
         },
         {kBasicData, kChartSource, kChartSource, kSieFiles, kCheckChart, kBaseChart, kMapping}},
        {"back from the base chart returns to the check step",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             g.dialogs[kBaseChart] = {kBack};
         },
         {kBasicData, kChartSource, kSieFiles, kCheckChart, kBaseChart, kCheckChart, kBaseChart, kMapping}},
        {"missing mapping, answered no, then yes",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             g.lackMapping = true;
             // lackMapping stays true, so the question comes at both showings of the mapping step:
             // no keeps the user there, yes goes on to the finish.
             g.yesNo = {false, true};
         },
         {kBasicData, kChartSource, kSieFiles, kCheckChart, kBaseChart, kMapping, kMapping}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The closing of the case before would make the name 2025-12-31 taken. The script repeats
        // its last name, so the guide could never leave 121.
        fs::remove_all(Company());
        fs::create_directories(Company());
        CScriptedGuide guide(Company());
        c.script(guide);
        // The failing-import road would go on for ever: its script ends in a cancel.
        if (std::string(c.name) == "failed import back to 122")
        {
            guide.dialogs[kChartSource] = {kOk, kOk, kOk, kOk, kCancel};
            // The cancel has to be confirmed. An empty queue would answer no and send the guide
            // round again.
            guide.yesNo = {true};
            EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Cancelled);
        }
        else
        {
            EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Created);
            EXPECT_TRUE(fs::exists(Company() + "2025-12-31/bin"));
        }
        EXPECT_EQ(guide.shown, c.shown);
        EXPECT_TRUE(TempFolders().empty());
    }
}

// The name is checked at step 121 and again at the finish.
TEST_F(StartGuideTest, NamesThatCannotBeAFolderStayAtTheBasicData)
{
    fs::create_directories(Company() + "2024-12-31");
    CScriptedGuide guide(Company());
    guide.choices[kChartSource] = kFromSie;
    // Two names are refused and the third is taken, hence three times kBasicData: "2024.12" cannot
    // be used, and the folder of "2024-12-31" was made above. "Bokslut 2025" stays in the queue
    // and also answers the check at the finish.
    guide.names = {"2024.12", "2024-12-31", "Bokslut 2025"};
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Created);
    EXPECT_EQ(guide.shown, (std::vector<int>{kBasicData, kBasicData, kBasicData, kChartSource, kSieFiles,
                                             kCheckChart, kBaseChart, kMapping}));
    EXPECT_TRUE(fs::exists(Company() + "Bokslut 2025"));
    // The rename happens with the temporary folder still locked.
    std::vector<std::string> renames;
    for (const std::string& entry : guide.log)
        if (entry.rfind("rename", 0) == 0)
            renames.push_back(entry);
    EXPECT_EQ(renames, (std::vector<std::string>{"rename(locked)"}));
}

// A cancel confirmed in the last step removes everything the guide made,
// also what a copy of an earlier closing brought, and runs the open command.
TEST_F(StartGuideTest, ACancelLeavesNoTemporaryFolder)
{
    CScriptedGuide guide(Company());
    guide.hasClosings = true;
    // The copy of the earlier closing puts bin/LinkedDoc into the temporary folder, so there is
    // something nested to remove. The source step shows only because hasClosings is set.
    guide.choices[kSource] = kFromEarlier;
    guide.choices[kChartSource] = kFromSie;
    guide.dialogs[kMapping] = {kCancel, kCancel};
    guide.yesNo = {false, true}; // "Nej" stays in the step, "Ja" ends the guide
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Cancelled);
    EXPECT_TRUE(TempFolders().empty());
    // Being last means that nothing logged comes after the open command, neither a reset nor
    // another question.
    EXPECT_EQ(guide.log.back(), "open-command");
    EXPECT_EQ(std::count(guide.shown.begin(), guide.shown.end(), kMapping), 2);
}

TEST_F(StartGuideTest, AFailedCopyOfTheEarlierClosingIsNamedAndNotUsed)
{
    CScriptedGuide guide(Company());
    guide.hasClosings = true;
    guide.choices[kSource] = kFromEarlier;
    guide.takeEarlier = ETakeEarlier::NotCopied;
    // Confirms the cancel question that follows the warning; without it the guide would go on.
    guide.yesNo = {true};
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Cancelled);
    // The index counts on the entries before it, "lock" and "earlier": the temporary folder is
    // locked before the copy starts, and the warning follows the failed copy directly.
    EXPECT_EQ(guide.log[2], "warn 23014");
    EXPECT_EQ(guide.shown, (std::vector<int>{kSource}));
    EXPECT_TRUE(TempFolders().empty());
}

TEST_F(StartGuideTest, TheGuideDoesNotStart)
{
    CScriptedGuide readOnly(Company());
    EXPECT_EQ(RunStartGuide({false, true}, readOnly), EStartGuideResult::NotStarted);
    EXPECT_TRUE(readOnly.shown.empty());
    CScriptedGuide refused(Company());
    refused.prepared = false;
    EXPECT_EQ(RunStartGuide({}, refused), EStartGuideResult::NotStarted);
    // Stand-alone, the company dialog cancelled: the open command, no folder.
    CScriptedGuide standAlone(Company());
    // The company dialog comes before the temporary folder is made. The log therefore holds
    // neither a lock nor a reset, and no cancel question either, only the open command.
    standAlone.dialogs[kCompany] = {kCancel};
    EXPECT_EQ(RunStartGuide({true, false}, standAlone), EStartGuideResult::NotStarted);
    EXPECT_EQ(standAlone.log, (std::vector<std::string>{"open-command"}));
    EXPECT_TRUE(TempFolders().empty());
}

namespace
{
// Whether `expected` occurs in `log` in this order (other entries between).
bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected)
{
    // Counts the expected entries found so far. A log entry can match only one of them, so {"ask
    // 23042", "ask 23042"} needs two questions in the log. An empty list is met by any log, which
    // is why such rows lean on their absent list.
    size_t at = 0;
    for (const std::string& entry : log)
        if (at < expected.size() && entry == expected[at])
            ++at;
    return at == expected.size();
}

// Compares the start of each entry: "command" finds "command 32803" and "read" finds the read of
// any file. A short prefix rules out more than one kind of entry when it stands in an absent list.
bool Logged(const std::vector<std::string>& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

// One row of the two import tables. The rows are filled in by position and may stop early, which
// leaves records and absent empty and the result Created. A row with another result has to write
// out records and absent as well, hence the empty braces in some of them.
struct SImportCase
{
    const char* name;
    void (*script)(CScriptedGuide&);
    std::vector<int> shown;
    std::vector<std::string> log;     // in this order
    std::vector<std::string> records = {}; // the record of the SIE files read
    std::vector<std::string> absent = {}; // entries that must not be logged (prefixes)
    EStartGuideResult result = EStartGuideResult::Created;
};
} // namespace

// The chart and balances from SIE files or the accounting program (125):
// the replace question, the chooser, the organisation number, the reads and
// checks, and where each refusal leads.
TEST_F(StartGuideTest, ImportFromSieFilesTable)
{
    const std::vector<int> afterRead = {kCheckChart, kBaseChart, kMapping};
    // head is taken by value, so each row gets a list of its own, ended by the three steps that
    // follow an import that went well. Cancelled roads write out their steps instead.
    const auto road = [&](std::vector<int> head) {
        head.insert(head.end(), afterRead.begin(), afterRead.end());
        return head;
    };
    const SImportCase cases[] = {
        {"chosen files of one name: the record names the voucher file",
         [](CScriptedGuide& g) { g.choices[kChartSource] = kFromSie; },
         road({kBasicData, kChartSource, kSieFiles}),
         {"chooser", "remember /sie/Bolaget.se", "read /sie/Bolaget.se", "year", "take", "vouchers /sie/Bolaget.SE"},
         {"\t/sie/Bolaget.SE"},
         {"delete fetched", "continue?"}},
        {"two chosen files: both in the record",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             g.chosenFiles = {"/sie/saldo.se", "/sie/ver.se"};
         },
         road({kBasicData, kChartSource, kSieFiles}),
         {"read /sie/saldo.se", "vouchers /sie/ver.se"},
         {"/sie/saldo.se\t/sie/ver.se"}},
        {"from the program: its source text, the fetched files deleted",
         [](CScriptedGuide& g) { g.choices[kChartSource] = kFromProgram; },
         road({kBasicData, kChartSource, kSieFiles}),
         {"fetch", "read /sie/imp1.se", "year(program)", "take", "vouchers /sie/imp2.se", "delete fetched"},
         {"Imp. från Larnex Fnd.\tImp. från Larnex Fnd."},
         {"chooser"}},
        {"the program's data cannot be fetched: cancel question, Nej to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromProgram;
             g.fetch = false;
             // Trace: 122 answers OK and the fetch fails; the first question gets no, which shows
             // 122 again; there the second result cancels, and the yes ends the guide. Nothing was
             // fetched, so nothing is read and no fetched files are deleted.
             g.yesNo = {false, true};
             g.dialogs[kChartSource] = {kOk, kCancel};
         },
         {kBasicData, kChartSource, kChartSource},
         {"fetch", "ask 23042", "ask 23042"},
         {},
         {"read", "delete fetched"},
         EStartGuideResult::Cancelled},
        {"answer 3 (Avbryt): back to 122, nothing fetched",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromProgram;
             // The cancel uses up the only answer. The second time at 122 the empty queue says
             // yes, and the fetch and the read follow.
             g.replaceAnswers = {kReplaceCancel};
         },
         road({kBasicData, kChartSource, kChartSource, kSieFiles}),
         {"fetch", "read /sie/imp1.se"},
         {"Imp. från Larnex Fnd.\tImp. från Larnex Fnd."}},
        {"answer 2 (Nej) after another step: back to 122 with nothing read",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             // The first yes opens the chooser, which ends with neither OK nor back, so 125 runs
             // again and asks again. Now the no leads to 122 and not to 126, because the step
             // before was not 122. From there both queues are empty: the question gets yes, the
             // chooser OK, and the file is read.
             g.chooser = {4711}; // the chooser ended otherwise: 125 again
             g.replaceAnswers = {kReplaceYes, kReplaceNo};
         },
         road({kBasicData, kChartSource, kChartSource, kSieFiles}),
         {"chooser", "chooser", "read /sie/Bolaget.se"},
         {"\t/sie/Bolaget.SE"}},
        {"answer 2 (Nej) right after 122: on to 126, nothing read",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             g.replaceAnswers = {kReplaceNo};
         },
         {kBasicData, kChartSource, kCheckChart, kBaseChart, kMapping},
         {},
         {},
         {"chooser", "read"}},
        {"the chooser's << Föregående: 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             // One step back, then OK: the chooser is logged twice but only one file is read, so
             // kSieFiles is in the list once.
             g.chooser = {kBack};
         },
         road({kBasicData, kChartSource, kChartSource, kSieFiles}),
         {"chooser", "chooser", "read /sie/Bolaget.se"},
         {"\t/sie/Bolaget.SE"}},
        {"another organisation number: Avbryt shows 125 again, Fortsätt reads",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             g.otherOrganisation = true;
             // After the no the chooser comes again without a way round 122, so kChartSource is
             // shown once. The folder is remembered before the question, hence also for the file
             // that was turned down.
             g.continueAnswers = {false, true};
         },
         road({kBasicData, kChartSource, kSieFiles}),
         {"chooser", "remember /sie/Bolaget.se", "continue? 30113", "chooser", "remember /sie/Bolaget.se",
          "continue? 30113", "read /sie/Bolaget.se"},
         {"\t/sie/Bolaget.SE"}},
        {"a chosen file cannot be read: Importen misslyckades, 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             // Only the first read fails. The failed try counts as a showing of kSieFiles, and 122
             // comes between it and the second one.
             g.readAnswers = {false};
         },
         road({kBasicData, kChartSource, kSieFiles, kChartSource, kSieFiles}),
         {"read /sie/Bolaget.se", "warn 30111", "read /sie/Bolaget.se"},
         {"\t/sie/Bolaget.SE"}},
        {"a fetched file cannot be read: the program named, the files deleted",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromProgram;
             // The fetched files are deleted after a failed read too, before the second round
             // fetches again. The warning is 30110 with the program's name, where chosen files
             // give 30111.
             g.readAnswers = {false};
         },
         road({kBasicData, kChartSource, kSieFiles, kChartSource, kSieFiles}),
         {"read /sie/imp1.se", "warn 30110", "argument Larnex Fendral", "delete fetched", "fetch", "read /sie/imp1.se"},
         {"Imp. från Larnex Fnd.\tImp. från Larnex Fnd."}},
        {"the fiscal year refused: cancel question, Nej to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromProgram;
             // Stays false for the whole run, so the road has to end in a cancel: the first
             // question gets no and leads to 122, which is cancelled and confirmed. The fetched
             // files are gone before the first question, and no accounts are taken.
             g.yearAccepted = false;
             g.dialogs[kChartSource] = {kOk, kCancel};
             g.yesNo = {false, true};
         },
         {kBasicData, kChartSource, kSieFiles, kChartSource},
         {"year(program)", "delete fetched", "ask 23042", "ask 23042"},
         {},
         {"take"},
         EStartGuideResult::Cancelled},
        {"the accounts not taken: cancel question, Nej to 125",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             // The yesNo queue is empty, so the cancel question gets no. That leads back to 125
             // itself: kSieFiles is in the list twice in a row and kChartSource once.
             g.takeAnswers = {false};
         },
         road({kBasicData, kChartSource, kSieFiles, kSieFiles}),
         {"take", "ask 23042", "chooser", "take"},
         {"\t/sie/Bolaget.SE"}},
        {"the voucher file does not match: all accounts removed, 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
             // The accounts are taken before the voucher file is read, so a voucher file that does
             // not match means that they have to be removed again. The second showing of 122 is
             // then cancelled, and the yes confirms it.
             g.vouchersMatch = false;
             g.dialogs[kChartSource] = {kOk, kCancel};
             g.yesNo = {true};
         },
         {kBasicData, kChartSource, kSieFiles, kChartSource},
         {"vouchers /sie/Bolaget.SE", "remove accounts", "ask 23042"},
         {},
         {},
         EStartGuideResult::Cancelled},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Company());
        fs::create_directories(Company());
        CScriptedGuide guide(Company());
        c.script(guide);
        EXPECT_EQ(RunStartGuide({}, guide), c.result);
        EXPECT_EQ(guide.shown, c.shown);
        // InOrder lets other entries stand in between, so what must not happen has to be named in
        // absent. On a failure the whole log is printed.
        EXPECT_TRUE(InOrder(guide.log, c.log)) << testing::PrintToString(guide.log);
        for (const std::string& absent : c.absent)
            EXPECT_FALSE(Logged(guide.log, absent)) << absent;
        // Equal lists also mean that the import was finished once, also on the roads with a second
        // try, and not at all on the cancelled ones.
        EXPECT_EQ(guide.records, c.records);
        EXPECT_TRUE(TempFolders().empty());
        // Guards the front() below. A failed ASSERT leaves the whole test, so the cases after it
        // do not run.
        ASSERT_FALSE(guide.questions.empty());
        EXPECT_EQ(guide.questions.front(), EReplaceQuestion::Plain);
    }
}

// The client-manager program's files of the year (164).
TEST_F(StartGuideTest, ImportFromTheClientManagerTable)
{
    // The chart source is set in the loop, so a script changes only what the look-up of the year
    // gives. This loop does not compare records; a row writes the empty braces there just to reach
    // the members after it.
    const SImportCase cases[] = {
        {"one file and its mapping table",
         [](CScriptedGuide&) {},
         {kBasicData, kChartSource, kClientManager, kSieFiles, kCheckChart, kBaseChart, kMapping},
         {"read /sie/2025.se", "take", "mapping /sie/Kopplingstabell_20250101_20251231.IKT"},
         {},
         {"chooser", "year"}},
        {"no SIE file of the year: the dates and the program named, 121",
         [](CScriptedGuide& g) {
             // The road leads to 121 and not to 122. There the second result cancels and the yes
             // confirms it. The dates in the warning are those of yearImport, and the program is
             // the one ClientManagerName gives.
             g.yearImport.sieFile.clear();
             g.dialogs[kBasicData] = {kOk, kCancel};
             g.yesNo = {true};
         },
         {kBasicData, kChartSource, kClientManager, kBasicData},
         {"warn 30114 2025-01-01 2025-12-31 Larnex Gelvik", "ask 23042"},
         {},
         {"read"},
         EStartGuideResult::Cancelled},
        {"no mapping table of the year: the same message",
         [](CScriptedGuide& g) {
             // The mapping table is looked for before anything is read, so the SIE file is left
             // unread although it exists.
             g.yearImport.mappingFile.clear();
             g.dialogs[kBasicData] = {kOk, kCancel};
             g.yesNo = {true};
         },
         {kBasicData, kChartSource, kClientManager, kBasicData},
         {"warn 30114 2025-01-01 2025-12-31 Larnex Gelvik"},
         {},
         {"read"},
         EStartGuideResult::Cancelled},
        {"a mapping table whose name does not read: named, not taken for a missing one",
         [](CScriptedGuide& g) {
             g.yearImport.mappingFile.clear();
             // mappingFile is empty as in the row above; this field alone turns warning 30114 into
             // 23017 with the file's name. The month in 20251301 is 13, so the name holds no valid
             // date.
             g.yearImport.badMappingFile = "/sie/Kopplingstabell_20251301_20251231.IKT";
             g.dialogs[kBasicData] = {kOk, kCancel};
             g.yesNo = {true};
         },
         {kBasicData, kChartSource, kClientManager, kBasicData},
         {"warn 23017 /sie/Kopplingstabell_20251301_20251231.IKT"},
         {},
         {"read", "warn 30114"},
         EStartGuideResult::Cancelled},
        {"several files: the chosen one is read",
         [](CScriptedGuide& g) { g.yearImport.several = true; },
         {kBasicData, kChartSource, kClientManager, kSieFiles, kCheckChart, kBaseChart, kMapping},
         {"chooser", "read /sie/2025b.se", "take", "mapping /sie/Kopplingstabell_20250101_20251231.IKT"}},
        {"several files, the chooser left otherwise: 121",
         [](CScriptedGuide& g) {
             g.yearImport.several = true;
             // The chooser still fills in a file name, but after any answer that is not OK it must
             // not be read.
             g.yearChooser = kBack;
             g.dialogs[kBasicData] = {kOk, kCancel};
             g.yesNo = {true};
         },
         {kBasicData, kChartSource, kClientManager, kBasicData},
         {"chooser"},
         {},
         {"read"},
         EStartGuideResult::Cancelled},
        {"an unreadable file: on to 126 with nothing taken",
         [](CScriptedGuide& g) { g.readAnswers = {false}; },
         {kBasicData, kChartSource, kClientManager, kSieFiles, kCheckChart, kBaseChart, kMapping},
         {"read /sie/2025.se"},
         {},
         {"take", "mapping", "warn"}},
        {"the mapping table does not load: cancel question, Nej to 126",
         [](CScriptedGuide& g) { g.mappingLoads = false; },
         {kBasicData, kChartSource, kClientManager, kSieFiles, kCheckChart, kBaseChart, kMapping},
         {"take", "mapping /sie/Kopplingstabell_20250101_20251231.IKT", "warn 23020",
          "argument /sie/Kopplingstabell_20250101_20251231.IKT", "ask 23042"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Company());
        fs::create_directories(Company());
        CScriptedGuide guide(Company());
        guide.choices[kChartSource] = kFromClientManager;
        c.script(guide);
        // Rows without yesNo answer the cancel question with no. That is how the row whose mapping
        // table does not load still gets through to a created closing.
        EXPECT_EQ(RunStartGuide({}, guide), c.result);
        EXPECT_EQ(guide.shown, c.shown);
        EXPECT_TRUE(InOrder(guide.log, c.log)) << testing::PrintToString(guide.log);
        for (const std::string& absent : c.absent)
            EXPECT_FALSE(Logged(guide.log, absent)) << absent;
        EXPECT_TRUE(TempFolders().empty());
    }
}

// The manual chart (-1): how the replace question is put, and what each
// answer does before the chart-of-accounts dialog.
TEST_F(StartGuideTest, ManualChartTable)
{
    const struct
    {
        const char* name;
        void (*script)(CScriptedGuide&);
        // The form of the first replace question: Plain as a rule, ImportAgain when the proposal
        // is not ticked, NoQuestion when the kind of base chart was changed at 123. Even
        // NoQuestion goes through ConfirmReplaceChart, so the list of questions is not empty in
        // that row.
        EReplaceQuestion question;
        std::vector<int> shown;
        std::vector<std::string> log;
        std::vector<std::string> absent;
    } cases[] = {
        {"proposed accounts kept", [](CScriptedGuide&) {}, EReplaceQuestion::Plain,
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {"base chart", "propose", "proposal kept"},
         {"warn"}},
        {"not ticked: import-again question, the proposal removed again",
         [](CScriptedGuide& g) { g.proposeTicked = false; }, EReplaceQuestion::ImportAgain,
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {"base chart", "propose", "proposal removed"},
         {}},
        {"another kind than at 123: no question", [](CScriptedGuide& g) { g.kindChanged = true; },
         EReplaceQuestion::NoQuestion,
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {"propose"},
         {}},
        {"Avbryt: back to 123", [](CScriptedGuide& g) { g.replaceAnswers = {kReplaceCancel}; },
         EReplaceQuestion::Plain,
         {kBasicData, kChartSource, kManualBaseChart, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {"propose"},
         {}},
        {"Nej: straight to the chart dialog", [](CScriptedGuide& g) { g.replaceAnswers = {kReplaceNo}; },
         EReplaceQuestion::Plain,
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {},
         {"propose", "base chart"}},
        {"the base chart cannot be read: said, and the step goes on",
         [](CScriptedGuide& g) { g.baseChartReadable = false; }, EReplaceQuestion::Plain,
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {"base chart", "warn 30112", "propose", "proposal kept"},
         {}},
        {"the proposal fails: cancel question, Nej tries again",
         [](CScriptedGuide& g) { g.propose = {false}; }, EReplaceQuestion::Plain,
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kMapping},
         {"propose", "ask 23042", "propose", "proposal kept"},
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Company());
        fs::create_directories(Company());
        CScriptedGuide guide(Company());
        guide.choices[kChartSource] = kManual;
        c.script(guide);
        // Rows that fail once lean on the defaults of the queues. After propose = {false} the
        // cancel question gets no from the empty yesNo, and the second proposal succeeds, with the
        // chart dialog shown only once.
        EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Created);
        EXPECT_EQ(guide.shown, c.shown);
        ASSERT_FALSE(guide.questions.empty());
        EXPECT_EQ(guide.questions.front(), c.question);
        EXPECT_TRUE(InOrder(guide.log, c.log)) << testing::PrintToString(guide.log);
        // For the row answered no this proves that the chart is left as it was: the base chart is
        // neither read nor proposed from.
        for (const std::string& absent : c.absent)
            EXPECT_FALSE(Logged(guide.log, absent)) << absent;
    }
}

// "<< Föregående" of the mapping step, or of a base-chart step that was
// shown, leads back to the chart as the user left it: no replace question,
// no new proposal, the chart-of-accounts dialog straight away. From the
// base-chart page the chart is asked about again.
TEST_F(StartGuideTest, TheChartComesBackFromTheLaterStepsAsItWasLeft)
{
    const struct
    {
        const char* name;
        void (*script)(CScriptedGuide&);
        std::vector<int> shown;
        // With the number of proposals this shows what the list of steps cannot: one question and
        // one proposal mean that the second showing of the chart neither asked nor proposed again.
        int questions;
        int proposals;
    } cases[] = {
        {"back from the mapping step",
         [](CScriptedGuide& g) {
             // A recognised base chart leaves its step out, so the way back from the mapping step
             // leads straight to the manual chart.
             g.recognised = true;
             g.dialogs[kMapping] = {kBack, kOk};
             g.manualChart = {kOk, kOk};
         },
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kMapping, kManualChart, kMapping}, 1, 1},
        {"back from the base-chart step",
         [](CScriptedGuide& g) {
             g.dialogs[kBaseChart] = {kBack, kOk};
             g.manualChart = {kOk, kOk};
         },
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kBaseChart, kManualChart, kBaseChart, kMapping},
         1, 1},
        {"back from the chart to 123 and on: asked again",
         [](CScriptedGuide& g) {
             g.manualChart = {kCancel, kOk};
             // The cancel leads to 123, and going on from there asks a second time. The first
             // answer is yes and the second no, which makes two questions but one proposal.
             g.replaceAnswers = {kReplaceYes, kReplaceNo};
         },
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kManualBaseChart, kManualChart, kBaseChart,
          kMapping},
         2, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Company());
        fs::create_directories(Company());
        CScriptedGuide guide(Company());
        guide.choices[kChartSource] = kManual;
        c.script(guide);
        EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Created);
        EXPECT_EQ(guide.shown, c.shown);
        EXPECT_EQ(static_cast<int>(guide.questions.size()), c.questions);
        // Compares whole entries, so "proposal kept" is not counted as a proposal.
        EXPECT_EQ(std::count(guide.log.begin(), guide.log.end(), std::string("propose")), c.proposals)
            << testing::PrintToString(guide.log);
    }
}

// A lost lock on the temporary folder ends the guide at once, without the
// cancel question, and leaves nothing of what it made.
TEST_F(StartGuideTest, ALostLockStopsTheGuide)
{
    CScriptedGuide guide(Company());
    guide.hasClosings = true;
    guide.choices[kSource] = kFromEarlier;
    guide.takeEarlier = ETakeEarlier::LockLost;
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Stopped);
    EXPECT_EQ(guide.shown, (std::vector<int>{kSource}));
    // The argument names the temporary folder without a slash at its end. The reset stands before
    // the open command, so the closing is let go before another one can be opened.
    EXPECT_TRUE(InOrder(guide.log, {"earlier", "warn 30430", "argument " + Company() + "~tmp #1", "reset",
                                    "open-command"}))
        << testing::PrintToString(guide.log);
    // The prefix covers the entries of both AskYesNo and AskYesNoWith.
    EXPECT_FALSE(Logged(guide.log, "ask"));
    EXPECT_TRUE(TempFolders().empty());
}

// Based on an earlier closing the chart is the earlier one's: no question,
// no base chart, and the client manager's year needs no mapping table.
TEST_F(StartGuideTest, BasedOnAnEarlierClosingNothingIsAsked)
{
    CScriptedGuide guide(Company());
    guide.hasClosings = true;
    guide.choices[kSource] = kFromEarlier;
    guide.choices[kChartSource] = kFromClientManager;
    // In the client-manager table a missing mapping file gives warning 30114 and leads back to
    // 121. Here the same gap is passed over without a word, and the balances are still read and
    // taken.
    guide.yearImport.mappingFile.clear();
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Created);
    EXPECT_TRUE(guide.questions.empty());
    EXPECT_TRUE(InOrder(guide.log, {"read /sie/2025.se", "take"}));
    EXPECT_FALSE(Logged(guide.log, "mapping"));
    EXPECT_FALSE(Logged(guide.log, "warn"));
}

// After the save: the client's status question only for a client's annual
// closing from the ordinary client manager, the start page only by the
// setting, the appendix choices always, also after a failed save.
TEST_F(StartGuideTest, StepsAfterTheSaveTable)
{
    const struct
    {
        const char* name;
        // The fields in order, as the rows use them: stand-alone, read-only, the alternative
        // client manager, and the start page after the save. Only rows with the last one set
        // expect command 32803.
        SStartGuideRun run;
        bool annual;
        bool answer;
        // A failed save still ends as Created and still reaches "finish", but warning 23044 takes
        // the place of the status question and the start page.
        bool saves;
        std::vector<std::string> log;
        std::vector<std::string> absent;
    } cases[] = {
        {"a client's annual closing, yes", {false, false, false, false}, true, true, true,
         {"save", "ask 30210 Larnex Gelvik", "status", "finish"}, {"command"}},
        {"a client's annual closing, no", {false, false, false, false}, true, false, true,
         {"save", "ask 30210 Larnex Gelvik", "finish"}, {"status"}},
        {"stand-alone", {true, false, false, true}, true, true, true, {"save", "command 32803", "finish"},
         {"ask 30210", "status"}},
        {"the alternative client manager", {false, false, true, false}, true, true, true, {"save", "finish"},
         {"ask 30210", "status"}},
        {"an interim report", {false, false, false, true}, false, true, true, {"save", "command 32803", "finish"},
         {"ask 30210"}},
        {"the save fails", {false, false, false, true}, true, true, false, {"save", "warn 23044", "finish"},
         {"ask 30210", "command"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScriptedGuide guide(Company());
        guide.choices[kChartSource] = kFromSie;
        guide.annualClosing = c.annual;
        guide.statusAnswer = c.answer;
        guide.save = c.saves;
        EXPECT_EQ(RunStartGuide(c.run, guide), EStartGuideResult::Created);
        EXPECT_TRUE(InOrder(guide.log, c.log)) << testing::PrintToString(guide.log);
        for (const std::string& absent : c.absent)
            EXPECT_FALSE(Logged(guide.log, absent)) << absent;
        // Cleared after the run and not before it, since SetUp has already made the folder for the
        // first case. Without this the second case would find its closing name taken.
        fs::remove_all(Company());
        fs::create_directories(Company());
    }
}

TEST(StartGuideNames, SieFilesRecordTable)
{
    // The record is the balance file, a tab and the voucher file. Names that are equal but for
    // their case count as one file, and only the second path is written, behind an empty first
    // field. A missing voucher file keeps the tab, so the two fields can still be told apart.
    EXPECT_EQ(SieFilesRecord({"/a/Bolag.se", "/a/BOLAG.SE"}), "\t/a/BOLAG.SE");
    EXPECT_EQ(SieFilesRecord({"/a/saldo.se", "/a/ver.se"}), "/a/saldo.se\t/a/ver.se");
    EXPECT_EQ(SieFilesRecord({"/a/saldo.se", ""}), "/a/saldo.se\t");
}
