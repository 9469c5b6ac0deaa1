/*
 * Prints the account reports: the balance summary, the mapping table by account and by base
 * account, and the field code lists with their sums. A shared base draws the page heading, leaving
 * the column titles to each report, and sets the table font. Each PrintContents calls BeginBody,
 * walks the account store and ends by requesting a page break. The sources must hold a store,
 * while the ledger, the mapping table and the appendix callback are tested before use. The factory
 * functions gather the chosen reports into one print job.
 */
#include "accounts/print/konto_print.h"

#include <algorithm>
#include <map>
#include <set>

#include "accounts/field_codes.h"
#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "print/column_titles.h"
#include "print/print_handler.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/char_case.h"

namespace
{
constexpr int kSwiss = 0x20;

// A real zero only; an empty or invalid number does not count as one.
bool IsValidZero(const CNum& n)
{
    return n.IsValue() && n.GetRaw() == 0;
}

// The store gives a closing balance of zero as empty.
bool IsZeroSaldo(const CNum& n)
{
    return n.IsEmpty() || IsValidZero(n);
}

// False for empty and invalid numbers too, so callers need no test of their own before comparing
// with zero.
bool IsValidNonZero(const CNum& n)
{
    return n.IsValue() && n.GetRaw() != 0;
}

std::string Amount(const CNum& n)
{
    return KontoAmountText(n);
}

// The gap before an account whose class differs from the one before.
void ClassGap(CPrintData& print, int klass, bool first)
{
    // Classes 4 to 8 follow class 3 without a gap, as they are result accounts like it. Class 1
    // gets none when it opens the report. The lines asked for after the gap keep a class from
    // starting at the very foot of a page.
    if (klass == 2 || klass == 3 || klass == 9 || (klass == 1 && !first))
    {
        print.NewLine(100);
        print.NeedLines(6);
    }
}

std::string BaseText(const CKopplingsTabellData* mapping, int base)
{
    // The number is printed in any case; the name follows only when there is a mapping table that
    // knows the base account.
    std::string text = std::to_string(base);
    CKopplingsKontoInfo info;
    if (mapping && mapping->FindBaskonto(base, &info))
        text += " " + info.m_namn;
    return text;
}
}

// An account may have a second base account for a credit balance. With 1630 and a credit account
// of 2850, a balance of -500 gives 2850, while 500, zero or an empty balance gives 1630. A credit
// account of 0 means there is none.
int EffectiveBaskonto(const CKonto& konto, const CNum2& balance)
{
    if (konto.m_baskontoKredit != 0 && balance.IsValue() && balance.GetRaw() < 0)
        return konto.m_baskontoKredit;
    return konto.m_baskonto;
}

// Two choices may follow each other here. The sign of the balance first picks the debit or credit
// set of codes, by the same test as in EffectiveBaskonto. Field code 2 may then itself hold two
// codes, and the sign decides between those.
int EffectiveSruCode(const CKonto& konto, const CNum2& balance, bool fieldCode1)
{
    const bool credit = konto.m_baskontoKredit != 0 && balance.IsValue() && balance.GetRaw() < 0;
    if (fieldCode1)
        return credit ? konto.m_faltkod1Kredit : konto.m_faltkod1;
    const int code2 = credit ? konto.m_faltkod2Kredit : konto.m_faltkod2;
    int first = 0, second = 0;
    // A valid balance of zero or more takes the first code, anything else the second.
    if (SplitSruCodes(code2, first, second))
        return balance.IsValue() && balance.GetRaw() >= 0 ? first : second;
    return code2;
}

// Pads each part between dots to four characters, so that comparing texts orders them as numbers:
// "2.4" becomes "0002.0004" and sorts before "2.14", "0002.0014", which plain text would put
// first. Longer parts are kept whole, and upper case makes the order independent of letter case.
std::string FieldTextSortKey(const std::string& text)
{
    std::string key;
    size_t start = 0;
    while (true)
    {
        const size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.size() < 4)
            part.insert(0, 4 - part.size(), '0');
        if (!key.empty() || start > 0)
            key += '.';
        key += part;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return UpperText(key);
}

// For a report that the caller keeps: the job is given its address, where the factory functions
// below hand their reports over to the job.
void AddKontoPrintToJob(CPrintHandler& job, CPrintData& print, unsigned flags)
{
    job.AddHeaderHookA(&print, 0);
    job.AddPrintData(&print, flags);
}

std::unique_ptr<CPrintHandler> MakeKopplingPrintJob(const CKontoPrintSources& sources, bool byAccount, bool byBase,
                                                    bool fieldCode1, bool fieldCode2)
{
    // With nothing chosen there is no job at all, so the caller must test for null.
    // MakeKontoPrintJob differs: it returns a job without reports.
    if (!byAccount && !byBase && !fieldCode1 && !fieldCode2)
        return nullptr;
    auto job = std::make_unique<CPrintHandler>();
    // The hook takes the raw pointer first, because `print` is null once it has been moved into
    // the job.
    auto add = [&job](std::unique_ptr<CPrintData> print) {
        job->AddHeaderHookA(print.get(), 0);
        job->AddOwnedPrintData(std::move(print), 0);
    };
    if (byAccount)
        add(std::make_unique<CKopplingPr>(sources));
    if (byBase)
        add(std::make_unique<CKopplingPrBasNummer>(sources));
    if (fieldCode1)
        add(std::make_unique<CSRUPr>(sources, true));
    if (fieldCode2)
        add(std::make_unique<CSRUPr>(sources, false));
    return job;
}

// Adds the reports in a fixed order: summary, mapping by account, mapping by base account.
std::unique_ptr<CPrintHandler> MakeKontoPrintJob(const CKontoPrintSources& sources, bool summary, bool mapping,
                                                 bool byBase)
{
    auto job = std::make_unique<CPrintHandler>();
    auto add = [&job](std::unique_ptr<CPrintData> print) {
        job->AddHeaderHookA(print.get(), 0);
        job->AddOwnedPrintData(std::move(print), 0);
    };
    if (summary)
        add(std::make_unique<CKontoPr>(sources));
    if (mapping)
        add(std::make_unique<CKopplingPr>(sources));
    if (byBase)
        add(std::make_unique<CKopplingPrBasNummer>(sources));
    return job;
}

// ---- common frame ------------------------------------------------------

int CKontoPrintBase::OnPageTop(int, int pageInGroup)
{
    // The title is bold and a fifth larger than the body, 12 for a body size of 10. TableFont must
    // come before the column titles, or they would be set in the title's font.
    SetFont(m_src.fontFace.c_str(), kSwiss, std::max(1, m_src.bodySize * 12 / 10), true);
    PrintAt(0, m_printTitle, 0);
    if (!m_src.companyName.empty())
        PrintCentered(0, 100, m_src.companyName, 0);
    PrintRight(100, "Sida " + std::to_string(pageInGroup + 1), 0); // pageInGroup counts from 0
    NewLine(100);
    NewLine(100);
    TableFont();
    PrintHeadingLines();
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    NewLine(50);
    return 1;
}

void CKontoPrintBase::TableFont(bool bold)
{
    // Whole-number division can reach zero, as with size 1 at 90 percent, so the size is held at 1
    // or more.
    SetFont(m_src.fontFace.c_str(), kSwiss, std::max(1, m_src.bodySize * m_fontPercent / 100), bold);
}

void CKontoPrintBase::BeginBody()
{
    // Called by each report before its first line, so that its pages are numbered from 1 and the
    // table font is in force.
    StartPageGroup();
    NeedLines(100);
    TableFont();
}

// Fits number and name between the two column edges, so that a long name cannot run into the next
// column.
std::string CKontoPrintBase::KontoText(int number, const std::string& name, int left, int right)
{
    return FitText(std::to_string(number) + " " + name, left, right, 0);
}

// ---- Kontosammanställning ----------------------------------------------

void CKontoPr::PrintHeadingLines()
{
    // The positions are shared with PrintContents: each amount there is right-aligned to the same
    // edge as its title here, in both layouts. Moving a column means changing both places.
    if (m_printDebetKreditCol)
        PrintColumnTitles(*this, {{0, "Konto", true},
                                  {33, "Ing saldo"},
                                  {42, "Debet"},
                                  {51, "Kredit"},
                                  {60, "Saldo f. tamrl.tr."},
                                  {69, "Debet"},
                                  {78, "Kredit"},
                                  {87, "Utg saldo"},
                                  {96, "Utg saldo fg"},
                                  {100, "Klar"}});
    else
        PrintColumnTitles(*this, {{0, "Konto", true},
                                  {66, "Ing saldo"},
                                  {76, "Saldo f. tamrl.tr."},
                                  {86, "Utg saldo"},
                                  {96, "Utg saldo fg"},
                                  {100, "Klar"}});
}

int CKontoPr::PrintContents(unsigned)
{
    // The orientation is chosen before BeginBody opens the page group and sets the font.
    SetOrientation(2);
    BeginBody();
    CKontoHanterare& store = *m_src.store;
    const bool anyVouchers = m_src.ledger && m_src.ledger->GetCount() > 0;
    int previousClass = -1;
    bool firstClass = true;
    for (const auto& konto : store.GetKonton())
    {
        if (!konto)
            continue;
        const CNum2 saldo = store.CalcSaldo(*konto);
        // When only used accounts are wanted, one is kept if either its closing balance or last
        // year's is a value other than zero.
        if (m_baraAnvanda && !IsValidNonZero(saldo) && !IsValidNonZero(konto->m_fgSaldo))
            continue;
        const int klass = konto->m_nummer / 1000;
        // A previous class 0 (an account below 1000) is kept: no gaps follow.
        if (previousClass != 0 && klass != previousClass)
        {
            ClassGap(*this, klass, firstClass);
            firstClass = false;
            previousClass = klass;
        }
        // These sums cover the imported vouchers alone. The closing transactions are summed
        // separately below and have columns of their own.
        CNum2E ledgerDebit, ledgerCredit;
        if (m_src.ledger)
            m_src.ledger->SumKontoTrans(konto->m_nummer, ledgerDebit, ledgerCredit);
        CNum2 closingDebit, closingCredit;
        store.GetEnvironment().SumKontoTrans(konto->m_nummer, closingDebit, closingCredit);
        CNum2E opening;
        // The opening balance is worked back from the book balance: 1500 with 700 in debit and 200
        // in credit gives 1000. Without imported vouchers there is no movement to take off, so the
        // column stays blank rather than show the book balance as an opening one. It also stays
        // blank when all three numbers are empty.
        if (anyVouchers && !(konto->m_bokfSaldo.IsEmpty() && ledgerDebit.IsEmpty() && ledgerCredit.IsEmpty()))
            opening = CNum2(konto->m_bokfSaldo - ledgerDebit + ledgerCredit);
        // Any other status leaves the column blank.
        const char* status = konto->m_status == kStatusReady ? "Klar"
                             : konto->m_status == kStatusChanged ? "Ändrad"
                                                                 : "";
        if (m_printDebetKreditCol)
        {
            PrintAt(0, KontoText(konto->m_nummer, konto->m_namn, 0, 24), 0);
            PrintRight(33, Amount(opening), 0);
            PrintRight(42, Amount(ledgerDebit), 0);
            PrintRight(51, Amount(ledgerCredit), 0);
            PrintRight(60, Amount(konto->m_bokfSaldo), 0);
            PrintRight(69, Amount(closingDebit), 0);
            PrintRight(78, Amount(closingCredit), 0);
            PrintRight(87, Amount(saldo), 0);
            PrintRight(96, Amount(konto->m_fgSaldo), 0);
        }
        else
        {
            PrintAt(0, KontoText(konto->m_nummer, konto->m_namn, 0, 33), 0);
            PrintRight(66, Amount(opening), 0);
            PrintRight(76, Amount(konto->m_bokfSaldo), 0);
            PrintRight(86, Amount(saldo), 0);
            PrintRight(96, Amount(konto->m_fgSaldo), 0);
        }
        PrintRight(100, status, 0);
        NewLine(100);
    }
    // The line about the unbooked result is left out when the result is zero, empty or invalid.
    const CNum2 result = store.GetArsResultat();
    if (IsValidNonZero(result))
    {
        NewLine(100);
        TableFont();
        PrintAt(0, "Obokat resultat " + Amount(result) + " kr", 0);
        NewLine(100);
    }
    RequestPageBreak();
    return 1;
}

// ---- Kopplingstabell ---------------------------------------------------

void CKopplingPr::PrintHeadingLines()
{
    // The title of the last column takes two lines; this is the upper one, and "saldo" follows in
    // the row of titles.
    PrintRight(100, "Utgående", 0);
    NewLine(100);
    PrintColumnTitles(*this, {{0, "Konto", true}, {41, "Baskonto", true}, {82, "Fältkod 1"}, {90, "Fältkod 2"},
                              {100, "saldo"}});
}

int CKopplingPr::PrintContents(unsigned)
{
    BeginBody();
    CKontoHanterare& store = *m_src.store;
    int previousClass = -1;
    bool firstClass = true;
    for (const auto& konto : store.GetKonton())
    {
        if (!konto)
            continue;
        // The class comes from the main account number, so an account with a sub-number falls in
        // the class of its main account.
        const int klass = GetMainAccountNumber(konto->m_nummer) / 1000;
        if (klass != previousClass)
        {
            ClassGap(*this, klass, firstClass);
            firstClass = false;
            previousClass = klass;
        }
        const CNum2 saldo = store.CalcSaldo(*konto);
        // An account with a credit base account takes two lines, marked "Debet" and "Kredit". Both
        // are printed whatever the sign of the balance, since this report shows the mapping itself
        // and not the outcome for the year.
        const bool split = konto->m_baskontoKredit != 0;
        // Each text ends short of the right-aligned text after it.
        PrintAt(0, KontoText(konto->m_nummer, konto->m_namn, 0, split ? EdgeBefore(38, "Debet", 40) : 38), 0);
        if (split)
            PrintRight(40, "Debet", 0);
        // Prints one mapping, base account and both field codes, for either line. The base
        // account's name has to end before the first code, whose left edge depends on the length
        // of its text.
        const auto printBase = [&](int baseAccount, int code1, int code2) {
            const std::string first = GetSruFieldCodeText(code1, m_src.companyType);
            const std::string second = GetSruFieldCodeText(code2, m_src.companyType);
            PrintAt(41, FitText(BaseText(m_src.mapping, baseAccount), 41, EdgeBefore(79, first, 82), 0), 0);
            PrintRight(82, first, 0);
            PrintRight(90, second, 0);
        };
        printBase(konto->m_baskonto, konto->m_faltkod1, konto->m_faltkod2);
        // The balance belongs to the account as a whole, so it stands on the first line only.
        PrintRight(100, Amount(saldo), 0);
        NewLine(100);
        if (split)
        {
            PrintRight(40, "Kredit", 0);
            printBase(konto->m_baskontoKredit, konto->m_faltkod1Kredit, konto->m_faltkod2Kredit);
            NewLine(100);
        }
    }
    RequestPageBreak();
    return 1;
}

// ---- Kopplingstabell by base account -------------------------------------

void CKopplingPrBasNummer::PrintHeadingLines()
{
    PrintColumnTitles(*this, {{0, "Baskonto", true}, {10, "Konto", true}, {60, "Fältkod"}, {80, "Saldo"},
                              {100, "Saldo fg år"}});
}

int CKopplingPrBasNummer::PrintContents(unsigned)
{
    BeginBody();
    CKontoHanterare& store = *m_src.store;
    // Collected before printing because the store is not ordered by base account. `konto` points
    // into the store, which must not change until the lines are printed.
    struct CLine
    {
        int key;
        const CKonto* konto;
        std::string fieldText;
        CNum2 saldo;
        CNum2 fg;
    };
    std::vector<CLine> lines;
    for (const auto& konto : store.GetKonton())
    {
        if (!konto)
            continue;
        const CNum2 saldo = store.CalcSaldo(*konto);
        if (IsZeroSaldo(saldo) && IsValidZero(konto->m_fgSaldo))
            continue;
        // The key follows the sign of the balance, so an account with a credit base account is
        // listed once, under the base account that applies this year.
        lines.push_back({EffectiveBaskonto(*konto, saldo), konto.get(),
                         GetSruFieldCodeText(konto->m_faltkod1, m_src.companyType), saldo, CNum2(konto->m_fgSaldo)});
    }
    // Lines of one key keep the store's order.
    std::stable_sort(lines.begin(), lines.end(), [](const CLine& a, const CLine& b) { return a.key < b.key; });
    CNum2 sumSaldo(0), sumFg(0);
    int count = 0;
    // Ends a group and resets its sums. The sums are printed only for two or more lines, as a
    // single line is its own sum. With the keys 1910, 1910 and 2440, the first group gets a sum
    // and the second only the gap.
    auto closeGroup = [&] {
        if (count > 1)
        {
            NewLine(30);
            DrawHorizontalLine(62, 80, 0);
            DrawHorizontalLine(82, 100, 0);
            NewLine(30);
            PrintRight(80, Amount(sumSaldo), 0);
            PrintRight(100, Amount(sumFg), 1);
        }
        NewLine(60);
        sumSaldo = CNum2(0);
        sumFg = CNum2(0);
        count = 0;
    };
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const CLine& line = lines[i];
        const bool newKey = i == 0 || line.key != lines[i - 1].key;
        // The finished group is closed before anything of the new one is printed or added, as
        // closeGroup prints and clears the running sums.
        if (newKey && i > 0)
            closeGroup();
        if (newKey)
            PrintAt(0, std::to_string(line.key), 0);
        PrintAt(10, KontoText(line.konto->m_nummer, line.konto->m_namn, 10, EdgeBefore(57, line.fieldText, 60)), 0);
        PrintRight(60, line.fieldText, 0);
        PrintRight(80, Amount(line.saldo), 0);
        PrintRight(100, Amount(line.fg), 1);
        sumSaldo = CNum2(sumSaldo + line.saldo);
        sumFg = CNum2(sumFg + line.fg);
        ++count;
    }
    // The loop closes a group only when the next one starts, so the last is closed here. A report
    // of a single line has nothing to sum.
    if (lines.size() >= 2)
        closeGroup();
    RequestPageBreak();
    return 1;
}

// ---- field codes -----------------------------------------------------------

void CSRUPr::PrintHeadingLines()
{
    PrintColumnTitles(*this, {{0, m_printTitle, true}, {29, "Konto", true}, {100, "Utgående saldo"}});
}

// Prints up to three sections: the appendix items for field code 2, the accounts grouped by field
// text with sums, and for field code 1 the accounts that lack a code. Each section has its heading
// only when it has something to list.
int CSRUPr::PrintContents(unsigned)
{
    BeginBody();
    CKontoHanterare& store = *m_src.store;
    const int company = m_src.companyType;
    std::vector<CSruAppendixItem> items;
    // The callback is asked only for field code 2. In the report of field code 1 the list stays
    // empty, and the section is left out.
    if (!m_code1 && m_src.appendixItems)
        items = m_src.appendixItems();
    if (!items.empty())
    {
        TableFont(true);
        PrintAt(0, "ENLIGT BILAGA:", 0);
        NewLine(100);
        TableFont();
        const void* previousBlock = nullptr;
        for (size_t i = 0; i < items.size(); ++i)
        {
            const CSruAppendixItem& item = items[i];
            // The block pointer serves as an identity and is never followed; a change of it starts
            // a new appendix heading.
            if (i == 0 || item.block != previousBlock)
            {
                PrintAt(0, item.firstText + " " + item.numberText, 0);
                NewLine(100);
                previousBlock = item.block;
            }
            std::string code = item.code;
            // Only a plain number without a leading zero is translated to its field text. The
            // limit of nine digits keeps std::stoi in range, as 999999999 still fits an int; other
            // codes are printed as they stand.
            const bool digits = !code.empty() && code[0] != '0' &&
                                std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (digits && code.size() < 10)
                code = GetSruFieldCodeText(std::stoi(code), company);
            PrintRight(80, code, 0);
            PrintRight(100, Amount(item.amount), 0);
            NewLine(100);
        }
    }

    // The distinct codes, in the order of their field texts.
    std::vector<std::pair<std::string, int>> codes;
    std::set<int> seen;
    for (const auto& konto : store.GetKonton())
    {
        if (!konto)
            continue;
        const int code = EffectiveSruCode(*konto, store.CalcSaldo(*konto), m_code1);
        // Each code is kept once, with the sort key of its text. Codes that share a text get equal
        // keys and so come next to each other, which the grouping below relies on.
        if (seen.insert(code).second)
            codes.emplace_back(FieldTextSortKey(GetSruFieldCodeText(code, company)), code);
    }
    std::stable_sort(codes.begin(), codes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string groupText;
    bool inGroup = false;
    bool anyGroup = false;
    CNum2 sum(0);
    // Reads groupText and sum by reference, so it must run before either is set for the next
    // group.
    auto closeGroup = [&] {
        DrawHorizontalLine(85, 100, 0);
        NewLine(10);
        TableFont(true);
        PrintAt(0, groupText + " Summa", 0);
        PrintRight(100, Amount(sum), 0);
        TableFont();
        NewLine(100);
        if (!m_code1)
        {
            std::string list;
            int count = 0;
            for (const CSruAppendixItem& item : items)
            {
                // Appendix items with the group's own field text are only referred to, as in "Se
                // även bilagorna:1, 3". Their amounts are not part of the group's sum, which holds
                // account balances alone.
                if (TextEqualsNoCase(item.code, groupText))
                {
                    if (!list.empty())
                        list += ", ";
                    list += item.numberText;
                    ++count;
                }
            }
            if (count > 0)
            {
                PrintAt(0, (count == 1 ? "Se även bilaga:" : "Se även bilagorna:") + list, 0);
                NewLine(100);
            }
        }
        NewLine(100);
    };
    for (const auto& [key, code] : codes)
    {
        for (const auto& konto : store.GetKonton())
        {
            if (!konto)
                continue;
            const CNum2 saldo = store.CalcSaldo(*konto);
            // The code is worked out by the same function and balance as when the codes were
            // collected, so an account with a balance turns up under exactly one code.
            if (IsZeroSaldo(saldo) || EffectiveSruCode(*konto, saldo, m_code1) != code)
                continue;
            const std::string fieldText = GetSruFieldCodeText(code, company);
            if (fieldText.empty() || fieldText == "0")
                continue;
            // Groups follow the text and not the code, so two codes with the same text share one
            // heading and one sum. As the heading waits for the first account with a balance, a
            // code without such accounts prints nothing.
            if (!inGroup || fieldText != groupText)
            {
                if (inGroup)
                    closeGroup();
                NeedLines(4);
                if (!anyGroup)
                {
                    TableFont(true);
                    PrintAt(0, "ENLIGT KOPPLINGSTABELL:", 0);
                    NewLine(100);
                    TableFont();
                    anyGroup = true;
                }
                groupText = fieldText;
                inGroup = true;
                PrintAt(0, groupText, 0);
                NewLine(100);
                sum = CNum2(0);
            }
            PrintAt(29, KontoText(konto->m_nummer, konto->m_namn, 29, 85), 0);
            PrintRight(100, Amount(saldo), 0);
            sum = CNum2(sum + saldo);
            NewLine(100);
        }
    }
    // The last group has no successor to close it. With no group at all there is no sum to print.
    if (inGroup)
        closeGroup();

    if (m_code1)
    {
        bool headed = false;
        for (const auto& konto : store.GetKonton())
        {
            // Lists each account whose field code 1 is 0, also those without a balance, so that a
            // missing code shows before the account is used.
            if (!konto || konto->m_faltkod1 != 0)
                continue;
            if (!headed)
            {
                TableFont(true);
                PrintAt(0, "SRU-kod saknas", 0);
                NewLine(100);
                TableFont();
                headed = true;
            }
            PrintAt(29, KontoText(konto->m_nummer, konto->m_namn, 29, 85), 0);
            PrintRight(100, Amount(store.CalcSaldo(*konto)), 0);
            NewLine(100);
        }
    }
    RequestPageBreak();
    return 1;
}
