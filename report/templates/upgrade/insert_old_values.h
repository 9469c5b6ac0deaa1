#pragma once

#include <map>
#include <string>
#include <tuple>

#include "report/model/rep_visitor.h"

class CRepTabell;
class CRepTabellRad;
class CRepTabellCell;
class CRepText;
class CReportRub;

// The values an older annual report held, by its document id, a key (an
// element name) and a year (0 the closing's year, 1 the year before, ...),
// taken before the report is replaced by the newest template's.
class IOldReportValues
{
public:
    virtual ~IOldReportValues() = default;
    virtual bool HasDocument(const std::string& documentId) const = 0;
    // False when the report held no such value.
    virtual bool GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                         std::string& value) const = 0;
    bool GetDocumentValue(const std::string& documentId, const std::string& key, std::string& value) const
    {
        return GetDocumentValueForYear(documentId, key, 0, value);
    }
};

// The values in a table of their own; ids and keys compare without case.
class COldReportValues : public IOldReportValues
{
public:
    void Set(const std::string& documentId, const std::string& key, int year, const std::string& value);
    bool HasDocument(const std::string& documentId) const override;
    bool GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                 std::string& value) const override;

private:
    std::map<std::tuple<std::string, std::string, int>, std::string> m_values;
};

// a, a TAB and b; either alone when the other is empty.
std::string JoinWithTab(const std::string& a, const std::string& b);
// Never "#SUM#" or "#DELSUM#"; otherwise unless both the cell's text and
// the value hold a "#".
bool MayOverwriteCell(const CRepTabellCell& cell, const std::string& value);
// The text when it holds no "-" (KeepWithoutMinus), or only when it holds
// one (KeepWithMinus); else empty.
std::string KeepWithoutMinus(const std::string& text);
std::string KeepWithMinus(const std::string& text);
// Everything after the first "#"; a text without one as it is.
std::string StripBeforeHash(const std::string& text);
// The key a table row's values are stored under: the row's element name
// (kind 0), its cells' element names joined by TABs (kind 1), or for cells
// without one their column's element name with ":" and the row index
// (kind 2); the last cell that added sets the kind; -1 and empty for none.
std::string GetRowValueKey(const CRepTabellRad& row, int rowIndex, const CRepTabell& table, int& kind);
// A body text from an old value: one final CR LF dropped, marked changed.
void SetImportedText(CRepText& text, const std::string& value);
// Every backslash followed by "n" as CR LF.
std::string ExpandLineBreaks(const std::string& text);

// Writes the old report's values into the new report's data document,
// heading by heading: chosen alternatives, body texts (and, under K2, their
// English twins), the rebuilt row blocks of S1900 and S1910, the statement
// of changes in equity, and every other table cell by cell.
class CVisitorInsertValuesx : public CRepVisitorAllData
{
public:
    // `regime` 2 K2, 3 K3.
    CVisitorInsertValuesx(const IOldReportValues& swedish, const IOldReportValues& english, int regime)
        : m_swedish(swedish), m_english(english), m_regime(regime)
    {
    }

    void VisitRub(CReportRub& heading) override;
    void VisitText(CRepText& text) override;
    void VisitTabell(CRepTabell& table) override;

private:
    void FillRowBlock(CRepTabell& table, const std::string& key);
    void FillEquityChangeTable(CRepTabell& table);
    void FillCells(CRepTabell& table);

    const IOldReportValues& m_swedish;
    const IOldReportValues& m_english;
    int m_regime;
    std::string m_documentId;
};
