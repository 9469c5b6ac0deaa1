/*
 * Prints the general ledger: for each account in the chosen range a starting balance, its voucher
 * rows, their sums and the closing balance. PrintContents gathers the vouchers of the ledger and
 * of the closing, sorts them, regroups their rows by account number and then walks the account
 * store in its own order. It shares the number and name of the current account with OnPageTop,
 * which repeats them on a page that begins in the middle of an account. The sources must hold a
 * store, while the ledger and the closing may be null.
 */
#include "accounts/print/huvud_bok.h"

#include <algorithm>
#include <map>

#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "print/column_titles.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/char_case.h"

namespace
{
// One printed row, copied out of its voucher because the report regroups the rows from voucher
// order to account order.
struct CVerRad
{
    std::string verNr;
    std::string date;
    std::string text;
    CNum2E debit;
    CNum2E credit;
    bool notBooked = false;
    int kind = 0;
};

// Borrows a voucher that its handler owns, so neither handler may change while the report is
// built. ledgerCopy tells which of the two it came from.
struct CVoucherRef
{
    const CTrans* trans;
    bool ledgerCopy;
};

std::string Amount(const CNum& n)
{
    return KontoAmountText(n);
}

// A positive amount in the debit column, a negative one's absolute value in
// the credit column, zero nothing.
void PrintDebitOrCredit(CPrintData& print, const CNum2& amount)
{
    // Zero and empty both leave the columns blank, but an invalid amount is marked with "#" so
    // that it cannot be taken for zero.
    if (!amount.IsValue() || amount.GetRaw() == 0)
    {
        if (amount.IsInvalid())
            print.PrintRight(83, "#", 0);
        return;
    }
    if (amount.GetRaw() > 0)
        print.PrintRight(83, Amount(amount), 0);
    else
    {
        CNum2 negated;
        CNum::Negate(amount, negated);
        print.PrintRight(100, Amount(negated), 0);
    }
}

// Orders by date, then series with letter case ignored, then number, so that "a" 5 stands between
// "A" 4 and "A" 6 of the same day.
int CompareVouchers(const CTrans& a, const CTrans& b)
{
    if (a.date < b.date)
        return -1;
    if (b.date < a.date)
        return 1;
    const std::string sa = UpperText(a.series), sb = UpperText(b.series);
    if (sa != sb)
        return sa < sb ? -1 : 1;
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}
}

void CHuvudBok::GetBounds(const CSettings& s, int& low, int& high)
{
    // From 3000 to 3999 gives just that range, and 3000 with no end gives account 3000 alone. 0
    // and 0 give 0 to 9999, and an end below the start is ignored: 3000 to 2000 gives 3000 to
    // 9999.
    low = s.fromKonto;
    if (s.toKonto != 0 && s.toKonto >= s.fromKonto)
        high = s.toKonto;
    else if (s.toKonto == 0 && s.fromKonto != 0)
        high = s.fromKonto;
    else
        high = 9999;
}

int CHuvudBok::OnPageTop(int, int pageInGroup)
{
    SetFont(m_src.fontFace.c_str(), 0x20, std::max(1, m_src.bodySize * 12 / 10), true);
    PrintAt(0, m_printTitle, 0);
    if (!m_src.companyName.empty())
        PrintCentered(0, 100, m_src.companyName, 0);
    PrintRight(100, "Sida " + std::to_string(pageInGroup + 1), 0); // pageInGroup counts from 0
    NewLine(100);
    TableFont();
    NewLine(100);
    PrintAt(0, "Verifikationsdatum: " + m_src.closingDate.ToText(2, '-'), 0);
    NewLine(100);
    NewLine(50);
    PrintColumnTitles(*this, {{0, "Vernr", true},
                              {10, "Datum", true},
                              {24, "Text/Transaktionsinfo", true},
                              {83, "Debet"},
                              {100, "Kredit"}});
    NewLine(100);
    // Non-zero only while the rows of an account are being printed. The new page then repeats the
    // account's heading, so that its rows do not stand without a name.
    if (m_continuedNumber != 0)
    {
        DrawHorizontalLine(0, 100, 0);
        NewLine(100);
        PrintAt(0, std::to_string(m_continuedNumber), 0);
        PrintAt(10, m_continuedName, 1);
        NewLine(100);
    }
    return 1;
}

int CHuvudBok::PrintContents(unsigned)
{
    CKontoHanterare& store = *m_src.store;
    // The vouchers in date order.
    std::vector<CVoucherRef> vouchers;
    // Ledger vouchers go in first. As the sort below is stable, they stay ahead of closing
    // vouchers with the same date, series and number.
    if (!m_settings.onlyClosingTrans && m_src.ledger)
        for (const auto& trans : m_src.ledger->Vouchers())
            vouchers.push_back({trans.get(), true});
    if (m_src.closing)
        for (const auto& trans : m_src.closing->Vouchers())
            if (m_settings.onlyClosingTrans || !trans->IsEmpty())
                vouchers.push_back({trans.get(), false});
    std::stable_sort(vouchers.begin(), vouchers.end(), [](const CVoucherRef& a, const CVoucherRef& b) {
        return CompareVouchers(*a.trans, *b.trans) < 0;
    });
    std::map<int, std::vector<CVerRad>> rows;
    for (const CVoucherRef& ref : vouchers)
    {
        const CTrans& trans = *ref.trans;
        for (const auto& row : trans.Rows())
        {
            CVerRad line;
            line.verNr = trans.FormatVerNr();
            line.date = trans.date.ToText(2, '-');
            line.text = trans.text;
            if (!row.transText.empty())
                line.text += (trans.text.empty() ? "" : "/") + row.transText;
            line.debit = row.debit;
            line.credit = row.credit;
            // Only a closing voucher can count as not booked; a row from the ledger is printed
            // whatever the voucher's state.
            line.notBooked = !ref.ledgerCopy && trans.state == CTrans::kNotBooked;
            line.kind = row.kind;
            // The key is the full account number, while the range test further down uses the main
            // account number. The sorted order of the vouchers carries over into each account's
            // rows.
            rows[row.account].push_back(line);
        }
    }

    int low = 0, high = 9999;
    GetBounds(m_settings, low, high);
    // The page group starts before anything is printed, since the page number in the heading is
    // counted within it.
    StartPageGroup();
    NeedLines(100);
    TableFont();
    // Without imported vouchers (a closing made from balances alone) the
    // book balance already holds the year's movement: it is no opening
    // balance, and is named as the balance before the closing transactions.
    const bool withLedger = m_src.ledger && m_src.ledger->GetCount() > 0;
    const char* baseLabel = withLedger ? "Ingående saldo" : "Saldo före tamrellstrans.";
    for (const auto& konto : store.GetKonton())
    {
        if (!konto)
            continue;
        const int main = GetMainAccountNumber(konto->m_nummer);
        if (main < low || main > high)
            continue;
        const auto found = rows.find(konto->m_nummer);
        const bool hasRows = found != rows.end() && !found->second.empty();
        const bool nonZero = konto->m_bokfSaldo.IsValue() && konto->m_bokfSaldo.GetRaw() != 0;
        // An account with neither rows nor a book balance other than zero is left out.
        if (!nonZero && !hasRows)
            continue;
        const int count = hasRows ? static_cast<int>(found->second.size()) : 0;
        // Short accounts are kept on one page, longer ones only need room to start: 4 rows ask for
        // 10 lines, 6 rows for 12, but 7 rows for just 6.
        NeedLines(count == 0 ? 3 : (count + 6 > 12 ? 6 : count + 6));
        DrawHorizontalLine(0, 100, 0);
        NewLine(100);
        PrintAt(0, std::to_string(konto->m_nummer), 0);
        PrintAt(10, konto->m_namn, 1);
        // Set after the space has been requested and the heading printed; set earlier, a page
        // begun by that request would show the heading twice.
        m_continuedNumber = konto->m_nummer;
        m_continuedName = konto->m_namn;
        if (!hasRows)
        {
            PrintAt(24, baseLabel, 0);
            PrintDebitOrCredit(*this, konto->m_bokfSaldo);
            NewLine(100);
            m_continuedNumber = 0;
            NewLine(100);
            continue;
        }
        CNum2E ledgerDebit, ledgerCredit;
        if (m_src.ledger)
            m_src.ledger->SumKontoTrans(konto->m_nummer, ledgerDebit, ledgerCredit);
        // The book balance includes the ledger's movement, so it is taken off again: a balance of
        // 1500 with 700 in debit and 200 in credit opened at 1000.
        const CNum2 opening(konto->m_bokfSaldo - ledgerDebit + ledgerCredit);
        PrintAt(24, baseLabel, 0);
        PrintDebitOrCredit(*this, opening);
        CNum2 base = opening;
        if (m_settings.onlyClosingTrans)
        {
            // The ledger's rows are not listed in this mode, so their effect is shown as a second
            // balance. In the example above the movement is 200 - 700 = -500 and the base becomes
            // 1000 + 500 = 1500, the book balance again.
            const CNum2 movement(ledgerCredit - ledgerDebit);
            if (movement.IsValue() && movement.GetRaw() != 0)
            {
                NewLine(100);
                PrintAt(24, "Saldo före tamrellstrans.", 0);
                base = CNum2(opening - movement);
                PrintDebitOrCredit(*this, base);
            }
        }
        NewLine(200);
        CNum2E debitSum, creditSum;
        for (const CVerRad& line : found->second)
        {
            if (m_settings.endastBok && line.notBooked)
                continue;
            // The rule is drawn ahead of the row's text, half a line step down for kind 2 and a
            // full one for kind 1. The saved position is then restored so that the text lands on
            // its own line.
            if (line.kind == 2 || line.kind == 1)
            {
                int x = 0, y = 0, page = 0;
                GetPosition(x, y, page);
                NewLine(line.kind == 2 ? 50 : 100);
                DrawHorizontalLine(10, 100, 0);
                MoveTo(x, y, page);
            }
            PrintAt(0, line.verNr, 0);
            PrintAt(10, line.date, 0);
            PrintAt(24, FitText(line.text, 24, 66, 0), 0);
            if (line.debit.IsValue() && line.debit.GetRaw() != 0)
                PrintRight(83, Amount(line.debit), 0);
            if (line.credit.IsValue() && line.credit.GetRaw() != 0)
                PrintRight(100, Amount(line.credit), 0);
            // Rows of kind 2 show their amounts but stay out of the sums, and so out of the
            // closing balance.
            if (line.kind != 2)
            {
                if (line.debit.IsValue() && line.debit.GetRaw() != 0)
                    debitSum = CNum2(debitSum + line.debit);
                if (line.credit.IsValue() && line.credit.GetRaw() != 0)
                    creditSum = CNum2(creditSum + line.credit);
            }
            NewLine(100);
        }
        NewLine(100);
        PrintAt(0, "Summa", 0);
        // The starting balance joins the column of its sign, which makes the closing balance
        // simply debit less credit. A base of 1000 with rows of 700 and 200 gives 1700 and 200,
        // closing at 1500; a base of -300 adds 300 to the credit side.
        if (base.IsValue() && base.GetRaw() > 0)
            debitSum = CNum2(debitSum + base);
        else if (base.IsValue() && base.GetRaw() < 0)
            creditSum = CNum2(creditSum - base);
        DrawHorizontalLine(69, 83, 0);
        DrawHorizontalLine(86, 100, 0);
        NewLine(20);
        PrintRight(83, Amount(debitSum), 0);
        PrintRight(100, Amount(creditSum), 0);
        NewLine(200);
        PrintAt(0, "Utgående saldo", 0);
        PrintDebitOrCredit(*this, CNum2(debitSum - creditSum));
        NewLine(100);
        // Cleared before the blank line between accounts, so that a page begun there does not
        // repeat a finished account.
        m_continuedNumber = 0;
        NewLine(100);
    }
    m_continuedNumber = 0;
    RequestPageBreak();
    return 1;
}
