/*
 * Turns the calls that a CRepLex makes while it parses a definition text into a CReportDoc tree.
 * Calls such as AddTable name no parent, so the builder remembers the current heading,
 * alternative, table and row between them, and the order of the calls decides where a part
 * belongs. Reset prepares a run, GetDocument lends the result and TakeDocument hands its ownership
 * to the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/definition/rep_abstract_builder.h"
#include "report/model/report_doc.h"

// Builds the report tree of one definition text.
class CReportBuilder : public CRepAbstractBuilder
{
public:
    // Reset option: note lists of data headings are read as names (import).
    static constexpr int kNoteListsAsNames = 2;

    // Passes no option, so a new builder does not start out reading note lists as names.
    CReportBuilder() { Reset(0); }

    void BeginDocument(const std::string& fileName) override;
    void SetFormatVersion(const std::string& version) override;
    void SetFileKind(int kind, const std::string& customerNumber, const std::string& closingName) override;
    void SetK1Closing() override;
    void SetK2Closing() override;
    void SetK3Closing() override;
    void SetK3Closing21() override;
    void SetK2Closing21() override;
    void SetFooter(const std::string& text) override;
    void SetPageHeading(const std::string& text) override;
    void SetContentsHeadings(const std::string& left, const std::string& right) override;
    void AddHeading(const CRepHeadingArgs& heading) override;
    void AddAlternative(const CRepAlternativeArgs& alternative) override;
    void SetHelpText(const std::string& text) override;
    void AddBodyText(const CRepTextValues& text) override;
    void AddTable(int lines, const std::string& tupleName, const std::string& period) override;
    void AddColumn(const CRepColumnValues& column) override;
    void AddRow(const CRepRowValues& row) override;
    void AddCell(const CRepCellValues& cell) override;
    void AddFieldDef(const std::string& key, const std::string& value) override;

    void Reset(int options);
    std::unique_ptr<CReportDoc> TakeDocument();
    // The builder keeps ownership; the result is null while it holds no document.
    CReportDoc* GetDocument() const { return m_document.get(); }
    bool HasK1Mark() const { return m_k1; }
    bool HasK2Mark() const { return m_k2; }
    bool HasK2Mark21() const { return m_k2_21; }
    bool HasK3Mark() const { return m_k3; }
    bool HasK3Mark21() const { return m_k3_21; }

    // Fills the page values still -1 by the heading's name.
    static void DefaultPageSettings(const std::string& name, int& showHeader, int& showNumber, int& restart);

private:
    void SetRegimeVersion(int regime, int version);

    std::unique_ptr<CReportDoc> m_document;
    // These pointers own nothing, so they must not be used after the objects they point to are
    // gone. Null means that no such part is current.
    CReportRub* m_heading = nullptr;
    CReportAlt* m_alternative = nullptr;
    CRepTabell* m_table = nullptr;
    CRepTabellRad* m_row = nullptr;
    CRepFieldTab* m_fields = nullptr;
    int m_fileKind = -1;
    bool m_k1 = false;
    bool m_k2 = false;
    bool m_k2_21 = false;
    bool m_k3 = false;
    bool m_k3_21 = false;
    int m_previousLevel = 0;
    int m_depth = 0;
    // Seven slots, so the valid indexes are 0 to 6.
    CReportRub* m_stack[7] = {};
    int m_noteListsAsIds = 1;
    // Alternatives of a data file that the regime keeps out of the tree.
    std::vector<std::unique_ptr<CReportAlt>> m_outside;
};
