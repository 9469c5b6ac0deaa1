#include <gtest/gtest.h>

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

    std::string company;
    bool prepared = true;
    bool hasClosings = false;
    std::map<int, std::deque<int>> dialogs; // step -> results in turn (default OK)
    std::map<int, int> choices;
    std::deque<std::string> names = {"2025-12-31"};
    std::deque<int> replaceAnswers; // empty: no chart, no question
    std::deque<bool> yesNo;         // empty: "Nej"
    bool takeEarlier = true;
    bool importSie = true;
    bool importClientManager = true;
    std::deque<int> manualChart = {kOk};
    bool recognised = false;
    bool lackMapping = false;
    bool rename = true;
    bool save = true;
    std::vector<int> shown;
    std::vector<std::string> log;
    std::string lockedFolder;

    bool PrepareForNewClosing() override { return prepared; }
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
    bool TakeEarlierClosing(const std::string& temp, std::string& failed) override
    {
        log.push_back("earlier");
        if (!takeEarlier)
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
    int ConfirmReplaceChart() override
    {
        if (replaceAnswers.empty())
            return 0;
        const int answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
    bool ImportSie(bool fromProgram) override
    {
        shown.push_back(kSieFiles);
        log.push_back(fromProgram ? "sie(program)" : "sie");
        return importSie;
    }
    bool ImportFromClientManager() override
    {
        shown.push_back(kClientManager);
        return importClientManager;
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
    void Warn(int textId, const std::string&) override { log.push_back("warn " + std::to_string(textId)); }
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
    void ResetClosing() override
    {
        lockedFolder.clear();
        log.push_back("reset");
    }
    void RunOpenCommand() override { log.push_back("open-command"); }
    void RefreshNavigation() override {}
};

class StartGuideTest : public CTempFolderTest
{
protected:
    std::string Company() { return Path("556677-8899") + "/"; }
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        fs::create_directories(Company());
    }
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
    fs::create_directories(Company() + "~tmp #1");
    EXPECT_EQ(MakeTempFolderName(Company()), Company() + "~tmp #2");
}

// The roads through the steps: which dialogs show, in which order.
TEST_F(StartGuideTest, TransitionsTable)
{
    const struct
    {
        const char* name;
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
        {"manual chart, back from 123 to 121",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kManual;
             g.dialogs[kManualBaseChart] = {kBack, kOk};
         },
         {kBasicData, kChartSource, kManualBaseChart, kBasicData, kChartSource, kManualBaseChart, kManualChart,
          kBaseChart, kMapping}},
        {"manual chart cancelled goes back to 123",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kManual;
             g.manualChart = {kCancel, kOk};
         },
         {kBasicData, kChartSource, kManualBaseChart, kManualChart, kManualBaseChart, kManualChart, kBaseChart,
          kMapping}},
        {"failed import back to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromProgram;
             g.importSie = false;
         },
         {kBasicData, kChartSource, kSieFiles, kChartSource, kSieFiles, kChartSource, kSieFiles, kChartSource,
          kSieFiles, kChartSource}},
        {"keep the chart: 122 -> 126 without a read",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromClientManager;
             g.replaceAnswers = {kReplaceNo};
         },
         {kBasicData, kChartSource, kCheckChart, kBaseChart, kMapping}},
        {"replace question cancelled: back to 122",
         [](CScriptedGuide& g) {
             g.choices[kChartSource] = kFromSie;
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
             g.yesNo = {false, true};
         },
         {kBasicData, kChartSource, kSieFiles, kCheckChart, kBaseChart, kMapping, kMapping}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Company());
        fs::create_directories(Company());
        CScriptedGuide guide(Company());
        c.script(guide);
        // The failing-import road would go on for ever: its script ends in a cancel.
        if (std::string(c.name) == "failed import back to 122")
        {
            guide.dialogs[kChartSource] = {kOk, kOk, kOk, kOk, kCancel};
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
    guide.choices[kSource] = kFromEarlier;
    guide.choices[kChartSource] = kFromSie;
    guide.dialogs[kMapping] = {kCancel, kCancel};
    guide.yesNo = {false, true}; // "Nej" stays in the step, "Ja" ends the guide
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Cancelled);
    EXPECT_TRUE(TempFolders().empty());
    EXPECT_EQ(guide.log.back(), "open-command");
    EXPECT_EQ(std::count(guide.shown.begin(), guide.shown.end(), kMapping), 2);
}

TEST_F(StartGuideTest, AFailedCopyOfTheEarlierClosingIsNamedAndNotUsed)
{
    CScriptedGuide guide(Company());
    guide.hasClosings = true;
    guide.choices[kSource] = kFromEarlier;
    guide.takeEarlier = false;
    guide.yesNo = {true};
    EXPECT_EQ(RunStartGuide({}, guide), EStartGuideResult::Cancelled);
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
    standAlone.dialogs[kCompany] = {kCancel};
    EXPECT_EQ(RunStartGuide({true, false}, standAlone), EStartGuideResult::NotStarted);
    EXPECT_EQ(standAlone.log, (std::vector<std::string>{"open-command"}));
    EXPECT_TRUE(TempFolders().empty());
}
