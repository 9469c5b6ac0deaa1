/*
 * Keeps a flat list of the report's headings, one selected line and one current alternative, and
 * applies the user's edits to the report through them. An edit first checks the shown part, then
 * lets MakeCurrentAltOwn replace a template by the heading's working copy, and only then changes
 * the part it looks up again. Structural changes alter the document, renumber the notes and
 * rebuild the list. The current alternative is a borrowed pointer, so it must be cleared or
 * fetched again whenever its heading or working copy may go.
 */
#include "report/editor/ar_ctrl.h"

#include <algorithm>
#include <cstdlib>

#include "report/ctrl/rep_diff_doc.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
constexpr const char* kOwnAlternativeName = "Eget dokument";
// Stored column widths are hundredths of a per cent; the parts buffer holds per cent.
constexpr int kWidthUnit = 100;

// Compares addresses, not names, so a working copy that bears the name of its template still
// counts as own.
bool IsTemplateAlternative(const CReportRub& heading, const CReportAlt* alt)
{
    for (int i = 0; i < heading.GetAlternativeCount(); ++i)
    {
        if (heading.GetAlternative(i) == alt)
            return true;
    }
    return false;
}

// The own alternative the list shows: the set-aside one while the active
// one is absent or unchanged.
CReportAlt* ShownOwnAlternative(const CReportRub& heading)
{
    if (heading.HasSavedAlt() && !heading.IsActiveAltModified())
        return heading.GetSavedAlt();
    return heading.HasActiveAlt() ? heading.PeekActiveAlt() : nullptr;
}

// Raises `highest` to the largest number after an E in the ids of this heading and all headings
// below it. The conversion stops at the first non-digit and gives 0 when there is none: "E12"
// counts as 12, "Extra" as 0.
void HighestOwnNumber(const CReportRub& heading, int& highest)
{
    const std::string& id = heading.GetDocId();
    if (id.size() > 1 && (id[0] == 'E' || id[0] == 'e'))
        highest = std::max(highest, std::atoi(id.c_str() + 1));
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        HighestOwnNumber(*heading.GetSubHeading(i), highest);
}
} // namespace

void CArCtrl::Attach(CReportDoc* dataDoc)
{
    m_doc = dataDoc;
    m_current = nullptr;
    m_notes.SetDocument(dataDoc);
    RefreshDocumentNodes();
}

void CArCtrl::Attach(CReportCtrl* reportCtrl)
{
    m_reportCtrl = reportCtrl;
    // A null controller also detaches the document, which empties the list and the selection.
    Attach(reportCtrl ? reportCtrl->GetDataDoc() : nullptr);
}

void CArCtrl::Refresh()
{
    if (m_refresh)
        m_refresh();
}

void CArCtrl::RefreshDocumentNodes()
{
    // The selection is carried over by heading, not by line number, since lines shift when
    // headings are added, moved or removed. The old pointer is only compared below and never
    // followed, because its heading may already be gone.
    CReportRub* selected = GetSelectedHeading();
    m_nodes.clear();
    m_items.clear();
    m_selected = -1;
    if (!m_doc)
    {
        m_current = nullptr;
        return;
    }
    m_nodes = BuildDocumentTree(*m_doc);
    // The root item comes first, so the item index of a heading is its line index plus one, and
    // its level is its depth plus one. PrepareHeadingManager and ApplyHeadingEdit count on this
    // offset.
    m_items.push_back({CArTreeItem::kRoot, 0, nullptr});
    for (int i = 0; i < GetNodeCount(); ++i)
    {
        m_items.push_back({CArTreeItem::kHeading, m_nodes[i].depth + 1, m_nodes[i].heading});
        if (m_nodes[i].heading == selected)
            m_selected = i;
    }
    // When the selected heading is still in the list its current alternative is kept; otherwise
    // the pointer would belong to a heading that is no longer shown.
    if (m_selected < 0)
        m_current = nullptr;
}

// ---- selection -------------------------------------------------------------

bool CArCtrl::SelectNode(int index, bool force)
{
    // -1 is a valid choice and clears the selection; any other index without a line is refused and
    // changes nothing.
    if (index != -1 && !GetNode(index))
        return false;
    // `force` loads the alternative again although the line is the same. ApplyHeadingEdit needs
    // it, because rebuilding the list may already have put the selection on the edited heading.
    if (index == m_selected && !force)
        return true;
    m_selected = index;
    CReportRub* heading = GetSelectedHeading();
    if (!heading)
        SelectAlternative(-1, false);
    else if (heading->HasActiveAlt())
        SelectAlternative(heading->GetAlternativeCount(), false);
    else
        SelectAlternative(heading->DefaultAlternativeIndex(), false);
    return true;
}

int CArCtrl::GetSelectedLevel() const
{
    const CArTreeLine* node = GetNode(m_selected);
    return node ? node->depth + 1 : -1;
}

CReportRub* CArCtrl::GetSelectedHeading() const
{
    const CArTreeLine* node = GetNode(m_selected);
    return node ? node->heading : nullptr;
}

// Relies on headings standing before their subheadings: the nearest line at depth 0, going
// backwards from the selection, is the top of its branch.
CReportRub* CArCtrl::GetTopLevelHeading() const
{
    for (int i = m_selected; i >= 0; --i)
    {
        if (m_nodes[i].depth == 0)
            return m_nodes[i].heading;
    }
    return nullptr;
}

CReportRub* CArCtrl::ParentHeadingOf(int node) const
{
    const CArTreeLine* line = GetNode(node);
    if (!line)
        return nullptr;
    for (int k = node - 1; k >= 0; --k)
    {
        if (m_nodes[k].depth < line->depth)
            return m_nodes[k].heading;
    }
    return nullptr;
}

std::string CArCtrl::GetHeadingText(bool swedish) const
{
    const CReportRub* heading = GetSelectedHeading();
    if (!heading)
        return {};
    return swedish ? heading->GetSwedishText() : heading->GetEnglishText();
}

bool CArCtrl::SetHeadingText(const std::string& text, bool swedish)
{
    CReportRub* heading = GetSelectedHeading();
    if (!heading)
        return false;
    if (swedish)
        heading->SetSwedishText(text);
    else
        heading->SetEnglishText(text);
    heading->SetModified();
    return true;
}

std::string CArCtrl::GetNearestHelpText() const
{
    const CArTreeLine* line = GetNode(m_selected);
    if (!line)
        return {};
    int depth = line->depth + 1;
    for (int k = m_selected; k >= 0; --k)
    {
        if (m_nodes[k].depth >= depth)
            continue;
        depth = m_nodes[k].depth;
        if (!m_nodes[k].heading->GetHelpText().empty())
            return m_nodes[k].heading->GetHelpText();
    }
    return {};
}

// ---- alternative list ------------------------------------------------------

int CArCtrl::GetAlternativeEntryCount() const
{
    const CReportRub* heading = GetSelectedHeading();
    if (!heading)
        return 0;
    return heading->GetAlternativeCount() + (heading->HasActiveAlt() ? 1 : 0);
}

int CArCtrl::GetOwnEntryIndex() const
{
    const CReportRub* heading = GetSelectedHeading();
    // The own entry comes right after the templates: with three templates at 0 to 2 it has index
    // 3.
    return heading && heading->HasActiveAlt() ? heading->GetAlternativeCount() : -1;
}

std::string CArCtrl::GetAlternativeEntryTitle(int i) const
{
    const CReportRub* heading = GetSelectedHeading();
    if (!heading || !IsValidAlternativeEntry(i))
        return {};
    if (i < heading->GetAlternativeCount())
        return heading->GetAlternativeName(i);
    CReportAlt* own = ShownOwnAlternative(*heading);
    return own ? own->GetTitle(true) : std::string();
}

std::string CArCtrl::GetAlternativeEntryCondition(int i) const
{
    const CReportRub* heading = GetSelectedHeading();
    return heading && heading->IsValidAlternativeIndex(i) ? heading->GetAlternativeCondition(i) : std::string();
}

bool CArCtrl::IsK2Entry(int i) const
{
    const CReportRub* heading = GetSelectedHeading();
    const CReportAlt* alt = heading ? heading->GetAlternative(i) : nullptr;
    return alt && alt->m_regimeMarker == 2;
}

bool CArCtrl::IsK3Entry(int i) const
{
    const CReportRub* heading = GetSelectedHeading();
    const CReportAlt* alt = heading ? heading->GetAlternative(i) : nullptr;
    return alt && alt->m_regimeMarker == 3;
}

// Shows a template as it is, without copying it; the copy is made by MakeCurrentAltOwn at the
// first edit or choice. An index that fits no case leaves no current alternative. The listeners
// are refreshed in each case, also when nothing is shown.
void CArCtrl::SelectAlternative(int index, bool byUser)
{
    m_current = nullptr;
    CReportRub* heading = GetSelectedHeading();
    if (heading)
    {
        const int templates = heading->GetAlternativeCount();
        if (index >= 0 && index < templates)
        {
            m_current = heading->GetAlternative(index);
        }
        else if (byUser && heading->HasSavedAlt() && !heading->IsActiveAltModified())
        {
            // Read before the restore, so it tells how the heading stood before this choice. The
            // branch does not look at the index, so a caller passing `byUser` must check it first,
            // as ChooseAlternative does. Merely selecting a heading passes false and leaves the
            // kept alternative aside.
            const bool markParts = heading->GetModifiedFlag() != 0;
            heading->RestoreSavedAlt();
            m_current = heading->GetActiveAlt();
            if (markParts)
                m_current->MarkModified();
            heading->SetModified();
        }
        else if (heading->HasActiveAlt() && (index == templates || templates == 0))
        {
            m_current = heading->GetActiveAlt();
        }
    }
    Refresh();
}

void CArCtrl::UpdateTableEmptyFlag()
{
    CReportRub* heading = GetSelectedHeading();
    if (!heading)
        return;
    // Only the first table counts, and only its Swedish cell texts; column headings and English
    // texts are not looked at.
    const CRepTabell* table = nullptr;
    for (int i = 0; m_current && i < m_current->GetPartCount() && !table; ++i)
        if (m_current->IsTableAt(i))
            table = static_cast<const CRepTabell*>(m_current->GetPart(i));
    // Stays true when there is no current alternative, no table or no row. The first filled cell
    // ends both loops.
    bool empty = true;
    for (int row = 0; table && empty && row < table->GetRowCount(); ++row)
        for (int column = 0; empty && column < table->GetColumnCount(); ++column)
            empty = table->GetCellText(column, row).empty();
    heading->m_tableEmpty = empty;
}

bool CArCtrl::HasSavedAlt() const
{
    const CReportRub* heading = GetSelectedHeading();
    return heading && heading->HasSavedAlt();
}

bool CArCtrl::DeleteSavedAlt()
{
    CReportRub* heading = GetSelectedHeading();
    if (!heading || !heading->HasSavedAlt())
        return false;
    // Let go before the drop, so that the control is not left pointing at an alternative the
    // heading no longer keeps.
    if (m_current == heading->GetSavedAlt())
        m_current = nullptr;
    heading->DropSavedAlt();
    return true;
}

// ---- current alternative ---------------------------------------------------

bool CArCtrl::IsCurrentAltOwn() const
{
    const CReportRub* heading = GetSelectedHeading();
    return heading && m_current && !IsTemplateAlternative(*heading, m_current);
}

bool CArCtrl::IsCurrentAltModified() const
{
    return m_current && m_current->IsModified();
}

std::string CArCtrl::GetCurrentAltTitle() const
{
    return m_current ? m_current->GetTitle(true) : std::string();
}

// The gate before edits of the shown alternative: on success the current alternative is the
// heading's working copy, so the template stays as it was. Part and table pointers taken before
// the call may still lead into the template and must be looked up again by part number.
CReportAlt* CArCtrl::MakeCurrentAltOwn()
{
    CReportRub* heading = GetSelectedHeading();
    if (!heading)
        return nullptr;
    if (!m_current)
    {
        // Nothing shown yet: the heading's body as the printout would take it.
        m_current = heading->GetActiveAlt();
        return m_current;
    }
    if (!IsTemplateAlternative(*heading, m_current))
        return m_current;
    // With no working copy yet, PeekActiveAlt gives the alternative that GetActiveAlt would copy.
    // If that is the one shown, fetching the active one is enough; another template must first be
    // selected by name.
    if (!heading->HasActiveAlt() && heading->PeekActiveAlt() == m_current)
        m_current = heading->GetActiveAlt(); // the default one: copied, nothing changed yet
    else if (heading->SelectAlternativeByName(m_current->GetName()))
        m_current = heading->GetActiveAlt();
    return m_current;
}

int CArCtrl::GetPartCount() const
{
    return m_current ? m_current->GetPartCount() : 0;
}

int CArCtrl::GetPartKind(int part) const
{
    const CRepAltItem* item = m_current ? m_current->GetPart(part) : nullptr;
    // 0 means a table, 1 a text and -1 no such part.
    return item ? (item->IsTable() ? 0 : 1) : -1;
}

CRepTabell* CArCtrl::GetTablePart(int part) const
{
    CRepAltItem* item = m_current ? m_current->GetPart(part) : nullptr;
    return item && item->IsTable() ? static_cast<CRepTabell*>(item) : nullptr;
}

const CRepText* CArCtrl::GetTextPart(int part) const
{
    const CRepAltItem* item = m_current ? m_current->GetPart(part) : nullptr;
    return item && !item->IsTable() ? static_cast<const CRepText*>(item) : nullptr;
}

std::string CArCtrl::GetPartText(int part, bool swedish) const
{
    const CRepText* text = GetTextPart(part);
    if (!text)
        return {};
    return swedish ? text->GetSwedishText() : text->GetEnglishText();
}

bool CArCtrl::SetPartText(int part, const std::string& text, bool swedish)
{
    // The part is checked before the working copy is made, so a wrong part number does not turn a
    // template into an own alternative.
    if (!GetTextPart(part) || !MakeCurrentAltOwn())
        return false;
    // Looked up anew, since the text just checked may have been the template's; the part keeps its
    // number in the copy.
    auto* item = static_cast<CRepText*>(m_current->GetPart(part));
    if (!item)
        return false;
    item->SetDataFlag(1);
    if (swedish)
        item->SetSwedishText(text);
    else
        item->SetEnglishText(text);
    item->MarkModified();
    return true;
}

// Gives the table in the heading's working copy, making that copy if needed. The first lookup only
// tests that the part is a table, the second returns the one to change.
CRepTabell* CArCtrl::OwnTable(int part)
{
    if (!GetTablePart(part) || !MakeCurrentAltOwn())
        return nullptr;
    return GetTablePart(part);
}

std::string CArCtrl::GetCellText(int part, int row, int column, bool swedish) const
{
    const CRepTabell* table = GetTablePart(part);
    if (!table || row < 0 || row >= table->GetRowCount() || !table->IsValidColumn(column))
        return {};
    return swedish ? table->GetCellText(column, row) : table->GetCellTextEnglish(column, row);
}

bool CArCtrl::SetCellText(int part, int row, int column, const std::string& text, bool swedish)
{
    // `shown` may belong to the template and serves only for the range checks. Making them first
    // means that a bad row or column leaves the heading without a new working copy. The table's
    // own calls take the column before the row, the reverse of this method.
    const CRepTabell* shown = GetTablePart(part);
    if (!shown || row < 0 || row >= shown->GetRowCount() || !shown->IsValidColumn(column))
        return false;
    CRepTabell* table = OwnTable(part);
    if (!table)
        return false;
    return (swedish ? table->SetCellText(column, row, text) : table->SetCellTextEnglish(column, row, text)) != 0;
}

bool CArCtrl::SetColumnHeading(int part, int column, const std::string& text, bool swedish)
{
    const CRepTabell* shown = GetTablePart(part);
    if (!shown || !shown->IsValidColumn(column))
        return false;
    CRepTabell* table = OwnTable(part);
    return table && table->SetColumnHeading(column, text, swedish) != 0;
}

bool CArCtrl::SetColumnType(int part, int column, int type)
{
    const CRepTabell* shown = GetTablePart(part);
    if (!shown || !shown->IsValidColumn(column))
        return false;
    CRepTabell* table = OwnTable(part);
    return table && table->SetColumnType(column, type) != 0;
}

// The width goes to the table as it is stored, in hundredths of a per cent, unlike in the parts
// buffer: a quarter of the width is 2500 here and 25 there.
bool CArCtrl::SetColumnWidth(int part, int column, int width)
{
    const CRepTabell* shown = GetTablePart(part);
    if (!shown || !shown->IsValidColumn(column))
        return false;
    CRepTabell* table = OwnTable(part);
    return table && table->SetColumnWidth(column, width) != 0;
}

int CArCtrl::GetColumnWidthSum(int part) const
{
    const CRepTabell* table = GetTablePart(part);
    return table ? table->GetTotalWidth() : 0;
}

bool CArCtrl::DeleteTableRow(int part, int row)
{
    const CRepTabell* shown = GetTablePart(part);
    if (!shown || row < 0 || row >= shown->GetRowCount())
        return false;
    CRepTabell* table = OwnTable(part);
    return table && table->DeleteRow(row) != 0;
}

bool CArCtrl::InsertTableRow(int part, int row)
{
    CRepTabell* table = OwnTable(part);
    return table && table->InsertRow(row) != 0;
}

bool CArCtrl::AppendTableRow(int part)
{
    CRepTabell* table = OwnTable(part);
    if (!table)
        return false;
    // The row is created with as many cells as the table has columns.
    auto row = std::make_unique<CRepTabellRad>(table->GetColumnCount());
    // This must be asked before the table itself is marked below, so that the new row is marked
    // only if the table had been changed earlier.
    if (table->GetModifiedFlag())
        row->MarkModified();
    table->AppendRow(std::move(row));
    table->MarkModified();
    Refresh();
    return true;
}

// ---- composition -----------------------------------------------------------

namespace
{
// The places of an alternative's parts as the document dialog names them:
// the texts before the first table, that table, and what follows it.
// Without a table the first text stands before the place a table would
// take and the other parts after it.
struct SPartPlaces
{
    int table = -1;     // the first table's part, -1 none
    int afterBegin = 0; // the first part after the table's place
};

// For text, text, table, text the table is part 2 and the part after it 3. Two texts without a
// table give -1 and 1, so the second text counts as standing after the table's place. An
// alternative without parts gives -1 and 0.
SPartPlaces PlacesOf(const CReportAlt& alt)
{
    SPartPlaces places;
    for (int i = 0; i < alt.GetPartCount() && places.table < 0; ++i)
        if (alt.IsTableAt(i))
            places.table = i;
    places.afterBegin = places.table >= 0 ? places.table + 1 : std::min(1, alt.GetPartCount());
    return places;
}

// `to` is not included, so an empty range holds no text.
bool HoldsTextFrom(const CReportAlt& alt, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (alt.IsTextAt(i))
            return true;
    return false;
}

std::vector<CArPartColumn> ColumnsOf(const CRepTabell& table)
{
    std::vector<CArPartColumn> columns;
    // Widths are cut to whole per cent: a stored 3350 becomes 33. StoreDocParts compares the
    // columns in this same form, so the lost fraction alone does not make a table look changed.
    for (int c = 0; c < table.GetColumnCount(); ++c)
        columns.push_back({table.GetColumnHeading(c, true), table.GetColumnPeriod(c),
                           static_cast<unsigned>(table.GetColumnType(c)),
                           static_cast<unsigned>(table.GetColumnWidth(c) / kWidthUnit)});
    return columns;
}
} // namespace

// Describes the current alternative for the document dialog, starting from a blank buffer so that
// nothing of an earlier alternative remains. Only what is present is filled in; the wanted parts
// and the changed flag keep their initial values until someone sets them. The result refers to the
// control's own buffer, which the next call overwrites.
const CArPartsBuffer& CArCtrl::LoadDocParts(CArRubMan* headingManager, bool resetOnly)
{
    m_parts = CArPartsBuffer();
    if (resetOnly || !m_current)
        return m_parts;
    m_parts.headingManager = headingManager;
    const CReportAlt& alt = *m_current;
    const SPartPlaces places = PlacesOf(alt);
    m_parts.presentTextBefore = HoldsTextFrom(alt, 0, places.table >= 0 ? places.table : places.afterBegin);
    m_parts.presentTable = places.table >= 0;
    m_parts.presentTextAfter = HoldsTextFrom(alt, places.afterBegin, alt.GetPartCount());
    if (const CRepTabell* table = GetTablePart(places.table))
    {
        m_parts.columns = ColumnsOf(*table);
        m_parts.presentHeadingLine = table->GetLines() != 0;
    }
    return m_parts;
}

// Carries out the difference between the present and the wanted parts, and does nothing unless the
// buffer is marked as changed. A place whose present and wanted flags agree keeps its texts.
void CArCtrl::StoreDocParts()
{
    if (!m_current || !m_parts.changed)
        return;
    if (!IsCurrentAltOwn() && !MakeCurrentAltOwn())
        return;
    // Bound only after the working copy is in place, because MakeCurrentAltOwn may replace the
    // current alternative.
    CReportAlt& alt = *m_current;
    // Each place is changed where it lies, the last first, so the parts the
    // user left alone keep their order and their content.
    const SPartPlaces places = PlacesOf(alt);
    // Ends the texts before the table and is also where a new table goes. In an empty alternative
    // all positions are 0: the text after is inserted at 0, the table at 0 pushes it to 1, and the
    // text before at 0 pushes both on, which gives the right order.
    const int beforeEnd = places.table >= 0 ? places.table : places.afterBegin;

    auto newText = [&alt]() {
        auto text = std::make_unique<CRepText>();
        text->SetDataFlag(alt.GetDataFlag());
        text->SetTracking(alt.GetTracking());
        text->MarkModified();
        return text;
    };
    // The texts of a place go; a second table there stays.
    auto removeTexts = [&alt](int from, int to) {
        // Goes backwards, since removing a part moves the later ones down and would otherwise skip
        // some.
        for (int i = to - 1; i >= from; --i)
            if (alt.IsTextAt(i))
                alt.RemovePartAt(i);
    };

    if (m_parts.wantedTextAfter != m_parts.presentTextAfter)
    {
        if (m_parts.wantedTextAfter)
            alt.InsertText(places.afterBegin, newText());
        else
            removeTexts(places.afterBegin, alt.GetPartCount());
    }

    if (m_parts.wantedTable != m_parts.presentTable)
    {
        if (m_parts.wantedTable)
        {
            auto table = std::make_unique<CRepTabell>(m_parts.wantedHeadingLine ? 1 : 0);
            table->SetDataFlag(alt.GetDataFlag());
            if (alt.GetTracking())
                table->StartTracking();
            // Columns are added in buffer order, which relies on position -1 appending at the end.
            // Widths return to stored units: 25 becomes 2500.
            for (const CArPartColumn& c : m_parts.columns)
                table->InsertColumn(-1, c.heading, static_cast<int>(c.type), static_cast<int>(c.width) * kWidthUnit,
                                    c.period);
            table->MarkModified();
            alt.InsertTable(beforeEnd, std::move(table));
        }
        else
            alt.RemovePartAt(places.table);
    }
    else if (CRepTabell* table = GetTablePart(places.table);
             table && ((table->GetLines() != 0) != m_parts.wantedHeadingLine || ColumnsOf(*table) != m_parts.columns))
    {
        table->SetLines(m_parts.wantedHeadingLine ? 1 : 0);
        // Columns are matched by position. The count is first made to fit at the right-hand end,
        // then each column gets its settings: with two columns present and three wanted, the third
        // is appended and all three are written. The number of columns changes within the loops,
        // so it is asked anew each time.
        const int wanted = static_cast<int>(m_parts.columns.size());
        while (table->GetColumnCount() < wanted)
        {
            const CArPartColumn& c = m_parts.columns[table->GetColumnCount()];
            table->InsertColumn(-1, c.heading, static_cast<int>(c.type), static_cast<int>(c.width) * kWidthUnit,
                                c.period);
        }
        while (table->GetColumnCount() > wanted)
            table->DeleteColumn(table->GetColumnCount() - 1);
        for (int c = 0; c < wanted; ++c)
        {
            const CArPartColumn& column = m_parts.columns[c];
            table->SetColumnHeading(c, column.heading, true);
            table->SetColumnPeriod(c, column.period);
            table->SetColumnType(c, static_cast<int>(column.type));
            table->SetColumnWidth(c, static_cast<int>(column.width) * kWidthUnit);
            table->GetColumn(c)->MarkModified();
        }
        table->MarkModified();
    }

    // Done last, because a text inserted or removed at the front shifts the table and what follows
    // it, and the positions worked out above would no longer hold.
    if (m_parts.wantedTextBefore != m_parts.presentTextBefore)
    {
        if (m_parts.wantedTextBefore)
            alt.InsertText(0, newText());
        else
            removeTexts(0, beforeEnd);
    }
    alt.MarkModified();
    Refresh();
}

// ---- structural changes ----------------------------------------------------

void CArCtrl::PrepareHeadingManager(CArRubMan& manager)
{
    manager.Reset();
    manager.SetController(m_reportCtrl);
    manager.SetTree(&m_items);
    manager.SetCurrentItem(m_selected >= 0 ? m_selected + 1 : 0);
}

// Covers headings at all depths and gives 0 when there is no own number, so the next document
// becomes "E1"; after "E7" it becomes "E8".
int CArCtrl::MaxOwnDocumentNumber() const
{
    int highest = 0;
    if (m_doc)
    {
        for (int i = 0; i < m_doc->GetHeadingCount(); ++i)
            HighestOwnNumber(*m_doc->GetHeading(i), highest);
    }
    return highest;
}

// Creates a document or changes the selected one, then puts it under the parent the manager names.
// `heading` stays usable throughout, since a move only hands the same object from one owner to the
// next. Gives null without a document, or when nothing is selected and no new one is asked for.
CReportRub* CArCtrl::ApplyHeadingEdit(CArRubMan& manager)
{
    if (!m_doc)
        return nullptr;
    // Null stands for the root as well as for an index outside the list; both are treated below as
    // the top level of the report.
    auto itemHeading = [this](int item) -> CReportRub* {
        return item > 0 && item < static_cast<int>(m_items.size()) ? m_items[item].heading : nullptr;
    };
    std::unique_ptr<CReportRub> created;
    CReportRub* heading = nullptr;
    if (manager.IsNew())
    {
        created = std::make_unique<CReportRub>(manager.GetName());
        created->SetTracking(1);
        auto alt = std::make_unique<CReportAlt>(kOwnAlternativeName);
        // Under K2 rules the list offers only alternatives with marker 2, so an own one without it
        // would be filtered out wherever the heading also has templates.
        if (CurrentReportRegime() == 2)
            alt->m_regimeMarker = 2;
        created->SetActiveAlt(std::move(alt));
        created->MarkAsData();
        created->StartTracking();
        created->GetActiveAlt()->MarkModified();
        created->SetSwedishText(manager.GetName());
        created->SetEnglishText(manager.GetName());
        created->SetModified();
        heading = created.get();
    }
    else
    {
        heading = GetSelectedHeading();
        if (!heading)
            return nullptr;
    }

    if (manager.IsChanged() || created)
    {
        // A document without an id becomes an own one, numbered after the
        // highest own number of the report.
        if (!manager.HasDocumentId())
            manager.SetDocumentId("E" + std::to_string(MaxOwnDocumentNumber() + 1));
        manager.ApplyToHeading(*heading);
        // A new document prints its name until it is given a heading text.
        if (created && heading->GetSwedishText().empty())
            heading->SetSwedishText(heading->GetName());
        if (created && heading->GetEnglishText().empty())
            heading->SetEnglishText(heading->GetName());
    }

    const int oldParent = manager.GetStartingParent();
    const int newParent = manager.GetTargetParent();
    // `created` is empty from here on, so the tests on it have to stand above this line. A new
    // heading skips the detaching, since it has no place in the report yet.
    std::unique_ptr<CReportRub> moving = std::move(created);
    if (!moving && newParent != oldParent)
    {
        if (CReportRub* parent = itemHeading(oldParent))
        {
            const int at = parent->IndexOfSubHeading(heading);
            if (at >= 0)
            {
                moving = parent->DetachSubHeadingAt(at);
                parent->SetModified();
            }
        }
        else
        {
            const int at = m_doc->IndexOfHeading(heading);
            if (at >= 0)
            {
                moving = m_doc->DetachHeadingAt(at);
                m_doc->SetModified();
            }
        }
        // The heading was not found under its old parent: the edited fields are kept, its place is
        // unchanged, and the list is not rebuilt.
        if (!moving)
            return heading;
    }
    if (moving)
    {
        // The target is an item index from before the change, so it must be looked up before the
        // list is rebuilt.
        if (CReportRub* parent = itemHeading(newParent))
            parent->AddSubHeading(std::move(moving));
        else
            m_doc->AppendHeading(std::move(moving));
    }

    m_notes.Renumber();
    RefreshDocumentNodes();
    for (int i = 0; i < GetNodeCount(); ++i)
    {
        if (m_nodes[i].heading == heading)
            SelectNode(i, true);
    }
    Refresh();
    return heading;
}

bool CArCtrl::RemoveHeading(int node)
{
    const CArTreeLine* line = GetNode(node);
    if (!line || !m_doc)
        return false;
    CReportRub* heading = line->heading;
    // Found before the removal, while the lines still match the document; a heading without a
    // parent is removed from the document itself.
    CReportRub* parent = ParentHeadingOf(node);
    const bool removed = parent ? parent->RemoveSubHeading(heading) : m_doc->RemoveHeading(heading);
    if (!removed)
        return false;
    // Cleared whichever heading was removed, since the shown alternative may belong to a
    // subheading that went with it. A selection elsewhere survives the rebuild but shows nothing
    // until an alternative is selected again.
    m_current = nullptr;
    if (node == m_selected)
        m_selected = -1;
    RefreshDocumentNodes();
    m_notes.Renumber();
    return true;
}

// Returns the line selected afterwards. With no heading selected nothing is deleted, and the
// result is 0, or -1 for an empty list.
int CArCtrl::DeleteCurrentDocument()
{
    if (!IsHeadingSelected())
        return GetNodeCount() > 0 ? 0 : -1;
    const int position = m_selected;
    if (!RemoveHeading(position))
        return m_selected;
    RefreshDocumentNodes();
    const int next = position < GetNodeCount() ? position : GetNodeCount() - 1;
    if (next >= 0)
        SelectNode(next);
    Refresh();
    return m_selected;
}

// Moves the heading among its siblings. The rebuild finds it again by its address, so selection
// and current alternative follow it. The returned line can be several further on: passing a
// sibling with two subheadings moves it three lines.
int CArCtrl::MoveDocumentDown()
{
    CReportRub* heading = GetSelectedHeading();
    if (heading && m_doc)
    {
        CReportRub* parent = ParentHeadingOf(m_selected);
        if (parent)
            parent->MoveSubHeadingDown(heading->GetName());
        else
            m_doc->MoveHeadingDown(heading->GetName(), std::string());
        m_notes.Renumber();
        RefreshDocumentNodes();
        Refresh();
    }
    return m_selected;
}

// Whether the model moved anything is not asked; an unchanged returned line tells the caller that
// the heading stayed where it was.
int CArCtrl::MoveDocumentUp()
{
    CReportRub* heading = GetSelectedHeading();
    if (heading && m_doc)
    {
        CReportRub* parent = ParentHeadingOf(m_selected);
        if (parent)
            parent->MoveSubHeadingUp(heading->GetName());
        else
            m_doc->MoveHeadingUp(heading->GetName(), std::string());
        m_notes.Renumber();
        RefreshDocumentNodes();
        Refresh();
    }
    return m_selected;
}

// ---- template structure ----------------------------------------------------

CArSTree& CArCtrl::BuildStructureTree(CRepDiffDoc& comparison, int regime)
{
    // The returned tree is the control's own, so a later build replaces what an earlier caller
    // still refers to.
    m_structure.Build(comparison, regime);
    return m_structure;
}

CArSTree& CArCtrl::BuildStructureTree()
{
    if (!m_reportCtrl)
    {
        m_structure.Clear();
        return m_structure;
    }
    // The order matters: the comparison needs both documents before it runs, and the tree is built
    // from its result. The comparison belongs to the report controller, so its earlier documents
    // are replaced here.
    CRepDiffDoc& comparison = m_reportCtrl->GetDiffDoc();
    comparison.SetDocuments(m_reportCtrl->GetTemplateDoc(), m_reportCtrl->GetDataDoc());
    comparison.Compare();
    return BuildStructureTree(comparison, CurrentReportRegime());
}

bool CArCtrl::ApplyChosenStructure()
{
    if (!m_structure.HasChoice() || !m_reportCtrl)
        return false;
    m_reportCtrl->ApplyTemplate();
    m_notes.Renumber();
    // Applying the template may add or remove headings, so the lines must be rebuilt before they
    // are used again. The selection is lost if its heading is no longer there.
    RefreshDocumentNodes();
    Refresh();
    return true;
}

std::string CArCtrl::GetNoteNumbersText(int rowId)
{
    // Numbered afresh first, so that the text also reflects changes that did not renumber the
    // notes themselves.
    m_notes.Renumber();
    return m_notes.NoteNumbersText(rowId);
}
