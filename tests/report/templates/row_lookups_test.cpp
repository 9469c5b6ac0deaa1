// Rows found by account, forgetting an account, whole sections moved between
// lists, the old single-tree conversion, English texts from the defaults, the
// abridged income statement and the control balance sheet's roll-up.

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/abridged_rows.h"
#include "report/templates/row_lookups.h"
#include "report/templates/template_loading.h"
#include "report/templates/template_upgrade.h"
#include "template_test_support.h"

using namespace tpl_test;

namespace
{
// Headings 11 and 12 carry the intervals that accounts are placed by, while the top heading 10 has
// none. Because 12 covers 2390..2399, a bank account such as 1930 with credit base 2390 can have a
// row under both 11 and 12. The tests refer to the rows by these ids.
const char kBalanceSheet[] =
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1900..1999\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 12\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399,2999\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";
// Headings 201 to 203 are the ones the abridged statement gathers; 204 lies outside them but still
// counts in sum row 205. That difference is what the abridged sums are checked on.
const char kIncomeStatement[] =
    "#RUBRIK RESULTATRÄKNING\r\n#ID 200\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Nettoomsättning\r\n#ID 201\r\n#NIVÅ 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n"
    "#RUBRIK Handelsvaror\r\n#ID 202\r\n#NIVÅ 1\r\n#INTERVALL 4000..4599\r\n#SLUT\r\n"
    "#RUBRIK \"Övriga externa kostnader\"\r\n#ID 203\r\n#NIVÅ 1\r\n#INTERVALL 5000..6999\r\n#SLUT\r\n"
    "#RUBRIK Räntor\r\n#ID 204\r\n#NIVÅ 1\r\n#INTERVALL 8300..8399\r\n#SLUT\r\n"
    "#SUMMA \"Resultat efter finansiella poster\"\r\n#ID 205\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";

struct Templates
{
    // number, base, credit base, balance
    explicit Templates(const std::vector<std::tuple<int, int, int, int>>& konton)
    {
        for (const auto& [number, base, credit, balance] : konton)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            // Number and base account are set separately because a row is placed by its base:
            // 30000 with base 3010 lands under 3000..3799. A credit base of 0 means the account
            // has no credit row.
            konto->m_namn = "Konto";
            konto->m_baskonto = base;
            konto->m_baskontoKredit = credit;
            konto->m_bokfSaldo = balance;
            konto->m_ingarBrRr = true;
        }
        // Must come before the rebuild below, since RebuildAccountRows is given just a list and
        // has to reach the accounts through BrRr().
        BrRr().accounts = &accounts;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        WriteBytes(folder / "rr.mal", Ansi(kIncomeStatement));
        // EXPECT is used because gtest's fatal ASSERT macros can't be used in a constructor. A
        // failed read is reported, yet the test body still runs.
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        EXPECT_TRUE(BrRr().incomeStatement.ReadTemplate(folder / "rr.mal", false, false));
        RebuildAccountRows(BrRr().balanceSheet);
        RebuildAccountRows(BrRr().incomeStatement);
    }
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
};

// Keeps an amount without a value apart from a real zero, which the roll-up and summing tests
// depend on. Other amounts come out with a point and two decimals, such as 1100.00.
std::string Text(const CNum2& n)
{
    return n.IsEmpty() ? "empty" : n.FormatText(0, U'.', kNumSepNone);
}

// Shared by the whole file and not reset by Templates, so a test that counts changes must set it
// to 0 first.
int g_changes = 0;
} // namespace

TEST(RowLookups, AccountRowsAreFoundInTheListOfTheirMainNumber)
{
    // 29990 has main number 2999 (balance sheet), 30000 main number 3000.
    Templates t({{1930, 1930, 2390, 100}, {29990, 2999, 0, 0}, {30000, 3010, 0, -5}});
    struct Case
    {
        int account;
        // Chooses between an account's two rows: true gives the debit row, false the credit row.
        // So 1930 gives heading 11 or 12, while 30000, which has credit base 0, gives no row for
        // false.
        bool notCreditOnly;
        int parentId; // 0: no row
    } cases[] = {{1930, true, 11}, {1930, false, 12}, {29990, true, 12}, {30000, true, 201}, {30000, false, 0},
                 {1931, true, 0}};
    for (const Case& c : cases)
    {
        CBrRrMallNodeInfo* parent = FindAccountRowParent(c.account, c.notCreditOnly);
        // The streamed account and flag tell which table entry failed, as all cases share this
        // line.
        EXPECT_EQ(parent ? parent->m_id : 0, c.parentId) << c.account << " " << c.notCreditOnly;
    }
    // "1930" is not found by the row of 19300, nor 193 by 1930's row.
    EXPECT_EQ(FindAccountRow(193, true), nullptr);

    std::string text, intervals;
    // No account 3050 exists here. The heading is found through its interval 3000..3799, so the
    // lookup works for accounts that have no row.
    EXPECT_TRUE(FindRowTextAndIntervals(3050, text, intervals));
    EXPECT_EQ(text, "Nettoomsättning");
    EXPECT_EQ(intervals, "3000..3799");
    // The account number is taken from the start of the text: 2395 falls within 2390..2399, which
    // gives heading 12.
    EXPECT_TRUE(FindRowTextAndIntervalsForText("2395 Skuld", text, intervals));
    EXPECT_EQ(text, "Skulder");
    // The last argument limits the search to one list, and 3050 lies in no balance sheet interval.
    // Both strings still hold the previous hit, so the next check proves that a miss empties them.
    EXPECT_FALSE(FindRowTextAndIntervals(3050, text, intervals, &BrRr().balanceSheet));
    EXPECT_TRUE(text.empty() && intervals.empty());
    EXPECT_FALSE(FindRowTextAndIntervalsForText("", text, intervals));
    EXPECT_EQ(FindRowForAccount(BrRr().balanceSheet, 0), nullptr);
}

TEST(RowLookups, ForgettingAnAccountClearsItsMarkAndMarksTheClosingChanged)
{
    Templates t({{1930, 1930, 2390, 100}, {3010, 3010, 0, -5}});
    g_changes = 0;
    BrRr().onChanged = [] { ++g_changes; };
    // Static, so the callback can use it without a capture and it outlives the test body. It also
    // keeps its content if the test is run again in the same process, hence the clear.
    static std::vector<int> refreshed;
    refreshed.clear();
    BrRr().refreshAppendixLinks = [](int id) { refreshed.push_back(id); };

    ForgetAccount("1930 Kassa");
    EXPECT_FALSE(t.accounts.FindKonto(1930)->m_ingarBrRr);
    EXPECT_EQ(refreshed, (std::vector<int>{11, 12})); // both rows' headings, debit row first
    // One change for each row removed: 1930 had a debit row and a credit row. The counter is not
    // reset, so 3010 with its single row brings it to 3.
    EXPECT_EQ(g_changes, 2);

    ForgetAccount("3010");
    EXPECT_FALSE(t.accounts.FindKonto(3010)->m_ingarBrRr);
    EXPECT_EQ(g_changes, 3);
    EXPECT_FALSE(ForgetAccountRow(nullptr));

    // The account named in the second text gets its mark back; an empty first text is accepted.
    UpdateAccountIncludedMarks("", "3010 Försäljning");
    EXPECT_TRUE(t.accounts.FindKonto(3010)->m_ingarBrRr);
    // When both texts name the same account the mark must remain. Clearing the first account after
    // marking the second would lose it.
    UpdateAccountIncludedMarks("3010", "3010");
    EXPECT_TRUE(t.accounts.FindKonto(3010)->m_ingarBrRr);
}

TEST(RowLookups, TextsNoteReferencesAndIntervalRows)
{
    Templates t({});
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    br.FindRowById(12)->m_noteRef = "@Not 5";
    br.FindRowById(12)->m_text = "Skulder\r\ntill banker";
    EXPECT_EQ(br.FindRowByTextWithIntervals("skulder till banker"), nullptr); // CR LF removed, no blank
    // The match ignores case and joins the two lines directly, so "Skulder", CR LF, "till banker"
    // is compared as "Skuldertill banker".
    EXPECT_EQ(br.FindRowByTextWithIntervals("skuldertill banker")->m_id, 12);
    EXPECT_EQ(br.FindRowByTextWithIntervals("TILLGÅNGAR"), nullptr); // no intervals
    EXPECT_EQ(br.FindRowByText("TILLGÅNGAR")->m_id, 10);
    EXPECT_EQ(br.FindRowByNoteRef("@not 5")->m_id, 12);
    // An id without a row gives an empty string, not an error, as the check with 99 shows.
    EXPECT_EQ(br.GetNoteRefForId(12), "@Not 5");
    EXPECT_EQ(br.GetNoteRefForId(99), "");
}

TEST(RowLookups, TheIncomeStatementSectionMovesWithItsRowsBeforeTheTargetsEndRow)
{
    StateGuard guard;
    TempFolder folder;
    WriteBytes(folder / "old.mal",
               Ansi("#RUBRIK Balansräkning\r\n#ID 1\r\n#NIVÅ 0\r\n#SLUT\r\n"
                    "#RUBRIK Kassa\r\n#ID 2\r\n#NIVÅ 1\r\n#SLUT\r\n"
                    "#RUBRIK Resultaträkning\r\n#ID 3\r\n#NIVÅ 0\r\n#SLUT\r\n"
                    "#RUBRIK Intäkter\r\n#ID 4\r\n#NIVÅ 1\r\n#SLUT\r\n"
                    "#SUMMA Resultat\r\n#ID 5\r\n#NIVÅ 1\r\n#SLUT\r\n"
                    "#RUBRIK Noter\r\n#ID 6\r\n#NIVÅ 0\r\n#SLUT\r\n#FILSLUT\r\n"));
    CBrRrTreeNodePtrList source, target;
    source.ReadTemplate(folder / "old.mal", true, false);
    target.ReadTemplate(folder / "old.mal", true, false);
    RemoveAccountRows(target);
    // Both lists were read from the same file. Removing from the front until one row remains
    // leaves just the end row, id 0, as the place to insert before.
    while (target.GetCount() > 1)
        target.RemoveNode(target.GetAt(0), true);
    ASSERT_TRUE(MoveIncomeStatementSection(source, target));
    // Lists the ids in row order, so one comparison checks both which rows are present and where
    // they stand. The end row shows up as 0.
    const auto ids = [](const CBrRrTreeNodePtrList& list) {
        std::vector<int> out;
        for (int i = 0; i < list.GetCount(); ++i)
            out.push_back(list.GetAt(i)->m_id);
        return out;
    };
    // The section runs from the level 0 heading 3 up to the next level 0 heading 6, so rows 3, 4
    // and 5 leave and Noter stays behind.
    EXPECT_EQ(ids(source), (std::vector<int>{1, 2, 6, 0}));
    EXPECT_EQ(ids(target), (std::vector<int>{3, 4, 5, 0}));
    // The moved top heading is renamed from "Resultaträkning" to "RESULTAT".
    EXPECT_EQ(target.Row(0)->m_text, "RESULTAT");
    // The section is already gone from the source, so a second move finds nothing and returns
    // false.
    EXPECT_FALSE(MoveIncomeStatementSection(source, target));
}

TEST(TemplateUpgrade, AnOldSingleTreeBecomesTwoListsWithIntervalsFromTheDefaults)
{
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    for (const auto& [number, base] : std::vector<std::pair<int, int>>{{1910, 1910}, {1920, 1920}, {3011, 3010}})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_baskonto = base;
    }
    BrRr().accounts = &accounts;
    BrRr().templateFolder = folder.path;
    BrRr().closingKind = 2;
    // The default headings differ from the old tree in both id and text, so a match can't come
    // from either of those.
    WriteBytes(folder / "br.Mal",
               Ansi("#RUBRIK Kassa och bank\r\n#ID 50\r\n#NIVÅ 1\r\n#INTERVALL 1900..1999\r\n#SLUT\r\n#FILSLUT\r\n"));
    WriteBytes(folder / "rr.Mal",
               Ansi("#RUBRIK Nettoomsättning\r\n#ID 60\r\n#NIVÅ 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n#FILSLUT\r\n"));
    // The old tree: one top row, the balance sheet one level down, a level-1
    // rule, the asset prefix in the intervals, account rows of sign condition 0.
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    // Builds old rows directly, without a template file. Ownership passes to the list, so the
    // local pointer must not be used after the Append.
    const auto add = [](CBrRrTreeNodePtrList& list, int kind, int level, int id, const char* text,
                        const char* intervals = "") {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_kind = kind;
        row->m_level = level;
        row->m_id = id;
        row->m_text = text;
        row->m_intervals = intervals;
        list.Append(std::move(row));
    };
    add(br, kNodeRoot, 0, 1, "Bokslut");
    add(br, kNodeFolder, 1, 2, "TILLGÅNGAR", " A+");
    add(br, kNodeFolder, 2, 3, "Likvida medel");
    add(br, kNodeDocument, 3, 4, "1910 Kassa");
    add(br, kNodeDocument, 3, 5, "1920 Bank");
    add(br, kNodeRule, 1, 6, "");
    // The second root marks where the income statement starts. Everything from here on belongs in
    // rr, which is empty before the conversion.
    add(br, kNodeRoot, 0, 7, "Resultaträkning");
    add(br, kNodeFolder, 1, 8, "Rörelsens intäkter");
    add(br, kNodeDocument, 2, 9, "3011 Försäljning");
    CMallLista scratch;
    ConvertOldTemplateTree(br, rr, scratch);

    // Fatal on purpose, because the checks below index into the list.
    ASSERT_GE(br.GetCount(), 3);
    // The old top row "Bokslut" is gone and its child takes its place, so levels drop by one:
    // TILLGÅNGAR goes from 1 to 0 and becomes a root, and row 3 goes from 2 to 1.
    EXPECT_EQ(br.Row(0)->m_text, "TILLGÅNGAR");
    EXPECT_EQ(br.Row(0)->m_kind, kNodeRoot);
    EXPECT_EQ(br.Row(0)->m_level, 0);
    // The " A+" prefix in the old intervals has become a field of its own.
    EXPECT_EQ(br.Row(0)->m_assetSide, 1);
    EXPECT_EQ(br.FindRowById(3)->m_level, 1);
    // "Likvida medel" gets the interval of "Kassa och bank" through its accounts: 1910 and 1920
    // both lie in 1900..1999. The row keeps its own id 3.
    EXPECT_EQ(br.FindRowById(3)->m_intervals, "1900..1999");
    EXPECT_EQ(br.FindRowById(6), nullptr);
    EXPECT_EQ(br.GetLast()->m_kind, kNodeEnd);
    // The account rows are rebuilt under the heading that now holds them.
    ASSERT_NE(FindAccountRowParent(1920, true), nullptr);
    EXPECT_EQ(FindAccountRowParent(1920, true)->m_id, 3);
    ASSERT_EQ(rr.Row(0)->m_text, "RESULTAT");
    EXPECT_EQ(rr.FindRowById(8)->m_subHeading, 1);
    EXPECT_EQ(rr.FindRowById(8)->m_intervals, "3000..3799");
    EXPECT_EQ(FindAccountRowParent(3011, true)->m_id, 8);
    // The old tree had no end row; the conversion gives each list one.
    EXPECT_EQ(rr.GetLast()->m_kind, kNodeEnd);
}

TEST(TemplateUpgrade, EnglishTextsComeFromTheDefaultsAlsoForOldWordings)
{
    StateGuard guard;
    TempFolder folder;
    BrRr().templateFolder = folder.path;
    // The default says "delägare" and has an escaped line break in the text, whereas the row below
    // says "aktieägare" on one line. Both differences must be bridged for the English text to be
    // found.
    WriteBytes(folder / BrRr().defaultBrName,
               Ansi("#RUBRIK \"Lån till delägare eller till delägare \\nnärstående\" \"Loans to partners\"\r\n"
                    "#SLUT\r\n#SUMMA \"SUMMA TILLGÅNGAR\" \"TOTAL ASSETS\"\r\n#SLUT\r\n#FILSLUT\r\n"));
    WriteBytes(folder / BrRr().defaultRrName,
               Ansi("#RUBRIK Nettoomsättning \"Net sales\"\r\n#SLUT\r\n#FILSLUT\r\n"));
    const auto add = [](CBrRrTreeNodePtrList& list, const char* text) {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_kind = kNodeFolder;
        row->m_text = text;
        list.Append(std::move(row));
    };
    add(BrRr().balanceSheet, "Lån till aktieägare eller till aktieägare närstående");
    add(BrRr().balanceSheet, "SUMMA TILLGÅNGAR");
    add(BrRr().balanceSheet, "Nettoomsättning"); // only the income statement's map has it
    add(BrRr().incomeStatement, "Nettoomsättning");
    FillEnglishRowTexts();
    EXPECT_EQ(BrRr().balanceSheet.Row(0)->m_english, "Loans to partners");
    // The old wording is used for matching only; the row's Swedish text is left as it was.
    EXPECT_EQ(BrRr().balanceSheet.Row(0)->m_text, "Lån till aktieägare eller till aktieägare närstående");
    EXPECT_EQ(BrRr().balanceSheet.Row(1)->m_english, "TOTAL ASSETS");
    EXPECT_EQ(BrRr().balanceSheet.Row(2)->m_english, "");
    EXPECT_EQ(BrRr().incomeStatement.Row(0)->m_english, "Net sales");
}

// Under regime 2 the Swedish label is the same for profit and loss, while English tells them
// apart. Under regime 3 both languages do.
TEST(AbridgedRows, GrossResultLabels)
{
    StateGuard guard;
    const CBrRrMallNodeInfo& def = BrRr().abridged;
    struct Case
    {
        int regime;
        bool profit, english;
        const char* text;
    } cases[] = {{2, true, false, "Bruttoresultat"}, {2, false, false, "Bruttoresultat"},
                 {2, true, true, "Gross profit"},    {2, false, true, "Gross loss"},
                 {3, true, false, "Bruttovinst"},    {3, false, false, "Bruttoförlust"},
                 {3, false, true, "Gross loss"}};
    for (const Case& c : cases)
    {
        BrRr().regime = c.regime;
        EXPECT_EQ(GetGrossResultText(def, c.profit, c.english), c.text) << c.regime << c.profit << c.english;
    }
    // A tab separates the two labels in the joined text, so a tab inside a label is turned into a
    // blank first.
    EXPECT_EQ(JoinGrossResultTexts("Brutto\tvinst", "Förlust"), "Brutto vinst\tFörlust");
}

TEST(AbridgedRows, HeadingsAreCollectedOnceAndSummedWithTheirNotes)
{
    Templates t({{3010, 3010, 0, -1000}, {3011, 3011, 0, -500}, {4010, 4010, 0, 300}, {5010, 5010, 0, 100},
                 {8310, 8310, 0, -50}});
    std::vector<CBrRrMallNodeInfo*> rows;
    // The return value is the index of the last row, not a count: three headings give 2, and no
    // rows give -1.
    EXPECT_EQ(CollectAbridgedDefinitionRows(nullptr, rows), 2);
    std::vector<int> ids;
    for (const CBrRrMallNodeInfo* row : rows)
        ids.push_back(row->m_id);
    EXPECT_EQ(ids, (std::vector<int>{201, 202, 203}));
    EXPECT_EQ(CollectAbridgedRows("3000-3099", true, false, nullptr, rows), 2); // heading, then both accounts
    EXPECT_EQ(rows[0]->m_id, 201);
    // The vector is refilled on each call: index 1 held heading 202 before and now holds an
    // account row.
    EXPECT_EQ(rows[1]->m_kind, kNodeDocument);
    EXPECT_EQ(CollectAbridgedRows("x", false, false, nullptr, rows), -1);

    // Sums: empty amounts stay empty; equal note numbers in a row once.
    std::string notes;
    CNum2 current, previous;
    // Collected again because the calls above replaced the content of rows.
    CollectAbridgedDefinitionRows(nullptr, rows);
    for (CBrRrMallNodeInfo* row : rows)
        row->m_current.SetEmpty(), row->m_previous.SetEmpty();
    SumAbridgedRows(rows, notes, current, previous);
    EXPECT_EQ(Text(current), "empty");
    // Headings 201 and 202 both get note 3 and 203 gets note 4, so the joined text shows the
    // repeated 3 once.
    BrRr().noteNumbersForId = [](int id) { return std::string(id == 203 ? "4" : "3"); };
    BrRr().incomeStatement.CalculateRowAmounts(kCalcIncomeStatement);
    SumAbridgedRows(rows, notes, current, previous);
    EXPECT_EQ(notes, "3, 4");
    EXPECT_EQ(Text(current), "1100.00"); // 1500 - 300 - 100

    // Abridged sums leave the gross-result rows out (sum rows deeper than 2).
    CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    rr.FindRowById(205)->m_level = 3;
    for (int id : {201, 202, 203, 204})
        rr.FindRowById(id)->m_level = 3;
    // The account rows were made while their headings stood at level 1, so they are rebuilt after
    // the headings move to level 3.
    RebuildAccountRows(rr);
    rr.CalculateRowAmounts(kCalcIncomeStatement);
    // 1500 - 300 - 100 + 50 = 1150. With the abridged flag the first three headings drop out and
    // just the 50 from heading 204 is left.
    EXPECT_EQ(Text(rr.FindRowById(205)->m_current), "1150.00");
    rr.CalculateRowAmounts(kCalcIncomeStatement | kCalcAbridged);
    EXPECT_EQ(Text(rr.FindRowById(205)->m_current), "50.00");
}

TEST(RowAmounts, RollUpFillsTheSumRowsUnderHeadingsWithoutIntervals)
{
    StateGuard guard;
    CBrRrTreeNodePtrList list;
    const auto add = [&](int kind, int level, int id, const char* text, const char* intervals, int amount) {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_kind = kind;
        row->m_level = level;
        row->m_id = id;
        row->m_text = text;
        row->m_intervals = intervals;
        // A zero leaves the amount unset, so "Tomt" enters the roll-up as an empty row rather than
        // as 0.00.
        if (amount)
            row->m_current = CNum(amount);
        list.Append(std::move(row));
    };
    add(kNodeRoot, 0, 1, "EGET KAPITAL", "", 0);
    add(kNodeFolder, 1, 2, "Bundet", "2081", 100);
    add(kNodeFolder, 1, 3, "Fritt", "", 0);
    add(kNodeFolder, 2, 4, "Balanserat", "2091", 40);
    add(kNodeFolder, 2, 5, "Tomt", "2098", 0);
    add(kNodeSum, 2, 6, "Summa fritt", "", 0);
    add(kNodeSum, 1, 7, "Summa eget kapital", "", 0);
    add(kNodeEnd, 0, 0, "", "", 0);
    CBrRrMallNodeInfo result;
    result.m_current = CNum(25);
    list.Row(0)->m_current = CNum(7); // a heading of headings shows no amount
    // The result row is passed in separately and is not part of the list; its 25 goes into the
    // final sum but not into "Summa fritt".
    list.RollUpSums(&result);
    EXPECT_TRUE(list.Row(0)->m_current.IsEmpty());
    EXPECT_TRUE(list.Row(2)->m_current.IsEmpty());
    EXPECT_EQ(Text(list.Row(1)->m_current), "100.00") << "a heading with intervals keeps its own";
    // Row takes a zero-based position, not an id, so this is row 6. The level 1 sum after it is
    // 100 + 40 + 25 = 165: the 40 counts once, although it also appears in this subtotal.
    EXPECT_EQ(Text(list.Row(5)->m_current), "40.00");
    EXPECT_EQ(Text(list.Row(6)->m_current), "165.00"); // with the year's result
}
