/*
 * Puts a shared edit state and a store guard in front of a subclass's cells. Both are common to
 * all report grids: IsCellReadOnly refreshes the state from the source, if one is set, and
 * StoreCellText hands an edit to StoreArCell only when no other store is running and the cell is
 * writable.
 */
#include "ui/grid/ar_grid_model.h"

#include <utility>

namespace
{
// One store at a time over every report grid: a store started from inside
// another one is refused.
bool g_arStoring = false;

std::function<CReportEditState()>& Source()
{
    static std::function<CReportEditState()> source;
    return source;
}
} // namespace

CReportEditState& GetReportEditState()
{
    static CReportEditState state;
    return state;
}

void SetReportEditStateSource(std::function<CReportEditState()> source)
{
    Source() = std::move(source);
}

bool CArGridModel::IsCellReadOnly(int r, int c)
{
    // The whole state is overwritten, so values set by hand last only while there is no source.
    if (Source())
        GetReportEditState() = Source()();
    const CReportEditState& state = GetReportEditState();
    return !state.mayEdit || state.reportLocked || IsArCellReadOnly(r, c);
}

bool CArGridModel::StoreCellText(int r, int c, const std::string& text)
{
    if (g_arStoring || IsCellReadOnly(r, c))
        return false;
    g_arStoring = true;
    const bool stored = StoreArCell(r, c, text);
    // Cleared before the follow-up calls, so a store they lead to is not refused by the guard.
    g_arStoring = false;
    if (stored && m_setModified)
        m_setModified(true);
    if (stored && m_grid)
        m_grid->LayoutColumns();
    return stored;
}

GridColor CArGridModel::GetEditableCellBackColor(int r, int c)
{
    if (IsCellMarked(r, c))
        return kGridMarked;
    if (m_grid && m_grid->HasFocusWithin() && IsCurrentCell(r, c))
        return GetGridSettings().currentCellColor;
    return GetGridSettings().windowColor;
}
