/*
 * Reads the last column of a report table into one entry per row, and recognises the statement of
 * changes in equity by its document id.
 */
#include "report/print/visitor/equity_table.h"

#include "report/model/rep_tabell.h"
#include "util/value/char_case.h"

namespace equity
{
std::vector<SEquityCell> LastColumnCells(const CRepTabell& table)
{
    std::vector<SEquityCell> cells;
    const int last = table.GetColumnCount() - 1;
    // A table without columns gives -1 for `last`, and the result is empty however many rows it
    // has.
    for (int j = 0; last >= 0 && j < table.GetRowCount(); ++j)
    {
        const CRepTabellRad* row = table.GetRow(j);
        const CRepTabellCell* cell = row ? row->GetCell(last) : nullptr;
        SEquityCell entry;
        entry.present = cell != nullptr;
        if (cell)
        {
            entry.text = cell->text;
            entry.element = cell->elementName;
        }
        // Added for a missing cell too, so that entry j still belongs to row j.
        cells.push_back(entry);
    }
    return cells;
}

bool IsEquityChangeDocId(const std::string& docId)
{
    return TextEqualsNoCase(docId, "ForandringEgetKapital") || TextEqualsNoCase(docId, "ForandringEgetKapitalAbstract");
}
} // namespace equity
