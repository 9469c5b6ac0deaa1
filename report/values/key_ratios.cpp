/*
 * Works out the key ratios and equity rows from the income statement and the balance sheet, and
 * keeps them as texts under their Swedish names. Constructing a CSaldoFromRadID reads the inputs,
 * creates the names and fills the equity rows, while the ratios wait for the first lookup. The
 * calculation switches the shared rows between exact and printed amounts, and has to return them
 * to exact before a ratio reads them. Stored values are also compared with the last known numbers,
 * which outlive the object, so that a change can be reported.
 */
#include "report/values/key_ratios.h"

#include <cstdlib>
#include <set>

#include "report/fields/amount_unit.h"
#include "report/values/values_state.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/num_text.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrTaxRateMissing = 23300;
constexpr int kStrUndatedYearTaxRateMissing = 23305;
constexpr int kStrUndatedPreviousYearTaxRateMissing = 23306;

constexpr int kRegimeNone = 0;
constexpr int kRegimeK2 = 2;
constexpr int kRegimeK3 = 3;
constexpr int kPartnership = 3;

KeyRatioInputsSource g_inputs;
IKeyRatioRows* g_rows = nullptr;
FieldChangedHandler g_changed;
KeyRatioWarning g_warning;
KeyRatiosComputedHandler g_computed;
// Set while a computation or its completion handler runs, so that a lookup made from inside cannot
// start another one.
bool g_busy = false;
// The last number seen per name, shared between objects, so a new object detects changes against
// what an earlier one computed.
std::map<std::string, double> g_lastKnown;
// The closings and years already warned about, which keeps a missing tax rate from being reported
// at each recalculation.
std::set<std::string> g_warnedYears;

struct CPair
{
    CNum2 v[2];
};

// The key of a year without dates among the years told: no year's digits.
std::string YearKeyOf(int year) { return year == 0 ? "this year" : "last year"; }

bool IsZeroDivisor(const CNum& value) { return !value.IsValue() || value.GetRaw() == 0; }

// numerator x 100 / divisor with one decimal. An invalid divisor (a missing
// tax rate, an overflow) gives "#"; a zero one gives `zero`.
CNum1E PercentQuotient(const CNum& numerator, const CNum& divisor, bool zeroGivesZero, bool& zeroDivisor)
{
    CNum1E result;
    zeroDivisor = false;
    // Invalid amounts are handled before the zero test, since IsZeroDivisor is also true for a
    // divisor that holds no value.
    if (divisor.IsInvalid() || numerator.IsInvalid())
    {
        result.SetInvalid();
        return result;
    }
    if (IsZeroDivisor(divisor))
    {
        // The caller learns of a zero or empty divisor through this flag. The result is 0 if the
        // caller asked for that and otherwise stays as constructed.
        zeroDivisor = true;
        if (zeroGivesZero)
            result = CNum1(0);
        return result;
    }
    // Multiplying before dividing keeps the decimals: 125 000 against 1 000 000 gives 12 500 000 /
    // 1 000 000 = 12,5.
    const CNum2 product = MultiplyExact<2>(numerator, CNum(100));
    result = Divide<1>(product, divisor);
    return result;
}

// The program's default number style; the locale's grouping only where
// that style groups digits.
std::string RatioText(const CNum& value)
{
    const int style = GetDefaultNumFormatMode();
    const bool grouped = style == 1 || style == 3 || style == 5;
    std::string out;
    return value.FormatText(out, 4, kNumSepLocale, grouped ? kNumSepLocale : kNumSepNone);
}

// A share count: empty is 0, a text that is no whole number is refused.
bool ShareCount(const std::string& text, long long& count)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        count = 0;
        return true;
    }
    size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    // Fifteen digits fit in a long long, and the sum of two such counts is still exact in the
    // double that the division uses later. Only outer blanks are trimmed, so "1 000" is refused by
    // the digit check.
    if (digits.empty() || digits.size() > 15)
        return false;
    for (char c : digits)
    {
        if (c < '0' || c > '9')
            return false;
    }
    count = std::atoll(digits.c_str());
    return true;
}
} // namespace

// Compares without regard to case after dropping CR LF pairs, so a row text broken over two lines
// still matches its name. A lone CR or LF is kept and makes the texts differ.
bool RowTextEquals(const std::string& rowText, const std::string& name)
{
    std::string text;
    text.reserve(rowText.size());
    for (size_t i = 0; i < rowText.size(); ++i)
    {
        if (rowText[i] == '\r' && i + 1 < rowText.size() && rowText[i + 1] == '\n')
        {
            ++i;
            continue;
        }
        text += rowText[i];
    }
    return TextEqualsNoCase(text, name);
}

void SetKeyRatioInputsSource(KeyRatioInputsSource source) { g_inputs = std::move(source); }

CKeyRatioInputs GetKeyRatioInputs() { return g_inputs ? g_inputs() : ProgramKeyRatioInputs(); }

// The rows are not owned here, so they have to live as long as they are set. The former pointer is
// returned so that the caller can put it back, and null selects the program's own rows.
IKeyRatioRows* SetKeyRatioRows(IKeyRatioRows* rows)
{
    IKeyRatioRows* previous = g_rows;
    g_rows = rows;
    return previous;
}

IKeyRatioRows& GetKeyRatioRows() { return g_rows ? *g_rows : ProgramKeyRatioRows(); }

void SetFieldChangedHandler(FieldChangedHandler handler) { g_changed = std::move(handler); }
void SetKeyRatioWarning(KeyRatioWarning warning) { g_warning = std::move(warning); }
void SetKeyRatiosComputedHandler(KeyRatiosComputedHandler handler) { g_computed = std::move(handler); }

// After this the numbers start from 0 again, so the next value other than 0 counts as a change
// unless it is seeded, and the tax rate warnings can be given anew.
void ResetLastKnownKeyRatios()
{
    g_lastKnown.clear();
    g_warnedYears.clear();
    g_busy = false;
}

std::string PreviousYearKey(const std::string& name) { return name + " fg år"; }

std::string KeyRatioName(int index, int regime, bool digital)
{
    static const char* const kNames[] = {"Vinstmarginal i %",
                                         "Vinst per aktie",
                                         "Räntabilitet på sysselsatt kapital i  %",
                                         "Soliditet",
                                         "Rörelseresultat",
                                         "Resultat efter finansiella poster",
                                         "Balansomslutning",
                                         "Nettoomsättning",
                                         "Rörelsemarginal",
                                         "Avkastning totalt kapital",
                                         "Avkastning sysselsatt kapital",
                                         "Avkastning på eget kapital",
                                         "Kassalikviditet",
                                         "Aktiekapital",
                                         "",
                                         "Uppskrivningsfond",
                                         "Reservfond",
                                         "",
                                         "Balanserat resultat",
                                         "Årets resultat"};
    // Four single indexes and 17 pairs make 38. Index 38 gives the empty name that ends the loop
    // in InitKeyRatios.
    if (index < 0 || index >= 38)
        return std::string();
    // Index 0/1 one name, 2 and 3 have no previous-year key, then pairs.
    int slot = 0;
    bool previous = false;
    if (index <= 1)
    {
        slot = 0;
        previous = index == 1;
    }
    else if (index <= 3)
        slot = index - 1;
    else
    {
        // From index 4 an even index is this year and an odd one the year before. Index 31 gives
        // slot 3 + 27 / 2 = 16 and an odd remainder, so the name is "Reservfond fg år".
        slot = 3 + (index - 4) / 2;
        previous = (index - 4) % 2 == 1;
    }
    std::string name = kNames[slot];
    // Slots 14 and 17 are blank in the table because their names depend on the regime. They have
    // to be filled here, as an empty name would end the list early.
    if (slot == 14)
        name = regime == kRegimeK2 ? "Ej registrerat aktiekapital" : "Pågående ny- och fondemission";
    else if (slot == 17)
        name = regime != kRegimeK3 && digital ? "Överkursfond" : "Fri överkursfond";
    return previous ? PreviousYearKey(name) : name;
}

CSaldoFromRadID::CSaldoFromRadID()
{
    m_inputs = GetKeyRatioInputs();
    InitKeyRatios();
}

// Looking up one name is enough to run the whole computation at once, so changes are detected
// during construction instead of at a later lookup.
CSaldoFromRadID::CSaldoFromRadID(bool notify) : m_notify(notify)
{
    m_inputs = GetKeyRatioInputs();
    InitKeyRatios();
    m_computed = false;
    std::string scratch;
    LookupKeyRatio("Nettoomsättning", scratch);
}

void CSaldoFromRadID::InitKeyRatios()
{
    const bool digital = m_inputs.regime != kRegimeNone && m_inputs.digital;
    for (int i = 0;; ++i)
    {
        const std::string name = KeyRatioName(i, m_inputs.regime, digital);
        if (name.empty())
            break;
        // Creates the entry, which is what makes a name known to LookupKeyRatio. The ratio texts
        // stay empty until they are computed.
        m_values[name].clear();
    }
    ComputeEquityRows();
}

// An unknown name is refused without computing. A known one triggers the computation if it has not
// been done; if that is refused because another is running, the text is returned as it stands and
// a later lookup tries again.
bool CSaldoFromRadID::LookupKeyRatio(const std::string& name, std::string& text)
{
    text.clear();
    auto found = m_values.find(name);
    if (found == m_values.end())
        return false;
    if (!m_computed)
    {
        ComputeKeyRatios(false);
        found = m_values.find(name);
        if (found == m_values.end())
            return false;
    }
    text = found->second;
    return true;
}

void CSaldoFromRadID::NotifyFieldChanged(const std::string& name)
{
    if (g_changed)
        g_changed(name, *this);
}

// Compares a value with the last known number for its name and reports a difference. An empty
// value counts as 0, and an invalid one is ignored, so the old number survives it. Seeding writes
// the number first, which makes the comparison below equal and the update silent.
void CSaldoFromRadID::Detect(const std::string& name, const CNum& value, bool seed)
{
    const double now = value.IsValue() ? value.ToDouble() : 0.0;
    if (seed && !value.IsInvalid())
        g_lastKnown[name] = now;
    if (value.IsInvalid())
        return;
    double& last = g_lastKnown[name];
    if (last != now)
    {
        // The new number is kept before the handler is called, so a handler that leads back here
        // with the same value causes no second report. It is kept even if this object does not
        // notify.
        last = now;
        if (m_notify)
            NotifyFieldChanged(name);
    }
}

void CSaldoFromRadID::Store(const std::string& name, const CNum& value, bool seed)
{
    m_values[name] = RatioText(value);
    Detect(name, value, seed);
}

void CSaldoFromRadID::StoreEquityRow(const std::string& text, bool hasPreviousYear, int unitDivisor,
                                     const CNum2& unbooked)
{
    CNum2 current(0);
    CNum2 previous(0);
    // A row that is not found counts as 0 in both years, whatever the search left in the amounts.
    if (!GetKeyRatioRows().FindBr(text, current, previous))
    {
        current = CNum2(0);
        previous = CNum2(0);
    }
    if (unbooked.IsValue() && unbooked.GetRaw() != 0)
    {
        if (current.IsEmpty())
            current = CNum2(0);
        // The unbooked result is added to this year only, and before the unit is multiplied back,
        // so it has to be in the same unit as the row.
        current += unbooked;
    }
    StoreRowAmounts(text, current, previous, hasPreviousYear, unitDivisor);
}

void CSaldoFromRadID::StoreRowAmounts(const std::string& text, CNum2 current, CNum2 previous, bool hasPreviousYear,
                                      int unitDivisor)
{
    for (CNum2* amount : {&current, &previous})
    {
        if (amount->IsEmpty())
            *amount = CNum2(0);
    }
    if (unitDivisor > 1)
    {
        // Back in kronor: the report prints the value in its unit again.
        for (CNum2* amount : {&current, &previous})
        {
            // With a unit divisor of 1000, a printed 250 is stored as 250 000. A divisor of 0 or 1
            // leaves the amounts as they are.
            if (amount->IsValue())
                *amount = MultiplyExact<2>(*amount, CNum2(unitDivisor));
        }
    }
    std::string out;
    m_values[text] = current.FormatText(out, 2, kNumSepLocale, kNumSepNone);
    m_values[PreviousYearKey(text)] = previous.FormatText(out, 2, kNumSepLocale, kNumSepNone);
    // Equity rows are not seeded, so a difference from the last known number is reported if this
    // object notifies. The previous year's text is stored in either case, but is only compared
    // when there is a previous year.
    Detect(text, current, false);
    if (hasPreviousYear)
        Detect(PreviousYearKey(text), previous, false);
}

void CSaldoFromRadID::ComputeEquityRows()
{
    // The equity rows as the balance sheet prints them, so the report's
    // equity changes and appropriation add up to the balance sheet's sums;
    // the ratios that follow read the exact rows again.
    IKeyRatioRows& rows = GetKeyRatioRows();
    const int regime = m_inputs.regime;
    const bool hasPrevious = m_inputs.hasPreviousYear;
    // The income statement's result as printed: the year's result of the
    // equity changes, and what the balance sheet's result no longer holds
    // of last year's is the part of it the books moved on.
    {
        const int form = m_inputs.incomeForm;
        int printedDivisor = rows.RecalculateAllAsPrinted(form);
        // A divisor of 0 means that no printed amounts were produced. The exact rows are then
        // calculated and used unscaled.
        if (printedDivisor == 0)
        {
            rows.RecalculateAll(form);
            printedDivisor = 1;
        }
        CNum2 current(0);
        CNum2 previous(0);
        if (!rows.FindRr(form, "Årets resultat", current, previous))
            current = previous = CNum2(0);
        StoreRowAmounts(kIncomeStatementResult, current, previous, hasPrevious, printedDivisor);
        // The statements exact again for what follows.
        rows.RecalculateAll(form);
    }
    // From here the balance sheet rows hold printed amounts, until the recalculation that ends
    // this method.
    const int divisor = rows.RecalculateBalanceSheetAsPrinted();
    StoreEquityRow("Aktiekapital", hasPrevious, divisor);
    StoreEquityRow(regime == kRegimeK3 ? "Pågående ny- och fondemission" : "Ej registrerat aktiekapital", hasPrevious,
                   divisor);
    StoreEquityRow("Uppskrivningsfond", hasPrevious, divisor);
    StoreEquityRow("Reservfond", hasPrevious, divisor);
    // Follows the same rule as KeyRatioName, so the amount lands under the name that InitKeyRatios
    // created.
    std::string premium = "Fri överkursfond";
    if (regime != kRegimeK3 && regime != kRegimeNone && m_inputs.digital)
        premium = "Överkursfond";
    StoreEquityRow(premium, hasPrevious, divisor);
    StoreEquityRow("Balanserat resultat", hasPrevious, divisor);
    // The year's result is equity's whether or not it is booked: before
    // "Boka resultat" the changes in equity and the appropriation hold it as
    // they do after.
    StoreEquityRow("Årets resultat", hasPrevious, divisor, rows.UnbookedYearResult(true));
    rows.RecalculateBalanceSheet();
}

// Runs the whole calculation once: exact rows first, then capital and equity, then the ratios,
// with a printed pass in between for the overview amounts. Returns false without touching anything
// if a computation is already running. The busy flag, print mode and unit scaling are shared, so a
// new way out of this method has to restore them too.
bool CSaldoFromRadID::ComputeKeyRatios(bool seed)
{
    if (g_busy)
        return false;
    g_busy = true;
    const bool printMode = ReportPrintMode();
    const bool scalingOff = AmountUnitScalingOff();
    AmountUnitScalingOff() = true;
    // The report's amount unit answers kronor while the ratios are worked out.
    const CScopedAmountSwitch inKronor(AmountUnitState().noScalingKeyRatios, true);
    CKeyRatioInputs& in = m_inputs;
    IKeyRatioRows& rows = GetKeyRatioRows();
    const int form = in.incomeForm;
    const int regime = in.regime;
    const bool k3Digital = regime == kRegimeK3 && in.digital;
    // Form 1 is calculated with print mode on. The saved mode is put back before the completion
    // handler runs.
    if (form == 1)
        ReportPrintMode() = true;
    rows.RecalculateAll(form);
    // The equity rows are computed again now that scaling is off. The call ends with exact rows,
    // which the lookups below depend on.
    ComputeEquityRows();

    // Looks up an income statement row for both years. Missing and empty amounts become 0 so they
    // can be summed directly; a caller that must tell a missing row from a zero one uses the
    // return value.
    const auto rr = [&](const char* text, CPair& pair) {
        pair.v[0] = CNum2(0);
        pair.v[1] = CNum2(0);
        const bool found = rows.FindRr(form, text, pair.v[0], pair.v[1]);
        for (CNum2& v : pair.v)
        {
            if (v.IsEmpty())
                v = CNum2(0);
        }
        return found;
    };
    const auto br = [&](const char* text, CPair& pair) {
        pair.v[0] = CNum2(0);
        pair.v[1] = CNum2(0);
        const bool found = rows.FindBr(text, pair.v[0], pair.v[1]);
        for (CNum2& v : pair.v)
        {
            if (v.IsEmpty())
                v = CNum2(0);
        }
        return found;
    };
    const auto warnTax = [&](int year) {
        // A year without dates is told as this or last year.
        const std::string& named = in.taxYear[year];
        // The insert succeeds only the first time for a closing and year, and this limits the
        // warning to one until ResetLastKnownKeyRatios. A year that has a rate is not entered.
        if (!in.taxRate[year].IsInvalid() ||
            !g_warnedYears.insert(in.closingKey + '\t' + (named.empty() ? YearKeyOf(year) : named)).second)
            return;
        const std::string text = named.empty()
                                     ? LoadResString(year == 0 ? kStrUndatedYearTaxRateMissing
                                                               : kStrUndatedPreviousYearTaxRateMissing)
                                     : FormatResArgs(kStrTaxRateMissing, named);
        if (g_warning)
            g_warning(text);
    };
    // Untaxed reserves times a tax share, per year; invalid without a rate.
    // A year without reserves needs no rate (a first year has no previous
    // year's dates, and its ratios stay computable).
    CPair untaxed;
    const bool hasUntaxed = br("Obeskattade reserver", untaxed);
    // Splits the untaxed reserves into a tax part and a part after tax. Reserves of 100 000 at a
    // rate of 20,60 give 20 600 in tax, or 79 400 with netOfTax, where the share is 100 - 20,60 =
    // 79,40.
    const auto reservePart = [&](int year, bool netOfTax) {
        const CNum2& rate = in.taxRate[year];
        if (untaxed.v[year].IsValue() && untaxed.v[year].GetRaw() == 0)
            return CNum2(0);
        if (rate.IsInvalid())
        {
            warnTax(year);
            CNum2 invalid;
            invalid.SetInvalid();
            return invalid;
        }
        CNum2 share = rate;
        if (netOfTax)
        {
            share = CNum2(100);
            share -= rate;
        }
        // Two factors with two decimals need four in the product, so nothing is rounded until the
        // division by 100.
        const CNum4 product = MultiplyExact<4>(untaxed.v[year], share);
        return Divide<2>(product, CNum(100));
    };

    CPair assets;
    rows.TotalAssets(assets.v[0], assets.v[1]);

    // Capital employed.
    CPair capital;
    {
        CPair provisions, shortDebts, credit;
        br("Avsättningar", provisions);
        br("Kortfristiga skulder", shortDebts);
        if (k3Digital)
        {
            credit.v[0] = credit.v[1] = CNum2(0);
            // In digital K3 reports the row is found by its element name instead of its text. If
            // it is missing the credit counts as 0.
            if (!rows.FindBrByElement("OvrigaKortfristigaSkulderKreditinstitut", credit.v[0], credit.v[1]))
                credit.v[0] = credit.v[1] = CNum2(0);
        }
        else
            br("Skulder till kreditinstitut", credit);
        for (int y = 0; y < 2; ++y)
        {
            // Capital employed is total assets less provisions, short-term debts and the tax part
            // of the reserves, with the debts to credit institutions added back. Assets of 1 000
            // 000, deductions of 50 000 + 300 000 + 20 600 and credit of 100 000 give 729 400.
            CNum2 deductions = provisions.v[y];
            deductions += shortDebts.v[y];
            if (hasUntaxed)
                deductions += reservePart(y, false);
            capital.v[y] = assets.v[y];
            capital.v[y] -= deductions;
            capital.v[y] += credit.v[y];
        }
    }
    // Adjusted equity.
    CPair equity;
    {
        CPair stated;
        if (br("Eget Kapital", stated))
        {
            // The year's result counts in equity though it is not booked yet.
            const CNum2 unbooked = rows.UnbookedYearResult(false);
            if (unbooked.IsValue())
                stated.v[0] += unbooked;
            for (int y = 0; y < 2; ++y)
            {
                equity.v[y] = stated.v[y];
                // Reserves after tax are added to the stated equity, so 400 000 and 79 400 make
                // 479 400. For a partnership under K2 the stated equity is used alone.
                if (!(regime == kRegimeK2 && in.companyForm == kPartnership) && hasUntaxed)
                    equity.v[y] += reservePart(y, true);
            }
        }
        else
            equity.v[0] = equity.v[1] = CNum2(0);
    }

    CPair result, sales, operating;
    const bool hasResult = rr("Resultat efter finansiella poster", result);
    const bool hasSales = rr("Nettoomsättning", sales);
    rr("Rörelseresultat", operating);

    const auto storePair = [&](const std::string& name, const CNum& current, const CNum& previous) {
        Store(name, current, seed);
        Store(PreviousYearKey(name), previous, seed);
    };
    bool zero = false;

    // Vinstmarginal i %
    if (hasResult && hasSales)
    {
        // Stored only when both rows exist. Zero sales do not give 0 here, unlike in the operating
        // margin further down.
        const CNum1E a = PercentQuotient(result.v[0], sales.v[0], false, zero);
        const CNum1E b = PercentQuotient(result.v[1], sales.v[1], false, zero);
        storePair("Vinstmarginal i %", a, b);
    }
    // Vinst per aktie
    {
        CPair yearResult;
        if (rr("Årets resultat", yearResult))
        {
            long long a = 0;
            long long b = 0;
            CNum0E perShare;
            // A count that cannot be read makes the value invalid, and a total of no shares skips
            // the division. Otherwise this year's result is divided by both share classes
            // together: 500 000 over 600 + 400 shares gives 500.
            if (!ShareCount(in.sharesA, a) || !ShareCount(in.sharesB, b))
                perShare.SetInvalid();
            else if (a + b != 0)
                perShare = Divide<0>(yearResult.v[0], CNum2(static_cast<double>(a + b)));
            Store("Vinst per aktie", perShare, seed);
        }
    }
    // Räntabilitet på sysselsatt kapital
    CPair financial;
    {
        const char* items1[] = {"Resultat från andelar i koncernföretag",
                                "Resultat från andelar i intresseföretag och gemensamt styrda företag",
                                "Resultat från övriga företag som det finns ägarintresse i",
                                "Resultat från övriga värdepapper och fordringar som är anläggningstillgångar"};
        financial.v[0] = financial.v[1] = CNum2(0);
        // Adds a row to the financial income of both years. A row the statement lacks adds 0, so
        // names that occur only in some statements can be listed freely.
        const auto add = [&](const char* text) {
            CPair item;
            rr(text, item);
            financial.v[0] += item.v[0];
            financial.v[1] += item.v[1];
        };
        for (const char* text : items1)
            add(text);
        // Form 1 has one interest income row, named after the regime. For other forms both
        // wordings are tried, and one that is absent adds nothing.
        if (form == 1)
            add(regime == kRegimeK3 ? "Ränteintäkter och liknande resultatposter"
                                    : "Övriga ränteintäkter och liknande resultatposter");
        else
        {
            add("Ränteintäkter och liknande resultatposter");
            add("Övriga ränteintäkter och liknande intäkter");
        }
    }
    if (regime != kRegimeK2)
    {
        CNum2 numerator = operating.v[0];
        numerator += financial.v[0];
        const CNum1E value = PercentQuotient(numerator, capital.v[0], false, zero);
        // The flag belongs to the latest PercentQuotient call, so it has to be read before the
        // next one. With no capital employed the text is left as it was.
        if (!zero)
            Store("Räntabilitet på sysselsatt kapital i  %", value, seed);
    }
    // Soliditet
    {
        CPair solidity;
        if (regime == kRegimeNone)
            br("Eget kapital vid räkenskapsårets slut", solidity);
        else
            solidity = equity;
        // Nothing is stored when total assets are 0 in both years. If only one is 0, the pair is
        // stored and that year keeps the undivided result. Equity of 479 400 against assets of 1
        // 000 000 gives 47,9.
        const bool bothZero = assets.v[0].IsValue() && assets.v[0].GetRaw() == 0 && assets.v[1].IsValue() &&
                              assets.v[1].GetRaw() == 0;
        if (!bothZero)
        {
            const CNum1E a = PercentQuotient(solidity.v[0], assets.v[0], false, zero);
            const CNum1E b = PercentQuotient(solidity.v[1], assets.v[1], false, zero);
            storePair("Soliditet", a, b);
        }
    }
    // The amounts as the statements print them (each row rounded, the
    // rounding differences placed), so the overview shows the statements'
    // own figures; the ratios use the exact amounts.
    CPair shown[4] = {operating, result, sales, assets};
    if (const int divisor = rows.RecalculateAllAsPrinted(form); divisor > 0)
    {
        rr("Rörelseresultat", shown[0]);
        rr("Resultat efter finansiella poster", shown[1]);
        rr("Nettoomsättning", shown[2]);
        rows.TotalAssets(shown[3].v[0], shown[3].v[1]);
        if (divisor > 1)
            for (CPair& pair : shown)
                for (CNum2& amount : pair.v)
                    if (amount.IsValue())
                        amount = MultiplyExact<2>(amount, CNum2(divisor));
        // The ratios below read the exact rows again.
        rows.RecalculateAll(form);
    }
    // Whole kronor, written without decimals.
    storePair("Rörelseresultat", RoundNum<0>(shown[0].v[0]), RoundNum<0>(shown[0].v[1]));
    storePair("Resultat efter finansiella poster", RoundNum<0>(shown[1].v[0]), RoundNum<0>(shown[1].v[1]));
    storePair("Nettoomsättning", RoundNum<0>(shown[2].v[0]), RoundNum<0>(shown[2].v[1]));
    storePair("Balansomslutning", RoundNum<0>(shown[3].v[0]), RoundNum<0>(shown[3].v[1]));
    // Uses the exact operating result and sales, not the printed figures stored just above. For
    // this ratio and the return on equity, a zero divisor gives 0.
    storePair("Rörelsemarginal", PercentQuotient(operating.v[0], sales.v[0], true, zero),
              PercentQuotient(operating.v[1], sales.v[1], true, zero));
    storePair("Avkastning på eget kapital", PercentQuotient(result.v[0], equity.v[0], true, zero),
              PercentQuotient(result.v[1], equity.v[1], true, zero));
    CPair returnBase;
    if (k3Digital)
    {
        CPair interest;
        rr("Räntekostnader och liknande resultatposter", interest);
        for (int y = 0; y < 2; ++y)
        {
            // The interest row is subtracted from the result after financial items. Where costs
            // are negative this adds them back: 85 000 - (-15 000) = 100 000. Outside digital K3
            // the base is the operating result plus financial income.
            returnBase.v[y] = result.v[y];
            returnBase.v[y] -= interest.v[y];
        }
    }
    else
    {
        CPair income;
        rr("finansiella intäkter", income);
        for (int y = 0; y < 2; ++y)
        {
            returnBase.v[y] = operating.v[y];
            returnBase.v[y] += income.v[y];
        }
    }
    storePair("Avkastning totalt kapital", PercentQuotient(returnBase.v[0], assets.v[0], false, zero),
              PercentQuotient(returnBase.v[1], assets.v[1], false, zero));
    storePair("Avkastning sysselsatt kapital", PercentQuotient(returnBase.v[0], capital.v[0], false, zero),
              PercentQuotient(returnBase.v[1], capital.v[1], false, zero));
    {
        CPair current, stock1, stock2, shortDebts;
        br("Omsättningstillgångar", current);
        // Two spellings of the inventory row are looked up and both are deducted, the missing one
        // as 0. Current assets of 600 000, inventory of 200 000 and short-term debts of 300 000
        // give 133,3.
        br("Varulager m.m.", stock1);
        br("Varulager mm", stock2);
        br("Kortfristiga skulder", shortDebts);
        CNum2 quick[2];
        for (int y = 0; y < 2; ++y)
        {
            quick[y] = current.v[y];
            quick[y] -= stock1.v[y];
            quick[y] -= stock2.v[y];
        }
        storePair("Kassalikviditet", PercentQuotient(quick[0], shortDebts.v[0], false, zero),
                  PercentQuotient(quick[1], shortDebts.v[1], false, zero));
    }

    // Set before the completion handler runs, so a lookup it makes on this object returns the
    // finished texts instead of asking for a new computation.
    m_computed = true;
    g_busy = false;
    if (form == 1)
        ReportPrintMode() = printMode;
    // The handler runs before the unit scaling is back, as the values were
    // computed; a computation it starts is refused (the busy flag).
    if (g_computed)
    {
        g_busy = true;
        g_computed();
        g_busy = false;
    }
    AmountUnitScalingOff() = scalingOff;
    return true;
}
