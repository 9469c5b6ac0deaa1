#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "report/model/rep_visitor.h"

class CReportCtrl;

// The values of an annual report's data document, in one language, by
// document id, key and year (0 the closing's year, 1 the year before, ...):
// - a body text under its element name ("_<id>Txt" for the unnamed text of
//   a free-text document), its line breaks written as backslash and "n";
// - the active alternative of a heading under "SelectedAlternativ<id>";
// - a table cell with an element name under that name, a row with an
//   element name under it once per column with a period, and a cell of a
//   column with an element name under "<name>:<row>" (all of year 0 unless
//   the column's period says otherwise); an opening-balance name
//   ("..._Ingaende") is also the year before under the plain name;
// - the rows of a free-text document's tables as one block under
//   "Values<id>": rows separated by LF, cells by TAB.
// Ids and keys compare without regard to case.
class CVisitorGetData : public CRepVisitorAllData
{
public:
    explicit CVisitorGetData(bool swedish) : m_swedish(swedish) {}

    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;

    bool HasDocument(const std::string& documentId) const;
    bool GetDocumentValue(const std::string& documentId, const std::string& key, std::string& value) const;
    // Also finds a value collected under the key with "Belopp" left out.
    bool GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                 std::string& value) const;
    // Sets a value as a walk would (tests and the submission data use it).
    void SetValue(const std::string& documentId, const std::string& key, int year, const std::string& value);
    int GetValueCount() const { return static_cast<int>(m_values.size()); }

private:
    void AddRowBlock(CRepTabell& table);

    bool m_swedish;
    std::string m_documentId;
    std::set<std::string> m_documents;
    std::map<std::tuple<std::string, std::string, int>, std::string> m_values;
};

// The values of the report owner's data document; null when it has none.
std::unique_ptr<CVisitorGetData> CollectReportValues(CReportCtrl& report, bool swedish);
