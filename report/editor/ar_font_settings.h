#pragma once

#include <string>

class CPrintData;
class CRepTabell;
class CRepText;
class CReportRub;
struct CTextFormatInfo;

// Style kinds of report formatting.
namespace ArStyle
{
constexpr int kHeading1 = 0;
constexpr int kHeading2 = 1;
constexpr int kHeading3 = 2;
constexpr int kBody = 3;
constexpr int kTableRow = 4;
constexpr int kTableHeadingRow = 5;
constexpr int kTableSubSumRow = 6;
constexpr int kTableSumRow = 7;
} // namespace ArStyle

// The alignment text that defers to the column type.
inline constexpr const char* kAlignByColumnType = "Enligt kolumntyp";
// The alignment text of a justified text or heading.
inline constexpr const char* kAlignJustified = "Marginaljusterad";

// The report-wide fonts: one record per program run, loaded from the
// application's settings at start-up and written back at exit.
struct ArFontSettings
{
    std::string headingFace;
    int heading1Size = 13;
    int heading1Bold = 1;
    int heading1Italic = 0;
    int heading2Size = 12;
    int heading2Bold = 1;
    int heading2Italic = 0;
    int heading3Size = 11;
    int heading3Bold = 1;
    int heading3Italic = 1;
    std::string bodyFace;
    int bodySize = 10;
    int bodyBold = 0;
    int bodyItalic = 0;
    std::string tableFace;
    int tableSize = 10;
    int tableBold = 0;
    int tableItalic = 0;
    int tableHeadingRowBold = 0;
    int tableHeadingRowItalic = 1;
    int tableSubSumBold = 0;
    int tableSubSumItalic = 0;
    int tableSumBold = 1;
    int tableSumItalic = 0;
    int bodyLineSpacing = 100;
    int tableLineSpacing = 100;

    // Missing keys keep the field's value ("ARSizeBody" defaults to 10); an
    // empty face name becomes "Arial", a longer one is cut to 49 characters.
    // A value the font dialog could not have stored (not a whole number, a
    // size outside 1-100, a spacing outside 50-300, bold or italic other than
    // 0 or 1) keeps the field's value too, and one warning names the file and
    // every such key.
    void LoadFromIni(const std::string& section, const std::string& iniFile);
    // False when the file could not be written.
    bool SaveToIni(const std::string& section, const std::string& iniFile) const;

    void ApplyToStyle(CTextFormatInfo& format, int kind) const;
    bool FormatTableCell(CTextFormatInfo& format, const CRepTabell& table, int row, int column, int kind,
                         bool keep) const;
    void FormatText(CTextFormatInfo& format, const CRepText& text) const;
    void FormatHeading(CTextFormatInfo& format, const CReportRub& heading) const;
};

// The process-wide record (created with the defaults on first use).
ArFontSettings& GetReportFontSettings();

// The style kind of a heading level.
int HeadingStyleKind(int level);

// The resolved format of one element. Plain record owned by the caller.
struct CTextFormatInfo
{
    const CRepTabell* table = nullptr;
    int row = -2;
    int column = -2;
    const CRepText* text = nullptr;
    const CReportRub* heading = nullptr;
    int kind = ArStyle::kBody;
    std::string face;
    int size = -1;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int reconcileCurrent = 0;
    int reconcilePrevious = 0;
    int roundingCell = 0;
    std::string alignment;
    int lineSpacing = -1;
    int newSum = 0;
    int notInSum = 0;
    int printWithoutAmounts = 0;

    bool recordOrigins = false;
    std::string originFace;
    std::string originSize;
    std::string originBold;
    std::string originItalic;
    std::string originUnderline;
    std::string originAlignment;
    std::string originLineSpacing;
    std::string originReconcileCurrent;
    std::string originReconcilePrevious;
    std::string originRoundingCell;

    void Init(bool withOrigins);
    // Every value field to its cleared value; origins and the flag stay.
    void Clear();
    // 0 left, 1 centred, 2 right, 3 justified (a wrapped text's lines
    // stretched to both edges; a single line prints left); "Enligt
    // kolumntyp" gives the default.
    int GetAlignmentCode(int defaultCode) const;
    // Prints the text in this format between the two x positions.
    void PrintText(CPrintData& print, const std::string& text, int leftX, int rightX, int defaultAlignment,
                   bool multiLine, bool writesRtf = false) const;
};

// Origin texts shown by the properties dialogs.
std::string OriginStandardText();
std::string OriginRowText();

// One level of table overrides: row -1 the table's own level, else that row.
bool ResolveTableCellFormat(CTextFormatInfo& format, const CRepTabell& table, int row);
// The innermost level: the column for row -1, else the cell.
bool ApplyCellFormat(CTextFormatInfo& format, const CRepTabell& table, int row, int column);
void ApplyTextFormat(CTextFormatInfo& format);
void ApplyHeadingFormat(CTextFormatInfo& format);

// The alignment of a column type where a format says "Enligt kolumntyp":
// left (0) for text, date and choice-list columns, right (2) for the rest.
int ColumnAlignment(int type);

// The style kind of a table row (-1: the column-heading row).
int GetRowKind(const CRepTabell& table, int row);

// What of the closing and the table's place decides a table cell's look
// beyond the formats stored in the report.
struct CTableLookRules
{
    int regime = 0;
    bool digitalSubmission = false; // never with regime 0
    int templateVersion = -1;       // the digital template version, else -1
    std::string docId;              // the document id of the table's heading
};

// The format of a table cell (row -1: its column heading) as the editor's
// grid shows it and the printout prints it: the row's style kind, the layers
// of FormatTableCell, then the rows that the report's rules style apart.
void FormatReportTableCell(const ArFontSettings& fonts, CTextFormatInfo& format, const CRepTabell& table, int row,
                           int column, const CTableLookRules& rules, bool keep);
