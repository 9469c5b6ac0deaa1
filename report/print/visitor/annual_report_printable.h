#pragma once

#include "report/print/print_option_set.h"
#include "report/print/print_run.h"
#include "report/print/visitor/rep_visitor_print.h"

#include <functional>
#include <memory>

class CArFieldMan;
class CReportCtrlBase;
class CReportDoc;

// What printing the annual report needs of the open closing: its report,
// the report's field manager and the settings the printout reads.
struct CAnnualReportPrintSource
{
    CReportCtrlBase* report = nullptr;
    CArFieldMan* fields = nullptr;
    CReportPrintSettings settings;
};

// The program installs the source over the open closing; false (or no
// source) while no annual report is loaded. The source's report is signed
// by the closing's board list (the signatures page's values) unless the
// source gave its own signers.
using AnnualReportSourceFn = std::function<bool(CAnnualReportPrintSource&)>;
void SetAnnualReportPrintSource(AnnualReportSourceFn source);
bool GetAnnualReportPrintSource(CAnnualReportPrintSource& out);

// The print centre's document list: one line per main document of the data
// document, in report order; an unselected line leaves its document out.
CReportSelection SelectionFromDocumentList(CReportDoc* document, const CPrintDocumentList& list);

// The board's signers of a board list (the signatures page's values) in
// the print language; empty without a list.
class ISignatureData;
std::function<std::vector<CReportSigner>(bool swedish)> BoardListSigners(const ISignatureData* board);
// The general meeting's signers of the board list in the print language.
std::function<std::vector<CReportSigner>(bool swedish)> MeetingListSigners(const ISignatureData* board);

// The company's auditors, the audit report's date and the date rule of the
// signatures from the signatures page's values (nothing without them).
void AddAuditorsAndDates(CReportPrintSettings& settings, const ISignatureData* board);
// The standard text of an element of the adoption certificate (empty for
// an element without one); `meetingDate` the annual general meeting's date.
std::string StandardCertificateText(const std::string& element, bool swedish, const std::string& meetingDate);
// The adoption certificate's lines that depend on the filing and the signer:
// the copy's vouching sentence when the report is not submitted digitally,
// "Elektroniskt underskriven av" when it is, the marked board member's names
// and role, and the date (the locked report's, else `today`); empty for
// other elements and for the names and role when no member is marked.
std::string CertificateSignerText(const std::string& element, bool swedish, bool digital,
                                  const ISignatureData* board, const std::string& today);

// The printable of the annual report in one language with the documents
// the list selects (the contents left without the others); null without a
// source.
std::unique_ptr<CRepVisitorPrint> MakeAnnualReportPrintable(const CAnnualReportPrintSource& source,
                                                            const CPrintDocumentList& documents, bool swedish);

// The printable of one main document of the report (the whole report for a
// null heading) in one language, for the editor's preview and review. A
// document that shows the report's table of contents (an automatic contents
// document, a digital report's cover) gets the page numbers of the whole
// report: the whole report is laid out once first and its contents taken.
std::unique_ptr<CRepVisitorPrint> MakeDocumentPrintable(const CAnnualReportPrintSource& source, CReportRub* heading,
                                                        bool swedish);

// Registers the Swedish and the English annual report with the print run.
void RegisterAnnualReportPrinting(CPrintRunRegistry& registry);
