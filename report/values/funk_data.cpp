/*
 * Builds the income statement by function from a fixed row layout and the balances of the
 * accounts. Recalculate leads the work: accounts are summed into rows and spread by allocation
 * keys, then display values are prepared, rounded and totalled. The rows do not hold their texts,
 * allocations and zero flags themselves but point at those of m_settings, so an edit through a row
 * changes the settings. Balances and display values are kept apart, which lets rounding change
 * what is shown and leave the exact amounts alone. The free functions at the end each build a
 * temporary CRRFunkData for one question.
 */
#include "report/values/funk_data.h"

#include <algorithm>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "company/fordelnings_nyckel.h"
#include "report/values/values_state.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "util/value/codepage.h"

namespace
{
// Not owned here: whoever installs the keys must keep them alive until others are installed. Null
// means that nothing is spread by keys.
IFunkAllocationKeys* g_keys = nullptr;

std::string AmountText(const CNum& value)
{
    std::string out;
    return value.FormatText(out, 1, kNumSepLocale, kNumSepLocale);
}

// Allocations in the row file: "." and two decimals, "#" invalid, "" empty.
std::string FileAmountText(const CNum2& value)
{
    std::string out;
    return value.FormatText(out, 0, U'.', kNumSepNone);
}

bool IsZeroOrEmpty(const CNum& value) { return value.IsEmpty() || (value.IsValue() && value.GetRaw() == 0); }

// Differs from IsZeroOrEmpty for an invalid amount, which counts as no amount here but not there.
bool HasNoAmount(const CNum& value) { return !value.IsValue() || value.GetRaw() == 0; }

CNum2 Scaled(const CNum& amount)
{
    if (AmountUnitScalingOff())
    {
        CNum2 same;
        same = amount;
        return same;
    }
    return ScaleToReportUnit(amount);
}

// An empty amount stays empty, so a missing figure is not shown as zero after the change of sign.
CNum2 Negated(const CNum& value)
{
    CNum2 result;
    if (value.IsEmpty())
    {
        result.SetEmpty();
        return result;
    }
    CNum::Negate(value, result);
    return result;
}

// Keeps "nothing entered" apart from "not a number": an empty text gives an empty amount, an
// unreadable one an invalid amount.
CNum2 ParseAmount(const std::string& text)
{
    CNum2 value;
    if (text.empty())
        value.SetEmpty();
    else if (!value.Parse(text, kNumSepLocale, kNumSepLocale))
        value.SetInvalid();
    return value;
}

void AppendField(std::string& line, const std::string& field)
{
    line += ' ';
    // A field with a space, a tab or a quote is put in quotes, and a quote inside it gets a
    // backslash: Varor "A" is written as "Varor \"A\"".
    if (field.find_first_of(" \t\"") == std::string::npos)
    {
        line += field;
        return;
    }
    line += '"';
    for (char c : field)
    {
        if (c == '"')
            line += '\\';
        line += c;
    }
    line += '"';
}

// One row of the default layout.
enum class EKind
{
    Input,
    Sum,
    Blank,
    Heading
};

// `index` picks the entry in the settings, -1 for a row without one. `type` is what the code looks
// a row up by and what the row file stores as ID; `id` is what the closing's choice of rounding
// row refers to. Blank rows share type 0 and id -1.
struct CLayoutRow
{
    EKind kind;
    int index;
    int type;
    int id;
    const char* intervals;
};

// Together the two lists cover 8100-8199 without overlap: the four accounts in the second are the
// gaps of the first.
constexpr const char* kSplitIntervals = "8100-8112,8114-8117,8119-8122,8124-8132,8134-8199";
constexpr const char* kSplitOffIntervals = "8113,8118,8123,8133";

// The order matters beyond the display. A sum row shows the running total of the rows above it, an
// account goes to the first row that covers it, the net profit must stand last, and position 5 is
// the fallback for the rounding difference. Accounts 7000-7899 belong to no row here and reach the
// statement through allocation.
const CLayoutRow kLayout[] = {
    {EKind::Input, 0, 1, 2000000001, "3000-3799"},
    {EKind::Input, 1, 2, 2000000002, "3800-3899,4000-5699"},
    {EKind::Sum, 2, 3, 2000000003, nullptr},
    {EKind::Blank, -1, 0, -1, nullptr},
    {EKind::Input, 3, 4, 2000000005, "5700-6099"},
    {EKind::Input, 4, 5, 2000000006, "6100-6999"},
    {EKind::Input, 5, 6, 2000000007, nullptr},
    {EKind::Input, 6, 7, 2000000008, "7910-7919"},
    {EKind::Input, 7, 8, 2000000009, "3900-3999"},
    {EKind::Input, 8, 9, 2000000010, "7900-7909,7920-7999"},
    {EKind::Sum, 9, 10, 2000000011, nullptr},
    {EKind::Blank, -1, 0, -1, nullptr},
    {EKind::Heading, 10, 11, 2000000013, nullptr},
    {EKind::Input, 11, 21, 2000000028, "8000-8090"},
    {EKind::Input, 12, 22, 2000000029, "8100-8199"},
    {EKind::Input, 23, 25, 2000000032, kSplitOffIntervals}, // with the split switch only
    {EKind::Input, 13, 23, 2000000030, "8200-8299"},
    {EKind::Input, 14, 13, 2000000015, "8300-8399"},
    {EKind::Input, 15, 14, 2000000016, "8400-8499"},
    {EKind::Sum, 16, 15, 2000000017, nullptr},
    {EKind::Blank, -1, 0, -1, nullptr},
    {EKind::Input, 18, 17, 2000000023, "8800-8899"},
    {EKind::Sum, 19, 18, 2000000024, nullptr},
    {EKind::Input, 20, 19, 2000000026, "8900-8979"},
    {EKind::Input, 21, 24, 2000000031, "8980-8989"},
    {EKind::Sum, 22, 20, 2000000027, nullptr},
};

constexpr int kTypeGoods = 2;
constexpr int kTypeSelling = 4;
constexpr int kTypeAdministration = 5;
constexpr int kTypeOtherExpenses = 9;
constexpr int kTypeNetProfit = 20;
} // namespace

// ---- row file lines ----------------------------------------------------------

void CFunkRowWriter::Item(const std::string& keyword, const std::vector<std::string>& fields)
{
    std::string line = "#" + keyword;
    for (const std::string& field : fields)
        AppendField(line, field);
    // The texts are UTF-8 in memory and Windows-1252 in the file, so the line is converted as a
    // whole before its line end is added.
    m_bytes += EncodeFromUtf8(line, ECodePage::Windows1252) + "\r\n";
}

void CFunkRowWriter::EmptyLine() { m_bytes += "\r\n"; }

// ---- CCellContent ---------------------------------------------------------------

void CCellContent::SetIntervals(const std::string& /*text*/, int id) { m_id = id; }

std::string CCellContent::GetCellText(int column, bool /*display*/) const
{
    return column == 0 && m_text ? *m_text : std::string();
}

bool CCellContent::IsCellEditable(int /*column*/) const { return false; }

bool CCellContent::SetCellText(int column, const std::string& text)
{
    // A row with no bound text refuses the change; this keeps blank rows blank.
    if (column != 0 || !m_text)
        return false;
    *m_text = text;
    return true;
}

// The binary search needs m_accounts sorted, which SetIntervals sees to.
bool CCellContent::ContainsBase(int base) const { return std::binary_search(m_accounts.begin(), m_accounts.end(), base); }

void CCellContent::WriteCommon(CFunkRowWriter& file, const char* keyword) const
{
    file.Item(keyword, {m_text ? *m_text : std::string()});
    file.Item("NIVÅ ", {"1"});
}

void CCellContent::WriteToFile(CFunkRowWriter& file) const
{
    WriteCommon(file, "TOMRAD");
    file.Item("SLUT", {});
    file.EmptyLine();
}

// ---- CCellContentSumma ----------------------------------------------------------

std::string CCellContentSumma::GetCellText(int column, bool display) const
{
    // Sum rows fill just the two columns after allocation, and they give the stored total whether
    // or not a display text is asked for.
    if (column == 4)
        return AmountText(m_currentTotal);
    if (column == 7)
        return AmountText(m_previousTotal);
    return CCellContent::GetCellText(column, display);
}

// Takes a copy of the running totals and leaves them unchanged, so the next sum goes on from here.
// With rows of 1000 and -600 above, this row shows 400, and a later row of -100 brings the next
// sum to 300.
void CCellContentSumma::AccumulateInto(CNum2& current, CNum2& previous, bool /*display*/)
{
    m_currentTotal = current;
    m_previousTotal = previous;
}

void CCellContentSumma::WriteToFile(CFunkRowWriter& file) const
{
    WriteCommon(file, "SUMMA");
    file.Item("SLUT", {});
    file.EmptyLine();
}

std::string CCellContentSumma::GetDisplayAmountText(bool previous) const
{
    return AmountText(previous ? m_previousTotal : m_currentTotal);
}

// Overrides what accumulation would give. DistributeRoundingDifference uses it for the net profit.
void CCellContentSumma::SetTotals(const CNum& current, const CNum& previous)
{
    m_currentTotal = current;
    m_previousTotal = previous;
}

// ---- CCellContentRad ------------------------------------------------------------

void CCellContentRad::SetIntervals(const std::string& text, int id)
{
    m_intervals = text;
    m_accounts.clear();
    std::vector<int> numbers;
    ParseKontoIntervals(numbers, text);
    for (int number : numbers)
    {
        // Numbers above four digits are dropped, as ComputeFromAccounts looks up base accounts
        // from 1000 to 9999.
        if (number >= 0 && number <= 9999)
            m_accounts.push_back(number);
    }
    // Sorting must come before `unique`, which removes only neighbouring duplicates; overlapping
    // intervals then count an account once.
    std::sort(m_accounts.begin(), m_accounts.end());
    m_accounts.erase(std::unique(m_accounts.begin(), m_accounts.end()), m_accounts.end());
    m_id = id;
}

std::string CCellContentRad::GetCellText(int column, bool display) const
{
    if (column == 2 || column == 5)
    {
        const bool previous = column == 5;
        if (!display)
            return AmountText(Balance(previous));
        // The cell is blank only when both years lack an amount. The exact balances are tested, so
        // a small amount that rounds to zero is still shown.
        if (IsZeroOrEmpty(m_current) && IsZeroOrEmpty(m_previous))
            return std::string();
        return AmountText(DisplayValue(previous));
    }
    return CCellContent::GetCellText(column, display);
}

void CCellContentRad::ClearBalances(bool display)
{
    // The sums start at zero rather than empty, because AddBalances adds to them.
    if (display)
        m_currentDisplay = m_previousDisplay = CNum2(0);
    else
        m_current = m_previous = CNum2(0);
}

void CCellContentRad::AddBalances(const CNum& current, const CNum& previous, bool display)
{
    // `display` picks the pair that is changed. Accounts are added to the exact pair, the rounding
    // difference to the display pair.
    CNum2& c = display ? m_currentDisplay : m_current;
    CNum2& p = display ? m_previousDisplay : m_previous;
    if (!current.IsEmpty())
        c += current;
    if (!previous.IsEmpty())
        p += previous;
}

void CCellContentRad::AccumulateInto(CNum2& current, CNum2& previous, bool display)
{
    current += display ? m_currentDisplay : m_current;
    previous += display ? m_previousDisplay : m_previous;
}

void CCellContentRad::PrepareDisplay(bool scale)
{
    // Without scaling the display pair is a plain copy, and earlier display corrections are lost
    // either way.
    m_currentDisplay = scale ? Scaled(m_current) : m_current;
    m_previousDisplay = scale ? Scaled(m_previous) : m_previous;
}

bool CCellContentRad::SetCellText(int column, const std::string& text)
{
    // These balances last until ComputeFromAccounts clears them.
    if (column == 2)
        m_current = ParseAmount(text);
    else if (column == 5)
        m_previous = ParseAmount(text);
    else
        return CCellContent::SetCellText(column, text);
    return true;
}

void CCellContentRad::WriteToFile(CFunkRowWriter& file) const
{
    WriteCommon(file, "RUBRIK");
    if (!m_intervals.empty())
        file.Item("INTERVALL ", {m_intervals});
    file.Item("SLUT", {});
    file.EmptyLine();
}

void CCellContentRad::RoundDisplay()
{
    m_currentDisplay = RoundNum<0>(m_currentDisplay);
    m_previousDisplay = RoundNum<0>(m_previousDisplay);
}

std::string CCellContentRad::GetDisplayAmountText(bool previous) const { return AmountText(DisplayValue(previous)); }

// ---- CCellContentInmatningRad ---------------------------------------------------

CCellContentInmatningRad::CCellContentInmatningRad(CNum2* currentAllocation, CNum2* previousAllocation,
                                                   bool* showZero)
    : m_currentAllocation(currentAllocation), m_previousAllocation(previousAllocation), m_showZero(showZero)
{
}

// An allocation is kept in the sign of the books, while balances in print mode have the opposite
// sign, and `display` tells which case applies. A cost of 1000 with 200 allocated to it gives 1000
// + 200 = 1200 in the books' sign and -1000 - 200 = -1200 for display. An empty allocation leaves
// the balance as it is.
CNum2 CCellContentInmatningRad::AfterAllocation(bool previous, bool display) const
{
    CNum2 value = Balance(previous);
    const CNum2& allocation = Allocation(previous);
    if (allocation.IsEmpty())
        return value;
    if (display)
        value -= allocation;
    else
        value += allocation;
    return value;
}

std::string CCellContentInmatningRad::GetCellText(int column, bool display) const
{
    switch (column)
    {
    case 1:
        return *m_showZero ? "1" : "0";
    case 3:
        return AmountText(*m_currentAllocation);
    case 6:
        return AmountText(*m_previousAllocation);
    case 4:
    case 7:
    {
        const bool previous = column == 7;
        const CNum2 value = AfterAllocation(previous, display);
        // Outside display the full amount is given, zero included; for display a zero becomes
        // blank and the rest is scaled to the report's unit.
        if (!display)
            return AmountText(value);
        if (value.IsValue() && value.GetRaw() == 0)
            return std::string();
        return AmountText(Scaled(value));
    }
    default:
        return CCellContentRad::GetCellText(column, display);
    }
}

// The balances and the amounts after allocation are worked out, so the user may change just the
// text, the zero flag and the two allocations.
bool CCellContentInmatningRad::IsCellEditable(int column) const
{
    return column == 0 || column == 1 || column == 3 || column == 6;
}

// Last year's allocation is left alone: it is entered by hand, and the keys could not work it out
// again.
void CCellContentInmatningRad::ClearAllocation() { m_currentAllocation->SetEmpty(); }

void CCellContentInmatningRad::AddAllocation(const CNum& amount, bool subtract)
{
    // Skipping an empty amount lets a cleared allocation stay empty instead of turning into a
    // zero.
    if (amount.IsEmpty())
        return;
    if (subtract)
        *m_currentAllocation -= amount;
    else
        *m_currentAllocation += amount;
}

void CCellContentInmatningRad::AccumulateInto(CNum2& current, CNum2& previous, bool display)
{
    // PrepareDisplay has already worked the allocation into the display values; applying it here
    // again would count it twice.
    if (display)
    {
        CCellContentRad::AccumulateInto(current, previous, display);
        return;
    }
    current += m_current;
    previous += m_previous;
    const bool printMode = ReportPrintMode();
    for (int y = 0; y < 2; ++y)
    {
        const CNum2& allocation = y == 0 ? *m_currentAllocation : *m_previousAllocation;
        CNum2& running = y == 0 ? current : previous;
        if (allocation.IsEmpty())
            continue;
        // The same sign rule as in AfterAllocation, here taken from the print mode itself.
        if (printMode)
            running -= allocation;
        else
            running += allocation;
    }
}

void CCellContentInmatningRad::PrepareDisplay(bool scale)
{
    for (int y = 0; y < 2; ++y)
    {
        const bool previous = y == 1;
        const CNum2& balance = Balance(previous);
        const CNum2& allocation = Allocation(previous);
        CNum2 value = balance;
        if (!allocation.IsEmpty())
            value -= allocation;
        CNum2& target = previous ? m_previousDisplay : m_currentDisplay;
        if (scale)
            target = Scaled(value);
        else if (IsZeroOrEmpty(balance) && allocation.IsEmpty())
            target.SetEmpty();
        else
            target = value;
    }
}

bool CCellContentInmatningRad::SetCellText(int column, const std::string& text)
{
    // Writes straight through the pointers into the settings. An emptied allocation cell becomes
    // an empty amount, not zero, and a flag text other than "1" counts as off.
    if (column == 1)
        *m_showZero = text == "1";
    else if (column == 3)
        *m_currentAllocation = ParseAmount(text);
    else if (column == 6)
        *m_previousAllocation = ParseAmount(text);
    else
        return CCellContentRad::SetCellText(column, text);
    return true;
}

void CCellContentInmatningRad::WriteToFile(CFunkRowWriter& file) const
{
    WriteCommon(file, "RUBRIK");
    if (!m_intervals.empty())
        file.Item("INTERVALL ", {m_intervals});
    // In the keywords 0 stands for this year and -1 for last year. The amounts use a fixed "." so
    // that the file does not depend on the locale.
    file.Item("TILLÄGG 0", {FileAmountText(*m_currentAllocation)});
    file.Item("TILLÄGG -1", {FileAmountText(*m_previousAllocation)});
    file.Item("VISA0SALDO", {*m_showZero ? "1" : "0"});
    // The rounding rows of the income statement; a choice that is not one
    // of these rows puts the marker on the administration row.
    const auto marks = [&](int chosen) {
        // Choices from 2000000000 upwards are row ids of the layout and must match exactly.
        // Smaller values fall through to the comparison by the Swedish text, the part before "^^".
        if (chosen >= 2000000000)
            return chosen == m_id;
        if (!m_text)
            return false;
        const std::string swedish = m_text->substr(0, m_text->find("^^"));
        return TextEqualsNoCase(swedish, "Administrationskostnader");
    };
    // Entry 2 holds the choice for this year and entry 4 the one for last year, here as in
    // DistributeRoundingDifference.
    if (marks(GetClosing().m_roundingRows[2]))
        file.Item("AVRUNDNINGDIFF 0", {});
    if (marks(GetClosing().m_roundingRows[4]))
        file.Item("AVRUNDNINGDIFF -1", {});
    // Writes the row's type, although the keyword is ID; m_id does not go into the file.
    file.Item("ID", {std::to_string(m_type)});
    file.Item("SLUT", {});
    file.EmptyLine();
}

// ---- allocation keys and settings -------------------------------------------

IFunkAllocationKeys* SetFunkAllocationKeys(IFunkAllocationKeys* keys)
{
    // The previous keys are handed back so that a caller can put them in again afterwards.
    IFunkAllocationKeys* previous = g_keys;
    g_keys = keys;
    return previous;
}

IFunkAllocationKeys* GetFunkAllocationKeys() { return g_keys; }

const CFordelningsNyckel* CFunkKeyList::FindKeyForBase(int base) const { return m_list.FindKeyForKonto(base); }

bool FunkSplitSwitch() { return GetClosing().m_functionTemplateVersion != 0; }

// ---- CRRFunkData ------------------------------------------------------------------

CRRFunkData::CRRFunkData(CRRFunkSettings* settings, const CKontoHanterare* accounts)
    : m_settings(settings ? *settings : CRRFunkSettings()), m_accounts(accounts)
{
    // A closing whose texts were never set (a new one) shows the defaults.
    for (int i = 0; i < CRRFunkSettings::kRows; ++i)
    {
        if (m_settings.Text(i).empty())
            m_settings.Text(i) = FunkDefaultText(i);
    }
    BuildDefaultLayout();
}

CRRFunkData::~CRRFunkData() = default;

void CRRFunkData::ClearRows()
{
    m_textMap.clear();
    m_rows.clear();
}

// The row keeps a pointer to the text, not a copy, so m_settings must stay in place as long as the
// rows exist. SetIntervals also sets the id, and for that reason it is called for rows without
// intervals too.
void CRRFunkData::AddRow(std::unique_ptr<CCellContent> row, int index, int type, int id, const char* intervals)
{
    if (index >= 0)
        row->BindText(&m_settings.Text(index));
    row->m_type = type;
    row->SetIntervals(intervals ? intervals : "", id);
    m_rows.push_back(std::move(row));
}

void CRRFunkData::BuildDefaultLayout()
{
    ClearRows();
    for (int i = 0; i < CRRFunkSettings::kRows; ++i)
    {
        // The map is made from the default Swedish texts, so FindTypeByText finds a row by its
        // default name even after the user has renamed it.
        const std::string text = FunkDefaultText(i);
        m_textMap[text.substr(0, text.find("^^"))] = FunkStandardType(i);
    }
    const bool split = FunkSplitSwitch();
    for (const CLayoutRow& layout : kLayout)
    {
        const char* intervals = layout.intervals;
        // Row 23 exists only with the split. Row 12 then needs the narrower intervals: it stands
        // before row 23, and as the first match wins it would otherwise take those accounts as
        // well.
        if (layout.index == 23 && !split)
            continue;
        if (layout.index == 12 && split)
            intervals = kSplitIntervals;
        std::unique_ptr<CCellContent> row;
        switch (layout.kind)
        {
        case EKind::Input:
            row = std::make_unique<CCellContentInmatningRad>(&m_settings.CurrentAllocation(layout.index),
                                                             &m_settings.PreviousAllocation(layout.index),
                                                             &m_settings.ShowZero(layout.index));
            break;
        case EKind::Sum:
            row = std::make_unique<CCellContentSumma>();
            break;
        case EKind::Heading:
            row = std::make_unique<CCellContentHeader>();
            break;
        case EKind::Blank:
            row = std::make_unique<CCellContent>();
            break;
        }
        AddRow(std::move(row), layout.index, layout.type, layout.id, intervals);
    }
}

// Bit 4 of `flags` asks for amounts in the report's unit, rounded to whole numbers; `prepare` asks
// for display values. Without `prepare` the totals are made from the exact balances.
bool CRRFunkData::Recalculate(int flags, bool prepare)
{
    ComputeFromAccounts();
    const bool scale = (flags & 4) != 0;
    if (prepare)
    {
        // Must run before the rounding difference is distributed, since it overwrites the display
        // values to which that difference is added.
        for (auto& row : m_rows)
            row->PrepareDisplay(scale);
        if (scale)
        {
            CNum2 current;
            CNum2 previous;
            DistributeRoundingDifference(current, previous, false);
            // Comes before the totals, so that the sum rows add up the rounded figures the reader
            // sees.
            RoundDisplayAll();
        }
    }
    // When scaling, the last row is left out, because it is the net profit that
    // DistributeRoundingDifference has already set.
    AccumulateTotals(prepare, scale);
    return true;
}

// Rebuilds the exact balances and the list of unreached accounts from scratch. An account goes to
// the first row that covers its base account; an active key then moves part of it to the four
// functions. Display values are not touched, so PrepareDisplay must follow before they are read.
void CRRFunkData::ComputeFromAccounts()
{
    IFunkAllocationKeys* keys = GetFunkAllocationKeys();
    const bool allocate = keys && keys->UseAllocationKeys();
    for (auto& row : m_rows)
    {
        row->ClearBalances(false);
        // Done only when keys are in use, which rebuild this year's allocations below. Without
        // keys the amounts typed by the user stay.
        if (allocate)
            row->ClearAllocation();
    }
    // The order must match the four parts that Distribute fills, since part `f` goes to target
    // `f`.
    CCellContent* targets[4] = {FindRowByType(kTypeGoods), FindRowByType(kTypeSelling),
                                FindRowByType(kTypeAdministration), FindRowByType(kTypeOtherExpenses)};
    const bool printMode = ReportPrintMode();
    const CKontoHanterare& store = m_accounts ? *m_accounts : GetKontoHanterare();
    m_unreached.clear();
    for (const auto& konto : store.GetKonton())
    {
        const CNum2 booked = store.CalcSaldo(*konto);
        CNum2 current = booked;
        CNum2 previous = konto->m_fgSaldo;
        if (printMode)
        {
            // `booked` keeps the sign of the books, as the keys and the allocations work in that
            // sign.
            current = Negated(current);
            previous = Negated(previous);
        }
        if (HasNoAmount(current) && HasNoAmount(previous))
            continue;
        const int base = konto->m_baskonto;
        const bool mapped = base >= 1000 && base <= 9999;
        CCellContent* row = nullptr;
        if (mapped)
        {
            for (auto& candidate : m_rows)
            {
                if (candidate->ContainsBase(base))
                {
                    row = candidate.get();
                    break;
                }
            }
        }
        // Without a row an account goes on only in 7000-7899, where a key may still spread it.
        // Others stop here and are listed as unreached if they lie in the range of result
        // accounts.
        if (!row && !(base >= 7000 && base <= 7899))
        {
            if (base >= kFunkFirstResultBase && base <= kFunkLastResultBase)
                m_unreached.push_back({konto->m_nummer, konto->m_namn, current, previous});
            continue;
        }
        // This year's part a key spreads, in the sign of `current`.
        CNum2 spread(0);
        if (allocate && mapped)
        {
            const CFordelningsNyckel* key = keys->FindKeyForBase(base);
            bool active = false;
            if (key)
            {
                // One percentage above zero is enough. A key with none leaves the whole balance
                // where it is.
                for (int f = 0; f < 4; ++f)
                    active = active || (key->Procent(f).IsValue() && key->Procent(f).GetRaw() > 0);
            }
            if (active)
            {
                CNum2E parts[4];
                // The row gives up the total and the functions take the parts. If a key spreads
                // 400 of a balance of 1000, the account's own row gets an allocation of -400 and
                // 600 remains there.
                const CNum2E total = key->Distribute(booked, parts[0], parts[1], parts[2], parts[3]);
                spread = printMode ? Negated(total) : CNum2(total);
                if (row)
                    row->AddAllocation(total, true);
                for (int f = 0; f < 4; ++f)
                {
                    if (targets[f])
                        targets[f]->AddAllocation(parts[f], false);
                }
            }
        }
        if (row)
            row->AddBalances(current, previous, false);
        else
        {
            // Without a row only what a key spreads reaches the functions;
            // last year's amounts are spread by hand, if at all.
            SFunkUnreachedAccount unreached{konto->m_nummer, konto->m_namn, current, previous};
            if (!current.IsEmpty())
                current.Subtract(spread, unreached.current);
            // Lists what is left over: with 10000 booked and 7500 spread, 2500 is unreached. An
            // account that is spread in full and has no amount last year is not listed.
            if (!HasNoAmount(unreached.current) || !HasNoAmount(unreached.previous))
                m_unreached.push_back(std::move(unreached));
        }
    }
}

// Finds by how much the rounded rows miss the rounded exact total and puts that on one chosen row
// per year. Three rows of 10.40 round to 10 + 10 + 10 = 30, while their sum 31.20 rounds to 31, so
// the difference is 1.
void CRRFunkData::DistributeRoundingDifference(CNum2& currentDifference, CNum2& previousDifference, bool onlyCompute)
{
    CNum exact[2] = {CNum(0), CNum(0)};
    CNum rounded[2] = {CNum(0), CNum(0)};
    for (auto& row : m_rows)
    {
        // Sum rows repeat the rows above them and would count those amounts twice.
        if (row->IsSumRow())
            continue;
        for (int y = 0; y < 2; ++y)
        {
            // Reads the amount after allocation as it would be shown, already scaled but not
            // rounded. Blank rows and zero amounts give an empty text and are skipped.
            const CNum2 value = ParseAmount(row->GetCellText(y == 0 ? 4 : 7, true));
            if (value.IsEmpty())
                continue;
            exact[y] += value;
            rounded[y] += RoundNum<0>(value);
        }
    }
    const CNum0 exactRounded[2] = {RoundNum<0>(exact[0]), RoundNum<0>(exact[1])};
    currentDifference = CNum2(0);
    previousDifference = CNum2(0);
    exactRounded[0].Subtract(rounded[0], currentDifference);
    exactRounded[1].Subtract(rounded[1], previousDifference);
    // Up to here no row has been changed, so a caller can ask for the differences alone.
    if (onlyCompute)
        return;
    const auto roundingRow = [&](int id) -> CCellContent* {
        CCellContent* row = FindRowById(id);
        // Position 5 in the layout is the row of 6100-6999, the administration row, which takes
        // the difference when no row has the chosen id.
        if (!row && m_rows.size() > 5)
            row = m_rows[5].get();
        return row;
    };
    // Goes to the display values; the exact balance of the row stays as booked.
    if (CCellContent* row = roundingRow(GetClosing().m_roundingRows[2]))
        row->AddBalances(currentDifference, CNum2(0), true);
    if (CCellContent* row = roundingRow(GetClosing().m_roundingRows[4]))
        row->AddBalances(CNum2(0), previousDifference, true);
    CCellContent* net = FindRowByType(kTypeNetProfit);
    // The net profit is the exact result rounded once, not the sum of rounded rows. With the
    // difference placed on a row, the two agree.
    if (net && net->IsSumRow())
        static_cast<CCellContentSumma*>(net)->SetTotals(exactRounded[0], exactRounded[1]);
}

void CRRFunkData::AccumulateTotals(bool display, bool skipLast)
{
    // One pair of running totals passes through the rows in layout order: input rows add to it and
    // sum rows copy it.
    CNum2 current(0);
    CNum2 previous(0);
    const size_t count = skipLast && !m_rows.empty() ? m_rows.size() - 1 : m_rows.size();
    for (size_t i = 0; i < count; ++i)
        m_rows[i]->AccumulateInto(current, previous, display);
}

void CRRFunkData::RoundDisplayAll()
{
    for (auto& row : m_rows)
        row->RoundDisplay();
}

CCellContent* CRRFunkData::GetRow(int index) const
{
    return index >= 0 && index < GetRowCount() ? m_rows[static_cast<size_t>(index)].get() : nullptr;
}

CCellContent* CRRFunkData::FindRowById(int id) const
{
    for (const auto& row : m_rows)
    {
        if (row->m_id == id)
            return row.get();
    }
    return nullptr;
}

CCellContent* CRRFunkData::FindRowByType(int type) const
{
    for (const auto& row : m_rows)
    {
        if (row->m_type == type)
            return row.get();
    }
    return nullptr;
}

int CRRFunkData::FindTypeByText(const std::string& swedish) const
{
    // The text must match exactly, case included; -1 means that there is no such row.
    auto found = m_textMap.find(swedish);
    return found == m_textMap.end() ? -1 : found->second;
}

std::string CRRFunkData::GetRowText(int index, int column, bool display, bool raw) const
{
    const CCellContent* row = GetRow(index);
    if (!row)
        return std::string();
    std::string text = row->GetCellText(column, display);
    // Both languages are kept in one text as "Swedish^^English". `raw` returns it whole, and a
    // text without "^^" serves for either language.
    if (column != 0 || raw)
        return text;
    const size_t split = text.find("^^");
    if (split == std::string::npos)
        return text;
    return m_swedish ? text.substr(0, split) : text.substr(split + 2);
}

bool CRRFunkData::GetRowTextParts(int index, std::string& swedish, std::string& english) const
{
    const CCellContent* row = GetRow(index);
    if (!row)
        return false;
    const std::string text = row->GetCellText(0, false);
    const size_t split = text.find("^^");
    // Without a separator `split` is npos, so the whole text becomes the Swedish part and the
    // English one is empty.
    swedish = text.substr(0, split);
    english = split == std::string::npos ? std::string() : text.substr(split + 2);
    return true;
}

bool CRRFunkData::SetRowText(int index, const std::string& swedish, const std::string& english)
{
    CCellContent* row = GetRow(index);
    if (!row)
        return false;
    return row->SetCellText(0, swedish + "^^" + english);
}

bool CRRFunkData::SetCellText(int index, int column, const std::string& text)
{
    CCellContent* row = GetRow(index);
    // The check is needed here, because the row's own SetCellText would also accept the balance
    // columns 2 and 5.
    if (!row || !row->IsCellEditable(column))
        return false;
    return row->SetCellText(column, text);
}

std::string CRRFunkData::GetDisplayAmountText(int index, bool previous) const
{
    const CCellContent* row = GetRow(index);
    return row ? row->GetDisplayAmountText(previous) : std::string();
}

std::string CRRFunkData::GetColumnTitle(int column)
{
    // The positions are the column numbers used by GetCellText and SetCellText: 2 to 4 are this
    // year's balance, allocation and amount after allocation, 5 to 7 the same for last year.
    static const char* const kTitles[kFunkColumns] = {"Belopp i kr", "Visa 0-saldo", "Saldo",
                                                      "Fördelning", "Efter fördelning", "Föreg. år",
                                                      "Fördelning", "Efter fördelning fg."};
    return column >= 0 && column < kFunkColumns ? kTitles[column] : std::string();
}

bool CRRFunkData::GetCostsToAllocate(CNum2& current, CNum2& previous) const
{
    current = CNum2(0);
    previous = CNum2(0);
    const CKontoHanterare& store = m_accounts ? *m_accounts : GetKontoHanterare();
    for (const auto& konto : store.GetKonton())
    {
        // These are the accounts that no row of the layout covers. Their sums keep the sign of the
        // books, also in print mode.
        if (konto->m_baskonto < 7000 || konto->m_baskonto > 7899)
            continue;
        const CNum2 balance = store.CalcSaldo(*konto);
        if (!HasNoAmount(balance))
            current += balance;
        if (!HasNoAmount(konto->m_fgSaldo))
            previous += konto->m_fgSaldo;
    }
    return true;
}

// Adds to the amounts passed in without clearing them, so the caller must set both to a start
// value.
void CRRFunkData::GetAllocationTotals(CNum2& current, CNum2& previous) const
{
    const bool printMode = ReportPrintMode();
    for (const auto& row : m_rows)
    {
        if (!row->IsInputRow())
            continue;
        // The cast relies on IsInputRow being true for CCellContentInmatningRad rows alone.
        const auto* input = static_cast<const CCellContentInmatningRad*>(row.get());
        for (int y = 0; y < 2; ++y)
        {
            const CNum2& allocation = input->Allocation(y == 1);
            if (HasNoAmount(allocation))
                continue;
            CNum2& target = y == 0 ? current : previous;
            target += printMode ? Negated(allocation) : allocation;
        }
    }
}

std::string CRRFunkData::FormatRowFile() const
{
    CFunkRowWriter writer;
    for (const auto& row : m_rows)
        row->WriteToFile(writer);
    writer.Item("FILSLUT", {});
    return writer.Bytes();
}

bool CRRFunkData::WriteRowFile(const std::string& path) const
{
    return WriteFileAtomically(path, FormatRowFile());
}

void ComputeFunkRoundingDifferences(CNum2& current, CNum2& previous)
{
    CRRFunkData data;
    data.ComputeFromAccounts();
    for (int i = 0; i < data.GetRowCount(); ++i)
        data.GetRow(i)->PrepareDisplay(true);
    // The last argument keeps the differences from being put on a row; they are just returned.
    data.DistributeRoundingDifference(current, previous, true);
}

CFunkRoundingChoices FunkRoundingRowChoices(bool previousYear)
{
    CRRFunkData data;
    CFunkRoundingChoices choices;
    const int chosen = GetClosing().m_roundingRows[previousYear ? 4 : 2];
    for (int i = 0; i < data.GetRowCount(); ++i)
    {
        const CCellContent* row = data.GetRow(i);
        if (!row->IsInputRow())
            continue;
        // `selected` is a position in `choices.rows`, so it is taken before this row is added. If
        // no input row has the chosen id, it keeps its initial value.
        if (row->m_id == chosen)
            choices.selected = static_cast<int>(choices.rows.size());
        std::string swedish;
        std::string english;
        data.GetRowTextParts(i, swedish, english);
        choices.rows.emplace_back(swedish, row->m_id);
    }
    return choices;
}

bool ExportFunkRowFile(const std::string& path)
{
    // No calculation is needed first: the file holds texts, intervals, allocations and marks, but
    // no balances.
    CRRFunkData data;
    return data.WriteRowFile(path);
}

bool FindFunkRowAmounts(const std::string& text, CNum2& current, CNum2& previous)
{
    CRRFunkData data;
    data.Recalculate(4, true);
    current.SetEmpty();
    previous.SetEmpty();
    const int type = data.FindTypeByText(text);
    for (int i = 0; i < data.GetRowCount(); ++i)
    {
        // An unknown text has type -1 and would otherwise match no meaningful row; the amounts
        // then stay as set above, and the function still returns true.
        if (type < 0 || data.GetRow(i)->m_type != type)
            continue;
        // Column 4 is the amount after allocation this year and column 7 last year. The print mode
        // is passed as `display`, so that the allocation is applied with the sign that suits the
        // balances.
        current = ParseAmount(data.GetRowText(i, 4, ReportPrintMode(), true));
        previous = ParseAmount(data.GetRowText(i, 7, ReportPrintMode(), true));
        break;
    }
    current = RoundNum<0>(current);
    previous = RoundNum<0>(previous);
    return true;
}
