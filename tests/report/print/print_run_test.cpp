/*
 * Follows a print run from the chosen options to the finished job or merged PDF. The options and a
 * context are first turned into a plan of rows, and for each row a registry supplies a factory
 * that makes the printable parts. The parts then go into one print job or are merged into one file
 * with bookmarks, and what could not be printed is named in the result and in the message to the
 * user. Small fake printables stand in for the real reports, and the tests of merged files read
 * the PDF back with outside tools, skipping themselves where qpdf is missing.
 */
#include "report/print/print_run.h"

#include "print/page_store.h"
#include "print/pdf_merge.h"
#include "print/print_handler.h"
#include "tests/support/pdf_outline.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace
{
namespace fs = std::filesystem;

// Groups that need a kind get at least one here, since a chosen group without a kind drops out of
// the plan. The document lists of the annual reports stay empty, and the plan still holds both
// reports; only a list with documents of which none is marked leaves the row out.
void ChooseEverything(PrintOptionSet& o)
{
    o.Konto.Vald = o.Transaktioner.Vald = o.Verifikationslista.Vald = o.Huvudbok.Vald = true;
    o.Rapport.Vald = true;
    o.Rapport.BalansR = o.Rapport.ResultatR = o.Rapport.FunkResultatR = o.Rapport.ResultatAnalys = 1;
    o.Rapport.BalansRMall = o.Rapport.ResultatRMall = 1;
    o.RapportEng.Vald = true;
    o.RapportEng.BalansR = o.RapportEng.ResultatR = o.RapportEng.FunkResultatR = 1;
    o.KontrollBalansrakning.Vald = true;
    o.Bilage.Vald = true;
    o.Bilage.Bilagor = 1;
    o.ArsRedovisning.Vald = o.ArsRedovisningEng.Vald = true;
    o.Atgarder.Vald = o.AtgarderAR.Vald = true;
    o.KopplingsTabell.Vald = true;
    o.KopplingsTabell.SRURak = 1;
    o.Kontroll.Vald = true;
}

TEST(PrintRunPlan, EveryChosenReportInTheFixedOrder)
{
    PrintOptionSet o;
    ChooseEverything(o);
    CPrintRunContext context;
    // Both conditions come from the context, not from the options: the user may have chosen an
    // English or annual report that can't be printed right now.
    context.englishAvailable = true;
    context.annualReportLoaded = true;
    context.actionStandard = "Rex";
    const char* expected[] = {
        "Verifikationslista", "Tamrellstransaktioner", "Huvudbok", "Resultatanalys", "Balansrapport",
        "Resultatrapport", "Funktionsindelad resultatrapport", "Balansr\xC3\xA4kningsmall",
        "Resultatr\xC3\xA4kningsmall", "Kontrollbalansr\xC3\xA4kning", "Balance Sheet", "Income Statement",
        "Income Statement", "Generella \xC3\xA5tg\xC3\xA4rder, Rex", "\xC3\x85tg\xC3\xA4rder \xC3\xA5rsredovisning, Rex",
        "Bilagor", "\xC3\x85rsredovisning", "Annual Report", "Kopplingstabell", "Tamrellskontroll",
        "Kontosammanst\xC3\xA4llning",
    };
    const std::vector<CPrintRunRow> rows = PlanPrintRun(o, context);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].title, expected[i]) << i;
        // The position in the full plan equals the value of the enum, so a new report must be put
        // at the same place in the enum and in the print order.
        EXPECT_EQ(static_cast<int>(rows[i].report), static_cast<int>(i)) << i;
        const bool annualReport =
            rows[i].report == EPrintReport::AnnualReport || rows[i].report == EPrintReport::AnnualReportEnglish;
        EXPECT_EQ(rows[i].removeUnselectedFromContents, annualReport) << i;
    }

    // The options are unchanged, so the rows now missing are left out because of the context
    // alone.
    context.englishAvailable = false;
    context.annualReportLoaded = false;
    for (const CPrintRunRow& row : PlanPrintRun(o, context))
    {
        EXPECT_NE(row.report, EPrintReport::BalanceSheetEnglish);
        EXPECT_NE(row.report, EPrintReport::FunctionIncomeEnglish);
        EXPECT_NE(row.report, EPrintReport::AnnualReport);
        EXPECT_NE(row.report, EPrintReport::AnnualReportEnglish);
    }
}

TEST(PrintRunPlan, FlagsFollowTheOptions)
{
    PrintOptionSet o;
    ChooseEverything(o);
    // Only the Swedish reports lose their accounts; the English ones keep the default of 1. The
    // flags of the two groups therefore differ by more than the language. In both groups the
    // income report has the balance report's value plus 1: 2 and 3, 64 and 65.
    o.Rapport.MedKonton = 0;
    // This choice ends up in the header flags of the ledger, expected as 0 and 1, while
    // BaraAnvanda below goes into the ordinary flags of the account summary, expected as 1 and 0.
    o.Huvudbok.EndastBok = 1;
    o.Konto.BaraAnvanda = 1;
    CPrintRunContext context;
    context.englishAvailable = true;
    const std::pair<EPrintReport, std::pair<unsigned, unsigned>> cases[] = {
        {EPrintReport::BalanceReport, {2, 0}},        {EPrintReport::IncomeReport, {3, 0}},
        {EPrintReport::BalanceSheetEnglish, {64, 0}}, {EPrintReport::IncomeStatementEnglish, {65, 0}},
        {EPrintReport::FunctionIncomeEnglish, {64, 0}}, {EPrintReport::IncomeTemplate, {1, 0}},
        {EPrintReport::GeneralLedger, {0, 1}},        {EPrintReport::AccountSummary, {1, 0}},
    };
    const std::vector<CPrintRunRow> rows = PlanPrintRun(o, context);
    for (const auto& [report, flags] : cases)
    {
        // Without this a report that is absent from the plan would pass, because the loop would
        // then compare nothing.
        bool found = false;
        for (const CPrintRunRow& row : rows)
            if (row.report == report)
            {
                found = true;
                EXPECT_EQ(row.flags, flags.first) << row.title;
                EXPECT_EQ(row.headerFlags, flags.second) << row.title;
            }
        EXPECT_TRUE(found) << static_cast<int>(report);
    }
}

namespace
{
// The marked appendices of a selection.
class CMarked : public IAppendixSelection
{
public:
    explicit CMarked(std::vector<CChosenAppendix> marked) : m_marked(std::move(marked)) {}
    void ClearSelected() override { m_marked.clear(); }
    std::vector<CChosenAppendix> GetSelected() const override { return m_marked; }

private:
    std::vector<CChosenAppendix> m_marked;
};
} // namespace

// Each ticked line that would print nothing is named with its reason and
// left out of the plan; a line with something chosen is neither.
TEST(PrintRunPlan, ATickedLineWithNothingToPrintIsNamedAndLeftOut)
{
    // The option set holds only a pointer to the selection, so both objects are made before the
    // table and outlive each option set that uses them.
    CMarked none({});
    // An entry with default values is enough to count as one marked appendix.
    CMarked one({CChosenAppendix{}});
    struct SCase
    {
        const char* name;
        // Two of the lambdas capture a selection, which a plain function pointer can't hold.
        std::function<void(PrintOptionSet&)> choose;
        bool annualReportLoaded;
        std::vector<std::string> named;
        std::size_t rows;
    };
    // Each case ends in one of two ways: one named line and no row, or no named line and one row.
    // The reason in brackets tells a missing kind from an empty appendix selection, an annual
    // report that doesn't exist and a report without a marked document.
    const SCase cases[] = {
        {"reports without a kind", [](PrintOptionSet& o) { o.Rapport.Vald = true; }, true,
         {"Balans-/Resultatrapporter (inget av dess val \xC3\xA4r markerat)"}, 0},
        {"reports with one kind", [](PrintOptionSet& o) { o.Rapport.Vald = true; o.Rapport.ResultatR = 1; }, true, {}, 1},
        {"English reports without a kind", [](PrintOptionSet& o) { o.RapportEng.Vald = true; }, true,
         {"Balans-/Resultatrapporter engelsk (inget av dess val \xC3\xA4r markerat)"}, 0},
        {"appendices without index or appendices", [](PrintOptionSet& o) { o.Bilage.Vald = true; }, true,
         {"Bilagor (inget av dess val \xC3\xA4r markerat)"}, 0},
        {"the marked appendices, none marked",
         [&none](PrintOptionSet& o) {
             // With BlkUrval 1 the marked appendices decide, so the group is complete as far as
             // its kinds go and still has nothing to print when none is marked.
             o.Bilage.Vald = true;
             o.Bilage.Bilagor = 1;
             o.Bilage.BlkUrval = 1;
             o.Bilage.AppendixSelection = &none;
         },
         true, {"Bilagor (ingen bilaga \xC3\xA4r markerad)"}, 0},
        {"the marked appendices, one marked",
         [&one](PrintOptionSet& o) {
             o.Bilage.Vald = true;
             o.Bilage.Bilagor = 1;
             o.Bilage.BlkUrval = 1;
             o.Bilage.AppendixSelection = &one;
         },
         true, {}, 1},
        {"annual report not made", [](PrintOptionSet& o) { o.ArsRedovisning.Vald = true; }, false,
         {"\xC3\x85rsredovisning (det finns ingen \xC3\xA5rsredovisning)"}, 0},
        {"annual report with no document marked",
         [](PrintOptionSet& o) {
             o.ArsRedovisning.Vald = true;
             o.ArsRedovisning.DocumentList.selected = {false, false};
         },
         true, {"\xC3\x85rsredovisning (inget dokument \xC3\xA4r markerat)"}, 0},
        {"annual report with a document marked",
         [](PrintOptionSet& o) {
             o.ArsRedovisning.Vald = true;
             o.ArsRedovisning.DocumentList.selected = {false, true};
         },
         true, {}, 1},
        {"English annual report not made", [](PrintOptionSet& o) { o.ArsRedovisningEng.Vald = true; }, false,
         {"\xC3\x85rsredovisning p\xC3\xA5 engelska (det finns ingen \xC3\xA5rsredovisning)"}, 0},
        {"mapping table without a kind", [](PrintOptionSet& o) { o.KopplingsTabell.Vald = true; }, true,
         {"Kopplingstabell (inget av dess val \xC3\xA4r markerat)"}, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PrintOptionSet o;
        c.choose(o);
        CPrintRunContext context;
        context.englishAvailable = true;
        context.annualReportLoaded = c.annualReportLoaded;
        EXPECT_EQ(ChosenWithNothingToPrint(o, context), c.named);
        EXPECT_EQ(PlanPrintRun(o, context).size(), c.rows);
    }
    EXPECT_EQ(NothingToPrintMessage({"A (x)", "B (y)"}),
              "F\xC3\xB6ljande valda delar har inget att skriva ut:\n- A (x)\n- B (y)");
}

TEST(PrintRunPlan, TitleAndPageRange)
{
    // The context keeps its defaults, and the title with "Reko" below shows the action standard
    // used when none is set.
    CPrintRunContext context;
    struct Case
    {
        void (*choose)(PrintOptionSet&);
        const char* title;
    };
    // The title is looked up in an order of its own, not the print order: with everything chosen
    // it is the account summary, which is printed last. Within the reports a balance report goes
    // before an income template, whichever was set first.
    const Case cases[] = {
        {[](PrintOptionSet& o) { ChooseEverything(o); }, "Kontosammanst\xC3\xA4llning"},
        {[](PrintOptionSet& o) { o.KontrollBalansrakning.Vald = o.Kontroll.Vald = true; }, "KontrollBalansrakning"},
        {[](PrintOptionSet& o) {
             o.Rapport.Vald = true; // nothing selected in it: the search goes on
             o.RapportEng.Vald = true;
             o.RapportEng.FunkResultatR = 1;
         },
         "Income Statement"},
        {[](PrintOptionSet& o) {
             o.Rapport.Vald = true;
             o.Rapport.ResultatRMall = 1;
             o.Rapport.BalansR = 1;
         },
         "Balansrapport"},
        {[](PrintOptionSet& o) { o.AtgarderAR.Vald = true; }, "\xC3\x85tg\xC3\xA4rder \xC3\xA5rsredovisning, Reko"},
        {[](PrintOptionSet&) {}, ""},
    };
    for (const Case& c : cases)
    {
        PrintOptionSet o;
        c.choose(o);
        EXPECT_EQ(GetPrintTitle(o, context), c.title);
    }

    PrintOptionSet o;
    // The page range is open at the end in two cases: when all pages are wanted, and when the last
    // page is 0. INT_MAX then stands for no limit, so 3 and 0 give page 3 to the end, and 3 and 9
    // give 3 to 9.
    int first = 0, last = 0;
    GetPrintPageRange(o, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, INT_MAX) << "no page limit for all pages";
    o.AllPages = false;
    o.FromPage = 3;
    o.ToPage = 0;
    GetPrintPageRange(o, first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, INT_MAX);
    o.ToPage = 9;
    GetPrintPageRange(o, first, last);
    EXPECT_EQ(last, 9);
}

// The texts of the printables in the order they were laid out.
std::vector<std::string> g_laidOut;

// A printable that puts one numbered line on each page, so the text of a finished PDF shows which
// part and which page it came from. It also notes its text when it is laid out, which gives the
// order without reading a file.
class Lines : public CPrintData
{
public:
    Lines(std::string text, int pages) : m_text(std::move(text)), m_pages(pages) {}
    int PrintContents(unsigned) override
    {
        g_laidOut.push_back(m_text);
        for (int p = 0; p < m_pages; ++p)
        {
            // The break comes before each page except the first, so two pages need one break and
            // no empty page follows the last.
            if (p > 0)
                RequestPageBreak();
            PrintAt(0, m_text + " " + std::to_string(p + 1), 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    std::string m_text;
    int m_pages;
};

// Text and page count are copied into the factory, which is kept by the registry after this
// function has returned. Each call makes a new printable, because a part owns its printable and
// the same registry may serve both a job and a merge.
PrintRunPartFactory Fake(const std::string& text, int pages)
{
    return [text, pages](const PrintOptionSet&, const CPrintRunRow&) {
        std::vector<CPrintRunPart> parts;
        parts.push_back({"", 0, std::make_unique<Lines>(text, pages), nullptr, false, {}, {}});
        return parts;
    };
}

// Gives back what a shell command printed. "command -v" prints nothing for a program that isn't
// installed, which is how the tests below decide to skip.
const auto RunCommand = &testsupport::CommandOutput;

TEST(PrintRun, OneJobHoldsTheReportsAndAReportWithoutPrinterIsNamed)
{
    PrintOptionSet o;
    o.Verifikationslista.Vald = true;
    o.Huvudbok.Vald = true;
    o.Konto.Vald = true;
    CPrintRunRegistry registry;
    registry.Register(EPrintReport::VoucherList, Fake("Verifikation", 2));
    registry.Register(EPrintReport::AccountSummary, Fake("Konto", 1));
    CPrintHandler job;
    // The ledger is planned but has no factory. The run carries on without it and names it by its
    // row title, and the result still counts as added because the other two reports are there.
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(o, CPrintRunContext()), o, registry);
    EXPECT_TRUE(result.added);
    EXPECT_EQ(result.missing, std::vector<std::string>{"Huvudbok"});
    // The list is shared by the tests in this file and must be emptied just before the layout, or
    // texts from an earlier one would be counted.
    g_laidOut.clear();
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    // The account summary is the last in the print order.
    EXPECT_EQ(g_laidOut, (std::vector<std::string>{"Verifikation", "Konto"}));
    EXPECT_GE(job.GetPageStore().GetPageCount(), 2);
}

// A report whose subsystem made no part (nothing of it could be printed)
// is named missing in one job and in the merge alike.
TEST(PrintRun, AReportThatMadeNoPartIsNamed)
{
    PrintOptionSet o;
    o.Bilage.Vald = true;
    o.Bilage.Bilagor = 1;
    o.Konto.Vald = true;
    CPrintRunRegistry registry;
    // This factory exists but returns no parts, unlike a report that was never registered. Both
    // have to end up in the same list of missing parts.
    registry.Register(EPrintReport::Appendices,
                      [](const PrintOptionSet&, const CPrintRunRow&) { return std::vector<CPrintRunPart>(); });
    registry.Register(EPrintReport::AccountSummary, Fake("Konto", 1));
    // One plan serves both calls below, so a difference between job and merge can't come from the
    // planning.
    const std::vector<CPrintRunRow> rows = PlanPrintRun(o, CPrintRunContext());
    CPrintHandler job;
    EXPECT_EQ(AddPlannedReports(job, rows, o, registry).missing, std::vector<std::string>{"Bilagor"});
    const fs::path target = fs::temp_directory_path() / ("tamrell_made_no_part_" + std::to_string(getpid()) + ".pdf");
    const CPrintRunResult merged = MergePlannedReports(rows, o, registry, target.string());
    EXPECT_EQ(merged.missing, std::vector<std::string>{"Bilagor"});
    fs::remove(target);
}

TEST(PrintRun, MergedPdfHasEveryPartInOrderWithAppendicesBelowTheirBookmark)
{
    if (RunCommand("command -v qpdf").empty())
        GTEST_SKIP() << "qpdf is not installed";
    const fs::path folder = fs::temp_directory_path() / ("print_run_test_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string target = (folder / "Utskrift.pdf").string();

    PrintOptionSet o;
    o.Huvudbok.Vald = true;
    o.Bilage.Vald = true;
    o.Bilage.Bilagor = 1;
    // Chosen without a registered factory, so that one report is missing from an otherwise
    // successful merge.
    o.Kontroll.Vald = true;
    CPrintRunRegistry registry;
    registry.Register(EPrintReport::GeneralLedger, Fake("Huvudboken", 2));
    registry.Register(EPrintReport::Appendices, [](const PrintOptionSet&, const CPrintRunRow&) {
        std::vector<CPrintRunPart> parts;
        parts.push_back({"1 Kassa", 0, std::make_unique<Lines>("Kassan", 1), nullptr, false, {}, {}});
        parts.push_back({"2 Bank", 0, std::make_unique<Lines>("Banken", 1), nullptr, false, {}, {}});
        return parts;
    });
    const CPrintRunResult result = MergePlannedReports(PlanPrintRun(o, CPrintRunContext()), o, registry, target);
    EXPECT_TRUE(result.added);
    EXPECT_TRUE(result.merged);
    EXPECT_EQ(result.missing, std::vector<std::string>{"Tamrellskontroll"});
    // The message shows only the file name, without its folder, and adds the missing parts after
    // an empty line.
    EXPECT_EQ(PrintRunMessage(result, target), "Filen 'Utskrift.pdf' \xC3\xA4r skapad.\n\nUtskriften saknar "
                                                "f\xC3\xB6ljande delar: Tamrellskontroll");
    const std::string text = testsupport::PdfPlainText(target);
    // The last page of the ledger is searched for, so finding it before the first appendix shows
    // that the whole ledger comes first.
    const std::size_t ledger = text.find("Huvudboken 2");
    const std::size_t cash = text.find("Kassan 1");
    const std::size_t bank = text.find("Banken 1");
    ASSERT_NE(ledger, std::string::npos) << text;
    ASSERT_NE(cash, std::string::npos) << text;
    ASSERT_NE(bank, std::string::npos) << text;
    EXPECT_LT(ledger, cash);
    EXPECT_LT(cash, bank);
    // Two ledger pages and one page for each appendix make 4. The spaces belong to the column
    // layout of pdfinfo and must match exactly.
    EXPECT_NE(RunCommand("pdfinfo '" + target + "'").find("Pages:           4"), std::string::npos);
    const std::string outline = RunCommand("qpdf --json --json-key=outlines '" + target + "'");
    for (const char* title : {"Huvudbok", "Bilagor", "1 Kassa", "2 Bank"})
        EXPECT_NE(outline.find(std::string("\"title\": \"") + title + "\""), std::string::npos) << outline;
    fs::remove_all(folder);
}

// The appendices chosen, by their levels in the appendix tree (0 the
// appendix index), and the bookmarks of the merged PDF: an appendix chosen
// without the ones above it in the tree goes below the nearest one chosen,
// or right below "Bilagor"; nothing goes below the index.
TEST(PrintRun, AppendicesChosenWithoutTheirParentsAreMergedBelowTheNearestOneChosen)
{
    if (!testsupport::HasQpdf())
        GTEST_SKIP() << "qpdf is not installed";
    const fs::path folder = fs::temp_directory_path() / ("print_run_levels_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string target = (folder / "Bilagor.pdf").string();
    using EAdded = CPrintRunPart::EAdded;
    using Chosen = std::vector<std::pair<std::string, int>>;
    // The number beside each title is its level in the tree, and the expected outline is indented
    // by two spaces for each step below "Bilagor". For "2.1.1" with level 3 after "2 Bank" with
    // level 1, level 2 is missing, so it moves up to sit right below "2 Bank", with four spaces
    // instead of six.
    const struct
    {
        const char* name;
        Chosen chosen;
        std::vector<std::string> outline;
    } cases[] = {
        {"a sub-appendix alone", {{"1.1 Moms", 2}}, {"Bilagor", "  1.1 Moms"}},
        {"two sub-appendices of one main appendix", {{"1.1 Moms", 2}, {"1.2 Skatt", 2}},
         {"Bilagor", "  1.1 Moms", "  1.2 Skatt"}},
        {"whole branches, and one with a level left out",
         {{"1 Kassa", 1}, {"1.1 Kassabok", 2}, {"1.1.1 Kassarapport", 3}, {"2 Bank", 1}, {"2.1.1 Avstämning", 3}},
         {"Bilagor", "  1 Kassa", "    1.1 Kassabok", "      1.1.1 Kassarapport", "  2 Bank",
          "    2.1.1 Avstämning"}},
        {"the index and a sub-appendix", {{"Bilageförteckning", 0}, {"1.1 Moms", 2}},
         {"Bilagor", "  Bilageförteckning", "  1.1 Moms"}},
    };
    PrintOptionSet o;
    o.Bilage.Vald = true;
    o.Bilage.Bilagor = 1;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CPrintRunRegistry registry;
        // The case is captured by reference, which holds because the registry lives and is used
        // within the same turn of the loop.
        registry.Register(EPrintReport::Appendices, [&test](const PrintOptionSet&, const CPrintRunRow&) {
            std::vector<CPrintRunPart> parts;
            for (const auto& [title, level] : test.chosen)
            {
                CPrintRunPart part;
                part.title = title;
                if (level == 0)
                {
                    // The index has level 0 in the tree, but its bookmark belongs right below
                    // "Bilagor", which is level 1 for a part.
                    part.level = 1;
                    part.printable = std::make_unique<Lines>(title, 1);
                }
                else
                {
                    part.level = level;
                    // The function is called after this loop has ended, so it keeps its own copy
                    // of the title.
                    part.addToJob = [title = title](CPrintHandler& job, CPPdfMerge*, int) {
                        job.AddOwnedPrintData(std::make_unique<Lines>(title, 1), 0);
                        return EAdded::kToJob;
                    };
                }
                parts.push_back(std::move(part));
            }
            return parts;
        });
        // A file left by the case before could otherwise be read as the result of a merge that
        // wrote nothing.
        fs::remove(target);
        const CPrintRunResult result = MergePlannedReports(PlanPrintRun(o, CPrintRunContext()), o, registry, target);
        EXPECT_TRUE(result.merged);
        EXPECT_EQ(result.missing, std::vector<std::string>{});
        EXPECT_EQ(testsupport::PdfOutline(target), test.outline);
        const std::string text = testsupport::PdfPlainText(target);
        for (const auto& [title, level] : test.chosen)
            EXPECT_NE(text.find(title + " 1"), std::string::npos) << text;
    }
    fs::remove_all(folder);
}

TEST(PrintRun, MessagesWhenNothingWasAddedOrTheMergeFailed)
{
    // A new result has nothing added, and that alone decides the message; the target path isn't
    // mentioned.
    CPrintRunResult nothing;
    EXPECT_EQ(PrintRunMessage(nothing, "/tmp/x.pdf"), "Det fanns inga uppgifter att skriva ut.");
    CPrintRunResult failed;
    // Something was added but merged stays false, which is how a failed merge is told from an
    // empty run. The missing parts are still listed after the failure.
    failed.added = true;
    failed.missing = {"2 Bank", "Huvudbok"};
    EXPECT_EQ(PrintRunMessage(failed, "/tmp/x.pdf"),
              "PDF-filen kunde inte sammanfogas av delarna.\n\nUtskriften saknar f\xC3\xB6ljande delar: 2 Bank, Huvudbok");
}

TEST(PrintRun, UniquePdfNamesReplaceFilesThatCanGo)
{
    const fs::path folder = fs::temp_directory_path() / ("print_run_names_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string first = MakeUniquePdfName(folder.string());
    EXPECT_EQ(first, (folder / "Larnex Tamrell utskrift_1.pdf").string());
    // The name is now taken. The next call must delete this file and give the same number again,
    // not move on to a second one.
    std::ofstream(first) << "%PDF-";
    EXPECT_EQ(MakeUniquePdfName(folder.string()), first) << "a file that can be deleted is replaced";
    EXPECT_FALSE(fs::exists(first));
    fs::remove_all(folder);
}
} // namespace

// The flags are global and last as long as the object that sets them. Leaving the block must put
// back what was there before, or a later printout outside the print centre would behave as if it
// were still part of the run.
TEST(PrintRunFlags, SetForOneRunAndPutBack)
{
    PrintOptionSet o;
    // The option and the flag are opposites: 0 here makes the appendices omit signature and date,
    // and 1 makes them print both.
    o.Bilage.MedSignOchDatum = 0;
    ASSERT_FALSE(PrintCentreActive());
    {
        const CPrintRunFlags flags(o);
        EXPECT_TRUE(PrintCentreActive());
        EXPECT_TRUE(AppendixOmitSignAndDate());
        o.Bilage.MedSignOchDatum = 1;
        // A second object inside the first takes over the flag at once. The two end in reverse
        // order, so the values from before the outer one are back in the end.
        const CPrintRunFlags inner(o);
        EXPECT_FALSE(AppendixOmitSignAndDate());
    }
    EXPECT_FALSE(PrintCentreActive());
    EXPECT_FALSE(AppendixOmitSignAndDate());
}

// Parts that add themselves (appendices): one to the job, one as a document
// straight into the merge at the level it is given, one that cannot be
// added and is named; printed without a merge, the document is named too.
TEST(PrintRun, PartsThatAddThemselvesJoinTheJobOrTheMerge)
{
    if (RunCommand("command -v qpdf").empty())
        GTEST_SKIP() << "qpdf is not installed";
    const fs::path folder = fs::temp_directory_path() / ("print_run_self_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string target = (folder / "Bilagor.pdf").string();
    using EAdded = CPrintRunPart::EAdded;
    // Filled by the second part each time it is called with a merge, which shows both the level it
    // was given and how often that happened.
    std::vector<int> levels;

    PrintOptionSet o;
    o.Bilage.Vald = true;
    o.Bilage.Bilagor = 1;
    CPrintRunRegistry registry;
    registry.Register(EPrintReport::Appendices, [&levels](const PrintOptionSet&, const CPrintRunRow&) {
        // None of the parts sets a level, so the default applies, and the merge passes it on as 1.
        std::vector<CPrintRunPart> parts(3);
        parts[0].title = "1 Kassa";
        parts[0].addToJob = [](CPrintHandler& job, CPPdfMerge*, int) {
            job.AddOwnedPrintData(std::make_unique<Lines>("Kassan", 1), 0);
            return EAdded::kToJob;
        };
        parts[1].title = "2 Revision";
        parts[1].addToJob = [&levels](CPrintHandler&, CPPdfMerge* merge, int level) {
            // A plain print job passes no merge. The part can't be added then and says so by
            // returning kNothing, which puts its title among the missing ones.
            if (!merge)
                return EAdded::kNothing;
            levels.push_back(level);
            // The document gets a handler of its own, so its pages don't end up in the shared job.
            CPrintHandler document;
            document.AddOwnedPrintData(std::make_unique<Lines>("Revisionen", 1), 0);
            std::string file = merge->NextTempFileName();
            // The order matters: the pages must be laid out before they are saved, and the file
            // must exist before it is merged. The first step that fails stops the rest, and the
            // part is then reported as missing.
            const bool made = document.PreparePrinterPages(1, 10) &&
                              document.SaveAsPdf(false, false, &file, nullptr, true, 0, 0, "") &&
                              merge->AddFile(file, "2 Revision", level);
            return made ? EAdded::kToMerge : EAdded::kNothing;
        };
        parts[2].title = "3 Inbäddad";
        parts[2].addToJob = [](CPrintHandler&, CPPdfMerge*, int) { return EAdded::kNothing; };
        return parts;
    });
    const std::vector<CPrintRunRow> rows = PlanPrintRun(o, CPrintRunContext());
    const CPrintRunResult merged = MergePlannedReports(rows, o, registry, target);
    EXPECT_TRUE(merged.merged);
    EXPECT_EQ(merged.missing, std::vector<std::string>{"3 Inbäddad"});
    EXPECT_EQ(levels, std::vector<int>{1});
    const std::string text = testsupport::PdfPlainText(target);
    const std::size_t cash = text.find("Kassan 1");
    const std::size_t audit = text.find("Revisionen 1");
    ASSERT_NE(cash, std::string::npos) << text;
    ASSERT_NE(audit, std::string::npos) << text;
    // The first part went through the job and the second straight into the merge, and still the
    // order of the parts is kept. The pages waiting in the job must therefore be merged before the
    // document is added.
    EXPECT_LT(cash, audit);

    // The same plan and registry are now used without a merge, so the factory runs again and two
    // parts are missing instead of one.
    CPrintHandler job;
    const CPrintRunResult printed = AddPlannedReports(job, rows, o, registry);
    EXPECT_TRUE(printed.added);
    EXPECT_EQ(printed.missing, (std::vector<std::string>{"2 Revision", "3 Inbäddad"}));
    fs::remove_all(folder);
}
