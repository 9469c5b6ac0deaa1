// The template state taken from a closing and given back to it, the account
// rows rebuilt after a mapping change, the shipped templates installed.

#include "report/templates/template_closing_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
const std::string kMall = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

TEST(TemplateClosingState, TakesTheClosingsFactsAndDefaultNames)
{
    struct Case
    {
        int framework;
        const char* br;
        const char* rr;
    };
    // The names of the shipped templates by regime (no digital report).
    const Case cases[] = {{2, "brk2.mal", "rrk2.mal"}, {0, "brk2arstamrell.mal", "rrk2arstamrell.mal"}};
    for (const Case& c : cases)
    {
        StateGuard guard;
        CBokfData closing;
        closing.m_framework = c.framework;
        closing.m_units[0] = 1; // thousands
        closing.m_incomeStatementForm = 1;
        closing.m_roundingRows[0] = 154;
        closing.m_roundingRows[2] = -1;
        closing.m_abbreviatedRows[0].swedish = "Vinst\tFörlust";
        closing.m_abbreviatedRows[0].accounts = "3000-3999";
        CKontoHanterare accounts;
        TakeTemplateStateFromClosing(closing, {&accounts, "/mall", "/c/bin", 140});
        const CBrRrState& s = BrRr();
        EXPECT_EQ(s.defaultBrName, c.br) << c.framework;
        EXPECT_EQ(s.defaultRrName, c.rr) << c.framework;
        EXPECT_EQ(s.regime, c.framework);
        EXPECT_EQ(s.accounts, &accounts);
        EXPECT_EQ(s.templateFolder, "/mall/");
        EXPECT_EQ(s.binFolder, "/c/bin/");
        EXPECT_EQ(s.fileVersion, 140);
        EXPECT_EQ(s.unitDivisor, 1000);
        EXPECT_TRUE(s.functionDividedIncome);
        EXPECT_EQ(s.brRoundCur, 154);
        EXPECT_EQ(s.rrRoundCur, 0);
        EXPECT_EQ(s.abridged.m_text, "Vinst\tFörlust");
        EXPECT_EQ(s.abridged.m_intervals, "3000-3999");
        EXPECT_EQ(DefaultTemplatePath(true), std::string("/mall/") + c.br);
    }
}

// Form 1 of the income statement is by function, form 2 of either statement
// abridged; 0 is the full form.
TEST(TemplateClosingState, TheStatementFormsOfTheClosing)
{
    struct Case
    {
        int incomeForm, balanceForm;
        bool byFunction, abridgedIncome, abridgedBalance;
    };
    const Case cases[] = {{0, 0, false, false, false}, {1, 0, true, false, false},
                          {2, 0, false, true, false},  {0, 2, false, false, true},
                          {2, 2, false, true, true}};
    for (const Case& c : cases)
    {
        StateGuard guard;
        CBokfData closing;
        closing.m_incomeStatementForm = c.incomeForm;
        closing.m_balanceSheetForm = c.balanceForm;
        TakeTemplateStateFromClosing(closing, {});
        const CBrRrState& s = BrRr();
        EXPECT_EQ(s.functionDividedIncome, c.byFunction) << c.incomeForm << "/" << c.balanceForm;
        EXPECT_EQ(s.abridgedIncome, c.abridgedIncome) << c.incomeForm << "/" << c.balanceForm;
        EXPECT_EQ(s.abridgedBalance, c.abridgedBalance) << c.incomeForm << "/" << c.balanceForm;
    }
}

TEST(TemplateClosingState, ChangesGoBackIntoTheClosingsFields)
{
    StateGuard guard;
    CBokfData closing;
    TakeTemplateStateFromClosing(closing, {});
    CBrRrState& s = BrRr();
    s.abridged.m_text = "Brutto\tNetto";
    s.abridged.m_english = "Gross\tNet";
    s.abridged.m_intervals = "3000-3799";
    // F39-F44: assets, liabilities, income statement of this year, then
    // assets, income statement, liabilities of last year; none is -1.
    s.brRoundCur = 11;
    s.brRoundCurOther = 0;
    s.rrRoundCur = 33;
    s.brRoundPrev = 44;
    s.rrRoundPrev = 55;
    s.brRoundPrevOther = 66;
    StoreTemplateStateInClosing(closing);
    const int expected[6] = {11, -1, 33, 44, 55, 66};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(closing.m_roundingRows[i], expected[i]) << i;
    EXPECT_EQ(closing.m_abbreviatedRows[0].swedish, "Brutto\tNetto");
    EXPECT_EQ(closing.m_abbreviatedRows[0].english, "Gross\tNet");
    EXPECT_EQ(closing.m_abbreviatedRows[0].accounts, "3000-3799");
    // And back: the same ids come out.
    TakeTemplateStateFromClosing(closing, {});
    EXPECT_EQ(s.brRoundCurOther, 0);
    EXPECT_EQ(s.brRoundPrevOther, 66);
    EXPECT_EQ(s.rrRoundPrev, 55);
    EXPECT_EQ(s.rrRoundCur, 33);
}

// The heading that holds an account's row in the K2 balance sheet.
std::string HeadingOf(int account)
{
    CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (row->m_kind == kNodeDocument && row->m_text.rfind(std::to_string(account) + " ", 0) == 0)
            return static_cast<const CBrRrMallNodeInfo*>(list.GetParent(row))->m_text;
    }
    return "(none)";
}

TEST(TemplateClosingState, AMappingChangeMovesTheAccountRow)
{
    StateGuard guard;
    CKontoHanterare accounts;
    CKonto* konto = accounts.GetOrCreateKonto(1931);
    konto->m_namn = "Bank";
    konto->m_baskonto = 1930;
    konto->m_bokfSaldo = 5000;
    BrRr().accounts = &accounts;
    BrRr().templateFolder = kMall;
    ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
    NoteAccountRowsBuilt();
    EXPECT_EQ(HeadingOf(1931), "Kassa och bank");
    EXPECT_FALSE(RefreshAccountRowsIfMappingChanged(true)); // nothing moved
    konto->m_baskonto = 1510;
    ASSERT_TRUE(RefreshAccountRowsIfMappingChanged(true));
    EXPECT_EQ(HeadingOf(1931), "Kundfordringar");
    // Each list keeps its own state: the income statement is still to do.
    EXPECT_TRUE(RefreshAccountRowsIfMappingChanged(false));
    EXPECT_FALSE(RefreshAccountRowsIfMappingChanged(false));
    ASSERT_TRUE(BrRr().balanceSheet.CalculateRowAmounts(0));
    EXPECT_EQ(BrRr().balanceSheet.FindRowById(140)->m_current.FormatText(0, U'.', kNumSepNone), "5000.00");
    // A new account is a change too.
    CKonto* cash = accounts.GetOrCreateKonto(1910);
    cash->m_namn = "Kassa";
    cash->m_baskonto = 1910;
    EXPECT_TRUE(RefreshAccountRowsIfMappingChanged(true));
    EXPECT_EQ(HeadingOf(1910), "Kassa och bank");
}

class ShippedTemplates : public ::testing::Test
{
protected:
    TempFolder root;
    std::string shipped = root / "share/tamrell2025/mall/";
    std::string target = root / "data/mall/";
    void SetUp() override
    {
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(root / "bin");
    }
    static void Age(const std::string& path, int hours)
    {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(hours));
    }
};

TEST_F(ShippedTemplates, AreFoundBesideTheProgramsFolder)
{
    EXPECT_EQ(FindShippedTemplateFolder(root / "bin"), shipped);
    EXPECT_EQ(FindShippedTemplateFolder(root / "elsewhere/bin"), "");
}

TEST_F(ShippedTemplates, MissingAndOlderFilesAreCopiedNewerOnesKept)
{
    WriteBytes(shipped + "brk2.mal", "shipped br");
    WriteBytes(shipped + "rrk2.mal", "shipped rr");
    WriteBytes(shipped + "brg.mal", "shipped g");
    std::filesystem::create_directories(target);
    // rrk2.mal installed before the shipped one was made: replaced; brg.mal
    // downloaded after it: kept.
    WriteBytes(target + "rrk2.mal", "old rr");
    Age(target + "rrk2.mal", 48);
    WriteBytes(target + "brg.mal", "downloaded g");
    Age(shipped + "brg.mal", 24);
    std::string error;
    ASSERT_TRUE(InstallShippedTemplates(shipped, target, &error)) << error;
    EXPECT_EQ(ReadBytes(target + "brk2.mal"), "shipped br");
    EXPECT_EQ(ReadBytes(target + "rrk2.mal"), "shipped rr");
    EXPECT_EQ(ReadBytes(target + "brg.mal"), "downloaded g");
    // Nothing is left under a temporary name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target), std::filesystem::directory_iterator()), 3);
}

TEST_F(ShippedTemplates, AnUnwritableTargetIsNamed)
{
    WriteBytes(shipped + "brk2.mal", "shipped br");
    WriteBytes(root / "data", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(InstallShippedTemplates(shipped, target, &error));
    EXPECT_NE(error.find("data"), std::string::npos);
}
} // namespace

namespace
{
// A template folder that is a link (dangling or to a folder elsewhere) is
// never written through: nothing lands where it points, and the message
// names the link.
TEST_F(ShippedTemplates, ATemplateFolderThatIsALinkIsNotWrittenThrough)
{
    WriteBytes(shipped + "brk2.mal", "shipped br");
    const std::string elsewhere = root / "elsewhere";
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directory_symlink(elsewhere, root / "data/mall");
    for (const bool dangling : {true, false})
    {
        SCOPED_TRACE(dangling ? "dangling" : "to a folder");
        if (!dangling)
            std::filesystem::create_directories(elsewhere);
        std::string error;
        EXPECT_FALSE(InstallShippedTemplates(shipped, target, &error));
        EXPECT_NE(error.find("'" + (root / "data/mall") + "' är en länk"), std::string::npos) << error;
        EXPECT_TRUE(std::filesystem::is_symlink(root / "data/mall"));
        EXPECT_FALSE(std::filesystem::exists(elsewhere + "/brk2.mal"));
    }
}
} // namespace

namespace
{
// Nor are they written through a link above the template folder, from the
// program's own data folder down (the year's folder, the program's folder):
// the message names the link; a link above the program's folder is the
// user's own and is followed.
TEST_F(ShippedTemplates, NoLinkAboveTheTemplateFolderIsWrittenThrough)
{
    WriteBytes(shipped + "brk2.mal", "shipped br");
    const std::string own = root / "user/tamrell2025";
    const std::string yearTarget = own + "/2025/mall/";
    const struct
    {
        const char* name;
        std::string link; // made a link to a folder elsewhere
        bool refused;
    } cases[] = {
        {"the year's folder", own + "/2025", true},
        {"the program's folder", own, true},
        {"the user's folder above it", root / "user", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string elsewhere = root / "elsewhere";
        std::filesystem::remove_all(root / "user");
        std::filesystem::remove_all(elsewhere);
        std::filesystem::create_directories(elsewhere);
        std::filesystem::create_directories(std::filesystem::path(c.link).parent_path());
        std::filesystem::create_directory_symlink(elsewhere, c.link);
        std::string error;
        EXPECT_EQ(InstallShippedTemplates(shipped, yearTarget, &error, own), !c.refused) << error;
        if (c.refused)
        {
            EXPECT_NE(error.find("'" + c.link + "' är en länk"), std::string::npos) << error;
            EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "written through the link";
        }
        else
        {
            EXPECT_EQ(ReadBytes(yearTarget + "brk2.mal"), "shipped br");
        }
    }
}
} // namespace
