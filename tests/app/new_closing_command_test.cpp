/*
 * Runs the new-closing guide without its windows: scripted page functions fill in the guide's
 * choices, and a scripted presenter receives the message boxes. The tests hand these steps to
 * RunStartGuide and then check the result, the closing object, its lock and the folders on disk.
 * The first test also releases the closing and opens its folder into a second object, so the
 * checked values come from what was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "accounts/konto_hanterare.h"
#include "app/new_closing_command.h"
#include "app/sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/app/startup/test_company.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
std::string Ymd(const CPDate& date)
{
    // Ten characters and the terminator fit for a four-digit year: 2026, 1, 1 gives "2026-01-01".
    // The zero padding lets the tests compare with the same text form the script enters.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

// The program's steps with the user's answers on the pages scripted: each
// step gives its result and what the page would have taken.
class CScriptedGuideSteps : public CProgramStartGuideSteps
{
public:
    using CProgramStartGuideSteps::CProgramStartGuideSteps;
    // Keyed by step number. A step without an entry answers kOk and leaves the choices as they
    // are, so a test scripts just the pages it cares about.
    std::map<int, std::function<int(SNewClosingChoices&)>> pages;
    std::vector<int> shown;

protected:
    int RunPage(int step) override
    {
        shown.push_back(step);
        const auto page = pages.find(step);
        // The function gets the guide's own choices by reference, so what it sets stays there for
        // the steps that follow.
        return page == pages.end() ? startguide::kOk : page->second(Choices());
    }
};

class NewClosingCommandTest : public ::testing::Test
{
protected:
    // The standard templates a new closing starts from.
    void SetUp() override { BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER; }
    // Ends in a slash, so callers append a folder name directly.
    std::string CompanyFolder() const { return m_company.DataFolder() + "/556677-8899/"; }
    // The page functions run later, inside RunStartGuide: they capture the fixture by pointer,
    // which must outlive the steps, and basedOnEarlier by value, since the parameter is gone by
    // then.
    void Script(CScriptedGuideSteps& steps, bool basedOnEarlier)
    {
        steps.pages[startguide::kCompany] = [this](SNewClosingChoices& c) {
            c.companyFolder = CompanyFolder();
            return startguide::kOk;
        };
        steps.pages[startguide::kSource] = [this, basedOnEarlier](SNewClosingChoices& c) {
            c.basedOnEarlier = basedOnEarlier;
            c.earlierFolder = m_company.ClosingFolder() + "/";
            return startguide::kOk;
        };
        steps.pages[startguide::kBasicData] = [](SNewClosingChoices& c) {
            c.name = "Bokslut 2026";
            c.yearStart = "2026-01-01";
            c.yearEnd = c.periodEnd = "2026-12-31";
            c.previousStart = "2025-01-01";
            c.previousEnd = "2025-12-31";
            return startguide::kOk;
        };
        steps.pages[startguide::kChartSource] = [](SNewClosingChoices& c) {
            c.chartSource = startguide::kManual;
            return startguide::kOk;
        };
    }
    bool TempFolderLeft() const
    {
        // rfind with position 0 can match at the start of the name only, which makes this a prefix
        // test. The iterator throws if the company folder does not exist.
        for (const auto& entry : fs::directory_iterator(CompanyFolder()))
            if (entry.path().filename().string().rfind("~tmp #", 0) == 0)
                return true;
        return false;
    }

    CTestCompanyFolder m_company;
    CScriptedPresenter m_presenter;
    // Declared after m_presenter, whose address it holds, so it is destroyed first and never
    // outlives the presenter.
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

// The guide through its pages makes the closing under its own name: the
// basic data are in its saved record file, the lock is held on the final
// folder and no temporary folder is left. Based on the earlier closing it
// takes that closing's accounts along.
TEST_F(NewClosingCommandTest, TheGuideMakesTheClosingWithItsBasicData)
{
    ASSERT_TRUE(m_company.Written());
    for (const bool basedOnEarlier : {false, true})
    {
        SCOPED_TRACE(basedOnEarlier);
        // Both rounds work in the same company folder, so each needs a closing name of its own.
        const std::string name = basedOnEarlier ? "Bokslut 2026 B" : "Bokslut 2026";
        CBokfData closing;
        CClosingSections sections(closing, std::string());
        CScriptedGuideSteps steps(closing, nullptr, true);
        Script(steps, basedOnEarlier);
        // Copied before the entry is replaced, so the new function can call the old one and then
        // overwrite the name it set.
        const auto basic = steps.pages[startguide::kBasicData];
        steps.pages[startguide::kBasicData] = [basic, name](SNewClosingChoices& c) {
            basic(c);
            c.name = name;
            return startguide::kOk;
        };
        SStartGuideRun run;
        run.standAlone = true;
        ASSERT_EQ(RunStartGuide(run, steps), EStartGuideResult::Created);
        EXPECT_TRUE(m_presenter.boxes.empty());
        EXPECT_TRUE(closing.IsOpen());
        EXPECT_TRUE(closing.IsLockHeld());
        EXPECT_EQ(closing.Environment().closingFolder, CompanyFolder() + name + "/");
        EXPECT_FALSE(TempFolderLeft());
        const int accounts = sections.Accounts().GetKontoCount();
        // With the manual chart and no earlier closing the count must be zero; based on the
        // earlier closing it must be above zero.
        EXPECT_EQ(accounts > 0, basedOnEarlier);
        // The count is read before this, as Clear empties the closing. The lock is given up too,
        // before the same folder is opened through another object.
        closing.Clear();
        closing.UnlockFolder();

        CBokfData saved;
        CClosingSections savedSections(saved, std::string());
        CClosingOpenRequest request;
        request.closingFolder = CompanyFolder() + name + "/";
        request.companyFolder = CompanyFolder();
        request.interactive = false;
        request.allowOtherMode = true;
        std::string error;
        request.errorTextOut = &error;
        ASSERT_EQ(OpenClosingFolder(saved, request), kReadOk) << error << (m_presenter.boxes.empty() ? "" : m_presenter.boxes[0].text);
        EXPECT_EQ(Ymd(saved.m_yearStart[0]), "2026-01-01");
        EXPECT_EQ(Ymd(saved.m_yearEnd[0]), "2026-12-31");
        // Index 0 is the closing's own year and index 1 the year before, here the previousEnd
        // entered on the basic data page.
        EXPECT_EQ(Ymd(saved.m_yearEnd[1]), "2025-12-31");
        EXPECT_EQ(saved.m_closingType, 1);
        EXPECT_EQ(savedSections.Accounts().GetKontoCount(), accounts);
        saved.Clear();
        saved.UnlockFolder();
    }
}

// Cancelling on a page, confirmed, leaves nothing: no temporary folder, no
// closing open, no lock.
TEST_F(NewClosingCommandTest, ACancelLeavesNoTemporaryFolder)
{
    ASSERT_TRUE(m_company.Written());
    CBokfData closing;
    CClosingSections sections(closing, std::string());
    CScriptedGuideSteps steps(closing, nullptr, true);
    Script(steps, true);
    // Set after Script, so it replaces the manual choice made there.
    steps.pages[startguide::kChartSource] = [](SNewClosingChoices&) { return startguide::kCancel; };
    m_presenter.answers = {1}; // "&Ja" to the cancel question
    SStartGuideRun run;
    run.standAlone = true;
    EXPECT_EQ(RunStartGuide(run, steps), EStartGuideResult::Cancelled);
    EXPECT_FALSE(TempFolderLeft());
    EXPECT_FALSE(closing.IsOpen());
    EXPECT_FALSE(closing.IsLockHeld());
    EXPECT_FALSE(fs::exists(CompanyFolder() + "Bokslut 2026"));
    // One box in all: the cancel question, with no error message beside it.
    EXPECT_EQ(m_presenter.boxes.size(), 1u);
}
