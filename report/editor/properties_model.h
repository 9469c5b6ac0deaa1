#pragma once

#include <string>
#include <vector>

#include "report/editor/ar_font_settings.h"

class CRepTabell;
class CRepText;
class CReportRub;

// The properties dialogs of report elements, without windows: which items
// each combo offers, which one is shown, how a chosen text is read back and
// how OK writes it into the element.
//
// A property the element does not set itself is inherited from an outer
// level; each combo offers that as one item, the origin and the inherited
// value: "Standard (12)", "Rad (Ja)".
namespace element_props
{
// "Standard (12)": origin, " (", value, ")"; the plain value when either is empty.
std::string InheritedItem(const std::string& origin, const std::string& value);

// A number or yes/no combo read back: -1 for an item starting with
// "Standard" or "Rad" (exact case), 1/0 for "Ja"/"Nej" (any case), else the
// leading whole number (a sign allowed), 0 without one.
int ReadNumber(const std::string& text);
// A face or alignment combo read back: empty (not set) for an item starting
// with "Standard" or "Rad", or equal to "Enligt kolumntyp"; else the text.
std::string ReadText(const std::string& text);

const std::vector<std::string>& FontSizeItems();
const std::vector<std::string>& YesNoItems();
// "Vänster", "Centrerad", "Höger", "Enligt kolumntyp".
const std::vector<std::string>& AlignmentItems();
// A body text's: "Vänster", "Centrerad", "Höger", "Marginaljusterad".
const std::vector<std::string>& TextAlignmentItems();
const std::vector<std::string>& LineSpacingItems();
const std::vector<std::string>& RowHeightItems();
// "Standard (Enligt kolumn)" and the ten cell types, in combo order.
const std::vector<std::string>& CellTypeItems();
// Combo position of a cell type code (0 for -1 and unknown codes) and back
// (-1 for position 0 or no selection).
int CellTypePosition(int code);
int CellTypeCode(int position);
} // namespace element_props

// One combo as the dialog shows it.
struct CPropCombo
{
    std::vector<std::string> items;
    std::string value; // the text shown
    bool shown = true;
};

// What the element properties dialog shows and what the user left in it.
struct CElementPropsForm
{
    CPropCombo face, size, bold, italic, alignment, lineSpacing;
    int cellType = 0; // combo position
    bool underline = false;
    bool reconcileCurrent = false;
    bool reconcilePrevious = false;
    bool roundingCell = false;
    bool newSum = false;
    bool notInSum = false;
    bool printWithoutAmounts = false;
};

// The element a properties dialog edits and the two formats it starts from:
// the inherited one (what the element would get without its own settings)
// and the current one. Made by one of the Make... functions.
class CElementProps
{
public:
    enum class EKind
    {
        Row,          // a table row, or the table's own level (row -1)
        Cell,         // a table cell
        ColumnHeading,// a column heading (row -1)
        Text,         // a body text
        Heading,      // a heading
    };

    // A table row (row -1: the table's own level).
    static CElementProps MakeRow(const ArFontSettings& fonts, CRepTabell& table, int row);
    // A cell, or the column heading of `column` for row -1.
    static CElementProps MakeCell(const ArFontSettings& fonts, CRepTabell& table, int row, int column);
    static CElementProps MakeText(const ArFontSettings& fonts, CRepText& text);
    static CElementProps MakeHeading(const ArFontSettings& fonts, CReportRub& heading);

    EKind Kind() const { return m_kind; }
    const CTextFormatInfo& Inherited() const { return m_inherited; }
    const CTextFormatInfo& Current() const { return m_current; }

    // The combos with their items and shown texts, the check boxes as the
    // element has them. `faces` are the installed font families.
    CElementPropsForm MakeForm(const std::vector<std::string>& faces) const;

    // OK: writes the form into the element and marks it changed. False with
    // `error` ("Storlek på font saknas.") when the size is 0 or below -1;
    // nothing is written then.
    bool Store(const CElementPropsForm& form, std::string& error) const;

private:
    CElementProps(EKind kind) : m_kind(kind) {}
    // The origin that means "set at the dialog's own level".
    std::string OwnOrigin() const;
    void SetCombo(CPropCombo& combo, const std::string& origin, const std::string& value,
                  const std::string& inheritedItem) const;

    EKind m_kind;
    CRepTabell* m_table = nullptr;
    int m_row = -2;
    int m_column = -2;
    CRepText* m_text = nullptr;
    CReportRub* m_heading = nullptr;
    CTextFormatInfo m_inherited;
    CTextFormatInfo m_current;
};
