#include "accounts/print/konto_samman.h"

#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "transactions/vouchers/trans_hanterare.h"

namespace
{
bool NonZero(const CNum& n)
{
    return n.IsValue() && n.GetRaw() != 0;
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
    const bool anyVouchers = m_ledger && m_ledger->GetCount() > 0;
    for (const auto& konto : m_store.GetKonton())
    {
        CNum2E ledgerDebit, ledgerCredit;
        if (m_ledger)
            m_ledger->SumKontoTrans(konto->m_nummer, ledgerDebit, ledgerCredit);
        CNum2 closingDebit, closingCredit;
        m_store.GetEnvironment().SumKontoTrans(konto->m_nummer, closingDebit, closingCredit);
        const CNum2 saldo = m_store.CalcSaldo(*konto);
        if (!showAll && !NonZero(konto->m_bokfSaldo) && !NonZero(ledgerDebit) && !NonZero(ledgerCredit) &&
            !NonZero(closingDebit) && !NonZero(closingCredit) && !NonZero(saldo) && !NonZero(konto->m_fgSaldo))
            continue;
        CNum2E opening;
        if (anyVouchers && !(konto->m_bokfSaldo.IsEmpty() && ledgerDebit.IsEmpty() && ledgerCredit.IsEmpty()))
            opening = CNum2(konto->m_bokfSaldo - ledgerDebit + ledgerCredit);
        CRow row;
        row.number = konto->m_nummer;
        row.texts.push_back(std::to_string(konto->m_nummer) + "  " + konto->m_namn);
        row.texts.push_back(KontoAmountText(opening));
        if (debitCredit)
        {
            row.texts.push_back(KontoAmountText(ledgerDebit));
            row.texts.push_back(KontoAmountText(ledgerCredit));
        }
        row.texts.push_back(KontoAmountText(konto->m_bokfSaldo));
        if (debitCredit)
        {
            row.texts.push_back(KontoAmountText(closingDebit));
            row.texts.push_back(KontoAmountText(closingCredit));
        }
        row.texts.push_back(KontoAmountText(saldo));
        row.texts.push_back(KontoAmountText(konto->m_fgSaldo));
        row.texts.push_back(ReadyText(konto->m_status));
        m_rows.push_back(std::move(row));
    }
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
