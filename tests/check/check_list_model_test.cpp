/*
 * Turns small check lists into list rows, selection states, joined text and printed lines, and
 * compares the results with exact strings. Most tests start from the same filled list, where entry
 * 1 holds an error with a ready warning chained to it and entry 3 a lone warning. The model's
 * filter fields are changed between BuildRows calls, and the rows follow their current values. The
 * print tests draw through a line engine on a fixed-metrics device and read the drawn texts back.
 */
#include "check/check_list_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "check/check.h"
#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/drawn_texts.h"

namespace
{
// The tab put before the description leaves the first reference field empty, which is where a
// section title would stand. Findings with the same group chain together, while -1 keeps a finding
// on its own.
std::unique_ptr<CCheck> Finding(int kind, int group, const std::string& description, const std::string& text,
                                int advice = 0)
{
    return std::make_unique<CBrRrCheck>(kind, 27, "\t" + description, text, advice, group, -1);
}

std::vector<std::string> Texts(const std::vector<SCheckListRow>& rows)
{
    std::vector<std::string> texts;
    for (const SCheckListRow& row : rows)
        texts.push_back(row.text);
    return texts;
}

// Two sections: one with an error and a ready warning chained to it, one with a warning.
void Fill(CCheckList& list)
{
    list.AddCheck(std::make_unique<CHeaderCheck>("Kontoplan"));
    list.AddCheck(Finding(kCheckError, 4, "Konto saknas", "1930"));
    // Same group as the error, so it becomes the second link of entry 1 and not an entry of its
    // own. Its line break is there to show how rows and print flatten it.
    list.AddCheck(Finding(kCheckWarning, 4, "Konto saknas", "1510\r\nrad två"));
    list.GetAt(1)->GetNext()->m_ready = true;
    list.AddCheck(std::make_unique<CHeaderCheck>("Tamrellstransaktion"));
    list.AddCheck(Finding(kCheckWarning, -1, "Obalans", "A3", 61557));
}
} // namespace

TEST(CheckListModel, RowsFollowTheFilterAndEachSectionTitlesItsFirstShownRow)
{
    CCheckList list;
    Fill(list);
    CCheckListModel model(list);
    std::vector<SCheckListRow> rows = model.BuildRows();
    // A row is title, kind, description and text with tabs between, and a ready finding has ¤
    // after its kind. The title field stays empty after a section's first row, and the chained
    // warning gets a row of its own.
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"Kontoplan\t1.Fel:\tKonto saknas\t1930",
                                                     "\t2.Varning:¤\tKonto saknas\t1510 rad två",
                                                     "Tamrellstransaktion\t2.Varning:\tObalans\tA3"}));
    // The list shows one line per finding: a finding's own line break is a blank.
    EXPECT_EQ(rows[1].lines, 1);

    // With the error hidden, the title must move to the warning below it, or the section would
    // appear without a name.
    model.m_showErrors = false;
    EXPECT_EQ(Texts(model.BuildRows()).front(), "Kontoplan\t2.Varning:¤\tKonto saknas\t1510 rad två")
        << "the first shown row of a section carries its title";

    model.m_showErrors = true;
    model.m_filter = CCheckListModel::kShowActive;
    EXPECT_EQ(Texts(model.BuildRows()), (std::vector<std::string>{"Kontoplan\t1.Fel:\tKonto saknas\t1930",
                                                                 "Tamrellstransaktion\t2.Varning:\tObalans\tA3"}));
    // Errors are still switched on here, but the one ready finding is a warning, so the two
    // settings together leave no row.
    model.m_filter = CCheckListModel::kShowReady;
    model.m_showWarnings = false;
    EXPECT_TRUE(model.BuildRows().empty()) << "findings exist but none is shown";
}

TEST(CheckListModel, ReadyToggleAdviceAndButtons)
{
    CCheckList list;
    Fill(list);
    CCheckListModel model(list);
    // The headings take entries 0 and 2, and the chained warning has no index, so the error is at
    // 1 and the lone warning at 3.
    CCheck* error = list.GetAt(1);
    CCheck* warning = list.GetAt(3);

    const SCheckSelectionState nothing = model.DescribeSelection(nullptr);
    EXPECT_EQ(nothing.advice, "");
    EXPECT_EQ(nothing.readyCaption, "Klarmarkera");
    EXPECT_FALSE(nothing.readyEnabled);
    EXPECT_FALSE(nothing.goToEnabled);
    // The error was made with advice 0 and gets the fallback text; the warning's 61557 selects a
    // real one.
    EXPECT_EQ(model.DescribeSelection(error).advice, "Hjälp saknas");
    EXPECT_EQ(model.DescribeSelection(warning).advice, "Välj gå till och se till att transaktionen balanserar");

    const CPDateEx today(2025, 3, 1);
    // With the second argument false even a warning is refused, and its mark stays as it was.
    EXPECT_EQ(model.ToggleReady(warning, false, today, "AB"), EReadyToggle::kRefused);
    EXPECT_FALSE(warning->m_ready);
    // An error can't be marked ready even when the argument allows it, and it has its own result
    // so the caller can tell the two refusals apart.
    EXPECT_EQ(model.ToggleReady(error, true, today, "AB"), EReadyToggle::kErrorRefused);
    EXPECT_FALSE(error->m_ready);
    EXPECT_EQ(model.ToggleReady(warning, true, today, "AB"), EReadyToggle::kToggled);
    EXPECT_TRUE(warning->m_ready);
    EXPECT_EQ(warning->m_readySignature, "AB");
    EXPECT_EQ(model.DescribeSelection(warning).readyCaption, "Aktivera");
    // The second toggle clears the mark and ignores the date and signature passed with it: the
    // month stays 3, not 4, and the signature stays "AB".
    EXPECT_EQ(model.ToggleReady(warning, true, CPDateEx(2025, 4, 1), "CD"), EReadyToggle::kToggled);
    EXPECT_FALSE(warning->m_ready);
    EXPECT_EQ(warning->m_readySignature, "AB") << "clearing keeps the date and signature";
    EXPECT_EQ(warning->m_readyDate.GetMonth(), 3);
}

TEST(CheckListModel, FindingsTextJoinsEachChainWithoutTabs)
{
    CCheckList list;
    Fill(list);
    // The first link has an empty text, and that ends its chain's contribution: "Tom" and a line
    // break come out, while the second link's description and text are left out.
    list.AddCheck(Finding(kCheckWarning, 9, "Tom", ""));
    list.AddCheck(Finding(kCheckWarning, 9, "Efter tom", "syns inte"));
    CCheckListModel model(list);
    EXPECT_EQ(model.GetFindingsText(),
              "Konto saknas\r\n1930\r\n1510 rad två\tObalans\r\nA3\tTom\r\n");
}

TEST(CheckListPrint, SectionsFindingsAndTheirTextLines)
{
    CCheckList list;
    Fill(list);
    // The tab inside the text splits it when printed, so "Första" and "Andra" are drawn as
    // separate texts.
    list.AddCheck(Finding(kCheckWarning, -1, "Delad text", "Första\tAndra"));
    CCheckListPrint print(list);

    CFixedMetricsDC dc;
    CLinePrint engine;
    engine.BeginDocument(&dc);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    print.SetEngine(&engine);
    print.OnPageTop(0, 1);
    print.PrintContents(0);
    // The engine is declared after the print object and so is destroyed first; detaching it leaves
    // no pointer to a dead engine.
    print.SetEngine(nullptr);
    const std::vector<std::string> texts = testsupport::DrawnTexts(engine, 1);
    const std::vector<std::string> expected = {"Tamrellskontroll", "Referens",   "Text",  "Kontoplan", "Typ: Fel",
                                               "Konto saknas",     "1930",       "1510 rad två",   "Tamrellstransaktion",
                                               "Typ: Varning",     "Obalans",    "A3",    "Typ: Varning",
                                               "Delad text",       "Första",     "Andra"};
    // In order, with nothing else between them but wrapped pieces.
    size_t at = 0;
    // Each search starts just after the previous match, which proves the order and keeps the
    // second "Typ: Varning" from matching the first one again. Drawn texts that are not in the
    // expected list are passed over.
    for (const std::string& text : expected)
    {
        const auto found = std::find(texts.begin() + static_cast<long>(at), texts.end(), text);
        ASSERT_NE(found, texts.end()) << text;
        at = static_cast<size_t>(found - texts.begin()) + 1;
    }
}

// One group may gather findings of several descriptions into one chain; each
// is printed as the list shows it, under its own kind and description, and
// only a finding like the one above adds its text alone.
TEST(CheckListPrint, AChainedFindingOfAnotherDescriptionPrintsItsKindAndDescription)
{
    CCheckList list;
    list.AddCheck(std::make_unique<CHeaderCheck>("Årsredovisningen"));
    list.AddCheck(Finding(kCheckWarning, 68, "Verksamheten beskrivs inte", "Bara sätet"));
    list.AddCheck(Finding(kCheckWarning, 68, "K3 gäller inte räkenskapsåret", "BFNAR 2012:1 för tidigt"));
    list.AddCheck(Finding(kCheckWarning, 68, "K3 gäller inte räkenskapsåret", "Även här"));
    list.AddCheck(Finding(kCheckError, 68, "K3 gäller inte räkenskapsåret", "Nu ett fel"));
    // The heading and one chain make 2. If the findings stood apart, the expectations below would
    // say nothing about chained ones.
    ASSERT_EQ(list.GetSize(), 2) << "one chain";
    CCheckListPrint print(list);

    CFixedMetricsDC dc;
    CLinePrint engine;
    engine.BeginDocument(&dc);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    print.SetEngine(&engine);
    // OnPageTop is not called here, so the page title and column names are absent and the drawn
    // texts can be compared as a whole.
    print.PrintContents(0);
    print.SetEngine(nullptr);
    const std::vector<std::string> texts = testsupport::DrawnTexts(engine, 1);
    // "Även här" repeats the kind and description above it and prints its text alone. The last
    // finding differs from it in kind only, and that is enough to print both lines again.
    EXPECT_EQ(texts, (std::vector<std::string>{"Årsredovisningen", "Typ: Varning", "Verksamheten beskrivs inte",
                                               "Bara sätet", "Typ: Varning", "K3 gäller inte räkenskapsåret",
                                               "BFNAR 2012:1 för tidigt", "Även här", "Typ: Fel",
                                               "K3 gäller inte räkenskapsåret", "Nu ett fel"}));
}
