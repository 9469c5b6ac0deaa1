/*
 * Tests the check list and its findings: how findings chain by group, how they are counted and
 * freed, where going to a fix leads, and which values a kind of finding fixes itself. Navigation
 * is observed through a recorder that writes its calls down as strings in the order they arrive.
 * The finding's type, its arguments, the income statement layout and whether the block still
 * exists together decide those calls.
 */
#include "check/check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes down where going to a fix leads.
class CRecordingNavigator : public ICheckNavigator
{
public:
    // Notes the global flag as it stands at the moment of the call, since a test that looks
    // afterwards finds it lowered again.
    void ShowPage(int pageId) override
    {
        calls.push_back("page " + std::to_string(pageId) + (g_pageSwitchFromCheck ? " (from check)" : ""));
    }
    void PostCommand(int commandId) override { calls.push_back("command " + std::to_string(commandId)); }
    // The answer steers the finding: when it is false, no cell is focused afterwards.
    bool OpenBlockView(int blockType, int number) override
    {
        calls.push_back("open " + std::to_string(blockType) + "/" + std::to_string(number));
        return blockExists;
    }
    // Keeps just the cell, because type and number were already recorded when the block was
    // opened.
    void FocusBlockCell(int, int, int cellId) override { calls.push_back("cell " + std::to_string(cellId)); }
    void ShowAnnualReportElement(const std::string& name) override { calls.push_back("element " + name); }
    void ShowAnnualReportDocument(const std::string& id) override { calls.push_back("document " + id); }
    void OpenMappingForAccount(int account) override { calls.push_back("mapping " + std::to_string(account)); }
    void SelectTransaction(int key) override { calls.push_back("transaction " + std::to_string(key)); }
    int GetIncomeStatementLayout() const override { return layout; }

    std::vector<std::string> calls;
    bool blockExists = true;
    int layout = 0;
};

// The group comes first because it decides the chaining: equal groups join, and -1 stands alone.
std::unique_ptr<CCheck> Warning(int group, std::string text = "", int code = 1)
{
    return std::make_unique<CKopplingsCheck>(kCheckWarning, code, "\tbeskrivning", std::move(text), 0, group);
}

std::unique_ptr<CCheck> Error(int group, std::string text = "")
{
    return std::make_unique<CKopplingsCheck>(kCheckError, 2, "\tbeskrivning", std::move(text), 0, group);
}
} // namespace

TEST(CheckList, FindingsOfAGroupChainUnderTheFirstAndHeadingsNeverCollectOne)
{
    CCheckList list;
    list.AddCheck(Warning(7, "A"));
    list.AddCheck(Warning(-1, "B"));
    list.AddCheck(std::make_unique<CHeaderCheck>("Avsnitt"));
    // Goes under "A" at the top, past both "B" and the heading. The chain is found by group, not
    // by where the finding is added.
    list.AddCheck(Warning(7, "C"));
    list.AddCheck(Warning(7, "D"));
    list.AddCheck(Warning(-1, "E"));
    list.AddCheck(Warning(-1, "F"));

    // Seven are added and five entries remain, as "C" and "D" hang under "A". "E" and "F" share
    // the value -1 and still get an entry each.
    ASSERT_EQ(list.GetSize(), 5);
    EXPECT_EQ(list.GetAt(0)->GetText(), "A");
    ASSERT_NE(list.GetAt(0)->GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(0)->GetNext()->GetText(), "C");
    ASSERT_NE(list.GetAt(0)->GetNext()->GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(0)->GetNext()->GetNext()->GetText(), "D");
    EXPECT_EQ(list.GetAt(1)->GetText(), "B");
    EXPECT_TRUE(list.GetAt(2)->IsHeader());
    EXPECT_EQ(list.GetAt(2)->GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(3)->GetText(), "E") << "findings without a group never chain";
    EXPECT_EQ(list.GetAt(4)->GetText(), "F");
}

TEST(CheckList, CountsWhatIsNotReadyAndTellsAListOfHeadingsOnly)
{
    CCheckList list;
    // Starting at -1 shows that the call sets the counts and does not add to them: an error count
    // of 0 below could not come from adding to -1.
    int errors = -1, warnings = -1;
    EXPECT_TRUE(list.HasOnlyHeaders());
    EXPECT_EQ(list.CountErrorsAndWarnings(errors, warnings), 0);

    list.AddCheck(std::make_unique<CHeaderCheck>("Kontoplan"));
    EXPECT_TRUE(list.HasOnlyHeaders());
    EXPECT_EQ(list.CountErrorsAndWarnings(errors, warnings), 0) << "a heading is never counted";

    list.AddCheck(Warning(3));
    // Chained under the warning of group 3 and marked ready, so it is left out: the total is 1,
    // made up of 0 errors and 1 warning.
    auto readyError = Error(3);
    readyError->m_ready = true;
    list.AddCheck(std::move(readyError));
    EXPECT_FALSE(list.HasOnlyHeaders());
    EXPECT_EQ(list.CountErrorsAndWarnings(errors, warnings), 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(warnings, 1);

    // One error becomes an entry of its own and the other the third link of group 3. Both are
    // counted, giving 2 errors and 1 warning, so the count has to follow the chains.
    list.AddCheck(Error(-1));
    list.AddCheck(Error(3));
    EXPECT_EQ(list.CountErrorsAndWarnings(errors, warnings), 3);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(warnings, 1);
}

TEST(CheckList, ALongChainIsFreedWithoutRecursion)
{
    // Deep enough that freeing link by link through recursion would overflow the stack.
    auto head = Warning(1);
    // Appending to the last link, not to the head, keeps building the chain fast if the append
    // walks to the end.
    CCheck* last = head.get();
    for (int i = 0; i < 1000000; ++i)
    {
        auto next = Warning(1);
        // Taken before the move, because next is null afterwards.
        CCheck* raw = next.get();
        last->AppendToChain(std::move(next));
        last = raw;
    }
    // Frees 1,000,001 links. A stack overflow would end the whole process and not fail an
    // expectation, so reaching the next line is the result.
    head.reset();
    SUCCEED();
}

TEST(CheckGoToFix, EachKindOfFindingLeadsToItsPlace)
{
    struct Case
    {
        const char* name;
        // A factory and not a finished finding: the cases are copied from an initializer list, and
        // a unique_ptr can't be copied.
        std::function<std::unique_ptr<CCheck>()> make;
        int layout;
        // What OpenBlockView answers; it matters to the block cases only.
        bool blockExists;
        // The calls in order. An empty list means that going to the fix does nothing, as for a
        // heading or block type 140.
        std::vector<std::string> expected;
    };
    // The pairs differ in one thing to show what decides. Account 3010 leads to page 11006 in
    // layout 0 and to 11007 in layout 1. Balance account 2081 leads to 11006 with code 37 and to
    // 11005 with code 12, both with the flag raised. Block types 70 and 59 send a command and open
    // no block. The account is read from the start of the text, so "1930 Bank" opens the mapping
    // for 1930.
    const std::vector<Case> cases = {
        {"block with cell", [] { return std::make_unique<CBilageCheck>(1, 1, "", "", 0, 31, 2, 57, -1); }, 0, true,
         {"open 31/2", "cell 57"}},
        {"block, cell 0", [] { return std::make_unique<CBilageCheck>(1, 1, "", "", 0, 31, 2, 0, -1); }, 0, true,
         {"open 31/2"}},
        {"block gone", [] { return std::make_unique<CBilageCheck>(1, 1, "", "", 0, 31, 9, 57, -1); }, 0, false,
         {"open 31/9"}},
        {"embedded document", [] { return std::make_unique<CBilageCheck>(1, 1, "", "", 0, 70, 1, 57, -1); }, 0, true,
         {"command 33110"}},
        {"own appendix", [] { return std::make_unique<CBilageCheck>(1, 1, "", "", 0, 59, 1, 0, -1); }, 0, true,
         {"command 33110"}},
        {"block type out of range", [] { return std::make_unique<CBilageCheck>(1, 1, "", "", 0, 140, 1, 3, -1); }, 0,
         true, {}},
        {"frame command", [] { return std::make_unique<CMDICheck>(2, 1, "", "", 0, 33045, -1); }, 0, true,
         {"command 33045"}},
        {"income account", [] { return std::make_unique<CBrRrCheck>(2, 12, "", "30101 Försäljning", 0, -1, -1); }, 0,
         true, {"page 11006"}},
        {"income account, by function", [] { return std::make_unique<CBrRrCheck>(2, 12, "", "3010", 0, -1, -1); }, 1,
         true, {"page 11007"}},
        {"balance account, code 37", [] { return std::make_unique<CBrRrCheck>(2, 37, "", "2081 Aktiekapital", 0, -1, -1); },
         0, true, {"page 11006 (from check)"}},
        {"balance account, code 12", [] { return std::make_unique<CBrRrCheck>(2, 12, "", "2081", 0, -1, -1); }, 0, true,
         {"page 11005 (from check)"}},
        {"voucher", [] { return std::make_unique<CTransDlgCheck>(2, 34, "", "", 0, -1, -1, 15); }, 0, true,
         {"page 12003", "transaction 15"}},
        {"no voucher", [] { return std::make_unique<CTransDlgCheck>(1, 29, "", "", 0, -1, -1, kNoTransaction); }, 0,
         true, {"page 12003"}},
        {"translation without element", [] { return std::make_unique<CARTranslationCheck>(2, 1, "", "", 0, -1, ""); },
         0, true, {}},
        {"note", [] { return std::make_unique<CNotCheck>(2, 1, "", "", 0, -1, "Not3", "S1880"); }, 0, true,
         {"element Not3", "document S1880"}},
        {"mapping", [] { return std::make_unique<CKopplingsCheck>(2, 1, "", "1930 Bank", 0, -1); }, 0, true,
         {"page 11004", "mapping 1930"}},
        {"general actions", [] { return std::make_unique<CGenerellaAtgarderCheck>(1, 1, "", "", 0); }, 0, true,
         {"page 12004"}},
        {"settings", [] { return std::make_unique<CDigitalProgramInst>(2, 1, "", "", 0, -1); }, 0, true,
         {"command 33057"}},
        {"heading", [] { return std::make_unique<CHeaderCheck>("Kontoplan"); }, 0, true, {}},
    };
    for (const Case& c : cases)
    {
        // A new recorder for each case, so calls from one finding can't end up in the next
        // comparison.
        CRecordingNavigator navigator;
        navigator.layout = c.layout;
        navigator.blockExists = c.blockExists;
        c.make()->GoToFix(navigator);
        EXPECT_EQ(navigator.calls, c.expected) << c.name;
        // The flag is global and must be lowered again after the page switch, or the next case
        // would record its page as switched from a check.
        EXPECT_FALSE(g_pageSwitchFromCheck) << c.name;
    }
}

TEST(CheckKinds, FixedValuesReplaceWhatTheCallerPasses)
{
    // A heading has the kind of a warning, so code that counts by kind must leave headings out by
    // other means.
    const CHeaderCheck heading("Kontoplan");
    EXPECT_EQ(heading.GetKind(), kCheckWarning);
    EXPECT_EQ(heading.GetCheckCode(), -1);
    EXPECT_EQ(heading.GetGroupKey(), -1);
    EXPECT_EQ(heading.GetReferenceField(0), "Kontoplan");

    // Code 7 goes in and 40 comes out. The constructor takes no group at all; the type supplies
    // -2, and the report actions below use -5.
    const CGenerellaAtgarderCheck general(1, 7, "\tx", "", 0);
    EXPECT_EQ(general.GetKind(), kCheckWarning);
    EXPECT_EQ(general.GetCheckCode(), 40);
    EXPECT_EQ(general.GetGroupKey(), -2);
    const CAtgarderArsredovisningCheck report(1, 7, "\tx", "", 0);
    EXPECT_EQ(report.GetCheckCode(), 41);
    EXPECT_EQ(report.GetGroupKey(), -5);
    // The code is replaced by 55, but the last argument is kept as the index.
    const CFuncRRCheck function(1, 7, "\tx", "", 0, -1, 4);
    EXPECT_EQ(function.GetKind(), kCheckWarning);
    EXPECT_EQ(function.GetCheckCode(), 55);
    EXPECT_EQ(function.GetIndex(), 4);
    const CRrFunkCheck funk(2, 7, "\tx", "", 0, -1);
    EXPECT_EQ(funk.GetKind(), kCheckError);
    EXPECT_EQ(funk.GetCheckCode(), 33);
    // Code 9 is passed to both types, and each answers with its own, 50 and 65.
    EXPECT_EQ(CARTaxeringCheck(1, 9, "", "", 0, -1, "x").GetCheckCode(), 50);
    EXPECT_EQ(CDigitalProgramInst(2, 9, "", "", 0, -1).GetCheckCode(), 65);

    // The tab separates the reference fields: nothing stands before it, so field 0 is empty and
    // the description is field 1.
    const CBrBalansCheck balance(2, 25, "\tBalansräkningen balanserar inte", "", 0, -1);
    EXPECT_EQ(balance.GetKind(), kCheckError);
    EXPECT_EQ(balance.GetReferenceField(0), "");
    EXPECT_EQ(balance.GetReferenceField(1), "Balansräkningen balanserar inte");
}
