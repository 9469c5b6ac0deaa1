/*
 * Checks the rows of the mapping grid against the base chart and builds the texts the user is
 * asked about, without showing any dialog itself. The list checks share one walk,
 * CollectKontoRows: each supplies a rule that picks rows, and the walk sorts the picked accounts
 * by whether they have a balance. The message builders then turn the two lists into one text.
 * UpdateFieldCodes is the one function here that changes rows. The rest compares a common
 * mapping-table file, its company and its save date with the closing.
 */
#include "accounts/koppling_checks.h"

#include <cctype>

#include "accounts/accounts_texts.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "util/value/collate.h"
#include "util/value/format.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"

namespace
{
// Appends a number; false once the list is full (the mark is added once).
bool AddToList(std::string& list, int& count, int limit, int number)
{
    // The count stops at limit + 1, which is how a later call knows that the mark is already
    // there. With limit 2 and the accounts 1010, 1020, 1030 and 1040, the first two are listed,
    // 1030 adds the mark in place of its number, and 1040 adds nothing.
    if (count > limit)
        return false;
    if (++count > limit)
    {
        list += LoadResString(kStrListMore);
        return false;
    }
    if (!list.empty())
        list += ", ";
    list += std::to_string(number);
    return true;
}

bool HasBalance(const CKontoHanterare& store, int number)
{
    const CNum2 saldo = store.GetSaldo(number, false);
    const CNum2 previous = store.GetFgSaldo(number);
    // An invalid amount counts as a balance, so that an account whose sum could not be worked out
    // is listed among those that matter more.
    const auto nonZero = [](const CNum2& v) { return v.IsInvalid() || (v.IsValue() && v.GetRaw() != 0); };
    return nonZero(saldo) || nonZero(previous);
}

// A list without accounts adds no text at all, so both lists empty give an empty message.
std::string ListsMessage(const CKontoLists& lists, int withFormat, int withoutFormat)
{
    std::string text;
    if (!lists.withBalance.empty())
        text += FormatResArgs(withFormat, lists.withBalance);
    if (!lists.withoutBalance.empty())
        text += FormatResArgs(withoutFormat, lists.withoutBalance);
    return text;
}

std::string Squeezed(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '\r' || c == '\n' || c == '\t' || c == ' ')
            continue;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes above 127 are where char is signed.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}
} // namespace

bool CollectKontoRows(const CKopplingsGridData& grid, const CKontoHanterare& store, int limit, bool stopWhenFull,
                      const KontoRowRule& picks, CKontoLists& lists, const KontoRowFound& found)
{
    // The caller's lists are reset first, so nothing from an earlier check remains. The two counts
    // are separate, and each list therefore has the whole limit to itself.
    lists = CKontoLists();
    int withCount = 0;
    int withoutCount = 0;
    bool any = false;
    const auto& rows = grid.Rows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const CKontoplanKontoInfo& row = rows[i];
        if (!picks(row))
            continue;
        any = true;
        const int index = static_cast<int>(i);
        if (lists.first < 0)
            lists.first = index;
        const bool balance = HasBalance(store, row.m_konto);
        const bool more = balance ? AddToList(lists.withBalance, withCount, limit, row.m_konto)
                                  : AddToList(lists.withoutBalance, withoutCount, limit, row.m_konto);
        // The callback runs for every picked row the walk reaches, even one whose number was cut
        // from the text, so a caller can mark all of them. It also comes before the stop below,
        // which means the row that overfills a list is still reported.
        if (found)
            found(index, balance);
        if (!more && stopWhenFull)
            break;
    }
    return any;
}

bool IsUnmappedRow(const CKontoplanKontoInfo& row, const CKopplingsTabellData* table)
{
    if (row.m_konto <= 999)
        return false;
    const int base = row.m_kreditRad ? row.m_baskontoKredit : row.m_baskonto;
    if (base < 1)
        return true;
    CKopplingsKontoInfo info;
    // Without a base chart no base account can be confirmed, so every row above 999 counts as
    // unmapped.
    return !table || !table->FindBaskonto(base, &info) || info.m_namn.empty();
}

bool CollectUnmapped(const CKopplingsGridData& grid, const CKontoHanterare& store,
                     const CKopplingsTabellData& table, int limit, CKontoLists& lists, const KontoRowFound& found)
{
    return CollectKontoRows(
        grid, store, limit, false, [&table](const CKontoplanKontoInfo& row) { return IsUnmappedRow(row, &table); },
        lists, found);
}

std::string BuildUnmappedMessage(const CKontoLists& lists)
{
    return ListsMessage(lists, kStrUnmappedWithBalance, kStrUnmappedWithoutBalance);
}

bool CheckFieldCodes(const CKopplingsGridData& grid, const CKontoHanterare& store,
                     const CKopplingsTabellData& table, int limit, CKontoLists& lists)
{
    // The lower limit is tested on the account number itself, class 9 on its main account number.
    // A row whose base account is not in the base chart is not reported here, since there are no
    // codes to compare with; IsUnmappedRow picks such rows.
    const auto differs = [&table](const CKontoplanKontoInfo& row) {
        const int main = GetMainAccountNumber(row.m_konto);
        if (row.m_konto < 1000 || (main >= 9000 && main <= 9999))
            return false;
        const int base = row.m_kreditRad ? row.m_baskontoKredit : row.m_baskonto;
        const int code1 = row.m_kreditRad ? row.m_faltkod1Kredit : row.m_faltkod1;
        const int code2 = row.m_kreditRad ? row.m_faltkod2Kredit : row.m_faltkod2;
        int sru1 = 0;
        int sru2 = 0;
        return base != 0 && table.GetBaskontoSru(base, sru1, sru2) && (sru1 != code1 || sru2 != code2);
    };
    return CollectKontoRows(grid, store, limit, true, differs, lists);
}

std::string BuildFieldCodeMessage(const CKontoLists& lists)
{
    return ListsMessage(lists, kStrFieldCodesWithBalance, kStrFieldCodesWithoutBalance);
}

bool UpdateFieldCodes(CKopplingsGridData& grid, const CKopplingsTabellData& table, int& missing,
                      const FieldCodeQuestion& ask)
{
    missing = 0;
    // Without a question, or after "Ja, alla", every account changes.
    bool askEach = static_cast<bool>(ask);
    // Holds the standing answer once asking has ended: true from the start when there is no
    // question, false after "no to all" or cancel.
    bool changeRest = true;
    // Whether this account is to change: asked once per differing account.
    const auto mayChange = [&](int account) {
        if (!askEach)
            return changeRest;
        switch (ask(account))
        {
        case EFieldCodeAnswer::Yes: return true;
        case EFieldCodeAnswer::YesToAll: askEach = false; changeRest = true; return true;
        case EFieldCodeAnswer::No: return false;
        case EFieldCodeAnswer::NoToAll: askEach = false; changeRest = false; return false;
        // Cancel leaves the switch and is then treated like "no to all". The walk itself goes on,
        // so `missing` is still found among the remaining rows.
        case EFieldCodeAnswer::Cancel: break;
        }
        askEach = false;
        changeRest = false;
        return false;
    };
    for (CKontoplanKontoInfo& row : grid.Rows())
    {
        const int main = GetMainAccountNumber(row.m_konto);
        // Unmapped accounts are left for the unmapped check, as the field-code check leaves them.
        if (row.m_konto < 1000 || (main >= 9000 && main <= 9999) || row.m_baskonto <= 0)
            continue;
        int sru1 = 0;
        int sru2 = 0;
        int credit1 = 0;
        int credit2 = 0;
        const bool known = table.GetBaskontoSru(row.m_baskonto, sru1, sru2);
        const bool hasCredit = row.m_baskontoKredit > 0 || row.m_kreditRad;
        const bool creditKnown = hasCredit && table.GetBaskontoSru(row.m_baskontoKredit, credit1, credit2);
        if (!known && missing == 0)
            missing = row.m_konto;
        else if (hasCredit && !creditKnown && missing == 0 && row.m_kreditRad)
            missing = row.m_konto;
        // Each side is compared only when its base account is in the chart, so an unknown base
        // account never causes a question or overwrites codes.
        const bool differs = (known && (row.m_faltkod1 != sru1 || row.m_faltkod2 != sru2)) ||
                             (creditKnown && (row.m_faltkod1Kredit != credit1 || row.m_faltkod2Kredit != credit2));
        if (!differs || !mayChange(row.m_konto))
            continue;
        if (known)
        {
            row.m_faltkod1 = sru1;
            row.m_faltkod2 = sru2;
        }
        if (creditKnown)
        {
            row.m_faltkod1Kredit = credit1;
            row.m_faltkod2Kredit = credit2;
        }
    }
    // The result speaks only of missing base accounts; declined or cancelled questions do not make
    // it false.
    return missing == 0;
}

// Blanks inside names vanish too, so "Kassa 1" and "kassa1" count as the same content.
bool SameIktContent(const std::string& a, const std::string& b)
{
    return Squeezed(a) == Squeezed(b);
}

CCommonTableCompany MakeCommonTableCompany(const std::string& orgNoText, const std::string& name)
{
    CCommonTableCompany company;
    company.name = name;
    CPOrgNo number;
    if (number.Parse(orgNoText, true))
    {
        number.FormatText(company.orgNo, 0);
        company.orgNoValid = true;
    }
    else
    {
        // A text that is no number is compared as it is while it is short.
        company.orgNo = orgNoText;
        // The limit is on the text's length in bytes: 12 is still compared, 13 is not.
        company.orgNoValid = orgNoText.size() < 13;
    }
    return company;
}

std::string CommonTableQuestion(const CCommonTableCompany& file, const CCommonTableCompany& closing)
{
    // Two numbers agree only if both are valid, so two equal texts that are too long still lead to
    // a question.
    const bool numbersAgree = file.orgNoValid && closing.orgNoValid && file.orgNo == closing.orgNo;
    if (CompareCollated(file.name, closing.name) == 0)
        return numbersAgree ? std::string() : FormatResArgs(kStrCommonTableOrgNo, file.orgNo, closing.orgNo);
    if (numbersAgree)
        return FormatResArgs(kStrCommonTableName, file.name, closing.name);
    return FormatResArgs(kStrCommonTableBoth, file.orgNo, file.name, closing.orgNo, closing.name);
}

bool IsOwnLatestCommonTable(bool sameContent, const CPDateEx& runSaved, const CPDateEx& fileSaved,
                            const std::string& savedBy)
{
    // The dates are compared by whole days, so a file saved on the same day as the run's save
    // passes. The text compared with `savedBy` must stay the same as the one WriteIktXml writes.
    return sameContent && runSaved.HasValue() && fileSaved.HasValue() &&
           runSaved.GetJulianDay() >= fileSaved.GetJulianDay() && CompareCollated(savedBy, "Larnex Tamrell") == 0;
}
