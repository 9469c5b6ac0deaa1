#pragma once

#include <string>

class CBrRrMallNodeInfo;
class CBrRrTreeNodePtrList;
class CNodeInfo;
class CTreeNodePtrList;

// The report-wide fonts a statement printout uses.
struct CReportFonts
{
    std::string tableFace = "Arial";
    int tableSize = 10;
    int heading1Size = 13;
};
// The program's report fonts (set by the program from its settings).
CReportFonts& ReportFonts();

// The print format of one template row: the default from its kind, level
// and place and the report fonts, then the row's own size, bold, italic and
// row height where it sets them.
struct RowTextFormat
{
    std::string faceName;
    unsigned char charSet = 255;
    int size = -1;
    int lineSpacing = -1;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int subHeading = 0;
    int boldSum = 0;
    int hideZero = 0;
    int headingRow = 0;
    int defaultSize = -1;
    int defaultLineSpacing = -1;
    int defaultBold = 0;
    int defaultItalic = 0;
    int sizeIsDefault = 1;
    int boldIsDefault = 1;
    int italicIsDefault = 1;
    int spacingIsDefault = 1;

    void Init() { *this = RowTextFormat(); }
    // The row's own values over the current ones.
    void ApplyRowValues(const CBrRrMallNodeInfo& row);
};

// False (the format untouched) without a format or a row. Without a list the
// global balance sheet or income statement.
bool GetRowTextFormat(RowTextFormat* format, const CBrRrMallNodeInfo* row, bool balanceSheet,
                      bool headingsWithAmounts, const CBrRrTreeNodePtrList* list = nullptr);
// The first MAP row among the deeper rows after the row, before an end row.
CNodeInfo* FindFolderBelow(const CTreeNodePtrList& list, const CNodeInfo* row);
bool HasFolderBelow(const CTreeNodePtrList& list, const CNodeInfo* row);
