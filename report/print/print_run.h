#pragma once

#include "report/print/print_option_set.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CPPdfMerge;
class CPrintData;
class CPrintHandler;

// The reports of a print run, in the order they are printed.
enum class EPrintReport
{
    VoucherList,
    ClosingTransactions,
    GeneralLedger,
    ResultAnalysis,
    BalanceReport,
    IncomeReport,
    FunctionIncomeReport,
    BalanceTemplate,
    IncomeTemplate,
    ControlBalance,
    BalanceSheetEnglish,
    IncomeStatementEnglish,
    FunctionIncomeEnglish,
    GeneralActions,
    AnnualReportActions,
    Appendices,
    AnnualReport,
    AnnualReportEnglish,
    MappingTable,
    ClosingCheck,
    AccountSummary,
};

// What the run needs to know of the closing.
struct CPrintRunContext
{
    bool englishAvailable = false;   // English version on, not a digital K3 closing
    bool annualReportLoaded = false;
    std::string actionStandard = "Reko"; // ActionListStandardName
};

// One report of the run: its PDF part title and bookmark level (0 the
// current level), and the flags its page header and printable get.
struct CPrintRunRow
{
    EPrintReport report;
    std::string title;
    int level = 0;
    unsigned headerFlags = 0;
    unsigned flags = 0;
    // The annual reports' tables of contents leave out the documents that
    // are not selected, in Swedish and in English alike.
    bool removeUnselectedFromContents = false;
};

// The chosen reports in print order (a report chosen with nothing selected
// in it, and the English reports when English is not available, are left
// out).
std::vector<CPrintRunRow> PlanPrintRun(const PrintOptionSet& options, const CPrintRunContext& context);

// The ticked lines of the print centre that have nothing to print, each its
// line's caption with the reason: a report line with none of its kinds
// chosen, an annual report not made yet or with none of its documents
// marked, the marked appendices with none marked. The plan leaves them out,
// so the run names them to the user before it prints anything.
std::vector<std::string> ChosenWithNothingToPrint(const PrintOptionSet& options, const CPrintRunContext& context);

// The message naming those lines: "Följande valda delar har inget att skriva
// ut:" and one line each.
std::string NothingToPrintMessage(const std::vector<std::string>& lines);

// The title of the first chosen report by the title precedence (the account
// summary first); empty when none is chosen.
std::string GetPrintTitle(const PrintOptionSet& options, const CPrintRunContext& context);

// The page range to output: 1 to the end for all pages or a range without
// an end (no page limit).
void GetPrintPageRange(const PrintOptionSet& options, int& firstPage, int& lastPage);

// One printable of a report with the title and level of its PDF part (an
// appendix report has one part per appendix).
struct CPrintRunPart
{
    std::string title;
    int level = 0;
    std::unique_ptr<CPrintData> printable;
    std::unique_ptr<CPrintInfoStruct> printInfo;
    // The printable draws its whole page header itself (its page hook only,
    // no title line and footer of the job).
    bool ownPageHeader = false;
    // A part that adds itself (an appendix) in place of a printable: given
    // the job, in merged output the run's merge (else null) and the part's
    // bookmark level there.
    enum class EAdded
    {
        kNothing, // named among the missing parts
        kToJob,   // its pages are in the job
        kToMerge, // it went into the merge as a document of its own
    };
    std::function<EAdded(CPrintHandler& job, CPPdfMerge* merge, int level)> addToJob;
    // Kept until the report's last part is printed (a state its later parts
    // print with).
    std::shared_ptr<void> keep;
};

// Makes the printables of one report; each report's subsystem registers its
// own. An empty result means the report had nothing to print; a part
// without a printable (its data cannot be reached now) is named among the
// missing parts.
// A part with the report's title (a null printable is named missing), and
// the report as that one part.
CPrintRunPart MakePrintRunPart(const CPrintRunRow& row, std::unique_ptr<CPrintData> printable,
                               bool ownPageHeader = true);
std::vector<CPrintRunPart> OnePrintRunPart(const CPrintRunRow& row, std::unique_ptr<CPrintData> printable,
                                           bool ownPageHeader = true);

// The data a printout reads, made before the printout (a base of it).
template <class Data>
struct CPrintRunData
{
    template <class Tuple>
    explicit CPrintRunData(Tuple&& arguments) : data(std::make_from_tuple<Data>(std::forward<Tuple>(arguments)))
    {
    }
    Data data;
};

// A printout of the run that owns the data it reads: the data is made from
// `dataArguments` first, then `Print` over it (the data, then
// `printArguments`), and both go with the printout when the job is done.
template <class Data, class Print>
class CPrintoutWithData : private CPrintRunData<Data>, public Print
{
public:
    template <class DataArguments, class... PrintArguments>
    explicit CPrintoutWithData(DataArguments&& dataArguments, PrintArguments&&... printArguments)
        : CPrintRunData<Data>(std::forward<DataArguments>(dataArguments)),
          Print(this->data, std::forward<PrintArguments>(printArguments)...)
    {
    }
    Data& GetData() { return this->data; }
};

using PrintRunPartFactory =
    std::function<std::vector<CPrintRunPart>(const PrintOptionSet& options, const CPrintRunRow& row)>;

class CPrintRunRegistry
{
public:
    void Register(EPrintReport report, PrintRunPartFactory factory) { m_factories[report] = std::move(factory); }
    void Unregister(EPrintReport report) { m_factories.erase(report); }
    const PrintRunPartFactory* Find(EPrintReport report) const;
    // The program's registry.
    static CPrintRunRegistry& Instance();

private:
    std::map<EPrintReport, PrintRunPartFactory> m_factories;
};

struct CPrintRunResult
{
    bool added = false;
    // Chosen reports no subsystem prints yet, and PDF parts that could not
    // be made or merged, by title: told to the user, never skipped quietly.
    std::vector<std::string> missing;
    bool merged = false;
    // The states the job's printables print with (the parts' `keep`): held
    // by whoever runs the job until its pages are printed.
    std::vector<std::shared_ptr<void>> kept;
};

// Printer, preview and single-PDF output: every planned report into one job
// (a page header, then its printables, owned by the job).
CPrintRunResult AddPlannedReports(CPrintHandler& job, const std::vector<CPrintRunRow>& rows,
                                  const PrintOptionSet& options, const CPrintRunRegistry& registry);

// Merged PDF output: every part laid out into a PDF of its own in a
// private folder of this run (removed afterwards), the parts merged with
// bookmarks into `target`. Appendices get the bookmark "Bilagor" with their
// parts below it by their appendix tree levels; an appendix chosen without
// the appendices above it in the tree goes below the nearest one chosen, or
// right below "Bilagor".
CPrintRunResult MergePlannedReports(const std::vector<CPrintRunRow>& rows, const PrintOptionSet& options,
                                    const CPrintRunRegistry& registry, const std::string& target);

// The message that ends a merged run: "Filen '%s' är skapad." (the file's
// name) when merged, the merge failure otherwise, "Det fanns inga uppgifter
// att skriva ut." when nothing was added; the missing parts after it.
std::string PrintRunMessage(const CPrintRunResult& result, const std::string& target);

// "Larnex Tamrell utskrift_%d.pdf" in the folder with the first number whose
// file does not exist or could be deleted.
std::string MakeUniquePdfName(const std::string& folder);

// Process-wide while a print run of the print centre is under way: report
// values read the first; appendix printouts leave out their signature and
// date lines while the second is set.
bool& PrintCentreActive();
bool& AppendixOmitSignAndDate();

// Sets both flags for one print run (the second as the opposite of the
// appendices' "med signatur och datum") and puts them back afterwards.
class CPrintRunFlags
{
public:
    explicit CPrintRunFlags(const PrintOptionSet& options);
    ~CPrintRunFlags();
    CPrintRunFlags(const CPrintRunFlags&) = delete;
    CPrintRunFlags& operator=(const CPrintRunFlags&) = delete;

private:
    bool m_active;
    bool m_omit;
};
