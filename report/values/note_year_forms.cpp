/*
 * Runs the note-table conversion over a report document by adapting the report's own classes to
 * it. The walk passes the ids of note headings to one CRepVisitorUpdateVersion object and hands it
 * the tables wrapped in a CNoteTable, whose writes land straight in the document. That object
 * lives as long as the walk, so it meets headings and tables in the order they are visited. The
 * template row ids reach it through a function given together with the file version.
 */
#include "report/values/note_year_forms.h"

#include "closing/closing_conversion.h"
#include "closing/record_io.h"
#include "closing/tree/node_info.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_not_def.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/funk_data.h"

namespace
{
// A report table as the conversion sees it.
class CNoteTable : public INoteTable
{
public:
    explicit CNoteTable(CRepTabell& table) : m_table(table) {}
    int GetColumnCount() const override { return m_table.GetColumnCount(); }
    std::string GetColumnHeading(int column) const override { return m_table.GetColumnHeading(column, true); }
    // A column number without a column object still sets the heading through the table and flags
    // the table as modified.
    void SetColumnHeading(int column, const std::string& heading) override
    {
        m_table.SetColumnHeading(column, heading, true);
        if (CRepTabellKol* col = m_table.GetColumn(column))
            col->SetModified();
        m_table.SetModified();
    }
    int GetRowCount() const override { return m_table.GetRowCount(); }
    bool GetCellText(int row, int column, std::string& text) const override
    {
        // GetCell takes the column first, the reverse of this interface's order; both are ints, so
        // a swap would compile and read another cell.
        const CRepTabellCell* cell = m_table.GetCell(column, row);
        if (!cell)
            return false;
        text = cell->text;
        return true;
    }
    // Only the flag chosen by `previousYear` is set and the other keeps its value. A missing cell
    // answers false and leaves the table unmodified.
    bool SetReconcileFlag(int row, int column, bool previousYear) override
    {
        CRepTabellCell* cell = m_table.GetCell(column, row);
        if (!cell)
            return false;
        (previousYear ? cell->previousNoteReconcile : cell->noteReconcile) = 1;
        m_table.SetModified();
        return true;
    }

private:
    // Not owned: the wrapper must not outlive the table it was built from.
    CRepTabell& m_table;
};

// Ids are written as unsigned decimals, so with 32-bit integers an id of -2 would become
// "4294967294". The set keeps one copy of an id that occurs in several rows.
void AddTemplateRowIds(const CBrRrTreeNodePtrList& list, std::set<std::string>& ids)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (row->m_id != -1 && row->m_kind != kNodeDocument)
            ids.insert(std::to_string(static_cast<unsigned>(row->m_id)));
    }
}

void BuildRowIds(CTemplateRowIds& ids)
{
    AddTemplateRowIds(BrRr().balanceSheet, ids.balanceSheet);
    AddTemplateRowIds(BrRr().incomeStatement, ids.incomeStatement);
    // The income statement by function has rows of its own.
    CRRFunkData byFunction;
    byFunction.Recalculate(4, false);
    for (int i = 0; i < byFunction.GetRowCount(); ++i)
    {
        const CCellContent* row = byFunction.GetRow(i);
        // The cast gives null for other kinds of row and for a null row, so neither adds an id.
        if (dynamic_cast<const CCellContentRad*>(row))
            ids.incomeStatement.insert(std::to_string(static_cast<unsigned>(row->m_id)));
    }
}

// The report walk of the conversion: note headings, then their tables.
class CNoteYearFormWalk : public CRepVisitorAllData
{
public:
    explicit CNoteYearFormWalk(int fileVersion) : m_update(fileVersion, BuildRowIds) {}
    void VisitRub(CReportRub& heading) override
    {
        // The ids go in before the base class visit, so whatever that visit reaches under the
        // heading comes after them.
        if (heading.GetNoteFlag() != 0)
            m_update.VisitNoteHeading(heading.GetNoteDefinition().GetIdsText());
        CRepVisitorAllData::VisitRub(heading);
    }
    void VisitTabell(CRepTabell& table) override
    {
        CNoteTable note(table);
        m_update.VisitTable(note);
    }

private:
    CRepVisitorUpdateVersion m_update;
};
} // namespace

// The file version is read once, when the walk is built, so the call has to come while
// ReadingFileVersion still holds the version of the file the report came from. Without a document
// nothing happens.
void UpdateNoteYearForms(CReportCtrl& ctrl)
{
    if (CReportDoc* doc = ctrl.GetDataDoc())
    {
        CNoteYearFormWalk walk(ReadingFileVersion);
        walk.VisitDoc(*doc);
    }
}
