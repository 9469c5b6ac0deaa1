/*
 * Checks an edited account entry, writes it to the store and asks about base accounts that have no
 * placement. The checks answer 0 or the id of the control to correct, and stop at the first
 * failure. WriteKontoEntry repeats none of them, so CheckKontoEntry has to answer 0 before it is
 * called. The placement object is shared through a global pointer, but the placement check uses
 * the one passed to it.
 */
#include "accounts/konto_skapa.h"

#include <cstdlib>

#include "accounts/accounts_texts.h"
#include "accounts/konto_hanterare.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "util/value/utf8.h"

namespace
{
int NumberOf(const std::string& text)
{
    // Reading stops at the first non-digit, so "19x0" gives 19; CheckKontoEntry tests the digits
    // separately for that reason.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool InRange(int n, int low, int high)
{
    return n >= low && n <= high;
}
}

CKontoEntry CKontoEntry::FromKonto(const CKonto& konto)
{
    CKontoEntry entry;
    entry.numberText = std::to_string(konto.m_nummer);
    entry.name = konto.m_namn;
    entry.baskonto = konto.m_baskonto;
    entry.faltkod1 = konto.m_faltkod1;
    entry.faltkod2 = konto.m_faltkod2;
    entry.credit = konto.m_baskontoKredit > 0;
    entry.baskontoKredit = konto.m_baskontoKredit;
    entry.faltkod1Kredit = konto.m_faltkod1Kredit;
    entry.faltkod2Kredit = konto.m_faltkod2Kredit;
    return entry;
}

bool ConfirmShortKontoNumber(IKontoSkapaUi& ui)
{
    return ui.AskYesNo(LoadResString(kStrShortKontoNumber), false);
}

// Both numbers are compared by main account number. Main number 1930 accepts a base in 1000-2999,
// such as 2440, and refuses 3010; numbers outside 1000-8999 accept any base.
bool CheckKontoBaskontoClass(int number, int base)
{
    const int main = GetMainAccountNumber(number);
    const int baseMain = GetMainAccountNumber(base);
    if (InRange(main, 1000, 2999))
        return InRange(baseMain, 1000, 2999);
    if (InRange(main, 3000, 8999))
        return InRange(baseMain, 3000, 8999);
    return true;
}

int CheckKontoEntry(const CKontoEntry& entry, bool createMode, int originalNumber, const CKontoHanterare& store,
                    IKontoSkapaUi& ui)
{
    const int number = NumberOf(entry.numberText);
    const bool digits = entry.numberText.find_first_not_of("0123456789") == std::string::npos;
    // The value counts, not the length: "0950" reads as 950 and asks. Empty text passes the digit
    // test, hence its own exclusion here.
    if (!entry.numberText.empty() && digits && number < 1000 && !ConfirmShortKontoNumber(ui))
        return kCtrlKontoNummer;
    if (entry.numberText.empty())
    {
        ui.Warn(LoadResString(kStrKontoNumberMissing));
        return kCtrlKontoNummer;
    }
    // A letter, sign or blank would be dropped from the number stored.
    if (!digits)
    {
        ui.Warn(LoadResString(kStrKontoNumberNotDigits));
        return kCtrlKontoNummer;
    }
    if (utf8::CharCount(entry.numberText) > static_cast<size_t>(kKontoNumberMaxChars))
    {
        ui.Warn(FormatResPrintf(kStrKontoNumberTooLong, kKontoNumberMaxChars));
        return kCtrlKontoNummer;
    }
    // When editing, an account may keep its own number: 1930 saved as 1930 passes, but changing it
    // to an existing 1940 is refused.
    const bool taken = store.KontoExists(number) && (createMode || number != originalNumber);
    if (taken)
    {
        ui.Warn(FormatResPrintf(kStrKontoFannsRedan, entry.numberText.c_str()));
        return kCtrlKontoNummer;
    }
    // The account being edited is gone from the store; this is refused without a message.
    if (!createMode && !store.KontoExists(originalNumber))
        return kCtrlKontoNummer;
    if (entry.name.empty() && !ui.AskYesNo(LoadResString(kStrKontoNameMissing), true))
        return kCtrlKontoNamn;
    const int main = GetMainAccountNumber(number);
    if (number >= 1000 && !InRange(main, 9000, 9999) && entry.baskonto <= 0)
    {
        ui.Warn(LoadResString(kStrBaskontoMissing));
        return kCtrlBaskonto;
    }
    if (entry.credit && entry.baskontoKredit <= 0)
    {
        ui.Warn(LoadResString(kStrBaskontoKreditMissing));
        return kCtrlBaskontoKredit;
    }
    // A base of 0 gets this far only for numbers below 1000 or main numbers 9000-9999, and has no
    // class to compare. The credit base needs no such test, being above 0 already.
    if (entry.baskonto > 0 && !CheckKontoBaskontoClass(number, entry.baskonto) &&
        !ui.AskYesNo(LoadResString(kStrKontoWrongClass), true))
        return kCtrlBaskonto;
    if (entry.credit && !CheckKontoBaskontoClass(number, entry.baskontoKredit) &&
        !ui.AskYesNo(LoadResString(kStrKontoWrongClassKredit), true))
        return kCtrlBaskontoKredit;
    if (utf8::CharCount(entry.name) > static_cast<size_t>(kKontoNameMax))
    {
        ui.Warn(FormatResPrintf(kStrKontoNameTooLong, number, kKontoNameMax));
        return kCtrlKontoNamn;
    }
    return 0;
}

CKonto* WriteKontoEntry(const CKontoEntry& entry, bool createMode, int originalNumber, CKontoHanterare& store)
{
    const int number = NumberOf(entry.numberText);
    // An edit looks up the original number, because the new one is not stored yet. Creating with a
    // number already in the store would overwrite that account.
    CKonto* konto = createMode ? store.GetOrCreateKonto(number) : store.FindKonto(originalNumber);
    if (!konto)
        return nullptr;
    konto->m_nummer = number;
    konto->m_namn = entry.name;
    konto->m_baskonto = entry.baskonto;
    konto->m_faltkod1 = entry.faltkod1;
    konto->m_faltkod2 = entry.faltkod2;
    // Only a new account starts with empty balances; an edit keeps those it has.
    if (createMode)
    {
        konto->m_bokfSaldo.SetEmpty();
        konto->m_budget.SetEmpty();
        konto->m_fgSaldo.SetEmpty();
        konto->m_bilaga.clear();
    }
    konto->m_ingarBrRr = true;
    konto->m_baskontoKredit = entry.credit ? entry.baskontoKredit : 0;
    konto->m_faltkod1Kredit = entry.credit ? entry.faltkod1Kredit : 0;
    konto->m_faltkod2Kredit = entry.credit ? entry.faltkod2Kredit : 0;
    // The number may have changed, so the order is restored before anyone is notified. Sorting can
    // also drop duplicates, which is why the account is looked up again for the return value.
    store.SortKonton(false);
    // Renumbering 1930 to 1940 concerns users of both numbers, so the old one is notified too.
    if (!createMode && originalNumber != number)
        store.KontoChanged(originalNumber);
    store.InvalidateResultat();
    store.KontoChanged(number);
    store.CheckReportForKonto(number);
    return store.FindKonto(number);
}

namespace
{
// Borrowed, never deleted here; whoever sets it must reset it before the object goes away.
IBaskontoPlacement* g_placement = nullptr;
}

void SetBaskontoPlacement(IBaskontoPlacement* placement)
{
    g_placement = placement;
}

IBaskontoPlacement* GetBaskontoPlacement()
{
    return g_placement;
}

int CheckKontoPlacement(const CKontoEntry& entry, const std::vector<std::string>& baseTexts,
                        IBaskontoPlacement* placement)
{
    // With no placement object there is nothing to ask, and the entry passes.
    if (!placement)
        return 0;
    const struct
    {
        bool used;
        int base;
        int control;
    } sides[] = {{entry.baskonto > 0, entry.baskonto, kCtrlBaskonto},
                 {entry.credit && entry.baskontoKredit > 0, entry.baskontoKredit, kCtrlBaskontoKredit}};
    for (size_t i = 0; i < 2; ++i)
    {
        if (!sides[i].used)
            continue;
        std::string name, intervals;
        if (placement->FindPlacement(sides[i].base, name, intervals))
            continue;
        // The texts follow the order of the sides, 0 for the ordinary base and 1 for credit; a
        // missing text falls back to the number.
        const std::string text = i < baseTexts.size() ? baseTexts[i] : std::to_string(sides[i].base);
        // A yes moves on to the next side, while a no returns at once and leaves the credit side
        // unasked.
        if (!placement->AskPlacement(sides[i].base, text))
            return sides[i].control;
    }
    return 0;
}
