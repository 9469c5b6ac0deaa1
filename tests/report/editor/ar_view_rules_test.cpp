/*
 * Checks the decisions behind the annual report view and its page without opening a window: the
 * rules are functions that take an SViewState or single values, and most tests run them through a
 * table of cases. View tests start from a state such as ReportPage gives and vary a field or two.
 * The ardlg settings share one installed reader and the values kept from it, so the test that
 * replaces the reader also puts it back to null. The ready-mark tests work on a small tree of
 * headings instead, where each step builds on the states left by the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/editor/ar_dialog_rules.h"
#include "report/editor/ar_view_rules.h"
#include "report/editor/ready_mark.h"
#include "report/model/report_rub.h"

#include <memory>
#include <vector>

using namespace arview;

namespace
{
SViewState ReportPage(bool review, bool english = true)
{
    SViewState state;
    state.hostedPage = kPageReport;
    state.englishAvailable = english;
    state.hasDataDocument = true;
    state.reviewMode = review;
    state.lineCount = 4;
    state.selectedLine = 1;
    state.selectionHasElement = true;
    return state;
}
} // namespace

// The header table as the view lays it out: commands, captions, sizes.
TEST(ArViewRules, HeaderButtonTableInItsOrder)
{
    struct SRow
    {
        int id;
        const char* caption;
        int width, height, gap;
    };
    // A caption packs up to three parts into one string: picture names before the colon, the
    // label, and the tooltip after the line break. An & in the label marks the access key.
    const SRow expected[] = {
        {33124, "", 0, 0, 0},
        {40800, "b_lC_BTNNEWTAMRELL:&Ny not/dokument\nNy not/dokument", 110, 24, 10},
        {40801, "b_lC_BTNCHANGE:&Ändra\nÄndra dokument", 60, 24, 10},
        {33158, "b_LC_ATGARDER:Åtgärder\nÅtgärder årsredovisning, Reko/Rex", 80, 24, 10},
        {33033, "b_CC_KLARUTANTEXT|KLARUTANTEXTDISABLED:\nKlarmarkera dokument (Ctrl+Skift+K)", 25, 24, 15},
        {33115, "Årsredovisning\nÅrsredovisning (Ctrl+Skift+Å)", 90, 24, 20},
        {45010, "b_CC_BOLD_TEXT_BTN|BOLD_TEXT_BTN_DIS:\nFet", 24, 24, 5},
        {45011, "b_CC_ITALIC_TEXT_BTN|ITALIC_TEXT_BTN_DIS:\nKursiv", 24, 24, 5},
        {45016, "b_CC_UNDERLINE_TEXT_BTN|UNDERLINE_TEXT_BTN_DIS:\nUnderstruken", 24, 24, 15},
        {45018, "R&edigera\nRedigera", 60, 24, 15},
        {45025, "S&venska", 60, 24, 10},
        {45024, "E&ngelska", 60, 24, 10},
        {45023, "Översätt\nÖppna dialog för att skriva in engelsk text", 80, 24, 10},
    };
    const auto& table = HeaderButtons();
    // Stops the test when the counts differ, so that the loop cannot index past the end of the
    // shorter table.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i)
    {
        EXPECT_EQ(table[i].id, expected[i].id) << i;
        EXPECT_EQ(ButtonCaption(table[i]), expected[i].caption) << i;
        EXPECT_EQ(table[i].width, expected[i].width) << i;
        EXPECT_EQ(table[i].height, expected[i].height) << i;
        EXPECT_EQ(table[i].gap, expected[i].gap) << i;
    }
}

TEST(ArViewRules, CaptionsSplitIntoPicturesLabelAndTooltip)
{
    // The colon ends the pictures and the line break ends the label; a part that is not there
    // leaves its field empty. Two picture names joined by | stay together as one string. In the
    // bold button's caption the line break follows the colon at once, so it has pictures and a
    // tooltip but no label.
    EXPECT_EQ(SplitButtonCaption("b_lC_BTNCHANGE:&Ändra\nÄndra dokument"),
              (SButtonCaption{"b_lC_BTNCHANGE", "&Ändra", "Ändra dokument"}));
    EXPECT_EQ(SplitButtonCaption("b_CC_BOLD_TEXT_BTN|BOLD_TEXT_BTN_DIS:\nFet"),
              (SButtonCaption{"b_CC_BOLD_TEXT_BTN|BOLD_TEXT_BTN_DIS", "", "Fet"}));
    EXPECT_EQ(SplitButtonCaption("R&edigera\nRedigera"), (SButtonCaption{"", "R&edigera", "Redigera"}));
    EXPECT_EQ(SplitButtonCaption("S&venska"), (SButtonCaption{"", "S&venska", ""}));
    EXPECT_EQ(SplitButtonCaption(""), SButtonCaption{});
}

// Which buttons each hosted page shows; the language buttons in review
// mode only, "Översätt" in edit mode only, neither without English.
TEST(ArViewRules, ButtonsShownForTheHostedPage)
{
    // The ids stand in the order of the header table, so each expected text reads as the buttons
    // do from first to last. 33124 is asked for too, but none of the states below shows it.
    const int all[] = {33124, 40800, 40801, 33158, 33033, 33115, 45010, 45011, 45016, 45018, 45025, 45024, 45023};
    // Each id is followed by a space, the last one as well, which is why the expected texts end in
    // one.
    auto shown = [&](const SViewState& state) {
        std::string ids;
        for (int id : all)
            if (IsHeaderButtonShown(id, state))
                ids += std::to_string(id) + " ";
        return ids;
    };
    SViewState start;
    start.hostedPage = kPageStart;
    SViewState actions;
    actions.hostedPage = kPageActions;
    // Review mode and English are both on here, so the missing data document alone takes away
    // 45025 and 45024.
    SViewState noReport = ReportPage(true);
    noReport.hasDataDocument = false;
    EXPECT_EQ(shown(SViewState{}), "");
    EXPECT_EQ(shown(start), "");
    // 33115 shows on the actions page but not on the report page.
    EXPECT_EQ(shown(actions), "40800 33115 ");
    EXPECT_EQ(shown(ReportPage(true)), "40800 40801 33158 33033 45010 45011 45016 45018 45025 45024 ");
    EXPECT_EQ(shown(ReportPage(false)), "40800 40801 33158 33033 45010 45011 45016 45018 45023 ");
    EXPECT_EQ(shown(ReportPage(true, false)), "40800 40801 33158 33033 45010 45011 45016 45018 ");
    EXPECT_EQ(shown(ReportPage(false, false)), "40800 40801 33158 33033 45010 45011 45016 45018 ");
    EXPECT_EQ(shown(noReport), "40800 40801 33158 33033 45010 45011 45016 45018 ");
}

TEST(ArViewRules, CommandEnabling)
{
    SViewState start;
    start.hostedPage = kPageStart;
    SViewState actions;
    actions.hostedPage = kPageActions;
    // 40801 is off for K2 on the actions page only; the K2 report page and the actions page
    // without K2 both leave it on.
    SViewState k2Actions = actions;
    k2Actions.k2 = true;
    SViewState k2Report = ReportPage(true);
    k2Report.k2 = true;
    struct SCase
    {
        const char* name;
        SViewState state;
        int command;
        bool enabled;
    };
    SViewState first = ReportPage(true);
    first.selectedLine = 0;
    // The last of four lines has index 3.
    SViewState last = ReportPage(true);
    last.selectedLine = 3;
    // With no selection the index is -1, which is not the first line, so "previous" stays enabled.
    // Only index 0 counts as standing at the start.
    SViewState none = ReportPage(true);
    none.selectedLine = -1;
    SViewState empty = ReportPage(true);
    // The selected index is -1 as in the state above, but with no lines at all "first" is off. The
    // line count has to be looked at as well as the selection.
    empty.lineCount = 0;
    empty.selectedLine = -1;
    SViewState root = ReportPage(true);
    // A line is selected, but there is no element behind it, and delete needs one.
    root.selectionHasElement = false;
    const SCase cases[] = {
        {"new without page", SViewState{}, 40800, false},
        {"new on the start page", start, 40800, false},
        {"new on the actions", actions, 40800, true},
        {"change on K2 actions", k2Actions, 40801, false},
        {"change on actions", actions, 40801, true},
        {"change on K2 report", k2Report, 40801, true},
        {"ready mark on the start page", start, 33033, false},
        {"delete on the start page", start, 40803, false},
        {"delete on actions", actions, 40803, true},
        {"delete without element", root, 40803, false},
        {"first at the first line", first, 40806, false},
        {"previous at the first line", first, 40807, false},
        {"previous without selection", none, 40807, true},
        {"first without lines", empty, 40806, false},
        {"next at the last line", last, 40808, false},
        {"last at the last line", last, 40809, false},
        {"next inside", ReportPage(true), 40808, true},
        {"steps off the report", actions, 40808, false},
        {"translate without English", ReportPage(false, false), 45023, false},
        {"page command always", start, 33115, true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IsCommandEnabled(c.command, c.state), c.enabled) << c.name;
}

TEST(ArViewRules, CaptionsOfTheNewAndEditButtons)
{
    SViewState actions;
    actions.hostedPage = kPageActions;
    // The actions page changes the label and the tooltip and keeps the picture. On the report page
    // the text is the same as in the header table.
    EXPECT_EQ(NewButtonCaption(actions), "b_lC_BTNNEWTAMRELL:&Ny åtgärd\nNy åtgärd");
    EXPECT_EQ(NewButtonCaption(ReportPage(true)), "b_lC_BTNNEWTAMRELL:&Ny not/dokument\nNy not/dokument");
    // True gives the text that the header table has for 45018; false offers to look at the
    // document instead of editing it.
    EXPECT_EQ(EditButtonCaption(true), "R&edigera\nRedigera");
    EXPECT_EQ(EditButtonCaption(false), "&Granska\nGranska");
}

TEST(ArViewRules, ForwardedCommands)
{
    for (int id : {45003, 45005, 45006, 45008, 45009, 45012, 45013, 45014, 45015, 45017, 45018, 45031, 33063, 40800,
                   40801, 33033, 40803, 40806, 40809, 45010, 45011, 45016, 45023})
        EXPECT_TRUE(IsForwardedCommand(id)) << id;
    // 45004 lies between the forwarded 45003 and 45005, so the rule cannot be a plain range of
    // ids. The language buttons 45024 and 45025 stay with the view, while their neighbour 45023 is
    // forwarded.
    for (int id : {33115, 33158, 45024, 45025, 45004, 1011})
        EXPECT_FALSE(IsForwardedCommand(id)) << id;
}

// The report page of a closing without a report that may not be changed
// asks to unlock; a refusal shows the start page.
TEST(ArViewRules, ReportPageWithoutReportFallsBackToTheStartPage)
{
    // Both answers below raise this one counter, so it shows how often the question was put,
    // whatever the reply.
    int asked = 0;
    auto refuse = [&] {
        ++asked;
        return false;
    };
    auto allow = [&] {
        ++asked;
        return true;
    };
    EXPECT_EQ(ResolvePage(kPageReport, false, false, refuse), kPageStart);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ResolvePage(kPageReport, false, false, allow), kPageReport);
    EXPECT_EQ(ResolvePage(kPageReport, true, false, refuse), kPageReport);
    EXPECT_EQ(ResolvePage(kPageReport, false, true, refuse), kPageReport);
    EXPECT_EQ(ResolvePage(kPageActions, false, false, refuse), kPageActions);
    // Five calls, two questions: only the first two have both flags false on the report page. A
    // single true flag is enough to skip the question, and so is another page, even when the reply
    // would have been a refusal.
    EXPECT_EQ(asked, 2);
}

// ---- the page's rules -------------------------------------------------------

TEST(ArDialogRules, SettingsAreReadOncePerRun)
{
    int reads = 0;
    // The reader refers to the local counter, so it must be replaced before this test returns.
    ardlg::SetSettingReader([&](const char* key) {
        ++reads;
        return std::string(key) == "VisaDokumentId" ? std::string("1") : std::string("https://tjanst.example/");
    });
    EXPECT_TRUE(ardlg::ShowDocumentIdSetting());
    EXPECT_TRUE(ardlg::ShowDocumentIdSetting());
    EXPECT_EQ(ardlg::ServiceDirectoryBaseUrl(), "https://tjanst.example/");
    EXPECT_EQ(ardlg::ServiceDirectoryBaseUrl(), "https://tjanst.example/");
    // Four calls lead to two reads, one for each key, as a value is kept once it has been read.
    EXPECT_EQ(reads, 2);
    // Installing a reader also drops the kept values; otherwise the next check would still see the
    // "1" read above.
    ardlg::SetSettingReader([](const char*) { return std::string("0"); });
    EXPECT_FALSE(ardlg::ShowDocumentIdSetting());
    ardlg::SetSettingReader([](const char*) { return std::string(); });
    EXPECT_FALSE(ardlg::ShowDocumentIdSetting());
    EXPECT_EQ(ardlg::ServiceDirectoryBaseUrl(), "");
    // Two things are needed, the flag and a service address, so only the last of the three calls
    // gives true.
    EXPECT_FALSE(ardlg::ReviewToggleCopiesSubmission(true, ""));
    EXPECT_FALSE(ardlg::ReviewToggleCopiesSubmission(false, "https://tjanst.example/"));
    EXPECT_TRUE(ardlg::ReviewToggleCopiesSubmission(true, "https://tjanst.example/"));
    // The reader is shared by the whole program; without this a later test would get the answers
    // of this one.
    ardlg::SetSettingReader(nullptr);
}

TEST(ArDialogRules, DocumentIdLabel)
{
    using L = ardlg::SDocumentIdLabel;
    // With the first argument false the label stays at its default, although the setting, the
    // third argument, is on. With it true, the id is filled in and the setting decides whether it
    // is visible.
    EXPECT_EQ(ardlg::DocumentIdLabel(false, "S1880", true, false, true), L{});
    EXPECT_EQ(ardlg::DocumentIdLabel(true, "S1880", true, false, true), (L{"S1880", true}));
    EXPECT_EQ(ardlg::DocumentIdLabel(true, "S1880", false, false, true), (L{"S1880", false}));
    // A digitally filed document that left the template shows even when the setting is 0.
    EXPECT_EQ(ardlg::DocumentIdLabel(true, "E3", false, true, false), (L{"***E3***", true}));
    // Digital again, but the last argument says that the document is in the template: no stars,
    // and the setting 0 hides the label as usual.
    EXPECT_EQ(ardlg::DocumentIdLabel(true, "S1880", false, true, true), (L{"S1880", false}));
}

TEST(ArDialogRules, HelpContextAndGoToPages)
{
    EXPECT_EQ(ardlg::HelpContext("S1880"), 1880L << 16);
    // The digits are gathered into one number and moved up 16 bits, so the letter in the middle is
    // skipped: 1880 * 65536 = 123207680.
    EXPECT_EQ(ardlg::HelpContext("S18a80"), 1880L << 16);
    // Digits alone are not enough: this id has 12 in it and still gets the general 819.
    EXPECT_EQ(ardlg::HelpContext("E12"), 819);
    EXPECT_EQ(ardlg::HelpContext(""), 819);
    EXPECT_EQ(ardlg::GoToPage(1011, 0), 11005);
    EXPECT_EQ(ardlg::GoToPage(2739, 0), 11006);
    // Only 1 as the second argument leads to 11007; 2 gives the same page as 0.
    EXPECT_EQ(ardlg::GoToPage(2739, 2), 11006);
    EXPECT_EQ(ardlg::GoToPage(2739, 1), 11007);
    EXPECT_EQ(ardlg::GoToPage(2740, 1), 12002);
    EXPECT_EQ(ardlg::GoToPage(2741, 0), 12006);
    // 0 means that the command leads to no page.
    EXPECT_EQ(ardlg::GoToPage(9835, 0), 0);
}

TEST(ArDialogRules, ChangeTextReadOnlyAndWhenItIsUsed)
{
    // The document id is used only when there is no element name.
    EXPECT_EQ(ardlg::ChangeTextElementName("", "S1880"), "S1880");
    EXPECT_EQ(ardlg::ChangeTextElementName("Flerarsoversikt", "S1880"), "Flerarsoversikt");
    struct SCase
    {
        const char* name;
        bool k2, editable;
        int level;
        bool readOnly;
    };
    // The first case is the base: editable at level 2. The last two change one value of it,
    // editable to false and the level to 1, and each alone makes the text read-only. The two
    // Flerarsoversikt cases differ only in K2, which locks that text. The second and third show
    // that names are compared without regard to case.
    const SCase cases[] = {
        {"Redovisningsprinciper", true, true, 2, false},
        {"ForvaltningsberattelseAbstract", false, true, 2, true},
        {"forvaltningsberattelseabstract", false, true, 2, true},
        {"Flerarsoversikt", true, true, 2, true},
        {"Flerarsoversikt", false, true, 2, false},
        {"Table_Loner", false, true, 3, true},
        {"OvrigaAvsattningar_Typ1", false, true, 3, true},
        {"NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningar2", false, true, 3, true},
        {"Redovisningsprinciper", true, false, 2, true},
        {"Redovisningsprinciper", true, true, 1, true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ardlg::IsChangeTextReadOnly(c.name, c.k2, c.editable, c.level), c.readOnly) << c.name;

    // The first call is the only one that gives true. The next two turn off one flag each, "s1910"
    // is refused by its name, and "underskrifter" because it equals the last argument apart from
    // case.
    EXPECT_TRUE(ardlg::UsesChangeTextDialog(true, true, "Redovisningsprinciper", "Underskrifter"));
    EXPECT_FALSE(ardlg::UsesChangeTextDialog(false, true, "Redovisningsprinciper", "Underskrifter"));
    EXPECT_FALSE(ardlg::UsesChangeTextDialog(true, false, "Redovisningsprinciper", "Underskrifter"));
    EXPECT_FALSE(ardlg::UsesChangeTextDialog(true, true, "s1910", "Underskrifter"));
    EXPECT_FALSE(ardlg::UsesChangeTextDialog(true, true, "underskrifter", "Underskrifter"));
    EXPECT_FALSE(ardlg::UsesChangeTextDialog(true, true, "UndertecknandeForetradareRevisionspateckningAbstract", ""));
}

// Documents of repeated entries let a digitally filed report add and delete
// rows; a few notes count as such only with the K3 or latest digital template.
TEST(ArDialogRules, RowEditingDocumentsOfADigitalReport)
{
    struct SCase
    {
        const char* docId;
        bool digital;
        bool k3OrLatest;
        int regime;
        bool submission;
        int version;
        bool rowEditing;
    };
    // A name that ends in "tuple", in any case, is enough by itself, even when the report is not
    // digital. NotErsattningRevisorer needs both the digital and the k3OrLatest flag and fails
    // when either is off. NotOvrigaRorelseintakter passes with regime 2, submission on and version
    // 21, and fails with submission off or with regime 3 and version 33.
    const SCase cases[] = {
        {"LanderfordelningMedelantaletAnstalldaTuple", false, false, 2, false, 20, true},
        {"xTUPLE", false, false, 0, false, -1, true},
        {"Tuple", true, true, 3, true, 33, false}, // five characters are no tuple name
        {"NotErsattningRevisorer", true, true, 3, true, 33, true},
        {"noterSATTNINGrevisorer", true, true, 2, true, 21, true},
        {"NotErsattningRevisorer", false, true, 3, true, 33, false},
        {"NotErsattningRevisorer", true, false, 2, true, 20, false},
        {"NotOvrigaRorelseintakter", true, true, 2, true, 21, true},
        {"NotOvrigaRorelseintakter", true, true, 3, true, 33, false},
        {"NotOvrigaRorelseintakter", true, true, 2, false, 21, false},
        {"Redovisningsprinciper", true, true, 3, true, 33, false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ardlg::IsTupleTableDocId(c.docId, c.digital, c.k3OrLatest, c.regime, c.submission, c.version),
                  c.rowEditing)
            << c.docId << " " << c.digital << c.k3OrLatest << " " << c.regime;
}

// In a digitally filed report a change of the column titles (or without a
// current cell) goes to the change-text dialog, data rows are edited in
// place; documents with row editing edit everything in place except the
// depreciation principles.
TEST(ArDialogRules, GridCellsOfADigitalReportThatGoToTheChangeTextDialog)
{
    const std::string depreciation = "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple";
    struct SCase
    {
        bool usesChangeText;
        bool rowEditing;
        std::string docId;
        int gridRow;
        bool changeText;
    };
    // Grid row 0 holds the column titles, -1 means no current cell, and 1 and 3 are data rows. The
    // first flag decides before the rest: when it is false, even row 0 is edited in place.
    const SCase cases[] = {
        {false, false, "Redovisningsprinciper", 0, false},
        {true, false, "Redovisningsprinciper", 0, true},
        {true, false, "Redovisningsprinciper", -1, true},
        {true, false, "Redovisningsprinciper", 1, false},
        {true, true, "NotErsattningRevisorer", 0, false},
        {true, true, "NotErsattningRevisorer", -1, false},
        {true, true, depreciation, 0, true},
        {true, true, depreciation, 3, false},
        {true, true, "_AvskrivningsprincipMateriellaAnlaggningstillgangarMarkanlaggningarTuple", 0, true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ardlg::GridCellGoesToChangeText(c.usesChangeText, c.rowEditing, c.docId, c.gridRow), c.changeText)
            << c.docId << " row " << c.gridRow;
    EXPECT_TRUE(ardlg::IsDepreciationPrincipleTuple(depreciation));
    // Ending in "Tuple" does not make a name a depreciation principle. The match is not tied to
    // the first character either, as the table above has one with a leading underscore that goes
    // to the dialog.
    EXPECT_FALSE(ardlg::IsDepreciationPrincipleTuple("LanderfordelningMedelantaletAnstalldaTuple"));
}

TEST(ArDialogRules, KeptAlternativeQuestionTexts)
{
    EXPECT_EQ(ardlg::KeptAlternativeQuestion(), "Det finns redan ett ändrat alternativ.\n\nVill du fortsätta ändringen "
                                                "och överge det tidigare ändrade alternativet?");
    // One string holds all three button texts, parted by semicolons, so a text cannot contain a
    // semicolon itself.
    EXPECT_EQ(ardlg::KeptAlternativeButtons(), "&Fortsätt;&Välj ändrat alt.;Avbryt");
}

// ---- the ready mark -----------------------------------------------------------

TEST(ReadyMark, ToggleMarksSubDocumentsAndClearsReadyOnesAbove)
{
    // The top heading lives on the stack and owns the others, which are handed over as unique_ptr.
    // The plain pointers are kept for the checks and are valid as long as top is.
    CReportRub top("Noter");
    auto* middle = new CReportRub("Not 1");
    top.AddSubHeading(std::unique_ptr<CReportRub>(middle));
    auto* deep = new CReportRub("Not 1 a");
    middle->AddSubHeading(std::unique_ptr<CReportRub>(deep));
    auto* sibling = new CReportRub("Not 2");
    top.AddSubHeading(std::unique_ptr<CReportRub>(sibling));
    // A line number is an index into this list, and the depths have to agree with how the headings
    // are nested above.
    const std::vector<CArTreeLine> lines = {{&top, 0, "Noter"}, {middle, 1, "Not 1"}, {deep, 2, "Not 1 a"},
                                            {sibling, 1, "Not 2"}};
    // One digit for each document in line order, 0 for no mark and 1 for ready: "0001" means that
    // only the sibling is ready.
    auto states = [&] {
        return std::to_string(top.m_status) + std::to_string(middle->m_status) + std::to_string(deep->m_status) +
               std::to_string(sibling->m_status);
    };

    // A document made ready makes everything below it ready.
    EXPECT_TRUE(readymark::ToggleReadyMarkOfLine(lines, 0));
    EXPECT_EQ(states(), "1111");
    // Taking the mark off a deep one takes it off the ready ones above, not off its siblings.
    EXPECT_TRUE(readymark::ToggleReadyMarkOfLine(lines, 2));
    EXPECT_EQ(states(), "0001");
    // A changed document becomes ready; an unknown state stays.
    middle->m_status = readymark::kChanged;
    EXPECT_TRUE(readymark::ToggleReadyMarkOfLine(lines, 1));
    // The mark spreads down to the deep document but not up: the top one stays at 0 although
    // everything below it is now ready.
    EXPECT_EQ(states(), "0111");
    deep->m_status = 3;
    // Works on the heading itself, without the list of lines.
    readymark::ToggleDocumentReadyMark(*deep);
    EXPECT_EQ(deep->m_status, 3);
    EXPECT_FALSE(readymark::ToggleReadyMarkOfLine(lines, 4));
    EXPECT_FALSE(readymark::ToggleReadyMarkOfLine(lines, -1));
    EXPECT_EQ(readymark::ChangeReadyQuestion(),
              "Dokumentet är klarmarkerat. Vill du ta bort klarmarkeringen och fortsätta ändra dokumentet?");
    EXPECT_EQ(readymark::ChangeReadyButtons(), "OK;Avbryt");
}

// Six icons: the ready-mark state (an unknown state looks like no mark) of a
// top-level document and of a sub-document at any depth.
TEST(ReadyMark, TreeIconFollowsTheStateAndWhetherTheDocumentIsTopLevel)
{
    struct Case
    {
        int status;
        int depth;
        readymark::EDocumentIcon icon;
    };
    // Depth matters only as 0 or more than 0, so depths 1, 2 and 3 share one set of icons. States
    // 3 and -1 are unknown, one above and one below the known 0 to 2, and both get the plain icon.
    const Case cases[] = {
        {0, 0, readymark::kIconDocument},         {1, 0, readymark::kIconDocumentReady},
        {2, 0, readymark::kIconDocumentChanged},  {3, 0, readymark::kIconDocument},
        {0, 1, readymark::kIconSubDocument},      {1, 1, readymark::kIconSubDocumentReady},
        {2, 3, readymark::kIconSubDocumentChanged}, {-1, 2, readymark::kIconSubDocument},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readymark::DocumentIcon(c.status, c.depth), c.icon) << c.status << " " << c.depth;
}

TEST(ArDialogRules, ReviewShowsTheLevel2DocumentOnlyForK3OrTheLatestDigitalTemplates)
{
    struct Case
    {
        int regime;
        bool digital;
        bool latest;
        bool climbs;
    };
    // Each case that gives true is digital. Regime 3 then needs nothing more, while 1 and 2 also
    // need the latest template: 2 with digital alone gives false. Regime 0 gives false even with
    // both flags on.
    const Case cases[] = {
        {3, true, false, true},  {2, true, true, true},   {1, true, true, true},   {2, true, false, false},
        {3, false, true, false}, {0, true, true, false},  {2, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ardlg::ReviewShowsLevel2Document(c.regime, c.digital, c.latest), c.climbs)
            << c.regime << " " << c.digital << " " << c.latest;
}
