/*
 * Turns the resolved format of a table row, cell, column heading, body text or heading into the
 * contents of a properties dialog and writes the user's choices back. A Make... function first
 * resolves the inherited format, then overlays a copy of it with the element's own settings.
 * MakeForm uses the origins in both to fill the combos, and Store reads the combo texts back, with
 * -1 or an empty string standing for "not set". The object holds plain pointers, so the table,
 * text or heading must outlive it.
 */
#include "report/editor/properties_model.h"

#include <algorithm>
#include <cctype>

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace element_props
{
namespace
{
// An empty prefix matches nothing. Without that test comparing zero characters would succeed, and
// an empty origin word would make every text look inherited.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// The two origin words, as the formats write them.
bool IsInheritedItem(const std::string& text)
{
    return StartsWith(text, OriginStandardText()) || StartsWith(text, OriginRowText());
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because std::tolower is undefined for negative values, which
               // a plain char can hold for letters outside ASCII.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// One row of the cell type table. The order of the table is the order of the combo: CellTypeItems,
// CellTypePosition and CellTypeCode all count on it, so a type added or moved here shifts the
// positions in all three together.
struct CCellType
{
    int code;
    int name; // string id
};
// Combo positions 1-10; position 0 is "as the column".
constexpr CCellType kCellTypes[] = {{RepType::kText, 28310},     {RepType::kNumber, 28311},
                                    {RepType::kNumber0, 28312},  {RepType::kNumber1, 28313},
                                    {RepType::kNumber2, 28314},  {RepType::kAmount, 28315},
                                    {RepType::kNumberText, 28316}, {RepType::kNoteRef, 28317},
                                    {RepType::kChoiceList, 28318}, {RepType::kDate, 28319}};
} // namespace

std::string InheritedItem(const std::string& origin, const std::string& value)
{
    if (origin.empty() || value.empty())
        return value;
    return origin + " (" + value + ")";
}

int ReadNumber(const std::string& text)
{
    // Has to come before the digits are read: "Standard (12)" does not begin with a number, so it
    // would otherwise end as 0, which Store refuses as a font size.
    if (IsInheritedItem(text))
        return -1;
    if (EqualsNoCase(text, "Ja"))
        return 1;
    if (EqualsNoCase(text, "Nej"))
        return 0;
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long value = 0;
    bool digits = false;
    // The bound on value stops the loop after nine significant digits, so the result stays below
    // 1000000000 and fits an int; "1234567890" gives 123456789. Text after the digits is ignored:
    // "12 pt" gives 12.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 100000000)
    {
        value = value * 10 + (text[at++] - '0');
        digits = true;
    }
    // Covers empty text, a word and a lone sign.
    if (!digits)
        return 0;
    return static_cast<int>(negative ? -value : value);
}

std::string ReadText(const std::string& text)
{
    if (IsInheritedItem(text) || text == kAlignByColumnType)
        return std::string();
    return text;
}

const std::vector<std::string>& FontSizeItems()
{
    // Built on the first call and then shared. MakeForm copies such a list into the combo before
    // it appends items of its own, so the shared one stays unchanged.
    static const std::vector<std::string> items{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                "20", "22", "24", "26", "28", "36", "48", "72"};
    return items;
}

const std::vector<std::string>& YesNoItems()
{
    static const std::vector<std::string> items{"Ja", "Nej"};
    return items;
}

const std::vector<std::string>& AlignmentItems()
{
    static const std::vector<std::string> items{"Vänster", "Centrerad", "Höger", kAlignByColumnType};
    return items;
}

const std::vector<std::string>& TextAlignmentItems()
{
    static const std::vector<std::string> items{"Vänster", "Centrerad", "Höger", kAlignJustified};
    return items;
}

const std::vector<std::string>& LineSpacingItems()
{
    static const std::vector<std::string> items{"80", "90", "95", "100", "105", "110", "120"};
    return items;
}

const std::vector<std::string>& RowHeightItems()
{
    static const std::vector<std::string> items{"30",  "40",  "50",  "60",  "70",  "75",  "80",
                                                "90",  "100", "110", "120", "125", "130", "140",
                                                "150", "160", "170", "180", "190", "200"};
    return items;
}

const std::vector<std::string>& CellTypeItems()
{
    static const std::vector<std::string> items = [] {
        // The item for "as the column" goes in first, at position 0, which moves the types to
        // positions 1 to 10.
        std::vector<std::string> list{LoadResString(28309)};
        for (const CCellType& type : kCellTypes)
            list.push_back(LoadResString(type.name));
        return list;
    }();
    return items;
}

int CellTypePosition(int code)
{
    for (std::size_t i = 0; i < std::size(kCellTypes); ++i)
    {
        // Position is index plus one: kNumber0 stands at index 2 and gives 3, and CellTypeCode(3)
        // reads index 2 again.
        if (kCellTypes[i].code == code)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int CellTypeCode(int position)
{
    if (position < 1 || position > static_cast<int>(std::size(kCellTypes)))
        return -1;
    return kCellTypes[position - 1].code;
}
} // namespace element_props

namespace
{
// Only 1 is yes; an unset -1 shows as "Nej", just as 0 does.
std::string YesNo(int value)
{
    return value == 1 ? "Ja" : "Nej";
}

std::string Number(int value)
{
    return std::to_string(value);
}
} // namespace

CElementProps CElementProps::MakeRow(const ArFontSettings& fonts, CRepTabell& table, int row)
{
    CElementProps props(EKind::Row);
    props.m_table = &table;
    props.m_row = row;
    props.m_inherited.Init(true);
    props.m_inherited.table = &table;
    props.m_inherited.row = row;
    // The inherited format of a row stops at the fonts for its kind. ResolveTableCellFormat runs
    // on the copy alone, so what it sets shows as current and not as inherited.
    fonts.ApplyToStyle(props.m_inherited, GetRowKind(table, row));
    props.m_current = props.m_inherited;
    ResolveTableCellFormat(props.m_current, table, row);
    return props;
}

CElementProps CElementProps::MakeCell(const ArFontSettings& fonts, CRepTabell& table, int row, int column)
{
    // Row -1 is the heading row here, whereas in MakeRow it means the table's own level.
    CElementProps props(row == -1 ? EKind::ColumnHeading : EKind::Cell);
    props.m_table = &table;
    props.m_row = row;
    props.m_column = column;
    props.m_inherited.Init(true);
    props.m_inherited.table = &table;
    props.m_inherited.row = row;
    props.m_inherited.column = column;
    fonts.ApplyToStyle(props.m_inherited, GetRowKind(table, row));
    // One level deeper than in MakeRow: a cell inherits from its row, so the same resolving step
    // belongs to the inherited format, and only ApplyCellFormat is kept for the copy.
    ResolveTableCellFormat(props.m_inherited, table, row);
    props.m_current = props.m_inherited;
    ApplyCellFormat(props.m_current, table, row, column);
    return props;
}

CElementProps CElementProps::MakeText(const ArFontSettings& fonts, CRepText& text)
{
    CElementProps props(EKind::Text);
    props.m_text = &text;
    props.m_inherited.Init(true);
    props.m_inherited.text = &text;
    props.m_inherited.kind = ArStyle::kBody;
    props.m_inherited.face = fonts.bodyFace;
    props.m_inherited.size = fonts.bodySize;
    props.m_inherited.bold = fonts.bodyBold;
    props.m_inherited.italic = fonts.bodyItalic;
    const std::string standard = OriginStandardText();
    // The origins are set by hand because ApplyToStyle is not used for a body text. Left empty
    // they would equal OwnOrigin, and SetCombo would show the standard values as the text's own.
    props.m_inherited.originFace = props.m_inherited.originSize = standard;
    props.m_inherited.originBold = props.m_inherited.originItalic = standard;
    props.m_current = props.m_inherited;
    ApplyTextFormat(props.m_current);
    return props;
}

CElementProps CElementProps::MakeHeading(const ArFontSettings& fonts, CReportRub& heading)
{
    CElementProps props(EKind::Heading);
    props.m_heading = &heading;
    props.m_inherited.Init(true);
    props.m_inherited.heading = &heading;
    // The level picks the style kind, so headings of different levels can inherit different fonts.
    fonts.ApplyToStyle(props.m_inherited, HeadingStyleKind(heading.GetLevel()));
    props.m_current = props.m_inherited;
    ApplyHeadingFormat(props.m_current);
    return props;
}

// A value set on a row carries the row origin word. In the row's own dialog it is therefore shown
// plainly, "Ja", while a cell of that row shows it as "Rad (Ja)". For the other kinds an empty
// origin marks an own value.
std::string CElementProps::OwnOrigin() const
{
    return m_kind == EKind::Row ? OriginRowText() : std::string();
}

void CElementProps::SetCombo(CPropCombo& combo, const std::string& origin, const std::string& value,
                             const std::string& inheritedItem) const
{
    // Offered even when the element has a value of its own, since choosing this item is how the
    // user gives that value up. The search avoids listing it twice.
    if (!inheritedItem.empty() && std::find(combo.items.begin(), combo.items.end(), inheritedItem) == combo.items.end())
        combo.items.push_back(inheritedItem);
    if (origin == OwnOrigin())
    {
        // An own value is shown without being added to the items, so a font size of 13 appears
        // although the list has no such entry.
        combo.value = value;
        return;
    }
    combo.value = element_props::InheritedItem(origin, value);
    // The current value can come from another level than the inherited item does, and then needs
    // an entry of its own.
    if (std::find(combo.items.begin(), combo.items.end(), combo.value) == combo.items.end())
        combo.items.push_back(combo.value);
}

CElementPropsForm CElementProps::MakeForm(const std::vector<std::string>& faces) const
{
    using namespace element_props;
    const CTextFormatInfo& in = m_inherited;
    const CTextFormatInfo& cur = m_current;
    CElementPropsForm form;
    form.face.items = faces;
    SetCombo(form.face, cur.originFace, cur.face, InheritedItem(in.originFace, in.face));
    form.size.items = FontSizeItems();
    SetCombo(form.size, cur.originSize, Number(cur.size), InheritedItem(in.originSize, Number(in.size)));
    form.bold.items = YesNoItems();
    SetCombo(form.bold, cur.originBold, YesNo(cur.bold), InheritedItem(in.originBold, YesNo(in.bold)));
    form.italic.items = YesNoItems();
    SetCombo(form.italic, cur.originItalic, YesNo(cur.italic), InheritedItem(in.originItalic, YesNo(in.italic)));

    form.alignment.shown = true;
    if (m_kind == EKind::Text)
    {
        // A body text has no outer level for its alignment: unset is left.
        form.alignment.items = TextAlignmentItems();
        form.alignment.value = cur.alignment.empty() ? std::string("Vänster") : cur.alignment;
        // A stored alignment that is not among the four standard ones is added, so that the combo
        // can show it.
        if (std::find(form.alignment.items.begin(), form.alignment.items.end(), form.alignment.value) ==
            form.alignment.items.end())
            form.alignment.items.push_back(form.alignment.value);
    }
    else
    {
        form.alignment.items = AlignmentItems();
        if (m_kind == EKind::Heading)
            form.alignment.items.push_back(kAlignJustified);
        SetCombo(form.alignment, cur.originAlignment, cur.alignment, InheritedItem(in.originAlignment, in.alignment));
    }
    form.lineSpacing.shown = m_kind == EKind::Row;
    if (m_kind == EKind::Row)
    {
        form.lineSpacing.items = LineSpacingItems();
        SetCombo(form.lineSpacing, cur.originLineSpacing, Number(cur.lineSpacing),
                 InheritedItem(in.originLineSpacing, Number(in.lineSpacing)));
        // Comparing with 1 makes an unset -1 appear as an unchecked box.
        form.newSum = cur.newSum == 1;
        form.notInSum = cur.notInSum == 1;
        form.printWithoutAmounts = cur.printWithoutAmounts == 1;
    }
    form.underline = cur.underline == 1;
    if (m_kind == EKind::Cell)
    {
        form.reconcileCurrent = cur.reconcileCurrent == 1;
        form.reconcilePrevious = cur.reconcilePrevious == 1;
        form.roundingCell = cur.roundingCell == 1;
        const CRepTabellCell* cell = m_table->GetCell(m_column, m_row);
        // A cell that does not exist yet counts as type -1 and gets position 0, "as the column".
        form.cellType = CellTypePosition(cell ? cell->type : -1);
    }
    return form;
}

bool CElementProps::Store(const CElementPropsForm& form, std::string& error) const
{
    using namespace element_props;
    const int size = ReadNumber(form.size.value);
    // -1 passes because it means the inherited size. The test stands ahead of the writes, so a
    // refused form leaves the element as it was.
    if (size < -1 || size == 0)
    {
        error = LoadResString(26036);
        return false;
    }
    error.clear();
    const std::string face = ReadText(form.face.value);
    const int bold = ReadNumber(form.bold.value);
    const int italic = ReadNumber(form.italic.value);
    const std::string placement = ReadText(form.alignment.value);
    const int underline = form.underline ? 1 : 0;
    switch (m_kind)
    {
    case EKind::Row:
    {
        const int spacing = ReadNumber(form.lineSpacing.value);
        if (m_row == -1)
        {
            // Works on a copy of the whole table format and hands it back, so settings this dialog
            // does not show keep their values.
            CRepTableFormat format = m_table->GetTableFormat();
            format.font = face;
            format.size = size;
            format.bold = bold;
            format.italic = italic;
            format.placement = placement;
            format.rowSpacing = spacing;
            format.newSum = form.newSum ? 1 : 0;
            format.notInSum = form.notInSum ? 1 : 0;
            format.subHeading = form.printWithoutAmounts ? 1 : 0;
            m_table->SetTableFormat(format);
        }
        else if (CRepTabellRad* row = m_table->GetRow(m_row))
        {
            row->SetRowFormat(*m_table, face, size, bold, italic, placement, spacing, form.notInSum,
                              form.printWithoutAmounts, form.newSum ? 1 : 0);
        }
        return true;
    }
    case EKind::ColumnHeading:
        if (CRepTabellKol* column = m_table->GetColumn(m_column))
            column->SetColumnFormat(*m_table, face, size, bold, italic, underline, placement, -1);
        return true;
    case EKind::Cell:
    {
        CRepTabellRad* row = m_table->GetRow(m_row);
        if (!row)
            return true;
        // A row can hold fewer cells than the table has columns. An index of 2 needs three cells,
        // hence the + 1.
        row->EnsureCells(m_column + 1);
        // Position 0 in the type combo becomes -1 through CellTypeCode, which leaves the type to
        // the column.
        if (CRepTabellCell* cell = row->GetCell(m_column))
            cell->SetCellFormat(*m_table, face, size, bold, italic, underline, placement,
                                form.reconcileCurrent ? 1 : 0, form.reconcilePrevious ? 1 : 0,
                                form.roundingCell ? 1 : 0, CellTypeCode(form.cellType));
        return true;
    }
    case EKind::Text:
    {
        // "Vänster" on a text that set none stays unset, so that opening and
        // closing the dialog changes nothing.
        const bool keepUnset = m_text->GetPlacement().empty() && UpperText(placement) == "VÄNSTER";
        m_text->SetFormat(face, size, bold, italic, underline, keepUnset ? std::string() : placement);
        // Called without comparing old and new values, so OK marks the text as changed even when
        // nothing was edited; the heading below is treated alike.
        m_text->SetModified();
        return true;
    }
    case EKind::Heading:
        m_heading->SetFormat(face, size, bold, italic, underline, placement);
        m_heading->SetModified();
        return true;
    }
    // Each kind returns within the switch; this line gives the function a result for a value
    // outside the enumeration.
    return false;
}
