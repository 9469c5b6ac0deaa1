/*
 * Builds the rows of an account summary from the store's accounts, the ledger vouchers and the
 * closing transactions, and hands them out as display text. Fill rebuilds the rows and ends in
 * ApplySort, so an order chosen with SortBy outlives a refill. A row holds texts and amounts at
 * matching column indexes: the texts serve display and copying, the amounts serve sorting. A row
 * index is good until the next Fill or SortBy; the account number, through GetKontoNumber and
 * FindRow, carries a selection across them.
 */
#include "accounts/print/konto_samman.h"

#include <algorithm>
#include <map>

#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/collate.h"

namespace
{
bool NonZero(const CNum& n)
{
    return n.IsValue() && n.GetRaw() != 0;
}

// An empty amount stands with the zeros; an invalid one compares equal to all.
int CompareAmounts(const CNum& a, const CNum& b)
{
    if (a.IsInvalid() || b.IsInvalid())
        return 0;
    const long long left = a.IsValue() ? a.GetRaw() : 0;
    const long long right = b.IsValue() ? b.GetRaw() : 0;
    return left < right ? -1 : (right < left ? 1 : 0);
}
}

std::string CKontoSammanModel::ReadyText(int status)
{
    return status == kStatusReady ? "Klar" : status == kStatusChanged ? "Ändrad" : "";
}

std::vector<std::string> CKontoSammanModel::GetTitles(bool debitCredit)
{
    if (debitCredit)
        return {"Konto", "Ing saldo", "Debet", "Kredit", "Saldo f. tamrl.tr.", "Debet", "Kredit", "Utg saldo",
                "Utg saldo fg", "Klar"};
    return {"Konto", "Ing saldo", "Saldo f. tamrl.tr.", "Utg saldo", "Utg saldo fg", "Klar"};
}

void CKontoSammanModel::Fill(bool showAll, bool debitCredit)
{
    m_debitCredit = debitCredit;
    m_rows.clear();
    // With no vouchers at all the opening column stays empty instead of repeating the booked
    // balance.
    const bool anyVouchers = m_ledger && m_ledger->GetCount() > 0;
    for (const auto& konto : m_store.GetKonton())
    {
        CNum2E ledgerDebit, ledgerCredit;
        if (m_ledger)
            m_ledger->SumKontoTrans(konto->m_nummer, ledgerDebit, ledgerCredit);
        CNum2 closingDebit, closingCredit;
        m_store.GetEnvironment().SumKontoTrans(konto->m_nummer, closingDebit, closingCredit);
        const CNum2 saldo = m_store.CalcSaldo(*konto);
        // Debit and credit are tested separately, so an account whose movements cancel out, say
        // 100 against 100, still counts as used. The ready mark has no say here.
        if (!showAll && !NonZero(konto->m_bokfSaldo) && !NonZero(ledgerDebit) && !NonZero(ledgerCredit) &&
            !NonZero(closingDebit) && !NonZero(closingCredit) && !NonZero(saldo) && !NonZero(konto->m_fgSaldo))
            continue;
        CNum2E opening;
        // The opening balance is worked backwards by taking the vouchers out of the booked
        // balance: 500 booked with debit 300 and credit 100 gives 500 - 300 + 100 = 300.
        if (anyVouchers && !(konto->m_bokfSaldo.IsEmpty() && ledgerDebit.IsEmpty() && ledgerCredit.IsEmpty()))
            opening = CNum2(konto->m_bokfSaldo - ledgerDebit + ledgerCredit);
        CRow row;
        row.number = konto->m_nummer;
        const auto add = [&row](const CNum& amount) {
            row.texts.push_back(KontoAmountText(amount));
            row.amounts.push_back(amount);
        };
        row.texts.push_back(std::to_string(konto->m_nummer) + "  " + konto->m_namn);
        // The empty amount is a placeholder for the account text; without it the amounts would
        // slip one column against the texts.
        row.amounts.emplace_back();
        add(opening);
        if (debitCredit)
        {
            add(ledgerDebit);
            add(ledgerCredit);
        }
        add(konto->m_bokfSaldo);
        if (debitCredit)
        {
            add(closingDebit);
            add(closingCredit);
        }
        add(saldo);
        add(konto->m_fgSaldo);
        row.texts.push_back(ReadyText(konto->m_status));
        row.amounts.emplace_back();
        m_rows.push_back(std::move(row));
    }
    ApplySort();
}

int CKontoSammanModel::GetKontoNumber(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)].number : -1;
}

int CKontoSammanModel::FindRow(int number) const
{
    for (int r = 0; r < GetRowCount(); ++r)
        if (m_rows[static_cast<size_t>(r)].number == number)
            return r;
    return -1;
}

void CKontoSammanModel::ToggleReady(int row)
{
    // A row out of range gives number -1, and the early return depends on the store finding no
    // account for it. The mark is set on the account itself, so the next Fill picks it up. The row
    // is not moved, even when the ready column is the sort column.
    CKonto* konto = m_store.FindKonto(GetKontoNumber(row));
    if (!konto)
        return;
    konto->m_status = konto->m_status == kStatusReady ? kStatusNone : kStatusReady;
    m_rows[static_cast<size_t>(row)].texts.back() = ReadyText(konto->m_status);
}

std::string CKontoSammanModel::GetCopyText() const
{
    std::string text;
    for (size_t r = 0; r < m_rows.size(); ++r)
    {
        if (r > 0)
            text += "\r\n";
        for (size_t c = 0; c < m_rows[r].texts.size(); ++c)
        {
            if (c > 0)
                text += '\t';
            text += m_rows[r].texts[c];
        }
    }
    return text;
}

void CKontoSammanModel::SortBy(int column, bool descending)
{
    m_sortColumn = column;
    m_sortDescending = descending;
    ApplySort();
}

void CKontoSammanModel::ApplySort()
{
    if (m_sortColumn < 0)
    {
        // The store's order, in which the rows are built.
        std::map<int, size_t> place;
        // Maps account numbers to 0, 1, 2 and so on in store order; emplace ignores a repeated
        // number, so its first place counts.
        for (const auto& konto : m_store.GetKonton())
            place.emplace(konto->m_nummer, place.size());
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&place](const CRow& a, const CRow& b) { return place[a.number] < place[b.number]; });
        return;
    }
    const size_t column = static_cast<size_t>(m_sortColumn);
    // The ready column is the last one, index 9 with the debit and credit columns and 5 without,
    // so this must follow the layout of the latest Fill.
    const size_t ready = GetTitles(m_debitCredit).size() - 1;
    const auto compare = [column, ready](const CRow& a, const CRow& b) {
        if (column == 0)
        {
            // Accounts that share a main number compare equal here and keep the order they already
            // had.
            const int left = GetMainAccountNumber(a.number), right = GetMainAccountNumber(b.number);
            return left < right ? -1 : (right < left ? 1 : 0);
        }
        if (column >= a.texts.size() || column >= b.texts.size())
            return 0;
        if (column == ready)
            return CompareCollated(a.texts[column], b.texts[column]);
        return CompareAmounts(a.amounts[column], b.amounts[column]);
    };
    const bool descending = m_sortDescending;
    // Descending flips the test instead of reversing the result, so equal rows keep their relative
    // order in both directions.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&compare, descending](const CRow& a, const CRow& b) {
        const int order = compare(a, b);
        return descending ? order > 0 : order < 0;
    });
}
