/*
 * Exercises the fetch of accounting data with a fake link and a scripted message presenter, so
 * that neither an accounting program nor a window is needed. A test sets the link's answer fields,
 * calls SelectAccountingDataSource, and then compares the returned flag, the SIE file names, what
 * the link recorded and the boxes that were shown. The other tests cover the texts per program
 * number, the question before the chart of accounts is cleared, and the search back through the
 * years for a mapping table.
 */
#include "app/lifecycle/accounting_source.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/util/file/scripted_presenter.h"

using namespace accountingsource;

namespace
{
// An accounting link that answers from its fields and records what it was asked.
class CFakeLink : public IAccountingDataLink
{
public:
    bool IsSmallProgramInstalled() override { return smallInstalled; }
    bool ChooseProgram(int& program) override
    {
        // Counted before the answer is given, so a cancelled choice can be told from one that was
        // never asked for.
        ++choices;
        // Set even when the choice is cancelled; the caller has to go by the returned flag and not
        // by the number.
        program = chosen;
        return chooseOk;
    }
    // Keeps the last program only; 0 means that nothing has been linked yet.
    void LinkProgram(int program) override { linked = program; }
    std::string GetClientManagerVersion() override { return version; }
    std::string CheckAccountingAccess(const std::string& customer, const std::string& start, const std::string& end,
                                      const std::string&, int) override
    {
        // One string checks the values, their order and the date format at once, for example "K17
        // 2024-01-01 2024-12-31". The two unnamed arguments are not recorded.
        accessAsked = customer + " " + start + " " + end;
        return access;
    }
    bool ExportSmallProgram(const std::string&, std::string& sie2, std::string& sie4, std::string& error) override
    {
        error = smallError;
        // An empty error text means success. On failure both file names are left as the caller had
        // them.
        if (!smallError.empty())
            return false;
        sie2 = "small.se";
        sie4 = "small4.se";
        return true;
    }
    bool FindCompany(const std::string&, std::string& file, std::string& company) override
    {
        file = programFile;
        company = programCompany;
        // The file decides whether a company counts as found; a company name without a file gives
        // false.
        return !programFile.empty();
    }
    bool ExportLargeProgram(const std::string&, const std::string&, const std::string&, std::string& sie2,
                            std::string& sie4) override
    {
        // The names differ from those of the small program's export, so a test can see which of
        // the two ran.
        sie2 = "large.se";
        sie4 = "large4.se";
        return true;
    }

    bool smallInstalled = false;
    bool chooseOk = true;
    int chosen = kProgramSmall;
    int choices = 0;
    int linked = 0;
    // The defaults for version and access let a client manager request through, so a case that is
    // to be refused has to set the value that stops it.
    std::string version = "6.0";
    std::string access = "1";
    std::string accessAsked;
    std::string smallError;
    std::string programFile;
    std::string programCompany;
};

// Builds a request in client manager mode. The file and company come with the request, since the
// fake's FindCompany finds nothing while its programFile is empty.
SDataSourceRequest ClientManagerRequest(int program)
{
    SDataSourceRequest request;
    request.standAlone = false;
    request.startProgram = program;
    request.customer = "K17";
    request.yearStart = CPDate(2024, 1, 1);
    request.yearEnd = CPDate(2024, 12, 31);
    request.startProgramFile = "/opt/fendral";
    request.startProgramCompany = "ftg1";
    return request;
}
} // namespace

TEST(AccountingSourceTest, ProgramNamesAndImportSourceTexts)
{
    EXPECT_EQ(GetAccountingProgramName(1), "Larnex Fendral");
    EXPECT_EQ(GetAccountingProgramName(2), "Larnex Pyldra");
    // A number without a program gives an empty text, not an error; the same holds for the source
    // text of 3 below.
    EXPECT_EQ(GetAccountingProgramName(0), "");
    // The source text has two halves parted by a tab, here with the same words in both.
    EXPECT_EQ(GetImportSourceText(1), "Imp. från Larnex Fnd.\tImp. från Larnex Fnd.");
    EXPECT_EQ(GetImportSourceText(2), "Imp. från Larnex Pyldra.\tImp. från Larnex Pyldra.");
    EXPECT_EQ(GetImportSourceText(3), "");
}

TEST(AccountingSourceTest, ClearingTheChartAsksByCaseAndClearsOnlyOnYes)
{
    struct Case
    {
        bool importAgain;
        bool noQuestion;
        bool willRemove;
        int accounts;
        int answer; // the button pressed; 0: no box expected
        const char* text;
        std::vector<std::string> buttons;
        int result;
        bool cleared;
    };
    // Result 1 means go on, which is not the same as cleared: with 0 accounts the answer is 1 but
    // the callback is not run. With 12 accounts and noQuestion it runs without a box. Answers 2
    // and 3 come back as they are and leave the accounts in place.
    const Case cases[] = {
        {false, false, false, 0, 0, "", {}, 1, false},
        {false, true, false, 12, 0, "", {}, 1, true},
        {false, false, true, 12, 1,
         "Kontoplanen innehåller ett eller flera konton. Dessa kommer att tas bort. Fortsätta?", {"&Ja", "&Nej"}, 1,
         true},
        {true, false, false, 12, 2, "Kontoplanen innehåller redan ett eller flera konton. Vill du ta bort dessa konton?",
         {"&Ja", "&Nej"}, 2, false},
        {false, false, false, 12, 3,
         "Kontoplanen innehåller redan ett eller flera konton. Vill du ta bort dessa konton och importera på nytt?",
         {"Ja", "Nej", "Avbryt"}, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scoped(&presenter);
        // An answer is queued only where a box is expected, so the silent cases run with an empty
        // script.
        if (c.answer)
            presenter.answers.push_back(c.answer);
        bool cleared = false;
        EXPECT_EQ(ConfirmClearChartOfAccounts(c.importAgain, c.noQuestion, c.willRemove, c.accounts,
                                              [&cleared] { cleared = true; }),
                  c.result);
        EXPECT_EQ(cleared, c.cleared);
        if (!c.answer)
        {
            EXPECT_TRUE(presenter.boxes.empty());
            // The silent cases have no boxes[0] for the checks below to read.
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, c.text);
        EXPECT_EQ(presenter.boxes[0].buttons, c.buttons);
        // Button 2 is "Nej" in both button sets, so pressing Enter at once removes no accounts.
        EXPECT_EQ(presenter.boxes[0].defaultButton, 2);
        // Escape gives the last button: 2 ("Nej") with two buttons, 3 ("Avbryt") with three. It is
        // therefore never taken as a yes.
        EXPECT_EQ(presenter.boxes[0].escapeResult, static_cast<int>(c.buttons.size()));
    }
}

// The steps share one link and one presenter and build on each other, so their order matters:
// first no company, then a company, then the small program as well.
TEST(AccountingSourceTest, StandAloneWithoutProgramsFetchesNothing)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    std::string sie2, sie4;
    SDataSourceRequest request;
    // This system's link: no program, the large one is linked without a question.
    EXPECT_FALSE(SelectAccountingDataSource(NotInstalledLink(), request, sie2, sie4));
    EXPECT_TRUE(presenter.boxes.empty());

    CFakeLink link;
    // The large program is linked although the fetch fails: FindCompany returns false as long as
    // programFile is empty.
    EXPECT_FALSE(SelectAccountingDataSource(link, request, sie2, sie4));
    EXPECT_EQ(link.linked, kProgramLarge);
    EXPECT_EQ(link.choices, 0);
    link.programFile = "/opt/fendral";
    link.programCompany = "ftg1";
    EXPECT_TRUE(SelectAccountingDataSource(link, request, sie2, sie4));
    EXPECT_EQ(sie2, "large.se");

    // The small program installed: the user chooses; Cancel stops.
    link.smallInstalled = true;
    link.chooseOk = false;
    // Cancel ends the fetch even though the large program's file and company are still set; there
    // is no fallback to it.
    EXPECT_FALSE(SelectAccountingDataSource(link, request, sie2, sie4));
    link.chooseOk = true;
    EXPECT_TRUE(SelectAccountingDataSource(link, request, sie2, sie4));
    EXPECT_EQ(link.linked, kProgramSmall);
    EXPECT_EQ(sie4, "small4.se");
    link.smallError = "databasen är låst";
    EXPECT_FALSE(SelectAccountingDataSource(link, request, sie2, sie4));
    // One box in all: the missing company and the cancelled choice above were silent, and only the
    // failed export is told to the user.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Redovisningsuppgifterna kunde inte hämtas från Larnex Pyldra: databasen är låst");
}

TEST(AccountingSourceTest, ClientManagerModeChecksVersionAndAccess)
{
    struct Case
    {
        int program;
        const char* version;
        const char* access;
        bool testMode;
        bool result;
        const char* message; // empty: none
    };
    // Version 5.19 is refused with a text that asks for 5.2, so the digits after the dot are not
    // weighed as 19 against 2. In test mode neither the empty version nor access "0" stops the
    // fetch. Program 4 passes both checks and is still refused, because nothing can be fetched
    // from it.
    const Case cases[] = {
        {1, "6.0", "1", false, true, ""},
        {1, "5.20", "2", false, true, ""},
        {2, "5.19", "1", false, false, "Version 5.2 eller senare av Larnex Gelvik krävs."},
        // The large program with an old version skips the access check.
        {1, "5.1", "0", false, true, ""},
        {1, "6.0", "0", false, false, "Kan inte komma åt redovisningsuppgifter."},
        {2, "", "0", true, true, ""},
        {4, "6.0", "1", false, false,
         "Kan ej hämta redovisningsuppgifter från det bokföringsprogram som är valt för kunden i Larnex Gelvik."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.program) + " " + c.version + " " + c.access);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scoped(&presenter);
        CFakeLink link;
        link.version = c.version;
        link.access = c.access;
        SDataSourceRequest request = ClientManagerRequest(c.program);
        request.testMode = c.testMode;
        std::string sie2, sie4;
        EXPECT_EQ(SelectAccountingDataSource(link, request, sie2, sie4), c.result);
        // The program is linked in every case, including the refused ones and number 4.
        EXPECT_EQ(link.linked, c.program);
        if (*c.message)
        {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            // rfind from position 0 tests for a prefix, so the box may hold more text after the
            // expected start; the whole text is printed on failure.
            EXPECT_EQ(presenter.boxes[0].text.rfind(c.message, 0), 0u) << presenter.boxes[0].text;
        }
        else
            EXPECT_TRUE(presenter.boxes.empty());
    }
    CFakeLink link;
    std::string sie2, sie4;
    EXPECT_TRUE(SelectAccountingDataSource(link, ClientManagerRequest(1), sie2, sie4));
    EXPECT_EQ(link.accessAsked, "K17 2024-01-01 2024-12-31");
}

TEST(AccountingSourceTest, TheMappingTableOfAnEarlierYearIsFoundBackTo1996)
{
    std::vector<std::string> asked;
    // Records each name the search asks for, which shows how many years were tried and in which
    // order.
    const auto nameFor = [&asked](const CPDate& start, const CPDate& end) {
        // A full name takes 37 characters and the closing null, well within the 64.
        char text[64];
        std::snprintf(text, sizeof text, "Kopplingstabell_%04d%02d%02d_%04d%02d%02d.IKT", start.GetYear(),
                      start.GetMonth(), start.GetDay(), end.GetYear(), end.GetMonth(), end.GetDay());
        asked.push_back(text);
        return std::string(text);
    };
    std::set<std::string> files = {"Kopplingstabell_20230101_20231231.IKT"};
    // Reads the set by reference, so giving files a new content below changes what the search
    // finds without a new callback.
    const auto exists = [&files](const std::string& name) { return files.count(name) != 0; };
    EXPECT_EQ(FindMappingTableForNewClosing(nameFor, exists, CPDate(2024, 1, 1), CPDate(2024, 12, 31)),
              "Kopplingstabell_20230101_20231231.IKT");
    // The search starts with the new year itself: 2024 is asked for and missing, then 2023 is
    // found and ends it.
    EXPECT_EQ(asked.size(), 2u);

    // A broken year ending on 29 February steps back to 28 February.
    files = {"Kopplingstabell_20220301_20230228.IKT"};
    EXPECT_EQ(FindMappingTableForNewClosing(nameFor, exists, CPDate(2023, 3, 1), CPDate(2024, 2, 29)),
              "Kopplingstabell_20220301_20230228.IKT");

    files.clear();
    // Without this the names from the two searches above would be counted too.
    asked.clear();
    EXPECT_EQ(FindMappingTableForNewClosing(nameFor, exists, CPDate(1998, 1, 1), CPDate(1998, 12, 31)), "");
    // The years 1998, 1997 and 1996 are tried and then the search gives up with an empty name. The
    // assertion also keeps back() below from reading an empty list.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked.back(), "Kopplingstabell_19960101_19961231.IKT");

    // The name has to fit the number beside it: "BAS95" goes with 1 but not with 2, and an empty
    // name does not match 1.
    EXPECT_TRUE(MappingChartTypeMatches("EUBAS", 2));
    EXPECT_TRUE(MappingChartTypeMatches("BAS95", 1));
    EXPECT_TRUE(MappingChartTypeMatches("NE2007", 3));
    EXPECT_FALSE(MappingChartTypeMatches("BAS95", 2));
    EXPECT_FALSE(MappingChartTypeMatches("", 1));
}
