/*
 * Resolves how headings, texts and table cells look by laying levels of overrides over one record
 * of report-wide fonts, which is loaded from and saved to an ini file. A CTextFormatInfo is
 * cleared, given the base values of its style, and then overwritten by each more specific level;
 * for a table cell that is first the row, then the cell. In an override, -1 or an empty text means
 * not set, and the outer value stays. The last level written wins, so the order of the calls
 * decides the result. PrintText finally turns the resolved format into print calls.
 */
#include "report/editor/ar_font_settings.h"

#include "print/print_data.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// Ties an ini key to the field it fills. Loading and saving walk the same table, so a new setting
// needs one row here, and its key prefix also selects the range in ParseStoredFontValue.
struct CIntKey
{
    const char* key;
    int ArFontSettings::*field;
};

// Integer keys in the order they are written.
const CIntKey kIntKeys[] = {
    {"ARSizeRubrik1", &ArFontSettings::heading1Size},
    {"ARBoldRubrik1", &ArFontSettings::heading1Bold},
    {"ARItalicRubrik1", &ArFontSettings::heading1Italic},
    {"ARSizeRubrik2", &ArFontSettings::heading2Size},
    {"ARBoldRubrik2", &ArFontSettings::heading2Bold},
    {"ARItalicRubrik2", &ArFontSettings::heading2Italic},
    {"ARSizeRubrik3", &ArFontSettings::heading3Size},
    {"ARBoldRubrik3", &ArFontSettings::heading3Bold},
    {"ARItalicRubrik3", &ArFontSettings::heading3Italic},
    {"ARSizeBody", &ArFontSettings::bodySize},
    {"ARBoldBody", &ArFontSettings::bodyBold},
    {"ARItalicBody", &ArFontSettings::bodyItalic},
    {"ARSizeTabell", &ArFontSettings::tableSize},
    {"ARBoldTabell", &ArFontSettings::tableBold},
    {"ARItalicTabell", &ArFontSettings::tableItalic},
    {"ARBoldRubrikRadTabell", &ArFontSettings::tableHeadingRowBold},
    {"ARItalicRubrikRadTabell", &ArFontSettings::tableHeadingRowItalic},
    {"ARBoldDelSumTabell", &ArFontSettings::tableSubSumBold},
    {"ARItalicDelSumTabell", &ArFontSettings::tableSubSumItalic},
    {"ARBoldSumTabell", &ArFontSettings::tableSumBold},
    {"ARItalicSumTabell", &ArFontSettings::tableSumItalic},
    {"ARRadAvstandBody", &ArFontSettings::bodyLineSpacing},
    {"ARRadAvstandTabell", &ArFontSettings::tableLineSpacing},
};

struct CFaceKey
{
    const char* key;
    std::string ArFontSettings::*field;
};

const CFaceKey kFaceKeys[] = {
    {"ARFontRubrik", &ArFontSettings::headingFace},
    {"ARFontBody", &ArFontSettings::bodyFace},
    {"ARFontTabell", &ArFontSettings::tableFace},
};

// Cuts a UTF-8 text to at most `count` characters.
std::string CutCharacters(const std::string& text, std::size_t count)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Bytes of the form 10xxxxxx continue a character, so only the other bytes count as a
        // start. The cut falls just before the first character too many and never inside one:
        // "åäö" with a count of 2 is cut at byte 4.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
        {
            if (chars == count)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

void SetOrigin(const CTextFormatInfo& format, std::string& origin, const std::string& text)
{
    // Without recordOrigins the origin texts keep what they held, so they mean something only
    // after Init(true).
    if (format.recordOrigins)
        origin = text;
}

// One level of face, size, bold, italic and alignment; `set` reports any of them.
template <class Level>
bool ApplyLevelFont(CTextFormatInfo& format, const Level& level, const std::string& origin)
{
    // Whatever this level leaves unset stays as the outer level made it. Each origin is written
    // together with its value, so the two name the same level.
    bool set = false;
    if (!level.font.empty())
    {
        format.face = level.font;
        SetOrigin(format, format.originFace, origin);
        set = true;
    }
    if (level.size != -1)
    {
        format.size = level.size;
        SetOrigin(format, format.originSize, origin);
        set = true;
    }
    // A 0 is an override too: it switches off the bold of an outer level and counts as set. Only
    // -1 leaves the value alone.
    if (level.bold != -1)
    {
        format.bold = level.bold;
        SetOrigin(format, format.originBold, origin);
        set = true;
    }
    if (level.italic != -1)
    {
        format.italic = level.italic;
        SetOrigin(format, format.originItalic, origin);
        set = true;
    }
    if (!level.placement.empty())
    {
        format.alignment = level.placement;
        SetOrigin(format, format.originAlignment, origin);
        set = true;
    }
    return set;
}

// An underline of 0 is written to the format but not reported, unlike bold and italic, where 0
// also counts as set.
bool ApplyUnderline(CTextFormatInfo& format, int underline)
{
    if (underline == -1)
        return false;
    format.underline = underline;
    SetOrigin(format, format.originUnderline, std::string());
    return underline == 1;
}

// The row-level values of a table or a row, in one shape.
struct CRowLevel
{
    // ResolveTableCellFormat fills this record by position, from the table's format or from a row,
    // so the members must keep the order of both lists there.
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    std::string placement;
    int rowSpacing = -1;
    int newSum = -1;
    int notInSum = -1;
    // Filled from the sub-heading flag of the table or row, and passed on as printWithoutAmounts.
    int withoutAmounts = -1;
};

// The values of a column, cell, text or heading. The callers fill it by position; swapping two of
// the int members would still compile but mix up their values.
struct CElementLevel
{
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    std::string placement;
};

bool ApplyElementLevel(CTextFormatInfo& format, const CElementLevel& level)
{
    // The element's own values get an empty origin, which wipes the standard or row text that an
    // outer level left there.
    bool set = ApplyLevelFont(format, level, std::string());
    if (ApplyUnderline(format, level.underline))
        set = true;
    return set;
}

// A stored integer must be one the font dialog itself could have written:
// sizes 1-100, line spacings 50-300, bold and italic 0 or 1.
bool ParseStoredFontValue(const std::string& key, const std::string& text, int& value)
{
    // Nine characters hold at most 999999999, which fits a 32-bit long, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 9)
        return false;
    std::size_t at = text[0] == '-' ? 1 : 0;
    // A lone minus sign has no digits and would otherwise pass as 0.
    if (at == text.size())
        return false;
    long parsed = 0;
    for (; at < text.size(); ++at)
    {
        if (text[at] < '0' || text[at] > '9')
            return false;
        parsed = parsed * 10 + (text[at] - '0');
    }
    if (text[0] == '-')
        parsed = -parsed;
    // The key's prefix picks the range, and 0 to 1 is what remains for bold and italic. "101" for
    // ARSizeBody and "2" for ARBoldBody are refused; "-5" parses but lies below every lower limit.
    long low = 0;
    long high = 1;
    if (key.rfind("ARSize", 0) == 0)
        low = 1, high = 100;
    else if (key.rfind("ARRadAvstand", 0) == 0)
        low = 50, high = 300;
    if (parsed < low || parsed > high)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Splits at carriage returns and drops one line feed at the start of a piece, so "a\r\nb" gives
// "a" and "b". A line feed on its own inside a line stays there. A closing break gives a last
// empty line, and an empty text gives one empty line.
void ListLines(const std::string& text, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t cr = text.find('\r', start);
        std::string piece = text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
        if (!piece.empty() && piece[0] == '\n')
            piece.erase(0, 1);
        lines.push_back(piece);
        if (cr == std::string::npos)
            break;
        start = cr + 1;
    }
}
} // namespace

void ArFontSettings::LoadFromIni(const std::string& section, const std::string& iniFile)
{
    std::string badKeys;
    for (const CIntKey& key : kIntKeys)
    {
        const std::string name = key.key;
        // Set before the file is looked at, so the body size falls back to 10 at each load when
        // its key is missing or bad. The other integers then keep what the record held, which may
        // come from an earlier load.
        if (name == "ARSizeBody")
            bodySize = 10;
        // Without a file name the integers are not read, but the faces below are still asked for.
        if (iniFile.empty())
            continue;
        const std::optional<std::string> text = ReadIniValue(iniFile, section, name);
        if (!text)
            continue;
        int value = 0;
        if (ParseStoredFontValue(name, *text, value))
            this->*key.field = value;
        else
            badKeys += (badKeys.empty() ? "" : ", ") + name;
    }
    // One warning for the whole file; the defaults stay for the bad keys.
    if (!badKeys.empty())
        ShowWarningBox(FormatResArgs(30470, ResolveIniPath(iniFile), badKeys));
    for (const CFaceKey& key : kFaceKeys)
    {
        std::string face = GetIniString(section.c_str(), key.key, "Arial", iniFile.c_str());
        if (face.empty())
            face = "Arial";
        this->*key.field = CutCharacters(face, 49);
    }
}

bool ArFontSettings::SaveToIni(const std::string& section, const std::string& iniFile) const
{
    bool ok = true;
    // The write stands before "&& ok", so it runs even after an earlier failure: one failed key
    // does not keep the rest from being written.
    for (const CIntKey& key : kIntKeys)
        ok = IniWriteInt(section.c_str(), key.key, this->*key.field, iniFile.c_str()) && ok;
    for (const CFaceKey& key : kFaceKeys)
        ok = IniWriteString(section.c_str(), key.key, (this->*key.field).c_str(), iniFile.c_str()) && ok;
    return ok;
}

// Lays the base level that the overrides build on. An unknown kind returns before anything is
// written. Underline is not touched, so it keeps the value the format came with.
void ArFontSettings::ApplyToStyle(CTextFormatInfo& format, int kind) const
{
    const std::string* face = nullptr;
    int size = 0;
    int bold = 0;
    int italic = 0;
    bool byColumn = true;
    int spacing = -1;
    switch (kind)
    {
    case ArStyle::kHeading1:
        face = &headingFace, size = heading1Size, bold = heading1Bold, italic = heading1Italic;
        break;
    case ArStyle::kHeading2:
        face = &headingFace, size = heading2Size, bold = heading2Bold, italic = heading2Italic;
        break;
    case ArStyle::kHeading3:
        face = &headingFace, size = heading3Size, bold = heading3Bold, italic = heading3Italic;
        break;
    case ArStyle::kBody:
        face = &bodyFace, size = bodySize, bold = bodyBold, italic = bodyItalic;
        // Body text leaves alignment and line spacing as they are; after Clear that means an empty
        // alignment, which prints left.
        byColumn = false;
        break;
    case ArStyle::kTableRow:
        face = &tableFace, size = tableSize, bold = tableBold, italic = tableItalic, spacing = tableLineSpacing;
        break;
    case ArStyle::kTableHeadingRow:
        face = &tableFace, size = tableSize, bold = tableHeadingRowBold, italic = tableHeadingRowItalic,
        spacing = tableLineSpacing;
        break;
    case ArStyle::kTableSubSumRow:
        face = &tableFace, size = tableSize, bold = tableSubSumBold, italic = tableSubSumItalic,
        spacing = tableLineSpacing;
        break;
    case ArStyle::kTableSumRow:
        face = &tableFace, size = tableSize, bold = tableSumBold, italic = tableSumItalic,
        spacing = tableLineSpacing;
        break;
    default:
        return;
    }
    format.kind = kind;
    format.face = *face;
    format.size = size;
    format.bold = bold;
    format.italic = italic;
    const std::string standard = OriginStandardText();
    SetOrigin(format, format.originFace, standard);
    SetOrigin(format, format.originSize, standard);
    SetOrigin(format, format.originBold, standard);
    SetOrigin(format, format.originItalic, standard);
    if (byColumn)
    {
        // Headings come here with spacing still at -1, so only the table kinds give a real line
        // spacing.
        format.alignment = kAlignByColumnType;
        format.lineSpacing = spacing;
        SetOrigin(format, format.originLineSpacing, standard);
    }
}

bool ArFontSettings::FormatTableCell(CTextFormatInfo& format, const CRepTabell& table, int row, int column,
                                     int kind, bool keep) const
{
    // With `keep`, values that no level writes carry over from the format's last use, underline
    // among them. The table, row and column members are not filled in here in either case.
    if (!keep)
        format.Clear();
    ApplyToStyle(format, kind);
    ResolveTableCellFormat(format, table, row);
    // The answer covers the column or cell level only; what the row level set shows in the format
    // but not in the result.
    return ApplyCellFormat(format, table, row, column);
}

void ArFontSettings::FormatText(CTextFormatInfo& format, const CRepText& text) const
{
    format.Clear();
    // Set after Clear, which nulls the pointer, and before ApplyTextFormat, which reads the
    // overrides through it. The format keeps pointing at the text, so the text must outlive that
    // use. FormatHeading follows the same order with its heading.
    format.text = &text;
    format.face = bodyFace;
    format.size = bodySize;
    format.bold = bodyBold;
    format.italic = bodyItalic;
    const std::string standard = OriginStandardText();
    SetOrigin(format, format.originFace, standard);
    SetOrigin(format, format.originSize, standard);
    SetOrigin(format, format.originBold, standard);
    SetOrigin(format, format.originItalic, standard);
    ApplyTextFormat(format);
}

void ArFontSettings::FormatHeading(CTextFormatInfo& format, const CReportRub& heading) const
{
    format.Clear();
    format.heading = &heading;
    ApplyToStyle(format, HeadingStyleKind(heading.GetLevel()));
    ApplyHeadingFormat(format);
}

ArFontSettings& GetReportFontSettings()
{
    static ArFontSettings settings;
    return settings;
}

int HeadingStyleKind(int level)
{
    if (level == 1)
        return ArStyle::kHeading1;
    if (level == 2)
        return ArStyle::kHeading2;
    // Every level other than 1 and 2 ends here, 0 included.
    return ArStyle::kHeading3;
}

std::string OriginStandardText()
{
    return LoadResString(26009);
}

std::string OriginRowText()
{
    return LoadResString(26010);
}

void CTextFormatInfo::Init(bool withOrigins)
{
    recordOrigins = withOrigins;
    Clear();
}

void CTextFormatInfo::Clear()
{
    table = nullptr;
    // -2 means no row, because -1 already names the column-heading row.
    row = -2;
    column = -2;
    text = nullptr;
    heading = nullptr;
    kind = ArStyle::kBody;
    face.clear();
    size = -1;
    // These are resolved values, not overrides, so their cleared value is 0 and not -1.
    bold = italic = underline = 0;
    reconcileCurrent = reconcilePrevious = roundingCell = 0;
    alignment.clear();
    lineSpacing = -1;
    newSum = notInSum = printWithoutAmounts = 0;
}

int CTextFormatInfo::GetAlignmentCode(int defaultCode) const
{
    // Compared without case in place: every text and table cell printed asks,
    // so no upper-cased copy is made.
    static constexpr std::pair<const char*, int> kNamed[] = {
        {"VÄNSTER", 0}, {"CENTRERAD", 1}, {"HÖGER", 2}, {"MARGINALJUSTERAD", 3}};
    // An empty alignment is left, not the default. Only the column-type text gives defaultCode:
    // with 2 from ColumnAlignment, a number column is then printed to the right. An unknown name
    // also ends as 0.
    if (alignment.empty())
        return 0;
    // Case changes keep a text's byte length, so only names of the same
    // length need the case-blind comparison.
    auto matches = [this](std::string_view name) {
        return alignment.size() == name.size() && (alignment == name || TextEqualsNoCase(alignment, name));
    };
    for (const auto& [name, code] : kNamed)
        if (matches(name))
            return code;
    if (matches(kAlignByColumnType))
        return defaultCode;
    return 0;
}

void CTextFormatInfo::PrintText(CPrintData& print, const std::string& text, int leftX, int rightX,
                                int defaultAlignment, bool multiLine, bool writesRtf) const
{
    print.SetFont(face.c_str(), 0, size, bold == 1, italic == 1, underline == 1);
    const int code = GetAlignmentCode(defaultAlignment);
    if (code == 1)
    {
        print.PrintCentered(leftX, rightX, text, 0);
        return;
    }
    // Only left and right texts are split into lines. Centred text has already been printed in one
    // call, and RTF output gets its text whole. Justified, code 3, takes the left branch below.
    const bool byLines = multiLine && !writesRtf;
    if (!byLines)
    {
        if (code == 2)
            print.PrintRight(rightX, text, 0);
        else
            print.PrintAt(leftX, text, 0);
        return;
    }
    // ListLines would give one empty line here, and room would be asked for it.
    if (text.empty())
        return;
    std::vector<std::string> lines;
    ListLines(text, lines);
    print.NeedLines(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // The line feed comes between lines only, so printing ends on the last line and the caller
        // decides how to go on.
        if (i > 0)
            print.NewLine(100);
        if (code == 2)
            print.PrintRight(rightX, lines[i], 0);
        else
            print.PrintAt(leftX, lines[i], 0);
    }
}

// Applies exactly one level. A data row does not inherit from the table's own format, which counts
// for row -1 alone.
bool ResolveTableCellFormat(CTextFormatInfo& format, const CRepTabell& table, int row)
{
    CRowLevel level;
    if (row == -1)
    {
        const CRepTableFormat& f = table.GetTableFormat();
        level = {f.font, f.size, f.bold, f.italic, f.placement, f.rowSpacing, f.newSum, f.notInSum, f.subHeading};
    }
    else if (const CRepTabellRad* r = row >= 0 ? table.GetRow(row) : nullptr)
    {
        level = {r->m_font,       r->m_size,   r->m_bold,     r->m_italic,    r->m_placement,
                 r->m_rowSpacing, r->m_newSum, r->m_notInSum, r->m_subHeading};
    }
    else
    {
        // A row below -1, or one the table does not have, leaves the format untouched.
        return false;
    }
    const std::string origin = OriginRowText();
    bool set = ApplyLevelFont(format, level, origin);
    if (level.rowSpacing != -1)
    {
        format.lineSpacing = level.rowSpacing;
        SetOrigin(format, format.originLineSpacing, origin);
        set = true;
    }
    const std::pair<int, int*> flags[] = {{level.newSum, &format.newSum},
                                          {level.notInSum, &format.notInSum},
                                          {level.withoutAmounts, &format.printWithoutAmounts}};
    for (const auto& [value, target] : flags)
    {
        if (value != -1)
        {
            *target = value;
            // A 0 is stored but not reported, so a flag that is switched off does not count as
            // formatting of its own.
            if (value == 1)
                set = true;
        }
    }
    return set;
}

bool ApplyCellFormat(CTextFormatInfo& format, const CRepTabell& table, int row, int column)
{
    if (row == -1)
    {
        const CRepTabellKol* col = table.GetColumn(column);
        if (!col)
            return false;
        return ApplyElementLevel(format,
                                 {col->m_font, col->m_size, col->m_bold, col->m_italic, col->m_underline,
                                  col->m_placement});
    }
    const CRepTabellRad* r = row >= 0 ? table.GetRow(row) : nullptr;
    const CRepTabellCell* cell = r ? r->GetCell(column) : nullptr;
    // A missing row or cell leaves the format as the outer levels made it.
    if (!cell)
        return false;
    bool set = ApplyElementLevel(
        format, {cell->font, cell->size, cell->bold, cell->italic, cell->underline, cell->placement});
    const std::tuple<int, int*, std::string*> flags[] = {
        {cell->noteReconcile, &format.reconcileCurrent, &format.originReconcileCurrent},
        {cell->previousNoteReconcile, &format.reconcilePrevious, &format.originReconcilePrevious},
        {cell->roundingCell, &format.roundingCell, &format.originRoundingCell}};
    for (const auto& [value, target, origin] : flags)
    {
        if (value != -1)
        {
            *target = value;
            SetOrigin(format, *origin, std::string());
            if (value == 1)
                set = true;
        }
    }
    // A cell type that differs from its column's is reported as set, although nothing of it is
    // written to the format.
    if (cell->type != -1 && cell->type != table.GetColumnType(column))
        set = true;
    return set;
}

void ApplyTextFormat(CTextFormatInfo& format)
{
    // Clear nulls this pointer, so a format that was not given a text passes through unchanged.
    if (!format.text)
        return;
    const CRepText& t = *format.text;
    ApplyElementLevel(format,
                      {t.GetFont(), t.GetSize(), t.GetBold(), t.GetItalic(), t.GetUnderline(), t.GetPlacement()});
}

void ApplyHeadingFormat(CTextFormatInfo& format)
{
    if (!format.heading)
        return;
    const CReportRub& h = *format.heading;
    ApplyElementLevel(format, {h.m_font, h.m_size, h.m_bold, h.m_italic, h.m_underline, h.m_placement});
}

int ColumnAlignment(int type)
{
    return type == RepType::kText || type == RepType::kDate || type == RepType::kChoiceList ? 0 : 2;
}

int GetRowKind(const CRepTabell& table, int row)
{
    // Must come first: -1 is not a data row, and the tests below look up rows of the table.
    if (row == -1)
        return ArStyle::kTableHeadingRow;
    // Tested before the sub-sum, so a row that has both is styled as a sum row. Either of them
    // also outranks the sub-heading rule below.
    if (table.RowHasSum(row))
        return ArStyle::kTableSumRow;
    if (table.RowHasDelSum(row))
        return ArStyle::kTableSubSumRow;
    const CRepTabellRad* r = table.GetRow(row);
    // The regime is read from the shared closing here, while FormatReportTableCell gets its own in
    // `rules`. The two must describe the same report, or a cell mixes the looks of two regimes.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    const bool digitalK3 = version.GetRegime() == 3 && version.IsDigital();
    if (r && digitalK3 && r->m_subHeading == 1)
        return ArStyle::kTableHeadingRow;
    return ArStyle::kTableRow;
}

void FormatReportTableCell(const ArFontSettings& fonts, CTextFormatInfo& format, const CRepTabell& table, int row,
                           int column, const CTableLookRules& rules, bool keep)
{
    // Runs before the special case below, which then replaces the bold value even where the row or
    // the cell has set its own.
    fonts.FormatTableCell(format, table, row, column, GetRowKind(table, row), keep);
    // The sub-sums of work in progress for others' account (digital K3,
    // template version 33) show as sum rows in bold, from the second row on.
    if (rules.regime == 3 && rules.digitalSubmission && rules.templateVersion == 33 &&
        TextEqualsNoCase(rules.docId, "NotPagaendeArbetenAnnansRakning") && row >= 1 && row < table.GetRowCount() &&
        table.RowHasDelSum(row))
        format.bold = fonts.tableSumBold;
}
