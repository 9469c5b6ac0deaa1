/*
 * Builds and sorts the list of vouchers that touch an account, and routes an account to the
 * analysis window. BuildKontoTransList fills the items, and SortKontoTransList orders them by the
 * texts ColumnText gives, which CompareKontoTransTexts turns back into ids or amounts where it
 * can. ShowKontoInAnalysis works apart from the list and acts only through the sink interface.
 */
#include "transactions/analysis/konto_analys.h"

#include <algorithm>

#include "util/value/collate.h"

std::string CKontoTransItem::ColumnText(int column, char decimalSign) const
{
    switch (column)
    {
    case 0:
        return id;
    case 1:
        return date;
    case 2:
        return text;
    case 3:
        return debit.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
    case 4:
        return credit.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
    default:
        return std::string();
    }
}

std::vector<CKontoTransItem> BuildKontoTransList(const CTransHanterare& closing, const CTransHanterare& imported,
                                                 int account)
{
    std::vector<CKontoTransItem> items;
    for (const CTransHanterare* store : {&closing, &imported})
    {
        for (const auto& trans : store->Vouchers())
        {
            CKontoTransItem item;
            CNum2E balance;
            // False leaves the voucher out of the list; the balance is required by the call but
            // not used.
            if (!trans->SumKontoRows(account, item.debit, item.credit, balance))
                continue;
            // A plain pointer into the store: the item must not be used once the voucher is gone.
            item.trans = trans.get();
            item.imported = store->IsImported();
            item.id = trans->FormatVerNr();
            item.date = trans->date.HasValue() ? trans->date.ToText(2, '-') : std::string();
            item.text = trans->text;
            items.push_back(std::move(item));
        }
    }
    return items;
}

int CompareKontoTransTexts(int column, const std::string& a, const std::string& b, char decimalSign)
{
    if (column == 0)
    {
        std::string seriesA, seriesB;
        int numberA = 0, numberB = 0;
        const bool okA = ParseVerNr(a, seriesA, numberA);
        const bool okB = ParseVerNr(b, seriesB, numberB);
        // Numbers are compared as integers, so within a series 9 comes before 10, which text order
        // would reverse. If either id fails to parse, both are compared as plain text below.
        if (okA && okB)
        {
            if (seriesA.empty() != seriesB.empty())
                return seriesA.empty() ? -1 : 1;
            const int bySeries = CompareCollated(seriesA, seriesB);
            if (bySeries != 0)
                return bySeries;
            return numberA < numberB ? -1 : numberA > numberB ? 1 : 0;
        }
    }
    if (column == 3 || column == 4)
    {
        CNum2E x, y;
        const bool okX = x.Parse(a, static_cast<unsigned char>(decimalSign), kNumSepLocale) && !x.IsInvalid();
        const bool okY = y.Parse(b, static_cast<unsigned char>(decimalSign), kNumSepLocale) && !y.IsInvalid();
        const std::int64_t vx = x.IsValue() ? x.GetRaw() : 0;
        const std::int64_t vy = y.IsValue() ? y.GetRaw() : 0;
        // Equal amounts, or a text that does not parse, fall through to the text comparison.
        if (okX && okY && vx != vy)
            return vx < vy ? -1 : 1;
    }
    return CompareCollated(a, b);
}

void SortKontoTransList(std::vector<CKontoTransItem>& items, int column, bool descending, char decimalSign)
{
    std::stable_sort(items.begin(), items.end(), [&](const CKontoTransItem& x, const CKontoTransItem& y) {
        // The same decimal sign must format and parse the amounts, or they would not be read back
        // as the same values.
        const int order = CompareKontoTransTexts(column, x.ColumnText(column, decimalSign),
                                                 y.ColumnText(column, decimalSign), decimalSign);
        // Descending flips the test instead of reversing the list, so ties keep their order in
        // both directions.
        return descending ? order > 0 : order < 0;
    });
}

EKontoRoute ShowKontoInAnalysis(IKontoAnalysisSink& sink, int account)
{
    if (account <= 0)
        return EKontoRoute::Ignored;
    // The main account serves only the range check: 19101 passes because of 1910, and the sink
    // still gets 19101. An ignored account leaves the sink untouched, including any pending
    // account.
    const int main = GetMainAccountNumber(account);
    if (main < 1000 || main > 9999)
        return EKontoRoute::Ignored;
    if (!sink.IsOpen())
    {
        sink.SetPendingKonto(account);
        return EKontoRoute::Remembered;
    }
    // The window ignores the account it already shows; its lists may still
    // be out of date after the appendix changed.
    if (sink.GetShownKonto() == account)
        sink.RefreshKonto();
    else
        sink.SelectKonto(account);
    return EKontoRoute::Shown;
}
