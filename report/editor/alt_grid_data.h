#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/editor/rep_not_man.h"
#include "report/editor/signature_table.h"

class CRepTabell;
struct ArFontSettings;
struct CTextFormatInfo;

// Cell controls of the alternatives grid (the ids the window registers).
namespace AltGridControl
{
constexpr int kPlain = 608;           // the grid layer's plain control
constexpr int kEdit = 64160;          // the editor's edit control
constexpr int kNoteList = 63101;      // note references
constexpr int kDeviationList = 63144; // the auditor's deviation phrases
constexpr int kChoiceList = 63135;    // the choice list of a list cell
} // namespace AltGridControl

// Commands of the grid's context menu; the editor carries them out.
namespace AltGridCommand
{
constexpr int kDeleteRow = 505;
constexpr int kInsertRow = 506;
constexpr int kRowProperties = 45003;
constexpr int kCellProperties = 45004;
constexpr int kLinkReferences = 45008;
constexpr int kTraceAccount = 45009;
constexpr int kBold = 45010;
constexpr int kItalic = 45011;
constexpr int kLineBreak = 45014;
constexpr int kBasicData = 45015;
constexpr int kUnderline = 45016;
constexpr int kTranslate = 45023;
constexpr int kInsertPicture = 45026;
constexpr int kCreateJson = 45030;
constexpr int kCopyBalance = 45031;
} // namespace AltGridCommand

// A colour as 0x00BBGGRR (the grid layer's form).
using AltColor = std::uint32_t;
constexpr AltColor AltRgb(unsigned r, unsigned g, unsigned b)
{
    return static_cast<AltColor>(r | (g << 8) | (b << 16));
}
inline constexpr AltColor kAltBaseText = 0;               // the grid layer's text colour
inline constexpr AltColor kAltBaseBack = AltRgb(255, 255, 255);
inline constexpr AltColor kAltGreyText = AltRgb(128, 128, 128);
inline constexpr AltColor kAltTitleBack = AltRgb(210, 210, 210);
inline constexpr AltColor kAltColouredTitle = AltRgb(227, 227, 227);
inline constexpr AltColor kAltEditableBack = AltRgb(255, 255, 224);
inline constexpr AltColor kAltEdgeGrey = AltRgb(192, 192, 192);

// What the grid of one table knows of where it stands.
struct CAltGridContext
{
    std::string docId;           // the heading's document id
    std::string alternativeName; // the shown alternative
    int regime = 0;
    bool digital = false;           // digital filing chosen
    bool digitalSubmission = false; // the closing's digital-submission flag
    int templateVersion = -1;
    bool newestTemplate = false;    // the regime's newest template version
    bool unrestricted = false;      // the alternative's unrestricted-edit flag
    bool tupleTable = false;        // a table of repeated entries (digital filing)
    bool english = false;           // the language the grid shows and stores
    // The closing's period dates let paid-in equity ("_InsattEgetKapital")
    // be entered (dates 7 and 8 are valid).
    bool paidInEquityOpen = true;
    std::vector<CNoteChoice> notes;       // the note-reference list
    ISignatureData* signatures = nullptr; // for the signatures page
    const ArFontSettings* fonts = nullptr; // null: the report's own settings
    // The element's choice list as the cell offers it (digital submission,
    // newest template): display texts, one per line, after an empty entry.
    std::function<std::string(const std::string& element)> elementChoices;
    // Before anything is stored: the table that takes the change (the
    // heading's own alternative); null refuses the store.
    std::function<CRepTabell*()> beginChange;
    // After a stored change (a new row: `rowAdded`).
    std::function<void(bool rowAdded)> changed;
};

// The look of one cell as the window draws it.
struct CAltCellLook
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = 0; // 0 left, 1 centred, 2 right
    bool coloured = false;
    AltColor background = kAltBaseBack;
    AltColor text = kAltBaseText;
    // Border colours; unset leaves the grid's own lines.
    bool hasBorders = false;
    AltColor borderTop = 0, borderLeft = 0, borderBottom = 0, borderRight = 0;
    bool bottomEdge = false; // the grey edge below an editable cell
    bool rightEdge = false;  // the grey edge right of an editable cell
    bool rowMark = false;    // the row (or the title level) has own formats
    bool cellMark = false;   // the cell has own formats
    int indent = 0;          // pixels
};

// One item of the grid's context menu.
struct CAltMenuItem
{
    std::string text;
    int command = 0;
    bool enabled = true;
    bool separator = false;
    bool operator==(const CAltMenuItem&) const = default;
};

// What the context menu depends on besides the table.
struct CAltMenuRequest
{
    int clickedRow = -1;       // grid row right-clicked
    int currentRow = -1;       // the grid's current cell, -1 without one
    int currentColumn = -1;
    int englishTranslation = 0; // the English translation setting
    bool showCreateJson = false; // the ini setting "ShowCreateJSON"
    // The result of a cell formula (the program's report evaluation).
    std::function<std::string(const std::string& formula)> evaluate;
};

// One table of an alternative as grid rows and columns: row 0 the column
// titles, row r table row r - 1, then the new-row line.
class CAltGridData
{
public:
    CAltGridData(CRepTabell* table, CAltGridContext context);
    CAltGridData();
    ~CAltGridData();

    // Another table (or none) and its setting; the widths are computed again.
    void SetSource(CRepTabell* table, CAltGridContext context);
    const CAltGridContext& GetContext() const { return m_context; }

    int GetRowCount() const;
    int GetColCount() const;
    std::string GetCellText(int row, int column) const { return FormatCellText(row, column, m_context.english); }
    std::string FormatCellText(int row, int column, bool english) const;
    bool StoreCellText(int row, int column, const std::string& text)
    {
        return StoreCellTextEx(row, column, text, m_context.english);
    }
    bool StoreCellTextEx(int row, int column, const std::string& text, bool english);
    bool IsCellReadOnly(int row, int column) const;
    // A paid-in equity cell that the period dates keep read-only; it shows
    // no text (what it holds is kept).
    bool IsClosedPaidInEquityCell(int row, int column) const;
    std::string GetCellElementName(int tableRow, int column) const;
    // Per cent of the grid width, completed where the table sets none.
    const std::vector<int>& GetColumnWidths() const { return m_widths; }
    void RefreshColumnWidths();

    AltColor GetCellTextColor(int row, int column) const;
    AltColor GetEditableCellBackColor(int row, int column) const;
    AltColor GetReadOnlyCellBackColor(int, int) const { return kAltBaseBack; }
    int GetCellControl(int row, int column) const;
    bool IsDeviationCell(int row, int column) const;
    // The entries of a list cell, one per line (the cell's control decides
    // which list: notes, deviation phrases or the cell's choices).
    std::string GetListEntries(int row, int column) const;
    // The choices of a list cell of table row `tableRow`.
    std::string GetChoiceList(int tableRow, int column) const;
    // The deviation phrases the list offers (FillChoiceLists).
    std::vector<std::string> GetDeviationTexts() const;

    // The cell's format: the report's fonts for the row's kind, then the
    // row's and the cell's own settings (tableRow -1: the heading row).
    bool ResolveCellFormat(CTextFormatInfo& format, int tableRow, int column, bool keep) const;
    CAltCellLook GetCellLook(int row, int column, bool current) const;
    bool IsColoured() const;

    // The context menu; `copiedBalance` gets the balance the copy command
    // puts on the clipboard (untouched when the menu offers none).
    std::vector<CAltMenuItem> BuildContextMenu(const CAltMenuRequest& request, std::string& copiedBalance) const;

    bool IsSignatureTable() const { return m_signature != nullptr; }
    bool IsSignatureLike() const;
    bool IsTupleTable() const { return m_context.digital && m_context.tupleTable; }
    bool IsSumRowInTupleTable(int row) const;
    CRepTabell* GetTable() const { return m_table; }
    // The stored text of a grid cell (a formula as typed), empty outside the table.
    std::string GetStoredText(int row, int column) const;
    // A stored text put back as it was (the grid's undo); with `removeRow`
    // the table's last row, appended by the change undone, goes again.
    bool RestoreStoredText(int row, int column, const std::string& text, bool removeRow);
    // Bold, italic or underline (the menu's commands) of the cell toggled as
    // the cell's own setting; false when refused.
    bool ToggleCellStyle(int row, int column, int command);
    const std::string& GetHeadingDocId() const { return m_context.docId; }

private:
    bool RowsMayChange(int clickedRow) const;
    // The rules of a filed table's own cells: the title row and rows outside
    // the table, sums and paid-in equity, then the deciding element name.
    bool IsOwnCellReadOnly(int row, int column) const;
    bool StoreOwnCell(int row, int column, const std::string& text, bool english);
    bool BeginChange();

    CRepTabell* m_table = nullptr;
    CAltGridContext m_context;
    std::unique_ptr<CSignatureTable> m_signature;
    std::vector<int> m_widths;
};

bool IsSumRowText(const std::string& text);
bool IsFixedStatementDocId(const std::string& docId);
// The copy-balance amount of an evaluated cell: two decimals, grouped,
// ",00" left out; "#" for a result that is no number.
std::string CopyBalanceAmount(const std::string& result);
