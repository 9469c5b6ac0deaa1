/*
 * Holds the rows of the allocation table and computes their sums from account balances. SetKeys
 * copies the keys in, edits work on the copies, and GetKeys writes them back. Sums are not kept up
 * to date by edits: after a change to keys, percentages or row order, Recalculate must run with
 * balances such as those from CollectKeyBalances. Row order matters, because an account that
 * several keys hold goes to the first of them.
 */
#include "company/ford_data.h"

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"

#include <algorithm>

std::vector<CKeyBalance> CollectKeyBalances(const CKontoHanterare& store)
{
    std::vector<CKeyBalance> balances;
    for (int i = 0; i < store.GetKontoCount(); ++i)
    {
        CKonto* konto = store.GetKontoAt(i);
        if (!konto || konto->m_nummer < 1000 || konto->m_nummer > 9999)
            continue;
        const CNum2 saldo = store.CalcSaldo(*konto);
        if (!saldo.IsValue() || saldo.GetRaw() == 0)
            continue;
        CKeyBalance balance;
        balance.konto = konto;
        balance.number = konto->m_nummer;
        balance.amount = saldo;
        balances.push_back(balance);
    }
    return balances;
}

int CFordData::SetKeys(const CFordelningsNyckelLista& list)
{
    m_rows.clear();
    for (const CFordelningsNyckel& key : list.GetKeys())
    {
        auto row = std::make_unique<CFordRad>(key);
        // The account list must be built before the row can be found by account number; the sums
        // are filled later by Recalculate.
        row->RebuildKontoList();
        m_rows.push_back(std::move(row));
    }
    return static_cast<int>(m_rows.size());
}

void CFordData::GetKeys(CFordelningsNyckelLista& list) const
{
    list.GetKeys().clear();
    for (const auto& row : m_rows)
    {
        CFordelningsNyckel key;
        // Assigning through the base type takes only the key part and leaves the row's sums and
        // accounts behind. The assignment also parses the intervals again, so the list's key can
        // be searched at once.
        key = static_cast<const CFordelningsNyckel&>(*row);
        list.GetKeys().push_back(key);
    }
}

void CFordData::Recalculate(const std::vector<CKeyBalance>& balances)
{
    // All rows are made ready before the first balance is placed, as FindRowForKonto searches
    // their account lists and old sums would otherwise be added to.
    for (auto& row : m_rows)
    {
        row->RebuildKontoList();
        row->Clear();
    }
    for (const CKeyBalance& balance : balances)
    {
        if (!balance.amount.IsValue() || balance.amount.GetRaw() == 0)
            continue;
        // A balance whose account no key holds is left out of the table.
        if (CFordRad* row = FindRowForKonto(balance.number))
            row->AddKonto(balance.konto, balance.amount);
    }
}

CFordRad* CFordData::GetRow(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return m_rows[static_cast<size_t>(row)].get();
}

std::string CFordData::GetCellText(int row, int column) const
{
    if (column < 0 || column >= kColumns)
        return std::string();
    if (const CFordRad* key = GetRow(row))
        return key->GetCellText(column);
    // Only the index just after the last key is the totals row; with no keys that is row 0.
    if (row != GetRowCount())
        return std::string();
    // Odd columns from 3 up are percentages, which have no meaningful total; column 1 is the
    // balance and is summed.
    if (column != 1 && column % 2 != 0)
        return std::string();
    if (column == 0)
        return std::string();
    // The totals add what the rows show, so they agree with the table.
    CNum2E sum;
    sum.SetRaw(0, false, 2);
    for (const auto& key : m_rows)
    {
        CNum2E value;
        // An empty cell or one that does not read back as a number adds nothing.
        if (value.Parse(key->GetCellText(column), kNumSepLocale, kNumSepLocale) && value.IsValue())
            sum += value;
    }
    if (sum.IsInvalid())
        return "#";
    return sum.FormatText(1, kNumSepLocale, kNumSepLocale);
}

bool CFordData::SetCellText(int row, int column, const std::string& text)
{
    CFordRad* key = GetRow(row);
    return key && key->SetCellText(column, text);
}

int CFordData::MoveRow(int row, bool down)
{
    const int target = down ? row + 1 : row - 1;
    if (!GetRow(row) || !GetRow(target))
        return -1;
    // Only the pointers change places, so a CFordRad pointer held elsewhere still means the same
    // key. Moving the top row up gives target -1 and is refused above.
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(target)]);
    return target;
}

CFordRad* CFordData::FindRow(int id) const
{
    for (const auto& row : m_rows)
    {
        if (row->GetId() == id)
            return row.get();
    }
    return nullptr;
}

CFordRad* CFordData::FindRowForKonto(int kontoNr) const
{
    if (kontoNr < 1000 || kontoNr > 9999)
        return nullptr;
    for (const auto& row : m_rows)
    {
        if (row->HasKonto(kontoNr))
            return row.get();
    }
    return nullptr;
}

std::unique_ptr<CFordRad> CFordData::RemoveRowById(int id)
{
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it)
    {
        if ((*it)->GetId() == id)
        {
            // Ownership is taken out first; erase then destroys only an empty pointer, and the
            // iterator is not used again.
            std::unique_ptr<CFordRad> taken = std::move(*it);
            m_rows.erase(it);
            return taken;
        }
    }
    return nullptr;
}

bool CFordData::RemoveRow(int row)
{
    if (!GetRow(row))
        return false;
    m_rows.erase(m_rows.begin() + row);
    return true;
}

void CFordData::AppendRow(const CFordRad& row)
{
    // Only the key part is copied, id included, so a new key needs its id from NextId before it
    // comes here.
    auto copy = std::make_unique<CFordRad>(static_cast<const CFordelningsNyckel&>(row));
    copy->RebuildKontoList();
    m_rows.push_back(std::move(copy));
}

int CFordData::NextId() const
{
    if (m_rows.empty())
        return 0;
    // Starts from a real id, not 0, so negative ids work too. Ids 1, 10 and 4 give 11; gaps are
    // not filled.
    int highest = m_rows.front()->GetId();
    for (const auto& row : m_rows)
        highest = std::max(highest, row->GetId());
    return highest + 1;
}

int CFordData::FindBadPercentSum(CNum2E& sum) const
{
    for (int i = 0; i < GetRowCount(); ++i)
    {
        CNum2E total;
        total.SetRaw(0, false, 2);
        for (int function = 0; function < 4; ++function)
        {
            const CNum2E& procent = m_rows[static_cast<size_t>(i)]->Procent(function);
            if (procent.IsValue())
                total += procent;
        }
        const std::int64_t raw = total.GetRaw();
        // Raw values are millionths, so 100 percent is 100000000. The comparison is exact: 33.33
        // three times gives 99990000 and is reported. A sum of 0 is accepted as a key that
        // allocates nothing.
        if (raw != 0 && raw != 100 * std::int64_t{1000000})
        {
            sum = total;
            return i;
        }
    }
    return -1;
}

std::vector<CFordRad> CFordData::CopyRows() const
{
    std::vector<CFordRad> rows;
    for (const auto& row : m_rows)
    {
        rows.emplace_back(static_cast<const CFordelningsNyckel&>(*row));
        rows.back().RebuildKontoList();
    }
    return rows;
}

void CFordData::TakeIntervals(const std::vector<CFordRad>& rows)
{
    for (const CFordRad& edited : rows)
    {
        // Matched by id, so the order of the edited rows does not matter, and a row whose id is
        // gone is skipped. Only the intervals are taken over.
        CFordRad* row = FindRow(edited.GetId());
        if (row && row->GetIntervall() != edited.GetIntervall())
            row->SetIntervall(edited.GetIntervall());
    }
}
