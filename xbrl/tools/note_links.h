#pragma once

#include <set>
#include <string>

class CReportDoc;
class CBrRrTreeNodePtrList;

// Which statement rows with a note reference have their note document in
// the annual-report template: a developer listing.
namespace xbrl::tools {

// The document ids of the document's headings; a heading without an id
// hides its whole subtree.
std::set<std::string> CollectDocumentIds(CReportDoc& document);

// "\r\n<note document id>\t<note reference>" for every heading row below
// the top level whose note reference is set and whose note document
// ("Not" + the element without "Abstract") the ids hold.
std::string ListNoteLinks(const CBrRrTreeNodePtrList& rows, const std::set<std::string>& documentIds);

// The balance-sheet listing, CR LF, the income-statement listing, over the
// three template files; false with `error` naming a file that cannot be read.
bool GetNoteLinkListing(const std::string& reportTemplate, const std::string& balanceSheet,
                        const std::string& incomeStatement, std::string& text, std::string& error);

} // namespace xbrl::tools
