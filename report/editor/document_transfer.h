#pragma once

#include <memory>
#include <string>

class CReportDoc;
class CReportRub;

// Rules of exporting one document of the annual report to a file of its own
// and of placing an imported document.

bool IsStatementHeading(const CReportRub& heading);
bool IsNotesContainer(const CReportRub& heading);
bool IsOwnDocumentId(const CReportRub& heading);

// The default file name: "K2 <heading>.usd", "K3 <heading>.usd" or
// "<heading>.usd". The heading text is made a safe file name: path
// separators, control characters and the characters other systems refuse
// become blanks, leading dots go, and it is cut to 100 characters; an empty
// result is "Dokument".
std::string ExportFileName(const std::string& headingText, int regime);

// Why a document may not be exported (empty: it may). `top` holds `current`.
std::string ExportRefusal(const CReportRub& current, const CReportRub& top);

// The refusal of a read file by its regime marks (empty: it suits).
std::string ImportRegimeRefusal(bool fileK2, bool fileK3, int regime);

// "<name> Kopia", then "<name> Kopia 2", 3, ... until no top-level heading has it.
std::string UniqueCopyName(const CReportDoc& document, const std::string& name);

enum class EImportChoice
{
    Replace,
    Copy,
};

// Puts a document read aside (complete before anything is touched) into the
// report: in `container` when given, else among the top-level documents. A
// heading with the same text is replaced or kept beside a renamed copy;
// otherwise own documents go last and template documents before the first
// later one of the template. Answers the placed heading.
CReportRub* PlaceImportedDocument(CReportDoc& report, CReportRub* container, const CReportDoc* templateDoc,
                                  std::unique_ptr<CReportRub> document, EImportChoice choice);
// The heading a placement would meet (same text, case ignored), or null.
CReportRub* FindSiblingByName(CReportDoc& report, CReportRub* container, const CReportRub& document);
