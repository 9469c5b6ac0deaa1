/*
 * Turns the print centre's choices into a print run. PlanPrintRun lists the chosen reports as rows
 * in print order, and the registry's factory for a row's report makes its printable parts.
 * AddPlannedReports puts those parts into one print job, while MergePlannedReports saves them as
 * separate PDF files and joins these into the target. Both collect the titles of what could not be
 * made in the result, which PrintRunMessage words for the user after a merge. A CPrintRunFlags
 * object holds two process-wide flags for its lifetime.
 */
#include "report/print/print_run.h"

#include "print/pdf_merge.h"
#include "print/print_handler.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

#include <climits>
#include <filesystem>

namespace
{
constexpr int kTextNothingToPrint = 21550;
constexpr int kTextFileCreated = 21551;
constexpr int kTextMissingParts = 21552;
constexpr int kTextMergeFailed = 21553;
// This text and the next three are format texts: FormatResArgs fills in the caption of the
// check-list line concerned.
constexpr int kTextNoKindChosen = 21554;
constexpr int kTextNoAnnualReport = 21555;
constexpr int kTextNoDocumentMarked = 21556;
constexpr int kTextNoAppendixMarked = 21557;
constexpr int kTextChosenWithNothing = 21558;

// The captions of the print centre's check-list lines.
enum ELine
{
    kLineReports = 21603,
    kLineReportsEnglish = 21604,
    kLineAppendices = 21606,
    kLineAnnualReport = 21607,
    kLineAnnualReportEnglish = 21608,
    kLineMappingTable = 21611,
};

// Resource ids of the report titles. Only the first has a number and the rest count up from it, so
// kClosingTransactions is 21561 and kControlBalanceTitle 21580; a name inserted in the middle
// would shift the titles after it.
enum ETitle
{
    kVoucherList = 21560,
    kClosingTransactions,
    kGeneralLedger,
    kResultAnalysis,
    kBalanceReport,
    kIncomeReport,
    kFunctionIncome,
    kBalanceTemplate,
    kIncomeTemplate,
    kControlBalance,
    kBalanceSheetEnglish,
    kIncomeStatementEnglish,
    kGeneralActions,
    kAnnualReportActions,
    kAppendices,
    kAnnualReport,
    kAnnualReportEnglish,
    kMappingTable,
    kClosingCheck,
    kAccountSummary,
    kControlBalanceTitle,
};

std::string Title(int id) { return LoadResString(id); }

bool On(const CDInt& value) { return value.GetValue() != 0; }

// An annual report ticked has something to print once it is made and, when
// its tab lists its documents, one of them is marked.
bool AnnualReportPrints(const CPrintDocumentList& documents, const CPrintRunContext& c)
{
    // An empty document list passes, since nothing was there to mark; a list of 4 documents with
    // none marked does not.
    return c.annualReportLoaded && (documents.GetCount() == 0 || documents.AnySelected());
}

// Only the marked appendices chosen (no index), with none marked.
bool NoAppendixMarked(const CBilagePrintInfoData& a)
{
    // A null AppendixSelection answers false, so the appendices stay in the plan when there is no
    // selection to ask. GetSelected is called last, once the cheaper tests have passed.
    return a.Bilagor.GetValue() != 0 && a.BilageForteckning.GetValue() == 0 && a.BlkUrval.GetValue() == 1 &&
           a.AppendixSelection && a.AppendixSelection->GetSelected().empty();
}
} // namespace

// Names the ticked lines that would give no printout, with the reason. The appendix and
// annual-report tests are the same helpers PlanPrintRun uses, so keep the two functions in step.
// Reports that print on their flag alone need no test here.
std::vector<std::string> ChosenWithNothingToPrint(const PrintOptionSet& o, const CPrintRunContext& c)
{
    std::vector<std::string> lines;
    const auto line = [&lines](int reason, int caption) { lines.push_back(FormatResArgs(reason, Title(caption))); };
    if (o.Rapport.Vald && !o.Rapport.HasSomethingToPrint())
        line(kTextNoKindChosen, kLineReports);
    // Without English reports the line is passed over silently, as PlanPrintRun leaves those rows
    // out too.
    if (c.englishAvailable && o.RapportEng.Vald && !o.RapportEng.HasSomethingToPrint())
        line(kTextNoKindChosen, kLineReportsEnglish);
    if (o.Bilage.Vald && !o.Bilage.HasSomethingToPrint())
        line(kTextNoKindChosen, kLineAppendices);
    else if (o.Bilage.Vald && NoAppendixMarked(o.Bilage))
        line(kTextNoAppendixMarked, kLineAppendices);
    const std::pair<const CArsRedovisningEngPrintInfoData*, int> reports[] = {
        {&o.ArsRedovisning, kLineAnnualReport}, {&o.ArsRedovisningEng, kLineAnnualReportEnglish}};
    for (const auto& [report, caption] : reports)
    {
        // The record's address tells the English report from the Swedish one, because both are
        // handled through the same base type.
        if (!report->Vald || (report == &o.ArsRedovisningEng && !c.englishAvailable) ||
            AnnualReportPrints(report->DocumentList, c))
            continue;
        // With the report loaded, AnnualReportPrints can only have failed because documents are
        // listed and none is marked.
        line(c.annualReportLoaded ? kTextNoDocumentMarked : kTextNoAnnualReport, caption);
    }
    if (o.KopplingsTabell.Vald && !o.KopplingsTabell.HasSomethingToPrint())
        line(kTextNoKindChosen, kLineMappingTable);
    return lines;
}

std::string NothingToPrintMessage(const std::vector<std::string>& lines)
{
    std::string text = LoadResString(kTextChosenWithNothing);
    for (const std::string& line : lines)
        text += "\n- " + line;
    return text;
}

// The order of the tests below is the order of the printout, and a report record may give several
// rows: Rapport with BalansR and ResultatR on gives two. A result without rows means that nothing
// is to be printed.
std::vector<CPrintRunRow> PlanPrintRun(const PrintOptionSet& o, const CPrintRunContext& c)
{
    std::vector<CPrintRunRow> rows;
    // The lambda takes flags before headerFlags, but the row's fields are filled with headerFlags
    // first; mixing them up would compile without complaint, as both are unsigned.
    auto add = [&rows](EPrintReport report, const std::string& title, unsigned flags = 0, unsigned headerFlags = 0) {
        rows.push_back({report, title, 0, headerFlags, flags});
    };
    const bool withAccounts = On(o.Rapport.MedKonton);
    const bool englishWithAccounts = On(o.RapportEng.MedKonton);
    if (o.Verifikationslista.Vald)
        add(EPrintReport::VoucherList, Title(kVoucherList));
    if (o.Transaktioner.Vald)
        add(EPrintReport::ClosingTransactions, Title(kClosingTransactions));
    if (o.Huvudbok.Vald)
        add(EPrintReport::GeneralLedger, Title(kGeneralLedger), 0, On(o.Huvudbok.EndastBok) ? 1 : 0);
    if (o.Rapport.Vald)
    {
        if (On(o.Rapport.ResultatAnalys))
            add(EPrintReport::ResultAnalysis, Title(kResultAnalysis));
        // Leaving out the accounts adds 2 to the flags: the balance report goes from 0 to 2, the
        // income report from 1 to 3.
        if (On(o.Rapport.BalansR))
            add(EPrintReport::BalanceReport, Title(kBalanceReport), withAccounts ? 0 : 2);
        if (On(o.Rapport.ResultatR))
            add(EPrintReport::IncomeReport, Title(kIncomeReport), withAccounts ? 1 : 3);
        if (On(o.Rapport.FunkResultatR))
            add(EPrintReport::FunctionIncomeReport, Title(kFunctionIncome));
        if (On(o.Rapport.BalansRMall))
            add(EPrintReport::BalanceTemplate, Title(kBalanceTemplate), 0);
        if (On(o.Rapport.ResultatRMall))
            add(EPrintReport::IncomeTemplate, Title(kIncomeTemplate), 1);
    }
    if (o.KontrollBalansrakning.Vald)
        add(EPrintReport::ControlBalance, Title(kControlBalance));
    if (c.englishAvailable && o.RapportEng.Vald)
    {
        // The English statements use the same values plus 64: a balance sheet without accounts
        // gets 2 + 64 = 66, an income statement with accounts 1 + 64 = 65.
        if (On(o.RapportEng.BalansR))
            add(EPrintReport::BalanceSheetEnglish, Title(kBalanceSheetEnglish), (englishWithAccounts ? 0 : 2) + 64);
        if (On(o.RapportEng.ResultatR))
            add(EPrintReport::IncomeStatementEnglish, Title(kIncomeStatementEnglish),
                (englishWithAccounts ? 1 : 3) + 64);
        // Shares its title with the ordinary English income statement, so with both chosen the
        // rows differ in report and flags but not in title.
        if (On(o.RapportEng.FunkResultatR))
            add(EPrintReport::FunctionIncomeEnglish, Title(kIncomeStatementEnglish), 64);
    }
    if (o.Atgarder.Vald)
        add(EPrintReport::GeneralActions, FormatResArgs(kGeneralActions, c.actionStandard));
    if (o.AtgarderAR.Vald)
        add(EPrintReport::AnnualReportActions, FormatResArgs(kAnnualReportActions, c.actionStandard));
    if (o.Bilage.HasSomethingToPrint() && !NoAppendixMarked(o.Bilage))
        add(EPrintReport::Appendices, Title(kAppendices));
    if (o.ArsRedovisning.Vald && AnnualReportPrints(o.ArsRedovisning.DocumentList, c))
    {
        add(EPrintReport::AnnualReport, Title(kAnnualReport));
        // rows.back() is the row just added, so this has to follow directly after add.
        rows.back().removeUnselectedFromContents = true;
    }
    if (c.englishAvailable && o.ArsRedovisningEng.Vald && AnnualReportPrints(o.ArsRedovisningEng.DocumentList, c))
    {
        add(EPrintReport::AnnualReportEnglish, Title(kAnnualReportEnglish));
        rows.back().removeUnselectedFromContents = true;
    }
    if (o.KopplingsTabell.HasSomethingToPrint())
        add(EPrintReport::MappingTable, Title(kMappingTable));
    if (o.Kontroll.Vald)
        add(EPrintReport::ClosingCheck, Title(kClosingCheck));
    // The value of BaraAnvanda is handed on unchanged as the row's flags.
    if (o.Konto.Vald)
        add(EPrintReport::AccountSummary, Title(kAccountSummary), static_cast<unsigned>(o.Konto.BaraAnvanda.GetValue()));
    return rows;
}

// Answers one title for the whole run: that of the first chosen report in the order below, which
// is not the print order. With Konto and Huvudbok both chosen the account summary gives the title,
// although PlanPrintRun puts it last. The result is empty when nothing is chosen.
std::string GetPrintTitle(const PrintOptionSet& o, const CPrintRunContext& c)
{
    if (o.Konto.Vald)
        return Title(kAccountSummary);
    if (o.Transaktioner.Vald)
        return Title(kClosingTransactions);
    if (o.Verifikationslista.Vald)
        return Title(kVoucherList);
    // The run's title for this report has its own text, kControlBalanceTitle; its row uses
    // kControlBalance.
    if (o.KontrollBalansrakning.Vald)
        return Title(kControlBalanceTitle);
    if (o.Huvudbok.Vald)
        return Title(kGeneralLedger);
    if (o.Rapport.Vald)
    {
        // Same order as the rows of PlanPrintRun, so the title is that of the first kind printed.
        // With no kind on, the search goes on with the reports below.
        const std::pair<const CDInt*, int> kinds[] = {
            {&o.Rapport.ResultatAnalys, kResultAnalysis}, {&o.Rapport.BalansR, kBalanceReport},
            {&o.Rapport.ResultatR, kIncomeReport},        {&o.Rapport.FunkResultatR, kFunctionIncome},
            {&o.Rapport.BalansRMall, kBalanceTemplate},   {&o.Rapport.ResultatRMall, kIncomeTemplate},
        };
        for (const auto& [kind, title] : kinds)
            if (On(*kind))
                return Title(title);
    }
    if (o.RapportEng.Vald)
    {
        if (On(o.RapportEng.BalansR))
            return Title(kBalanceSheetEnglish);
        if (On(o.RapportEng.ResultatR) || On(o.RapportEng.FunkResultatR))
            return Title(kIncomeStatementEnglish);
    }
    // From here on the chosen flag alone decides, without a test of whether the report has
    // something to print.
    if (o.Bilage.Vald)
        return Title(kAppendices);
    if (o.ArsRedovisning.Vald)
        return Title(kAnnualReport);
    if (o.ArsRedovisningEng.Vald)
        return Title(kAnnualReportEnglish);
    if (o.Atgarder.Vald)
        return FormatResArgs(kGeneralActions, c.actionStandard);
    if (o.AtgarderAR.Vald)
        return FormatResArgs(kAnnualReportActions, c.actionStandard);
    if (o.KopplingsTabell.Vald)
        return Title(kMappingTable);
    if (o.Kontroll.Vald)
        return Title(kClosingCheck);
    return std::string();
}

// Page numbers start at 1 and INT_MAX stands for no upper limit. FromPage 3 with ToPage 0 gives 3
// to INT_MAX; a FromPage of 0 or less becomes 1. With AllPages set, both fields are ignored.
void GetPrintPageRange(const PrintOptionSet& o, int& firstPage, int& lastPage)
{
    if (o.AllPages)
    {
        firstPage = 1;
        lastPage = INT_MAX;
        return;
    }
    firstPage = o.FromPage > 0 ? o.FromPage : 1;
    lastPage = o.ToPage > 0 ? o.ToPage : INT_MAX;
}

// Helper for the factories: the part takes over the printable, and AddPart later moves it on into
// the job. A null printable is allowed here and is reported as missing when the run is built.
CPrintRunPart MakePrintRunPart(const CPrintRunRow& row, std::unique_ptr<CPrintData> printable, bool ownPageHeader)
{
    CPrintRunPart part;
    part.title = row.title;
    part.printable = std::move(printable);
    part.ownPageHeader = ownPageHeader;
    return part;
}

// For reports that consist of a single part. The part is moved into the vector because an
// initializer list would have to copy it, and with it the owned printable.
std::vector<CPrintRunPart> OnePrintRunPart(const CPrintRunRow& row, std::unique_ptr<CPrintData> printable,
                                           bool ownPageHeader)
{
    std::vector<CPrintRunPart> parts;
    parts.push_back(MakePrintRunPart(row, std::move(printable), ownPageHeader));
    return parts;
}

// Answers null for a report without a factory, which MakeParts turns into a missing title. The
// pointer leads into the registry's own map, so it is of use only while that entry exists.
const PrintRunPartFactory* CPrintRunRegistry::Find(EPrintReport report) const
{
    const auto found = m_factories.find(report);
    return found == m_factories.end() ? nullptr : &found->second;
}

// The registry is built on the first call, so it is ready even for a caller that runs during
// static initialisation.
CPrintRunRegistry& CPrintRunRegistry::Instance()
{
    static CPrintRunRegistry registry;
    return registry;
}

namespace
{
// The parts of one row; a report without a printer is listed as missing.
std::vector<CPrintRunPart> MakeParts(const CPrintRunRow& row, const PrintOptionSet& options,
                                     const CPrintRunRegistry& registry, CPrintRunResult& result)
{
    const PrintRunPartFactory* factory = registry.Find(row.report);
    if (!factory)
    {
        result.missing.push_back(row.title);
        return {};
    }
    // An empty vector is the factory's way of saying that there was nothing to make; the titles of
    // single failed parts are added later by the callers.
    std::vector<CPrintRunPart> parts = (*factory)(options, row);
    // A chosen report that made no part printed nothing: named, not skipped.
    if (parts.empty())
        result.missing.push_back(row.title);
    return parts;
}

// Hands one part over to the job, header first and then the data. The header calls need the raw
// pointer, which has to be read before the moves below empty part.printable.
void AddPart(CPrintHandler& job, const CPrintRunRow& row, CPrintRunPart& part)
{
    if (part.ownPageHeader)
        job.AddHeaderHookA(part.printable.get(), static_cast<int>(row.headerFlags));
    else
        job.AddHeader("", "", "", true, true, part.printable.get(), static_cast<int>(row.headerFlags));
    // A part with print settings of its own goes in with those, and row.flags is then not used;
    // other parts get the row's flags.
    if (part.printInfo)
        job.AddOwnedPrintDataWithSettings(std::move(part.printable), std::move(part.printInfo));
    else
        job.AddOwnedPrintData(std::move(part.printable), row.flags);
}
} // namespace

// Fills one job with the parts of the planned rows. The result's added flag tells whether
// something reached the job; parts that did not are named in missing, and the remaining rows are
// still handled.
CPrintRunResult AddPlannedReports(CPrintHandler& job, const std::vector<CPrintRunRow>& rows,
                                  const PrintOptionSet& options, const CPrintRunRegistry& registry)
{
    CPrintRunResult result;
    for (const CPrintRunRow& row : rows)
    {
        // Appendices take the printer's own shift on paper.
        job.SetPrinterShiftForNext(row.report == EPrintReport::Appendices);
        // The vector from MakeParts lives until this loop ends and is then destroyed with its
        // parts.
        for (CPrintRunPart& part : MakeParts(row, options, registry, result))
        {
            // What a part asks to keep is copied into the result, so it outlasts the part itself
            // and is held until the caller lets go of the result.
            if (part.keep)
                result.kept.push_back(part.keep);
            if (part.addToJob)
            {
                // There is no merge in this run, hence the null pointer and level 0. An answer
                // other than kToJob means no pages for this job, so the part is listed as missing.
                if (part.addToJob(job, nullptr, 0) == CPrintRunPart::EAdded::kToJob)
                    result.added = true;
                else
                    result.missing.push_back(part.title.empty() ? row.title : part.title);
                continue;
            }
            if (!part.printable)
            {
                // A part its subsystem could not make now is named, not skipped.
                result.missing.push_back(part.title.empty() ? row.title : part.title);
                continue;
            }
            AddPart(job, row, part);
            result.added = true;
        }
    }
    // Without this, a run ending with the appendices would leave the shift switched on for
    // whatever is added to the job next.
    job.SetPrinterShiftForNext(false);
    return result;
}

namespace
{
// The bookmark levels of the appendices in a merged PDF. An appendix goes
// one level below the nearest appendix written before it that stands higher
// in the appendix tree, or right below "Bilagor" when none does: a
// sub-appendix chosen without its main appendix is still merged (the
// outline takes a part at most one level below the one before it), and
// with its whole branch chosen each appendix keeps its tree level.
class CAppendixBookmarkLevels
{
public:
    explicit CAppendixBookmarkLevels(int bookmarkLevel) : m_bookmarkLevel(bookmarkLevel) {}

    // Drops the remembered appendices that stand at the same tree level or deeper; the last one
    // left is the parent. With a base level of 1 and tree levels 1, 3, 2 written in turn, the
    // bookmark levels are 2, 3 and 3: the third drops the second and goes below the first.
    int LevelOf(int treeLevel)
    {
        while (!m_parents.empty() && m_parents.back().treeLevel >= treeLevel)
            m_parents.pop_back();
        return (m_parents.empty() ? m_bookmarkLevel : m_parents.back().bookmarkLevel) + 1;
    }
    // Kept apart from LevelOf so that an appendix that never reached the merge does not become a
    // parent. Call LevelOf with the same tree level first: it removes the entries that would break
    // the rising order of m_parents.
    void Written(int treeLevel, int bookmarkLevel) { m_parents.push_back({treeLevel, bookmarkLevel}); }

private:
    struct SParent
    {
        int treeLevel;
        int bookmarkLevel;
    };
    int m_bookmarkLevel;
    std::vector<SParent> m_parents; // tree levels rising
};
} // namespace

// Makes one PDF per part in a temporary folder and joins them into target with bookmarks. A part
// that fails is named in missing and the others are still merged. The page range and the number of
// copies in options are not applied here.
CPrintRunResult MergePlannedReports(const std::vector<CPrintRunRow>& rows, const PrintOptionSet& options,
                                    const CPrintRunRegistry& registry, const std::string& target)
{
    CPrintRunResult result;
    // Declared before merge and therefore destroyed after it, so the folder object is still there
    // when DoMerge reads the part files.
    CTmpDirectory folder;
    const std::string work = folder.Create();
    // Without a work folder nothing can be made, so the target itself is listed as missing and
    // added stays false.
    if (work.empty())
    {
        result.missing.push_back(target);
        return result;
    }
    CPPdfMerge merge(work);
    for (const CPrintRunRow& row : rows)
    {
        std::vector<CPrintRunPart> parts = MakeParts(row, options, registry, result);
        const bool appendices = row.report == EPrintReport::Appendices;
        // The heading bookmark has to come before GetCurrentLevel is read below, as the appendix
        // levels count from it. It is left out when the row made no parts, which avoids a heading
        // with nothing under it.
        if (appendices && !parts.empty())
            merge.AddBookmark(row.title);
        CAppendixBookmarkLevels appendixLevels(merge.GetCurrentLevel());
        for (CPrintRunPart& part : parts)
        {
            const std::string title = part.title.empty() ? row.title : part.title;
            if (!part.printable && !part.addToJob)
            {
                result.missing.push_back(title);
                continue;
            }
            // A part without a level of its own counts as standing one step below the current
            // bookmark. This tree level matters to appendices only; other parts pass their level
            // on unchanged, 0 included.
            const int treeLevel = part.level > 0 ? part.level : merge.GetCurrentLevel() + 1;
            const int level = appendices ? appendixLevels.LevelOf(treeLevel) : part.level;
            // Compared with the count afterwards, this shows whether the part really reached the
            // merge: 4 before and 5 after means that it did.
            const std::size_t partsBefore = merge.GetParts().size();
            // Only an appendix of the tree (a part that adds itself) has
            // appendices below it; the appendix index has none.
            const auto written = [&] {
                if (appendices && part.addToJob && merge.GetParts().size() > partsBefore)
                    appendixLevels.Written(treeLevel, level);
            };
            // A new job for every part, so that its pages end up in a file and bookmark of their
            // own.
            CPrintHandler job;
            if (part.addToJob)
            {
                // Three outcomes: kToMerge has put its files into the merge itself, kToJob has
                // left pages in job that are saved below, and kNothing has made nothing and is
                // listed as missing. The first two count as added.
                const CPrintRunPart::EAdded added = part.addToJob(job, &merge, level);
                if (added == CPrintRunPart::EAdded::kToMerge)
                    result.added = true;
                if (added != CPrintRunPart::EAdded::kToJob)
                {
                    if (added == CPrintRunPart::EAdded::kNothing)
                        result.missing.push_back(title);
                    written();
                    continue;
                }
            }
            else
                AddPart(job, row, part);
            result.added = true;
            // SaveAsPdf gets a pointer to a copy of the name, so file still holds the original
            // name when it is given to AddFile.
            const std::string file = merge.NextTempFileName();
            std::string path = file;
            // The steps depend on each other and stop at the first failure: prepare all pages,
            // require at least one, save them, and add the file to the merge. Whichever step
            // fails, the title is listed once.
            if (!job.PreparePrinterPages(1, INT_MAX) || job.GetPageStore().GetPageCount() == 0 ||
                !job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "") || !merge.AddFile(file, title, level))
                result.missing.push_back(title);
            // Has to come after AddFile, since it looks for growth in the merge's list of parts.
            written();
        }
    }
    // With nothing added no target file is written. The failed parts can be asked for only after
    // DoMerge, as it may find more of them.
    if (result.added)
    {
        result.merged = merge.DoMerge(target);
        for (const std::string& failed : merge.GetFailedParts())
            result.missing.push_back(failed);
    }
    return result;
}

// Chooses the main text from added and merged, then appends the missing titles as one
// comma-separated list. Meant for results of MergePlannedReports: AddPlannedReports does not set
// merged, so its successful result would read as a failed merge.
std::string PrintRunMessage(const CPrintRunResult& result, const std::string& target)
{
    std::string text;
    if (!result.added)
        text = LoadResString(kTextNothingToPrint);
    else if (result.merged)
        text = FormatResArgs(kTextFileCreated, GetFileNamePart(target));
    else
        text = LoadResString(kTextMergeFailed);
    if (!result.missing.empty())
    {
        std::string names;
        for (const std::string& name : result.missing)
            names += (names.empty() ? "" : ", ") + name;
        text += "\n\n" + FormatResArgs(kTextMissingParts, names);
    }
    return text;
}

// Answers the lowest numbered name that is free or can be freed: an existing file is deleted and
// its name used again. If number 1 exists and cannot be removed, for instance because another
// program holds it open, number 2 is tried, and so on.
std::string MakeUniquePdfName(const std::string& folder)
{
    for (int n = 1;; ++n)
    {
        const std::string path = CombinePath(folder, "Larnex Tamrell utskrift_" + std::to_string(n) + ".pdf");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec) || std::filesystem::remove(path, ec))
            return path;
    }
}

// Returns a reference to the one flag of the process, so callers both read it and assign through
// it.
bool& PrintCentreActive()
{
    static bool active = false;
    return active;
}

// Same pattern as PrintCentreActive; CPrintRunFlags sets it from the appendix options for the
// length of a run.
bool& AppendixOmitSignAndDate()
{
    static bool omit = false;
    return omit;
}

// The old values are saved in the initializer list, before the body overwrites them. The option is
// stored the other way round: MedSignOchDatum 1 gives omit false, 0 gives true.
CPrintRunFlags::CPrintRunFlags(const PrintOptionSet& options)
    : m_active(PrintCentreActive()), m_omit(AppendixOmitSignAndDate())
{
    AppendixOmitSignAndDate() = options.Bilage.MedSignOchDatum.GetValue() == 0;
    PrintCentreActive() = true;
}

// Puts back the saved values instead of plain false, so a run started inside another leaves the
// outer run's flags intact, provided that the inner object is destroyed first.
CPrintRunFlags::~CPrintRunFlags()
{
    PrintCentreActive() = m_active;
    AppendixOmitSignAndDate() = m_omit;
}
