/*
 * Compares a document's layout as found with the layout the dialog asks for. Fill records the
 * found parts and the table's columns; Write then takes the wanted values, derives changed from
 * the two sets and replaces the columns. Since Write uses up the columns it compares with, each
 * Write needs a fresh Fill before it.
 */
#include "ui/grid/ar_doc_parts.h"

void CArDocParts::Reset()
{
    wantedTextBefore = wantedTable = wantedTextAfter = wantedHeadingLine = 0;
    foundTextBefore = foundTable = foundTextAfter = 0;
    changed = 0;
    foundHeadingLine = 0;
    headingManager = nullptr;
    columns.clear();
    columns.shrink_to_fit();
}

void CArDocParts::Fill(const std::vector<CArDocPart>* parts, CArRubMan* headings, bool newDocument)
{
    Reset();
    if (newDocument || !parts)
        return;
    headingManager = headings;
    auto isText = [&](size_t i) { return i < parts->size() && (*parts)[i].kind == CArDocPart::Text; };
    auto isTable = [&](size_t i) { return i < parts->size() && (*parts)[i].kind == CArDocPart::Table; };
    foundTextBefore = isText(0);
    foundTable = isTable(0) || isTable(1);
    // {Text, Table, Text} has its text after at index 2 and {Table, Text} at index 1; {Text, Text}
    // counts as before and after with no table.
    foundTextAfter = isText(0) ? (isText(1) || isText(2)) : isText(1);
    if (!foundTable)
        return;
    const CArDocPart& table = isText(0) ? (*parts)[1] : (*parts)[0];
    columns = table.columns;
    foundHeadingLine = table.lineUnderHeading ? 1 : 0;
}

void CArDocParts::Write(bool textBefore, bool table, bool textAfter, bool headingLine,
                        const std::vector<CArDocColumn>& rows)
{
    wantedTextBefore = textBefore;
    wantedTable = table;
    wantedTextAfter = textAfter;
    wantedHeadingLine = headingLine;
    changed = (wantedTextBefore != foundTextBefore || wantedTable != foundTable ||
               wantedTextAfter != foundTextAfter || wantedHeadingLine != foundHeadingLine)
                  ? 1
                  : 0;
    if (rows.size() != columns.size())
        changed = 1;
    for (size_t i = 0; !changed && i < rows.size(); ++i)
        if (!(rows[i] == columns[i])) // headings and years compare with case
            changed = 1;
    // The columns end up as the new rows after a change and empty otherwise. The clear comes
    // before the copy, so rows must not be this same vector.
    columns.clear();
    if (changed)
        columns = rows;
}

unsigned CArDocParts::WidthSum(const std::vector<CArDocColumn>& rows)
{
    unsigned sum = 0;
    for (const CArDocColumn& row : rows)
        sum += row.width;
    return sum;
}
