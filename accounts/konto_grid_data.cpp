/*
 * Presents the account store as rows of a grid and writes typed cells back to it. m_index maps
 * each row to a position in the store; RebuildIndex fills and sorts it, and GetKontoAtRow is the
 * way the other methods get from a row to an account. Edits change the account in place, then
 * notify the store and after it the owning page. The index holds positions, not accounts, so it
 * has to be rebuilt whenever the store's accounts are added, removed or reordered.
 * DeleteKontoAndUnlink stands apart and works on the store alone.
 */
#include "accounts/konto_grid_data.h"

#include <algorithm>
#include <cstdlib>

#include "accounts/accounts_texts.h"
#include "accounts/konto_hanterare.h"
#include "util/value/collate.h"
#include "util/value/res_string.h"

namespace
{
// Reads leading digits only: "1930 Bank" gives 1930, and a text that starts with a letter gives 0,
// which StoreCellText treats as no account number.
int NumberOfText(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Only the first "%s" is replaced, and a resource text without one comes back unchanged.
std::string WithText(int id, const std::string& text)
{
    std::string s = LoadResString(id);
    const size_t at = s.find("%s");
    if (at != std::string::npos)
        s.replace(at, 2, text);
    return s;
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// -1, 0, 1. Invalid amounts come before every value and are equal among
// themselves (equal to everything would not be an order); empty counts as 0.
int CompareAmounts(const CNum& a, const CNum& b)
{
    // With one invalid side the invalid one sorts first; the early answer also keeps invalid
    // amounts away from the < comparisons below, which could not order them.
    if (a.IsInvalid() || b.IsInvalid())
        return a.IsInvalid() == b.IsInvalid() ? 0 : (a.IsInvalid() ? -1 : 1);
    return a < b ? -1 : (b < a ? 1 : 0);
}
}

std::string KontoAmountText(const CNum& amount)
{
    return amount.FormatText(1, kNumSepLocale, kNumSepLocale);
}

CKontoGridData::CKontoGridData(CKontoHanterare& store, IKontoGridOwner* owner) : m_store(store), m_owner(owner) {}

// Turning guide mode on drops the sort but does not refill the rows; a following RebuildIndex puts
// them in store order. Turning it off leaves the sort column as it is.
void CKontoGridData::SetGuideMode(bool guide)
{
    m_entryRow = guide;
    if (guide)
        m_sortColumn = -1;
}

// Collects the store positions to show, sorts them unless the sort column is -1, and then looks
// for the current account by its exact number text. Row 0 is answered both for a match in the
// first row and for no match.
int CKontoGridData::RebuildIndex(bool showAll, const std::string& currentNumberText)
{
    m_showAll = showAll;
    m_index.clear();
    for (int i = 0; i < m_store.GetKontoCount(); ++i)
    {
        const CKonto* konto = m_store.GetKontoAt(i);
        if (!konto)
            continue;
        // A comparison with an invalid amount is false: an invalid balance
        // does not make an account used.
        const bool used = m_kept.count(konto->m_nummer) > 0 || konto->m_bokfSaldo != CNum(0) ||
                          konto->m_fgSaldo != CNum(0) ||
                          (!konto->m_budget.IsInvalid() && konto->m_budget != CNum(0));
        if (showAll || used)
            m_index.push_back(i);
    }
    m_indexed = true;
    // std::sort needs a strict order; CompareKeys gives one by falling back to the store position
    // when all else is equal.
    if (m_sortColumn != -1)
        std::sort(m_index.begin(), m_index.end(), [this](int a, int b) { return CompareKontoRows(a, b); });
    if (!currentNumberText.empty())
    {
        const int rows = static_cast<int>(m_index.size());
        for (int r = 0; r < rows; ++r)
            if (GetCellText(r, kColNummer) == currentNumberText)
                return r;
    }
    return 0;
}

int CKontoGridData::GetRowCount() const
{
    // Until the first RebuildIndex the rows are the store's accounts in their own order.
    const int rows = m_indexed ? static_cast<int>(m_index.size()) : m_store.GetKontoCount();
    return rows + (m_entryRow ? 1 : 0);
}

std::string CKontoGridData::GetColumnTitle(int column)
{
    static const char* const kTitles[kColumnCount] = {"Kontonr", "Benämning", "Saldo bokföring", "Budget",
                                                      "Saldo föreg. år"};
    return column >= 0 && column < kColumnCount ? kTitles[column] : "";
}

int CKontoGridData::GetColumnPercent(int column)
{
    if (column == kColNummer)
        return 10;
    if (column == kColNamn)
        return -1;
    return 18;
}

// Answers null for a negative row, for the entry row and for a row past the end, so callers can
// pass any row and test the result.
CKonto* CKontoGridData::GetKontoAtRow(int row) const
{
    if (row < 0)
        return nullptr;
    int position = row;
    if (m_indexed)
    {
        if (row >= static_cast<int>(m_index.size()))
            return nullptr;
        position = m_index[static_cast<size_t>(row)];
    }
    // An index built before accounts were removed can point past the end of the store.
    if (position >= m_store.GetKontoCount())
        return nullptr;
    return m_store.GetKontoAt(position);
}

// The entry row is the last one: with three accounts shown GetRowCount gives 4 and row 3 is the
// entry row.
bool CKontoGridData::IsEntryRow(int row) const
{
    return m_entryRow && row == GetRowCount() - 1;
}

std::string CKontoGridData::GetCellText(int row, int column) const
{
    const CKonto* konto = GetKontoAtRow(row);
    if (!konto)
        return {};
    switch (column)
    {
    case kColNummer:
        return std::to_string(konto->m_nummer);
    case kColNamn:
        return konto->m_namn;
    case kColBokfSaldo:
        return KontoAmountText(konto->m_bokfSaldo);
    case kColBudget:
        return KontoAmountText(konto->m_budget);
    case kColFgSaldo:
        return KontoAmountText(konto->m_fgSaldo);
    default:
        return {};
    }
}

// Outside guide mode the number and the name are locked; in guide mode every cell can be typed in.
// StoreCellText does not ask this, so the grid has to.
bool CKontoGridData::IsCellReadOnly(int /*row*/, int column) const
{
    if (m_entryRow)
        return false;
    return column == kColNummer || column == kColNamn;
}

bool CKontoGridData::IsGreyRow(int row) const
{
    const CKonto* konto = GetKontoAtRow(row);
    return konto && konto->m_baskontoKredit > 0;
}

// Only guide mode with an owner skips columns. The number and the book balance are always stops,
// whatever the owner answers.
bool CKontoGridData::CanStopInColumn(int column) const
{
    if (!m_entryRow || !m_owner)
        return true;
    if (column == kColNamn || column == kColBudget || column == kColFgSaldo)
        return !m_owner->SkipsColumn(column);
    return true;
}

std::string CKontoGridData::ProposeNameIfAsked(int number) const
{
    if (m_owner && m_owner->ProposeNames())
        return m_owner->ProposeName(number);
    return {};
}

// The store's blocks, report check and totals are brought up to date before the owner is called,
// so the page refreshes from current values.
void CKontoGridData::AfterEdit(int number, int column)
{
    m_store.KontoChanged(number);
    m_store.CheckReportForKonto(number);
    m_store.InvalidateResultat();
    if (m_owner)
        m_owner->AfterKontoEdited(number, column);
}

// Returns true when the row could take text, even if the text was refused; false means only that
// there is no account and no entry row. An edited account keeps its row until the next
// RebuildIndex, also when its sort key changed.
bool CKontoGridData::StoreCellText(int row, int column, const std::string& text)
{
    // The text is parsed as an amount whatever the column; only the three amount columns use the
    // result. Text that is no amount is stored there as an invalid amount rather than dropped.
    CNum2E amount;
    if (!amount.Parse(text, kNumSepLocale, kNumSepLocale))
        amount.SetInvalid();
    CKonto* konto = IsEntryRow(row) ? nullptr : GetKontoAtRow(row);
    if (konto)
    {
        switch (column)
        {
        case kColNummer: {
            if (text.empty())
                return true;
            const int number = NumberOfText(text);
            // A text that is no account number (a name typed into the
            // number's cell) leaves the account its number, as the entry
            // row does: taken, it would be account 0.
            if (number <= 0)
                return true;
            if (m_store.KontoExists(number))
            {
                if (m_owner)
                    m_owner->ShowWarning(WithText(kStrKontoFinnsRedanGrid, text));
                return true;
            }
            if (number != konto->m_nummer && number < 1000 && m_owner && !m_owner->ConfirmShortKontoNumber(number))
                return true;
            konto->m_nummer = number;
            // The proposed name replaces the present one; an empty proposal leaves it alone.
            const std::string name = ProposeNameIfAsked(number);
            if (!name.empty())
                konto->m_namn = name;
            break;
        }
        case kColNamn:
            konto->m_namn = text;
            break;
        case kColBokfSaldo:
            konto->m_bokfSaldo = amount;
            break;
        case kColBudget:
            konto->m_budget = amount;
            break;
        case kColFgSaldo:
            konto->m_fgSaldo = amount;
            break;
        default:
            return true;
        }
        // Uses the number now held by the account, which after an edit of the number column is the
        // new one.
        AfterEdit(konto->m_nummer, column);
        // A book balance, or a balance moved to another number, changes the
        // statement rows' amounts.
        if (column == kColBokfSaldo || column == kColNummer)
            m_store.GetEnvironment().OnStatementAccountsChanged();
        return true;
    }
    // From here on the row is the entry row, or a row without an account in guide mode. The column
    // is not looked at: the text is read as the number of a new account.
    if (!m_entryRow)
        return false;
    if (text.empty())
        return true;
    const int number = NumberOfText(text);
    if (number == 0)
        return true;
    if (m_store.KontoExists(number))
    {
        if (m_owner)
            m_owner->ShowWarning(WithText(kStrKontoFinnsRedanGrid, text));
        return true;
    }
    if (number < 1000 && m_owner && !m_owner->ConfirmShortKontoNumber(number))
        return true;
    CKonto* created = m_store.GetOrCreateKonto(number);
    // A new account without balances would otherwise be left out by RebuildIndex when only used
    // accounts are shown.
    m_kept.insert(number);
    const std::string name = ProposeNameIfAsked(number);
    if (!name.empty())
        created->m_namn = name;
    m_store.KontoChanged(number);
    m_store.CheckReportForKonto(number);
    // Column -1 tells the owner that an account was created, not that a cell was edited.
    if (m_owner)
        m_owner->AfterKontoEdited(number, -1);
    RebuildIndex(m_showAll);
    return true;
}

bool CKontoGridData::OnHeaderClick(int column, int currentRow, int& rowToSelect)
{
    if (m_entryRow)
        return false;
    const CKonto* current = GetKontoAtRow(currentRow);
    // The number is taken before the rebuild, because afterwards currentRow may show another
    // account.
    const int currentNumber = current ? current->m_nummer : 0;
    if (column == m_sortColumn)
        m_descending = !m_descending;
    else
    {
        m_sortColumn = column;
        m_descending = false;
    }
    RebuildIndex(m_showAll);
    // The account itself is found again (the name would find the first of
    // two accounts with one name).
    rowToSelect = current ? std::max(0, FindRowOfKonto(currentNumber)) : 0;
    return true;
}

int CKontoGridData::FindRowOfKonto(int number) const
{
    // The entry row has no account, so it is left out of the search.
    const int rows = GetRowCount() - (m_entryRow ? 1 : 0);
    for (int r = 0; r < rows; ++r)
    {
        const CKonto* konto = GetKontoAtRow(r);
        if (konto && konto->m_nummer == number)
            return r;
    }
    return -1;
}

bool CKontoGridData::OnDoubleClick()
{
    if (!m_owner)
        return false;
    m_owner->ChangeKontoCommand();
    return true;
}

// Gives -1, 0 or 1 in ascending order. Sorting by the number column has no case of its own: the
// key stays 0 and the main account number and then the full number decide.
int CKontoGridData::CompareKeys(int left, int right) const
{
    const CKonto* a = left < m_store.GetKontoCount() ? m_store.GetKontoAt(left) : nullptr;
    const CKonto* b = right < m_store.GetKontoCount() ? m_store.GetKontoAt(right) : nullptr;
    if (!a || !b)
    {
        // Both positions lack an account here, so the position alone decides.
        if (a == b)
            return Sign(left - right);
        return a ? 1 : -1;
    }
    int answer = 0;
    switch (m_sortColumn)
    {
    case kColNamn:
        answer = Sign(CompareCollated(a->m_namn, b->m_namn));
        break;
    case kColBokfSaldo:
        answer = CompareAmounts(a->m_bokfSaldo, b->m_bokfSaldo);
        break;
    case kColBudget:
        answer = CompareAmounts(a->m_budget, b->m_budget);
        break;
    case kColFgSaldo:
        answer = CompareAmounts(a->m_fgSaldo, b->m_fgSaldo);
        break;
    default:
        break;
    }
    if (answer == 0)
        answer = Sign(GetMainAccountNumber(a->m_nummer) - GetMainAccountNumber(b->m_nummer));
    if (answer == 0)
        answer = Sign(a->m_nummer - b->m_nummer);
    if (answer == 0)
        answer = Sign(left - right);
    return answer;
}

bool CKontoGridData::CompareKontoRows(int left, int right) const
{
    // Descending swaps the arguments instead of negating the answer, so a position compared with
    // itself is still not less and the order stays strict.
    return m_descending ? CompareKeys(right, left) < 0 : CompareKeys(left, right) < 0;
}

bool DeleteKontoAndUnlink(CKontoHanterare& store, int number)
{
    if (!store.KontoExists(number))
        return false;
    // The linked blocks recalculate while the account is still there to tell
    // them what changed; then they see it gone.
    store.KontoChanged(number);
    store.DeleteKonto(number);
    store.RemoveLinksOfKonto(number);
    // No account is found this time, so the listeners are told a balance of zero.
    store.KontoChanged(number);
    store.CheckReportForKonto(number);
    store.InvalidateResultat();
    store.GetEnvironment().OnStatementAccountsChanged();
    return true;
}
