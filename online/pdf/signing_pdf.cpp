/*
 * Picks the report documents that go for signing and turns them into PDF bytes. CreateSigningPdf
 * leads: it preselects headings by name, lets the chooser change the ticks where that is asked
 * for, reserves a file, prints into it and reads it back. Name lists and tick lists run parallel
 * to the report's headings, one entry per heading index, and each step relies on that. An early
 * return gives an empty result, and only a cancelled choice sets the cancelled flag.
 */
#include "online/pdf/signing_pdf.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "print/print_handler.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/esigning.h"
#include "report/print/visitor/annual_report_printable.h"
#include "util/value/char_case.h"

namespace
{
// Each list starts and ends with a tab and has one tab between names, so a caller can look for a
// whole name by putting tabs around it. The tests run in order: the minutes ignore both other
// arguments, and a digital filing ignores the regime.
const char* NamesOf(ESigningDocument document, int regime, bool digitalFiling)
{
    if (document == ESigningDocument::MeetingMinutes)
        return "\tÅrsstämmoprotokoll\t";
    if (digitalFiling)
        return "\tFörsättsblad årsredovisning\tFörvaltningsberättelse\tResultaträkning\tBalansräkning\t"
               "Kassaflödesanalys\tNoter\tUnderskrifter\t";
    if (regime == 2)
        return "\tFörsättsblad årsredovisning\tInnehållsförteckning\tFörvaltningsberättelse\tResultaträkning\t"
               "Balansräkning\tNoter\tNoter till resultaträkning\tNoter till balansräkning\tUnderskrifter\t"
               "Underskrifter automatiskt\t";
    if (regime == 3)
        return "\tFörsättsblad årsredovisning\tInnehållsförteckning\tFörvaltningsberättelse\tResultaträkning\t"
               "Balansräkning\tKassaflödesanalys\tNoter\tUnderskrifter\tUnderskrifter automatiskt\t";
    // Regime 0 and any other: the documents of a plain report.
    return "\tFörsättsblad delårsrapport\tFörsättsblad årsredovisning\tFörsättsblad årstamrell\t"
           "Innehållsförteckning\tResultaträkning\tBalansräkning\tNoter\tUnderskrifter\t";
}

std::string HeadingName(const CReportRub& heading)
{
    return heading.GetSwedishText().empty() ? heading.GetName() : heading.GetSwedishText();
}
} // namespace

bool AsksForSigningDocuments(ESigningDocument, bool digitalFiling)
{
    // The document kind makes no difference to the answer.
    return !digitalFiling;
}

std::vector<std::string> SigningDocumentNames(const CReportDoc& data)
{
    std::vector<std::string> names;
    for (int i = 0; i < data.GetHeadingCount(); ++i)
    {
        const CReportRub* heading = data.GetHeading(i);
        // A missing heading still gets an entry, an empty name, so that later names keep their
        // index.
        names.push_back(heading ? HeadingName(*heading) : std::string());
    }
    return names;
}

std::vector<bool> PreselectSigningDocuments(const CReportDoc& data, ESigningDocument document, int regime,
                                            bool digitalFiling)
{
    const std::string names = NamesOf(document, regime, digitalFiling);
    std::vector<bool> selected;
    for (int i = 0; i < data.GetHeadingCount(); ++i)
    {
        const CReportRub* heading = data.GetHeading(i);
        // The tabs make this a match of whole names: "Noter" finds "\tNoter\t" but not the start
        // of "\tNoter till balansräkning\t". Letter case is ignored. A missing heading stays
        // unselected but keeps its place.
        selected.push_back(heading && FindNoCase(names, "\t" + HeadingName(*heading) + "\t") != std::string::npos);
    }
    return selected;
}

std::string ReserveSigningPdfPath(const std::string& folder)
{
    ::mkdir(folder.c_str(), 0700);
    // Takes the first free number: with tmp1.pdf and tmp2.pdf present the result is tmp3.pdf.
    // After 9999 taken names it gives up with an empty path.
    for (int n = 1; n < 10000; ++n)
    {
        const std::string path = folder + "tmp" + std::to_string(n) + ".pdf";
        // O_EXCL makes the test for an existing file and its creation one step, so two callers
        // cannot get the same name. The empty file left behind is the reservation; the caller has
        // to remove it.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
        {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another number. Another error, such as a folder that could
        // not be made, would meet the next number too.
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}

SSigningPdf CreateSigningPdf(ESigningDocument document, const std::string& pdfFolder, bool digitalFiling,
                             const SigningDocumentChooser& choose)
{
    CAnnualReportPrintSource source;
    if (!GetAnnualReportPrintSource(source) || !source.report || !source.report->GetDataDoc())
        return SSigningPdf();
    // The signing form on every road out of here.
    CESigningPrintScope signingForm;
    CPrintDocumentList list;
    const CReportDoc& data = *source.report->GetDataDoc();
    list.selected =
        PreselectSigningDocuments(data, document, GetReportClosing().TemplateVersion().GetRegime(), digitalFiling);
    // The one selection both the preview and the PDF print.
    if (choose && AsksForSigningDocuments(document, digitalFiling))
    {
        // The chooser works on a copy, so the preselection still gives the right length
        // afterwards.
        std::vector<bool> chosen = list.selected;
        if (!choose(SigningDocumentNames(data), chosen))
        {
            SSigningPdf cancelled;
            cancelled.cancelled = true;
            return cancelled;
        }
        // Brings the chooser's list back to one entry per heading: with 8 headings, a list of 6
        // gets two unticked entries and a list of 10 loses its last two.
        chosen.resize(list.selected.size(), false);
        list.selected = chosen;
    }
    if (!list.AnySelected())
        return SSigningPdf();
    std::unique_ptr<CRepVisitorPrint> printable = MakeAnnualReportPrintable(source, list, true);
    if (!printable)
        return SSigningPdf();
    // Reserved only once there is something to print, so the returns above leave no file behind.
    // From here on the path has to be unlinked.
    std::string path = ReserveSigningPdfPath(pdfFolder);
    if (path.empty())
        return SSigningPdf();
    std::string bytes;
    {
        CPrintHandler job;
        // The raw pointer must be taken before the next line moves the printable into the job,
        // after which printable is null.
        job.AddHeaderHookA(printable.get(), 0);
        job.AddOwnedPrintData(std::move(printable), 0);
        // The job gets a copy of the path that it can change, while `path` keeps the reserved name
        // for the removal below.
        std::string written = path;
        if (job.PreparePrinterPages(1, INT_MAX) && job.SaveAsPdf(false, false, &written, nullptr, true, 0, 0, ""))
        {
            ::chmod(written.c_str(), 0600);
            std::ifstream in(written, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            // A file that could not be opened has its fail bit set and fails both tests, so the
            // bytes stay empty.
            if (in.good() || in.eof())
                bytes = content.str();
            // If the job wrote under another name there are two files: this one goes here, the
            // reserved one below, whether or not the printing succeeded.
            if (written != path)
                ::unlink(written.c_str());
        }
    }
    ::unlink(path.c_str());
    return bytes;
}
