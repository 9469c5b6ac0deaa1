#pragma once

#include <string>
#include <vector>

class CArRubMan;

// One column of a document's table as the document editor describes it.
struct CArDocColumn
{
    std::string heading;
    std::string year; // empty or a period word ("Aktuellt", "Föregående", ...)
    unsigned type = 0;
    unsigned width = 0; // percent of the table width
    bool operator==(const CArDocColumn&) const = default;
};

// One part of a document: a text or a table with its columns.
struct CArDocPart
{
    enum EKind
    {
        Table = 0,
        Text = 1,
    } kind = Text;
    std::vector<CArDocColumn> columns; // tables only
    bool lineUnderHeading = false;     // tables only
};

// The working record of the "Ändra dokument" dialog: which parts a document
// has (text before, table, text after, a line under the table's headings),
// the table's columns, and whether the dialog changed any of it.
class CArDocParts
{
public:
    CArDocParts() { Reset(); }
    CArDocParts(const CArDocParts&) = delete;
    CArDocParts& operator=(const CArDocParts&) = delete;

    void Reset();
    // Fills the record from a document's parts (only the first three count).
    // A new document, or none, leaves the record reset.
    void Fill(const std::vector<CArDocPart>* parts, CArRubMan* headings, bool newDocument);
    // The dialog closed with OK: the check boxes and the grid's rows.
    void Write(bool textBefore, bool table, bool textAfter, bool headingLine, const std::vector<CArDocColumn>& rows);

    // The total of the rows' widths; more than 100 is refused by the dialog.
    static unsigned WidthSum(const std::vector<CArDocColumn>& rows);

    int wantedTextBefore = 0, wantedTable = 0, wantedTextAfter = 0, wantedHeadingLine = 0;
    int foundTextBefore = 0, foundTable = 0, foundTextAfter = 0;
    std::vector<CArDocColumn> columns;
    int changed = 0;
    int foundHeadingLine = 0;
    CArRubMan* headingManager = nullptr;
};
