// Template loading: account rows, duplicate ids, the version steps and the
// closing's Br.bin/Rr.bin side files.

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/account_intervals.h"
#include "report/templates/template_loading.h"
#include "template_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/cache_file.h"

using namespace tpl_test;

namespace
{
// The closing's own balance sheet in most tests below. It has a heading without intervals, a page
// break before the total, and a debt heading that also holds 3010, an account of the income
// statement. With the end row it gives nine rows.
const char kBr[] = "#VERSION 2\r\n"
                   "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
                   "#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
                   "#RUBRIK Tom\r\n#ID 12\r\n#NIVÅ 1\r\n#SLUT\r\n"
                   "#SIDBRYT\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n"
                   "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 14\r\n#NIVÅ 1\r\n#SLUT\r\n"
                   "#RUBRIK SKULDER\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
                   "#RUBRIK Skulder\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399,3010\r\n#SLUT\r\n"
                   "#SUMMA Summa\r\n#ID 22\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";
// Differs from kBr in its version and its single heading, so a test can tell which of the two
// templates was loaded.
const char kDefaultBr[] = "#VERSION 9\r\n#RUBRIK Standard\r\n#ID 30\r\n#NIVÅ 0\r\n#SLUT\r\n#FILSLUT\r\n";

// Sets up a closing with three accounts, its own Br.bin and a default template in one folder.
// BrRr() gets a pointer to the accounts held here, so the templates may be loaded and rebuilt only
// while the fixture lives.
struct Fixture
{
    Fixture()
    {
        // Number, base account and credit base account, where 0 means no credit base. The accounts
        // are not made in number order, which shows that rows follow the register: 1930 comes
        // before 1910 under Kassa.
        const std::tuple<int, int, int> konton[] = {{1930, 1930, 2390}, {3010, 3010, 0}, {1910, 1910, 0}};
        for (const auto& [number, base, credit] : konton)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto";
            konto->m_baskonto = base;
            konto->m_baskontoKredit = credit;
        }
        BrRr().accounts = &accounts;
        BrRr().binFolder = folder.path;
        BrRr().templateFolder = folder.path;
        BrRr().defaultBrName = "brk2.mal";
        WriteBytes(folder / "Br.bin", Ansi(kBr));
        WriteBytes(folder / "brk2.mal", Ansi(kDefaultBr));
    }
    // Gives the rows as a list that can be compared in one go. Page breaks get a word of their
    // own, because their empty text would look like the end row's.
    std::vector<std::string> Texts(const CBrRrTreeNodePtrList& list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetCount(); ++i)
            texts.push_back(list.Row(i)->m_kind == kNodePageBreak ? "SIDBRYT" : list.Row(i)->m_text);
        return texts;
    }

    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    // Members are built in the order they are declared, so the presenter has to stand before the
    // scope object that takes its address; it is also destroyed after it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};
} // namespace

TEST(TemplateLoading, AccountRowsGoUnderTheHeadingsHoldingTheirBaseAccounts)
{
    Fixture f;
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    // The first argument chooses the default templates over the closing's own, the next two ask
    // for the balance sheet and the income statement. The answer is 1 when the load succeeded.
    ASSERT_EQ(LoadBrRrTemplates(false, true, false), 1);
    // 1930 has a debit row under Kassa and a credit row under Skulder; 3010
    // belongs to the income statement even though an interval here holds it;
    // the heading without intervals gets nothing.
    const std::vector<std::string> expected = {"TILLGÅNGAR", "Kassa", "1930 Konto", "1910 Konto", "Tom", "SIDBRYT",
                                               "SUMMA TILLGÅNGAR", "SKULDER", "Skulder", "1930 Konto", "Summa",
                                               ""};
    EXPECT_EQ(f.Texts(br), expected);
    // An account with a credit base gets two rows. Sign condition 1 marks the one at its ordinary
    // base account and 2 the one at its credit base, so the two can be told apart when the balance
    // is shown.
    EXPECT_EQ(br.Row(2)->m_signCondition, 1);
    EXPECT_EQ(br.Row(9)->m_signCondition, 2);
    // An account row lies one level below its heading, here 1 + 1.
    EXPECT_EQ(br.Row(2)->m_level, 2);
    EXPECT_TRUE(BrRr().incomeStatement.IsEmpty()); // not asked for
    // Rebuilding replaces the rows instead of adding more.
    RebuildAccountRows(br);
    EXPECT_EQ(f.Texts(br), expected);
}

// Where headings' intervals overlap, an account goes to the first heading in
// list order that holds its base account, also when a later heading holds it
// in a wider range or an earlier one holds it only in its second range.
TEST(TemplateLoading, OverlappingIntervalsGiveTheFirstHeadingInListOrder)
{
    Fixture f;
    CKonto* other = f.accounts.GetOrCreateKonto(1510);
    other->m_namn = "Konto";
    other->m_baskonto = 1510;
    // 1930 lies in the second range of Kassa and also in the wide range of Alla, and stays in
    // Kassa. 1510 is held by Alla alone, though its number is lower than those in Kassa.
    const char br[] = "#VERSION 2\r\n"
                      "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
                      "#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1000,1910..1939\r\n#SLUT\r\n"
                      "#RUBRIK Alla\r\n#ID 12\r\n#NIVÅ 1\r\n#INTERVALL 1000..1999\r\n#SLUT\r\n"
                      "#RUBRIK SKULDER\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
                      "#RUBRIK Skulder\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n#FILSLUT\r\n";
    WriteBytes(f.folder / "Br.bin", Ansi(br));
    ASSERT_EQ(LoadBrRrTemplates(false, true, false), 1);
    const std::vector<std::string> expected = {"TILLGÅNGAR", "Kassa",   "1930 Konto", "1910 Konto", "Alla",
                                               "1510 Konto", "SKULDER", "Skulder",    "1930 Konto", ""};
    EXPECT_EQ(f.Texts(BrRr().balanceSheet), expected);
}

// When the closing check finds an account mapped across the statements,
// the balance sheet takes every base account its headings hold, so the
// account shows where its base account lies.
TEST(TemplateLoading, WronglyMappedAccountsWidenTheRangeOfBaseAccounts)
{
    Fixture f;
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    ASSERT_EQ(LoadBrRrTemplates(false, true, false), 1);
    // Static, so that the lambda can read it without a capture while the loop changes it between
    // the rebuilds.
    static bool wrong = false;
    BrRr().anyWronglyMappedAccount = [] { return wrong; };
    for (const bool found : {false, true})
    {
        wrong = found;
        // The check is asked anew at each rebuild. When it says yes, 3010 is no longer held back
        // as an account of the income statement and lands under Skulder, whose intervals name it.
        RebuildAccountRows(br);
        std::vector<std::string> expected = {"TILLGÅNGAR", "Kassa", "1930 Konto", "1910 Konto", "Tom", "SIDBRYT",
                                             "SUMMA TILLGÅNGAR", "SKULDER", "Skulder", "1930 Konto"};
        if (found)
            expected.push_back("3010 Konto");
        expected.insert(expected.end(), {"Summa", ""});
        EXPECT_EQ(f.Texts(br), expected) << found;
    }
}

TEST(TemplateLoading, VersionStepsOfOldClosings)
{
    struct Case
    {
        int fileVersion;
        bool defaults;
        int pageBreaks;
        bool breakAfterTotal;
    };
    // The file has one page break, before the total. Version 38 ends with two, one of them after
    // the total; version 39 with one, now after the total; version 45 leaves the break where the
    // file has it. With the defaults the old version changes nothing, as that template has no
    // breaks.
    const Case cases[] = {{38, false, 2, true}, {39, false, 1, true}, {45, false, 1, false}, {38, true, 0, false}};
    for (const Case& c : cases)
    {
        Fixture f;
        // Has to be set before the load, which is where the steps for old versions are taken.
        BrRr().fileVersion = c.fileVersion;
        LoadBrRrTemplates(c.defaults, true, false);
        const CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
        int breaks = 0;
        for (int i = 0; i < br.GetCount(); ++i)
            breaks += br.Row(i)->m_kind == kNodePageBreak ? 1 : 0;
        EXPECT_EQ(breaks, c.pageBreaks) << c.fileVersion;
        const CBrRrMallNodeInfo* total = br.FindRowByText("SUMMA TILLGÅNGAR");
        // The default template has no such total, so there is no following row to look at in that
        // case.
        if (total)
        {
            EXPECT_EQ(br.Row(br.IndexOf(total) + 1)->m_kind == kNodePageBreak, c.breakAfterTotal) << c.fileVersion;
        }
    }
}

TEST(TemplateLoading, DuplicateIdsAreListedOncePerRepeat)
{
    StateGuard guard;
    CBrRrTreeNodePtrList list;
    // The first row with an id is not listed, only those that repeat it: three rows with 5 give
    // "5, 5" and two with 7 give "7". Id 0 means no id and may occur many times.
    for (int id : {5, 5, 5, 7, 7, 0, 0})
    {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_id = id;
        list.Append(std::move(row));
    }
    EXPECT_EQ(FindDuplicateRowIds(list), "5, 5, 7");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CheckDuplicateRowIds(list, "Br.bin");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Kontrollera Br.bin.\r\n\r\nFöljande id är inte unika: 5, 5, 7");
}

TEST(TemplateLoading, SideFileWritesWhatItReads)
{
    Fixture f;
    CBrRrSideFile side(true);
    EXPECT_EQ(side.GetFileName(), "Br.bin");
    ASSERT_TRUE(side.Load(f.folder / "Br.bin", 200));
    EXPECT_TRUE(f.presenter.boxes.empty());
    // Nine rows from the file and three account rows: 1930 and 1910 under Kassa and 1930 again
    // under Skulder.
    EXPECT_EQ(BrRr().balanceSheet.GetCount(), 12); // with its account rows
    {
        CPCacheFile file;
        ASSERT_TRUE(file.OpenForSave(f.folder / "copy.bin"));
        ASSERT_TRUE(side.Write(file));
        ASSERT_TRUE(file.Close());
    }
    const std::string copy = ReadBytes(f.folder / "copy.bin");
    // The side file holds the bytes of FormatTemplate and nothing around them, so comparing those
    // texts before and after a load is enough to show that nothing was lost.
    EXPECT_EQ(copy, BrRr().balanceSheet.FormatTemplate());
    EXPECT_EQ(copy.find("Konto"), std::string::npos); // account rows are not saved
    ASSERT_TRUE(side.Load(f.folder / "copy.bin", 200));
    EXPECT_EQ(BrRr().balanceSheet.FormatTemplate(), copy);
    side.Clear();
    EXPECT_TRUE(BrRr().balanceSheet.IsEmpty());
}

// Row texts with backslashes: before a line break, before an "n", doubled,
// at the end, with and without blanks (which quote the field). Each comes
// back from a save and an open as it was, however often.
TEST(TemplateLoading, BackslashesOfRowTextsSurviveSaveAndOpen)
{
    Fixture f;
    // A backslash must be told from the one that marks a line break: "C:\new" may not come back as
    // "C:", a line break and "ew". One at the end of a quoted text may not swallow the closing
    // quote either.
    const std::string texts[] = {"Kassa\\\r\nbank", "Kassa och \\\r\nbank", "C:\\new", "a \\n b",
                                 "två \\\\ st", "slut \\",  "slut\\",          "\\\r\n"};
    CBrRrSideFile side(true);
    ASSERT_TRUE(side.Load(f.folder / "Br.bin", 200));
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        br.Row(0)->m_text = texts[i];
        // The same texts in reverse order, so that each is tried in both fields and beside a
        // different neighbour.
        br.Row(0)->m_english = texts[std::size(texts) - 1 - i];
        // The second round saves what the first one read. A backslash doubled on writing but not
        // halved on reading would grow here, even if a single round looked right.
        for (int round = 0; round < 2; ++round)
        {
            {
                CPCacheFile file;
                ASSERT_TRUE(file.OpenForSave(f.folder / "copy.bin"));
                ASSERT_TRUE(side.Write(file));
                ASSERT_TRUE(file.Close());
            }
            ASSERT_TRUE(side.Load(f.folder / "copy.bin", 200));
            EXPECT_EQ(br.Row(0)->m_text, texts[i]) << round;
            EXPECT_EQ(br.Row(0)->m_english, texts[std::size(texts) - 1 - i]) << round;
            // A field that ran on past its end would take the next record with it, which shows in
            // this row.
            EXPECT_EQ(br.Row(1)->m_text, "Kassa") << "the next row is read as it was";
        }
    }
    // An older file's single backslash before an "n" is still a line break,
    // and one before anything else a backslash.
    WriteBytes(f.folder / "old.bin", Ansi("#VERSION 2\r\n#RUBRIK \"Rad\\ntvå \\x\"\r\n#ID 10\r\n#NIVÅ 0\r\n"
                                          "#SLUT\r\n#FILSLUT\r\n"));
    ASSERT_TRUE(side.Load(f.folder / "old.bin", 200));
    EXPECT_EQ(br.Row(0)->m_text, "Rad\r\ntvå \\x");
    EXPECT_TRUE(f.presenter.boxes.empty());
}

TEST(TemplateLoading, MissingOrDamagedSideFilesAreReportedAndDefaultsOffered)
{
    const std::string br = kBr;
    struct Case
    {
        const char* name;
        std::string bytes; // empty name: no file
        const char* message;
    };
    // Three ways for a side file to be unusable: not there, without its end mark because only half
    // the bytes were written, and whole but without rows. Each has a message of its own.
    const Case cases[] = {
        {"missing", "", "saknas"},
        {"cut short", br.substr(0, br.size() / 2), "ofullständig"},
        {"no rows", "#VERSION 2\r\n#FILSLUT\r\n", "inga rader"},
    };
    for (const Case& c : cases)
    {
        for (const bool accept : {true, false})
        {
            Fixture f;
            // Empty bytes stand for no file at all. The fixture has already written a good Br.bin,
            // so it has to be removed.
            if (c.bytes.empty())
                std::filesystem::remove(f.folder / "Br.bin");
            else
                WriteBytes(f.folder / "Br.bin", Ansi(c.bytes));
            // The answer is queued before the load, which asks its question while it runs. 1
            // accepts the default template, 2 declines it.
            f.presenter.answers.push_back(accept ? 1 : 2); // Ja / Nej
            CBrRrSideFile side(true);
            // Accepting makes the load succeed with the default template; declining makes it fail
            // and leaves the list empty, so that rows from a damaged file cannot be written back
            // over it.
            EXPECT_EQ(side.Load(f.folder / "Br.bin", 200), accept) << c.name;
            ASSERT_EQ(f.presenter.boxes.size(), 1u) << c.name;
            const std::string& text = f.presenter.boxes[0].text;
            EXPECT_NE(text.find(f.folder / "Br.bin"), std::string::npos) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
            EXPECT_NE(text.find("standardmallen"), std::string::npos) << text;
            const CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
            if (accept)
            {
                // The heading of the default template and its end row.
                ASSERT_EQ(list.GetCount(), 2) << c.name;
                EXPECT_EQ(list.Row(0)->m_text, "Standard");
                EXPECT_EQ(list.m_version, 9);
            }
            else
                EXPECT_TRUE(list.IsEmpty()) << c.name; // nothing half-read to be saved
        }
    }
}

TEST(TemplateLoading, AnImportChangesNothingUnlessTheFileIsWhole)
{
    Fixture f;
    ASSERT_EQ(LoadBrRrTemplates(false, true, false), 1);
    // A rounding id that the import would replace with 40, so a failed import that touched the
    // state shows here even if the rows are unchanged.
    BrRr().brRoundCur = 11;
    const std::string before = BrRr().balanceSheet.FormatTemplate();
    // A combined file whose balance sheet takes the rounding difference on
    // a row of its own, but whose income statement section is cut short.
    WriteBytes(f.folder / "import.mal",
               Ansi("#K2\r\n#BR\r\n#VERSION 3\r\n#RUBRIK Ny\r\n#ID 40\r\n#NIVÅ 0\r\n#AVRUNDNINGDIFF 0\r\n#SLUT\r\n"
                    "#FILSLUT\r\n#BRSLUT\r\n#RR\r\n#VERSION 3\r\n#RUBRIK Halv\r\n#ID 41\r\n"));
    // Both statements are asked for and the second is cut short, so the first is refused with it
    // although its own section is whole. The sections therefore have to be read and checked before
    // either list or rounding id is replaced.
    EXPECT_EQ(LoadBrRrTemplates(false, true, true, f.folder / "import.mal"), 0);
    EXPECT_EQ(BrRr().balanceSheet.FormatTemplate(), before);
    EXPECT_EQ(BrRr().brRoundCur, 11);
    // Counted before the import of the missing file below, so that the count concerns the damaged
    // file alone.
    ASSERT_EQ(f.presenter.boxes.size(), 1u);
    EXPECT_NE(f.presenter.boxes[0].text.find("ofullständig"), std::string::npos);
    EXPECT_EQ(LoadBrRrTemplates(false, true, true, f.folder / "missing.mal"), 0);
    EXPECT_EQ(BrRr().balanceSheet.FormatTemplate(), before);
    // Only the whole balance-sheet section: it is taken.
    EXPECT_EQ(LoadBrRrTemplates(false, true, false, f.folder / "import.mal"), 1);
    EXPECT_EQ(BrRr().balanceSheet.Row(0)->m_text, "Ny");
    EXPECT_EQ(BrRr().brRoundCur, 40);
}

TEST(TemplateLoading, AccountRowsFollowTheIntervalReaderOnOddTexts)
{
    // Each heading's text, and whether an account with base account 1920 lands under it.
    const std::pair<const char*, bool> cases[] = {
        {"1910..1930", true}, {"1930..1910,1920", true}, {"19x,1920", false}, {" 1900 , 1920 ", true},
        {"1910..1919,,1920", false}, {"1910.1930", false},
    };
    for (const auto& [text, lands] : cases)
    {
        StateGuard guard;
        CKontoHanterare accounts;
        CKonto* konto = accounts.GetOrCreateKonto(1920);
        konto->m_baskonto = 1920;
        BrRr().accounts = &accounts;
        CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
        // The list is put together by hand, so the interval text reaches the rebuild exactly as it
        // stands in the table, without the conversions made when a template file is read.
        auto heading = std::make_unique<CBrRrMallNodeInfo>();
        heading->m_kind = kNodeRoot;
        heading->m_level = 0;
        heading->m_intervals = text;
        br.Append(std::move(heading));
        auto end = std::make_unique<CBrRrMallNodeInfo>();
        end->m_kind = kNodeEnd;
        br.Append(std::move(end));
        RebuildAccountRows(br);
        // Heading and end row make two, so a third row can only be that of the account.
        EXPECT_EQ(br.GetCount() == 3, lands) << text;
        // The rebuild and this function must give the same answer for the same text; a change to
        // how one of them reads intervals has to hold for the other.
        EXPECT_EQ(IntervalsContainAccount(text, 1920), lands) << text;
    }
}

// Compares the rebuild made while loading with a plain version that places one row at a time. The
// plain one is slow but easy to follow, and it sets the rule for order, heading, level and sign
// condition.
TEST(TemplateLoading, OnePassRebuildPlacesRowsAsInsertingThemOneByOne)
{
    StateGuard guard;
    CKontoHanterare accounts;
    for (int i = 0; i < 600; ++i)
    {
        // 7919 and 8000 have no common factor, so the 600 base accounts are all different, lie
        // within 1000 to 8999 and come in scattered order: 1000, 8919, 8838 and so on.
        const int base = 1000 + (i * 7919) % 8000;
        CKonto* konto = accounts.GetOrCreateKonto(base * 10 + i % 10);
        konto->m_namn = "Konto";
        konto->m_baskonto = base;
        // Every fifth account gets a credit base within the same statement as its base: 1000 gets
        // 2390, and 8595 gets 8999 - 95 = 8904.
        if (i % 5 == 0)
            konto->m_baskontoKredit = base < 3000 ? 2390 : 8999 - base % 100;
    }
    BrRr().accounts = &accounts;
    BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
    LoadBrRrTemplates(true, true, true);
    for (CBrRrTreeNodePtrList* list : {&BrRr().balanceSheet, &BrRr().incomeStatement})
    {
        const std::string oneBy = [&] {
            // The same rows, each inserted at its heading's section end in
            // register order.
            CBrRrTreeNodePtrList copy;
            copy.CopyFrom(*list);
            // The copy comes with the rows placed by the rebuild. They have to go first, or each
            // account would be there twice.
            RemoveAccountRows(copy);
            const int low = list == &BrRr().balanceSheet ? 1000 : 3000;
            const auto heading = [&](int base) -> CBrRrMallNodeInfo* {
                // Base accounts 1000 to 2999 belong to the balance sheet and 3000 to 8999 to the
                // income statement. Outside its own range a list takes no account, even if a
                // heading holds the number.
                if (base < low || base > low + (low == 1000 ? 1999 : 5999))
                    return nullptr;
                for (int i = 0; i < copy.GetCount(); ++i)
                    if (copy.Row(i)->IsHeading() && IntervalsContainAccount(copy.Row(i)->m_intervals, base))
                        return copy.Row(i);
                return nullptr;
            };
            for (const auto& konto : accounts.GetKonton())
            {
                // The ordinary row has sign condition 0 for an account without a credit base and 1
                // for one with it, and the credit row has 2. A base of 0 means there is none and
                // is passed over below.
                const std::pair<int, int> bases[] = {{konto->m_baskonto, konto->m_baskontoKredit ? 1 : 0},
                                                     {konto->m_baskontoKredit, 2}};
                for (const auto& [base, sign] : bases)
                    if (CBrRrMallNodeInfo* h = base ? heading(base) : nullptr)
                        AddAccountRow(copy, *h, konto->m_nummer, sign);
            }
            std::string text;
            // Level and sign condition go into the text beside the name, so a row in the right
            // place with the wrong properties is also caught.
            for (int i = 0; i < copy.GetCount(); ++i)
                text += std::to_string(copy.Row(i)->m_level) + copy.Row(i)->m_text +
                        std::to_string(copy.Row(i)->m_signCondition) + "\n";
            return text;
        }();
        std::string rebuilt;
        int accountRows = 0;
        for (int i = 0; i < list->GetCount(); ++i)
        {
            rebuilt += std::to_string(list->Row(i)->m_level) + list->Row(i)->m_text +
                       std::to_string(list->Row(i)->m_signCondition) + "\n";
            accountRows += list->Row(i)->m_kind == kNodeDocument ? 1 : 0;
        }
        // Without enough account rows the comparison below would also hold for two lists that got
        // none.
        EXPECT_GT(accountRows, 100);
        EXPECT_EQ(rebuilt, oneBy);
    }
}

TEST(TemplateLoading, SideFilesAreInstalledOnceInFreeSlots)
{
    CClosingHooks hooks;
    // A side file of another kind, which takes the first slot. The installation has to leave it
    // there and use the empty slots after it.
    struct COther : IClosingSideFile
    {
        std::string GetFileName() const override { return "Keys.bin"; }
        void Clear() override {}
        bool Write(CPCacheFile&) override { return true; }
        bool Load(const std::string&, int) override { return true; }
    } other;
    hooks.sideFiles[0] = &other;
    ASSERT_TRUE(InstallBrRrSideFiles(hooks));
    // The second call finds the files already in place and still answers true, so the result means
    // that they are installed, not that they were added just now.
    ASSERT_TRUE(InstallBrRrSideFiles(hooks)); // a second call adds nothing
    std::vector<std::string> names;
    for (IClosingSideFile* file : hooks.sideFiles)
        if (file)
            names.push_back(file->GetFileName());
    EXPECT_EQ(names, (std::vector<std::string>{"Keys.bin", "Br.bin", "Rr.bin"}));
    CClosingHooks full;
    // With no empty slot left, the installation answers false instead of pushing out a file that
    // is already there.
    for (IClosingSideFile*& slot : full.sideFiles)
        slot = &other;
    EXPECT_FALSE(InstallBrRrSideFiles(full));
}

namespace
{
// Templates of one side: a heading per entry, then the sum row.
std::string TemplateText(const std::vector<std::tuple<int, std::string, std::string, std::string>>& headings,
                         int sumId, const std::string& sumText)
{
    // The top row is the same in every template made here, so it gives nothing to carry over.
    std::string text = "#VERSION 1\r\n#RUBRIK TILLGÅNGAR\r\n#ID 1\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n"
                       "#ELEMENTNAME TillgangarAbstract\r\n#SLUT\r\n";
    // Id, text, intervals and element name. An empty string leaves the line out, which makes a
    // heading that can be matched by its id alone.
    for (const auto& [id, heading, intervals, element] : headings)
    {
        text += "#RUBRIK \"" + heading + "\"\r\n#ID " + std::to_string(id) + "\r\n#NIVÅ 1\r\n";
        if (!intervals.empty())
            text += "#INTERVALL " + intervals + "\r\n";
        if (!element.empty())
            text += "#ELEMENTNAME " + element + "\r\n";
        text += "#SLUT\r\n";
    }
    text += "#SUMMA \"" + sumText + "\"\r\n#ID " + std::to_string(sumId) +
            "\r\n#NIVÅ 1\r\n#ELEMENTNAME Tillgangar\r\n#SLUT\r\n#FILSLUT\r\n";
    return Ansi(text);
}

// Global, so that the callback can count in it without a capture.
int g_changedCalls = 0;
} // namespace

// Templates of other rules loaded over an earlier closing's take what the
// user changed there: a text of his own and a heading's own intervals, the
// rows found by element name (their ids differ between the rule sets) or,
// without one, by id. What he left as it was takes the new template's
// wording and intervals, and the account rows follow the carried intervals.
TEST(TemplateLoading, TheEarlierClosingsOwnTextsAndIntervalsGoIntoNewTemplates)
{
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    // Both lie within 1400..1499, but only 1480 within the narrower 1400..1489, so the place of
    // 1495 shows which interval the account rows were built from.
    for (const int number : {1480, 1495})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Lager";
        konto->m_baskonto = number;
    }
    const std::string rr = Ansi("#VERSION 1\r\n#RUBRIK Intäkter\r\n#ID 500\r\n#NIVÅ 0\r\n#SLUT\r\n#FILSLUT\r\n");
    WriteBytes(folder / "rr.mal", rr);
    WriteBytes(folder / "old.mal", TemplateText({{11, "Kassa och bank", "1910..1979", "KassaBank"},
                                                 {12, "Varulager", "1400..1499", "Varulager"},
                                                 {13, "Övrigt", "1500..1599", ""}},
                                                14, "Summa tillgångar"));
    // Against the defaults in old.mal, the user has changed the text of row 11, the intervals of
    // row 12 and the text of row 13.
    WriteBytes(folder / "own.mal", TemplateText({{11, "Likvida medel", "1910..1979", "KassaBank"},
                                                 {12, "Varulager", "1400..1489", "Varulager"},
                                                 {13, "Egna fordringar", "1500..1599", ""}},
                                                14, "Summa tillgångar"));
    WriteBytes(folder / "new.mal", TemplateText({{111, "Kassa och bank", "1900..1979", "KassaBank"},
                                                 {112, "Varulager m.m.", "1400..1499", "Varulager"},
                                                 {13, "Övrigt", "1500..1599", ""}},
                                                114, "Summa tillgångar totalt"));
    CBrRrState& s = BrRr();
    s.accounts = &accounts;
    s.templateFolder = folder.path;
    s.defaultBrName = "old.mal";
    s.defaultRrName = "rr.mal";
    // The earlier closing's own templates, read as its side files are.
    s.balanceSheet.ReadTemplate(folder / "own.mal", true, false);
    s.incomeStatement.ReadTemplate(folder / "rr.mal", false, false);
    CEarlierTemplates earlier;
    // Has to come before the default name is changed and the new templates are loaded: it keeps
    // the closing's own rows together with the defaults they are compared with, here old.mal.
    TakeEarlierTemplates(earlier);

    s.defaultBrName = "new.mal";
    ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
    ASSERT_NE(s.balanceSheet.FindRowByText("1495 Lager"), nullptr) << "under the new template's interval";
    s.closingOpen = true;
    // Set after the load, so that the counter sees the carrying alone.
    s.onChanged = [] { ++g_changedCalls; };
    g_changedCalls = 0;
    // Three rows are changed: 111 and 112, found by element name, and 13, found by id. The
    // callback is called once for all of them, not once per row.
    EXPECT_EQ(CarryEarlierTemplates(earlier), 3);
    EXPECT_EQ(g_changedCalls, 1);

    const struct
    {
        int id;
        const char* text;
        const char* intervals;
    } expected[] = {
        {111, "Likvida medel", "1900..1979"},
        {112, "Varulager m.m.", "1400..1489"},
        {13, "Egna fordringar", "1500..1599"},
        {114, "Summa tillgångar totalt", ""},
    };
    for (const auto& e : expected)
    {
        const CBrRrMallNodeInfo* row = s.balanceSheet.FindRowById(e.id);
        ASSERT_NE(row, nullptr) << e.id;
        EXPECT_EQ(row->m_text, e.text) << e.id;
        EXPECT_EQ(row->m_intervals, e.intervals) << e.id;
    }
    EXPECT_NE(s.balanceSheet.FindRowByText("1480 Lager"), nullptr);
    EXPECT_EQ(s.balanceSheet.FindRowByText("1495 Lager"), nullptr) << "outside the carried interval";

    // Nothing changed by the user: nothing to carry.
    CEarlierTemplates unchanged;
    s.defaultBrName = "old.mal";
    s.balanceSheet.DeleteAll();
    s.balanceSheet.ReadTemplate(folder / "old.mal", true, false);
    TakeEarlierTemplates(unchanged);
    // Index 0 holds the balance sheet. Its rows equal their defaults here, so no row counts as
    // changed by the user and the answer is 0.
    EXPECT_EQ(CarryOwnTemplateRows(s.balanceSheet, unchanged.rows[0], unchanged.defaults[0]), 0);
}
