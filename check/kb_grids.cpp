/*
 * Presents the rows of the control balance sheet, its notes and its signers as grid cells, and
 * writes edited cell text back to the same data. RebuildRows fills m_rows with list indices, and
 * the balance grid's cell methods translate a grid row through it, so it must run before them and
 * again when the set of used rows changes. An edited adjustment goes into the handler's list,
 * through Recalculate, and then into the stored data. The grids hold references only, so the
 * handler, data and signer lists must outlive them.
 */
#include "check/kb_grids.h"

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "check/check.h"
#include "check/kbbr_handler.h"
#include "util/value/char_case.h"
#include "util/value/format.h"

namespace
{
bool IsHeadingOrSum(const CBrRrMallNodeInfo& row)
{
    return row.m_kind == kNodeRoot || row.m_kind == kNodeFolder || row.m_kind == kNodeSum;
}

// Rounds a copy, so the amount in the list keeps its decimals. An empty amount gives empty text
// instead of a zero.
std::string WholeKronor(const CNum2& amount)
{
    if (amount.IsEmpty())
        return std::string();
    CNum2 whole = amount;
    whole.Round(0);
    return FormatArgs("%hE", whole);
}

// Drops CR LF pairs and puts nothing in their place: "A\r\nB" becomes "AB". A lone CR or LF stays
// in the text.
std::string WithoutLineBreaks(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

// Decides from one list whether a row has something to show; RebuildRows asks once for the
// balances and once for the adjustments. A heading depends on the rows below it, so the method
// calls itself for them, with showAll off because that choice was already handled for the heading.
bool CKbBalanceGrid::IsUsed(const CBrRrTreeNodePtrList& list, int index, bool showAll, bool adjustmentSide) const
{
    const CBrRrMallNodeInfo& row = *list.Row(index);
    if (showAll || row.m_marked || row.IsHeadingLike())
        return true;
    if (adjustmentSide && !row.m_intervals.empty() && !row.m_current.IsEmpty())
        return true;
    if (row.m_kind == kNodeRoot || row.m_kind == kNodeFolder)
    {
        for (int j = index + 1; j < list.GetCount(); ++j)
        {
            // The list is flat, so a heading's descendants are the rows after it with a higher
            // level. The first row that is not deeper ends the search: for a heading at level 1,
            // the next row at level 1 or 0.
            if (list.Row(j)->m_level <= row.m_level)
                return false;
            if (IsUsed(list, j, false, adjustmentSide))
                return true;
        }
        return true;
    }
    // An account row counts as used when the account whose number starts its text has a balance
    // other than zero. Without an account list it counts as unused.
    if (row.m_kind == kNodeDocument)
    {
        if (!m_accounts)
            return false;
        const CNum2 balance = m_accounts->GetSaldo(LeadingNumber(row.m_text), false);
        return balance.IsValue() && balance != CNum2(0);
    }
    // Remaining kinds, sum rows among them, count as used, so a heading with a sum row beneath it
    // is used as well.
    return true;
}

// Indices are added in list order, so grid rows keep the order of the balance sheet. The same
// index must be valid in both lists, hence the loop ends with the shorter one.
void CKbBalanceGrid::RebuildRows(bool showAll)
{
    m_rows.clear();
    CBrRrTreeNodePtrList& balances = m_handler.Balances();
    CBrRrTreeNodePtrList& adjustments = m_handler.Adjustments();
    for (int i = 0; i < balances.GetCount() && i < adjustments.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *balances.Row(i);
        if (!IsHeadingOrSum(row) || TextEqualsNoCase(row.m_text, "BALANSRÄKNING"))
            continue;
        if (!m_data.GetNoteNumber(row.m_id).empty() || IsUsed(balances, i, showAll, false) ||
            IsUsed(adjustments, i, showAll, true))
            m_rows.push_back(i);
    }
}

// Neither row nor index is range checked here: row must be below GetRowCount().
std::string CKbBalanceGrid::GetCellText(int row, int column) const
{
    const int index = GetListIndex(row);
    const CBrRrMallNodeInfo& balance = *m_handler.Balances().Row(index);
    if (column == kColText)
    {
        // A sum row is indented one level less, in line with the heading it closes: a sum at level
        // 2 gets 4 spaces, as a heading at level 1 does. The max keeps a sum at level 0 from
        // turning -1 into a huge unsigned length.
        const int indent = balance.m_kind == kNodeSum ? balance.m_level - 1 : balance.m_level;
        return std::string(static_cast<size_t>(std::max(0, indent)) * 4, ' ') + WithoutLineBreaks(balance.m_text);
    }
    if (column == kColNote)
        return m_data.GetNoteNumber(balance.m_id);
    // One index fits the three lists because the handler copies them from the same template.
    const CBrRrTreeNodePtrList& list = column == kColBalance      ? m_handler.Balances()
                                       : column == kColAdjustment ? m_handler.Adjustments()
                                                                  : m_handler.Controls();
    const CBrRrMallNodeInfo& cell = *list.Row(index);
    // A sum row always shows its amount, a plain heading never; other rows when not zero.
    const bool shown = cell.m_kind == kNodeSum ||
                       (!cell.m_intervals.empty() && !(cell.m_current.IsValue() && cell.m_current == CNum2(0)));
    return shown ? WholeKronor(cell.m_current) : std::string();
}

// A row without account intervals takes no adjustment. Rows directly under the two equity headings
// are excluded too; just the immediate parent is compared, by its title.
bool CKbBalanceGrid::IsAdjustable(int row) const
{
    const CBrRrTreeNodePtrList& balances = m_handler.Balances();
    const CBrRrMallNodeInfo& balance = *balances.Row(GetListIndex(row));
    if (balance.m_intervals.empty())
        return false;
    const CNodeInfo* parent = balances.GetParent(&balance);
    return !parent || (!TextEqualsNoCase(parent->m_text, "Bundet eget kapital") &&
                       !TextEqualsNoCase(parent->m_text, "Fritt eget kapital"));
}

bool CKbBalanceGrid::IsCellReadOnly(int row, int column) const
{
    return !((column == kColAdjustment || column == kColNote) && IsAdjustable(row));
}

bool CKbBalanceGrid::IsCellBold(int row, int column) const
{
    if (column != kColText)
        return false;
    const CBrRrMallNodeInfo& balance = *m_handler.Balances().Row(GetListIndex(row));
    // A sum at level 2 is bold because it is drawn in line with the bold heading at level 1.
    return balance.m_level <= 1 || (balance.m_kind == kNodeSum && balance.m_level == 2);
}

// Does not ask IsAdjustable, so a caller must check IsCellReadOnly first to keep that rule.
bool CKbBalanceGrid::StoreCellText(int row, int column, const std::string& text, int* equityIndex)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    const int index = GetListIndex(row);
    CBrRrMallNodeInfo& adjustment = *m_handler.Adjustments().Row(index);
    if (column == kColNote)
    {
        m_data.SetNoteNumber(text, adjustment.m_id);
        return true;
    }
    if (column != kColAdjustment)
        return false;
    // Clearing the cell stores an empty amount, which is distinct from an adjustment of zero.
    CNum2 amount;
    if (text.empty())
        amount.SetEmpty();
    else
        amount.Parse(text, kNumSepLocale, kNumSepLocale);
    adjustment.m_current = amount;
    // Recalculate comes before the store because it can empty the amount again, on a folder
    // without intervals. The reference then reads the value that was left.
    const int equity = m_handler.Recalculate(index);
    if (equityIndex)
        *equityIndex = equity;
    m_data.StoreAdjustment(adjustment.m_current, adjustment.m_id);
    return true;
}

std::string CKbBalanceGrid::ColumnTitle(int column)
{
    static const char* const kTitles[kColumns] = {"", "Balansräkning\r\nNot 1", "Justering", "Not",
                                                  "Kontroll-\r\nbalansräkning"};
    return column >= 0 && column < kColumns ? kTitles[column] : "";
}

int CKbBalanceGrid::ColumnPercent(int column)
{
    // Follows the order of EColumn and adds up to 100, so widening one column means narrowing
    // another.
    static const int kPercent[kColumns] = {44, 17, 17, 5, 17};
    return column >= 0 && column < kColumns ? kPercent[column] : 0;
}

// Two grid rows share a note: rows 4 and 5 both give index 2, the even one its number and heading,
// the odd one its text.
std::string CKbNotesGrid::GetCellText(int row, int column) const
{
    if (row < 0 || row >= GetRowCount())
        return std::string();
    const CNot& note = m_data.m_notes[static_cast<size_t>(row / 2)];
    const bool headingRow = row % 2 == 0;
    if (column == 0)
        return headingRow ? note.number : std::string();
    return headingRow ? note.heading : note.text;
}

bool CKbNotesGrid::StoreCellText(int row, int column, const std::string& text)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    CNot& note = m_data.m_notes[static_cast<size_t>(row / 2)];
    const bool headingRow = row % 2 == 0;
    if (column == 0)
    {
        if (!headingRow)
            return false;
        note.number = text;
        return true;
    }
    (headingRow ? note.heading : note.text) = text;
    return true;
}

std::string CKbSignerGrid::GetCellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_signers.size()))
        return std::string();
    const CKontrollBalansStyrelseKontakt& signer = m_signers[static_cast<size_t>(row)];
    return column == 0 ? signer.name : signer.role;
}

// A row equal to the number of signers is the blank last row, and text typed there creates a
// signer with the other field empty. Leaving it blank succeeds without adding anything.
bool CKbSignerGrid::StoreCellText(int row, int column, const std::string& text)
{
    if (row < 0 || row > static_cast<int>(m_signers.size()) || column < 0 || column > 1)
        return false;
    if (row == static_cast<int>(m_signers.size()))
    {
        if (text.empty())
            return true;
        m_signers.push_back(column == 0 ? CKontrollBalansStyrelseKontakt{text, ""} : CKontrollBalansStyrelseKontakt{"", text});
        return true;
    }
    CKontrollBalansStyrelseKontakt& signer = m_signers[static_cast<size_t>(row)];
    (column == 0 ? signer.name : signer.role) = text;
    // Removing the signer moves later ones up a row, so row numbers held by a caller no longer
    // match.
    if (signer.name.empty() && signer.role.empty())
        m_signers.erase(m_signers.begin() + row);
    return true;
}

// Replaces both lists, including signers typed in by hand.
void ImportKontrollBalansSigners(CKontrollBalansData& data, const std::vector<SBoardMemberForSigning>& board)
{
    data.m_boardSigners.clear();
    data.m_auditorSigners.clear();
    for (const SBoardMemberForSigning& member : board)
    {
        // Roles 5 and 6 are taken even without the signing mark, while 7 and 8 need it: role 7
        // without the mark is skipped, with it the member goes to the auditor list.
        if (!member.signsAnnualReport && member.arRole != 5 && member.arRole != 6)
            continue;
        CKontrollBalansStyrelseKontakt signer{member.firstName + " " + member.lastName,
                                              member.managingDirector ? "Verkställande direktör" : member.arRoleText};
        if (member.arRole >= 5 && member.arRole <= 8)
            data.m_auditorSigners.push_back(std::move(signer));
        else
            data.m_boardSigners.push_back(std::move(signer));
    }
}
