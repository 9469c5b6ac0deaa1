#pragma once

#include "report/print/print_option_set.h"

#include <string>
#include <vector>

// The rules the print centre's tabs apply to their option records after a
// bound control stored its value (control id; 0 when the tab itself asks).
namespace print_tab_rules
{
// Closing transactions: a range stays ordered (the other end follows the
// edited one); the internal range row shows for Urval 1, the external one
// for Urval 2.
struct CTransactionRows
{
    bool internalRange = false;
    bool externalRange = false;
};
CTransactionRows ApplyTransactionRules(CBokForPrintInfoData& record, int controlId);

// The reports' dependent choices: "med konton", "med budget", "endast
// använda" are enabled only with what they qualify.
struct CReportEnables
{
    bool withAccounts = false;
    bool withBudget = false;
    bool onlyUsedRows = false;
};
CReportEnables ReportEnables(const CRapportPrintInfoData& record);
bool EnglishWithAccountsEnabled(const CRapportEngPrintInfoData& record);

// Appendices: enable states, "utan åtgärder" and "med åtgärder" as a pair
// while the appendices are printed, and no "current appendix" without one.
struct CAppendixEnables
{
    bool details = false;         // 1793, 2665, 2666, 2922, 7019, 7018, 7022, 7021
    bool listWithSub = false;     // 2923
    bool currentAppendix = false; // 7020
    bool externalDocuments = false; // 1835
};
CAppendixEnables ApplyAppendixRules(CBilagePrintInfoData& record, int controlId);

// One line of an annual-report tab's document list.
struct CDocumentLine
{
    bool selected = false;
    bool autoContents = false;          // an automatically made table of contents
    bool restartsNumbering = false;     // the page numbering starts again here
    bool adoptionCertificate = false;
};
// With an automatic table of contents selected and not every line selected,
// every line from the first that restarts the page numbering (the first
// line when none does) must stay selected, except the adoption certificate.
// Selects them again; the message to show when it did, else empty. Both
// annual-report tabs apply it.
std::string ApplyAutoContentsRule(std::vector<CDocumentLine>& lines);
} // namespace print_tab_rules
