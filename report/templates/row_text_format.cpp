/*
 * Works out how a template row prints: a default comes from its kind, depth and surrounding rows
 * and from the shared fonts, and the row's own settings are laid over it last. GetRowTextFormat
 * turns the tree level into a print level and picks size, bold and italic from that, while digital
 * reports follow a simpler rule. It needs the list as well as the row, because a row with a folder
 * below it prints differently. Regime and digital mode come from the global BrRr() state, which
 * must be filled first.
 */
#include "report/templates/row_text_format.h"

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/char_case.h"

CReportFonts& ReportFonts()
{
    static CReportFonts fonts;
    return fonts;
}

void RowTextFormat::ApplyRowValues(const CBrRrMallNodeInfo& row)
{
    // Saved before the overrides, so the defaults keep what kind and level gave. A second call on
    // the same format would save the first call's result as the default.
    defaultSize = size;
    defaultLineSpacing = lineSpacing;
    defaultBold = bold;
    defaultItalic = italic;
    // -1 means the row sets nothing, while 0 is a real value: a row with m_bold 0 turns off a bold
    // default.
    if (row.m_fontSize != -1)
    {
        size = row.m_fontSize;
        sizeIsDefault = 0;
    }
    if (row.m_bold != -1)
    {
        bold = row.m_bold;
        boldIsDefault = 0;
    }
    if (row.m_italic != -1)
    {
        italic = row.m_italic;
        italicIsDefault = 0;
    }
    if (row.m_rowHeight != -1)
    {
        lineSpacing = row.m_rowHeight;
        spacingIsDefault = 0;
    }
}

CNodeInfo* FindFolderBelow(const CTreeNodePtrList& list, const CNodeInfo* row)
{
    const int start = list.IndexOf(row);
    if (start < 0)
        return nullptr;
    for (int i = start + 1; i < list.GetCount(); ++i)
    {
        CNodeInfo* next = list.GetAt(i);
        // The list is flat, so a row at the same level or higher ends the subtree. With levels 1,
        // 2, 2, 1 the search from the first row looks at the two middle ones and stops at the
        // last.
        if (next->m_kind == kNodeEnd || next->m_level <= row->m_level)
            return nullptr;
        if (next->m_kind == kNodeFolder)
            return next;
    }
    return nullptr;
}

bool HasFolderBelow(const CTreeNodePtrList& list, const CNodeInfo* row)
{
    return FindFolderBelow(list, row) != nullptr;
}

namespace
{
bool IsOneOf(const std::string& text, std::initializer_list<const char*> texts)
{
    for (const char* t : texts)
        if (TextEqualsNoCase(text, t))
            return true;
    return false;
}
} // namespace

bool GetRowTextFormat(RowTextFormat* format, const CBrRrMallNodeInfo* row, bool balanceSheet,
                      bool headingsWithAmounts, const CBrRrTreeNodePtrList* list)
{
    if (!format || !row)
        return false;
    const CBrRrState& s = BrRr();
    if (!list)
        list = balanceSheet ? &s.balanceSheet : &s.incomeStatement;
    const bool digital = s.regime != 0 && s.digitalReport;
    const CReportFonts& fonts = ReportFonts();
    const bool isSum = row->m_kind == kNodeSum;

    bool candidate = row->m_kind != kNodeDocument;
    if (!balanceSheet && headingsWithAmounts)
        candidate = row->IsHeadingLike() || isSum;
    // Balance-sheet sums go straight to 4. Income-statement rows get two added and stop at 4: tree
    // level 0 gives 2, level 1 gives 3, and deeper ones give 4.
    int level = balanceSheet ? (isSum ? 4 : row->m_level + 1) : std::min(row->m_level + 2, 4);
    if (balanceSheet)
    {
        if (digital)
        {
            if (!TextEqualsNoCase(row->m_elementName, "TecknatEjInbetaltKapital"))
            {
                if (level == 1 && row->m_intervals.empty())
                    level = 2;
                else if (level > 1 && !row->m_intervals.empty())
                    level = 4;
                if (IsOneOf(row->m_elementName,
                            {"EgetKapitalAbstract", "BundetEgetKapitalAbstract", "FrittEgetKapitalAbstract",
                             "ObeskattadeReserverAbstract", "AvsattningarAbstract", "LangfristigaSkulderAbstract",
                             "KortfristigaSkulderAbstract"}))
                    ++level;
            }
        }
        else if (IsOneOf(row->m_text, {"Eget kapital", "Bundet eget kapital", "Fritt eget kapital",
                                        "Ansamlad förlust"}))
            ++level;
    }

    format->Init();
    format->faceName = fonts.tableFace;
    format->charSet = 32;
    format->underline = 0;
    format->lineSpacing = 100;
    // Document rows leave before ApplyRowValues, so their own size, bold, italic and height have
    // no effect.
    if (row->m_kind == kNodeDocument)
    {
        format->size = fonts.tableSize;
        format->bold = format->italic = 0;
        return true;
    }
    format->subHeading = row->m_subHeading;
    format->boldSum = row->m_boldSum;
    format->hideZero = row->m_hideZero;
    format->headingRow = row->m_headingRow;
    const bool folderBelow = HasFolderBelow(*list, row);
    // A row of its own accounts with no rows below it prints as a row,
    // whatever the depth it stands at (a single row under a group heading
    // is no heading).
    if (balanceSheet && !digital && level > 1 && level < 4 && !row->m_intervals.empty() && !folderBelow && !isSum)
        level = 4;
    const auto byLevel = [&](int l) {
        switch (l)
        {
        case 1:
        case 2:
            // Halfway between table and heading size in whole numbers: 10 and 13 give 11.
            format->size = (fonts.tableSize + fonts.heading1Size) / 2;
            format->bold = candidate;
            format->italic = 0;
            break;
        case 3:
            format->size = fonts.tableSize;
            format->bold = candidate;
            format->italic = balanceSheet ? candidate : row->IsHeadingLike();
            break;
        case 4:
            format->size = fonts.tableSize;
            format->bold = row->m_level <= 2 && isSum;
            format->italic = folderBelow;
            break;
        default:
            format->size = fonts.tableSize;
            format->bold = format->italic = 0;
            break;
        }
    };
    if (digital)
    {
        // Deeper rows use the rule for print level 4, where bold needs tree level 2 or less, so
        // only their own setting can make them bold.
        const int limit = balanceSheet ? 3 : 2;
        if (row->m_level <= limit)
        {
            format->bold = (folderBelow || isSum) && !(balanceSheet && row->m_id == 269);
            format->italic = 0;
            format->size = fonts.tableSize;
        }
        else
            byLevel(4);
    }
    else
        byLevel(level);
    format->ApplyRowValues(*row);
    return true;
}
