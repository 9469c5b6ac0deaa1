/*
 * Sorts account balances into a fixed table of result lines and turns them into display texts. The
 * constructor copies LineTable into m_lines and parses the account ranges into m_ranges. Compute
 * then places each account through FindLine, flips the sign and builds the sum lines from their
 * components. Ratio lines hold no amounts of their own: GetAmountText works them out from two
 * other lines when asked. Compute must therefore run before amounts, change texts or IsPrinted
 * mean anything. Invalid amounts travel along as a flag and end up as "#".
 */
#include "transactions/analysis/resultat_analys.h"

#include <cstdlib>

namespace
{
// One row of the fixed layout. The constructor copies s, l and g into sumStyle, lineAbove and
// gapAfter; `components` holds row indexes of the same table.
struct CLineDef
{
    const char* heading;
    const char* accounts;
    int s;
    int l;
    int g;
    std::vector<int> components;
    bool ratio;
};

// Row positions are part of the logic: components refer to them, the constructor singles out row
// 8, and the row count must equal kLineCount because m_lines is a fixed array. Components must
// stand above the line that uses them, since Compute goes through the rows once from the top.
// Inserting a row means renumbering the components after it.
std::vector<CLineDef> LineTable()
{
    return {
        {"Intäkter utfört arbete", "3000-3499", 0, 0, 0, {}, false},
        {"Övriga intäkter", "3500-3979,3990-3999", 0, 0, 0, {}, false},
        {"Erhållna bidrag", "3980-3989", 0, 0, 0, {}, false},
        {"Summa intäkter", "", 1, 1, 0, {0, 1, 2}, false},
        {"Materialkostnader", "4000-4599,4700-4899", 0, 0, 0, {}, false},
        {"Legoarbeten", "4600-4699", 0, 0, 0, {}, false},
        {"Lagerförändring", "4900-4999", 0, 0, 0, {}, false},
        {"Summa varukostnader", "", 1, 1, 1, {4, 5, 6}, false},
        {"Förädlingsvärde (%s)", "", 1, 0, 0, {3, 7}, false},
        {"Förädlingsvärde (%)", "", 1, 0, 1, {8, 3}, true},
        {"Löner arbetare", "7000-7199", 0, 0, 0, {}, false},
        {"Löner FTG/tjänstemän", "7200-7299", 0, 0, 0, {}, false},
        {"Kostnadsersättningar", "7300-7399", 0, 0, 0, {}, false},
        {"Sociala avgifter", "7500-7599", 0, 0, 0, {}, false},
        {"Pensioner", "7400-7499", 0, 0, 0, {}, false},
        {"Övriga personalkostnader", "7600-7699", 0, 0, 0, {}, false},
        {"Summa personalkostnader", "", 1, 1, 0, {10, 11, 12, 13, 14, 15}, false},
        {"Summa lokalkostnader", "5000-5099", 1, 0, 0, {}, false},
        {"Summa fastighetskostnader", "5100-5199", 1, 0, 0, {}, false},
        {"Hyra/leasing av anläggningstillgångar", "5200-5299", 0, 0, 0, {}, false},
        {"Bränsle, energi, vatten", "5300-5399", 0, 0, 0, {}, false},
        {"Förbrukningsinv. och material", "5400-5499", 0, 0, 0, {}, false},
        {"Reparationer och underhåll", "5500-5599", 0, 0, 0, {}, false},
        {"Summa driftskostnader", "", 1, 1, 0, {19, 20, 21, 22}, false},
        {"Kontorsmaterial", "6100-6199", 0, 0, 0, {}, false},
        {"Diverse främmande tjänster", "6500-6599", 0, 0, 0, {}, false},
        {"Telefon och post", "6200-6299", 0, 0, 0, {}, false},
        {"Summa adm. kostnader", "", 1, 1, 0, {24, 25, 26}, false},
        {"Transportmedel", "5600-5699", 0, 0, 0, {}, false},
        {"Frakter", "5700-5799", 0, 0, 0, {}, false},
        {"Resor", "5800-5899", 0, 0, 0, {}, false},
        {"Summa transportkostnader", "", 1, 1, 0, {28, 29, 30}, false},
        {"Försäljningskostnader", "6000-6099", 0, 0, 0, {}, false},
        {"Reklam och PR", "5900-5999", 0, 0, 0, {}, false},
        {"Summa försäljningskostnader", "", 1, 1, 0, {32, 33}, false},
        {"Företagsförsäkringar/risk", "6300-6399", 0, 0, 0, {}, false},
        {"Förvaltningskostnader", "6400-6499", 0, 0, 0, {}, false},
        {"Diverse", "6600-6999", 0, 0, 0, {}, false},
        {"Summa övriga kostnader", "", 1, 1, 0, {35, 36, 37}, false},
        {"Summa div res.påv poster", "7900-7999", 1, 0, 0, {}, false},
        {"Resultat före avskrivningar", "", 1, 1, 0, {8, 16, 17, 18, 23, 27, 31, 34, 38, 39}, false},
        {"Nedskrivningar/återf av nedskr", "7700-7799", 0, 0, 0, {}, false},
        {"Avskrivningar enligt plan", "7800-7899", 0, 0, 0, {}, false},
        {"Resultat före finansiella poster", "", 1, 1, 0, {40, 41, 42}, false},
        {"Resultat från finansiella tillgångar", "8000-8299", 0, 0, 0, {}, false},
        {"Ränteintäkter och liknande", "8300-8399", 0, 0, 0, {}, false},
        {"Räntekostnader och liknande", "8400-8499", 0, 0, 0, {}, false},
        {"Resultat före tamrellsdisp och skatt", "", 1, 1, 0, {43, 44, 45, 46}, false},
    };
}

// "3500-3979,3990-3999": ranges (single numbers are ranges of one).
std::vector<std::pair<int, int>> ParseRanges(const std::string& text)
{
    std::vector<std::pair<int, int>> ranges;
    size_t start = 0;
    while (start < text.size())
    {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string part = text.substr(start, comma - start);
        // Without a dash, substr(0, npos) takes the whole part, so "3990" becomes the range 3990
        // to 3990. Empty text, as on lines built from components, yields no ranges at all.
        const size_t dash = part.find('-');
        const int low = std::atoi(part.substr(0, dash).c_str());
        const int high = dash == std::string::npos ? low : std::atoi(part.substr(dash + 1).c_str());
        ranges.emplace_back(low, std::min(high, 9999));
        start = comma + 1;
    }
    return ranges;
}

// Millionths to whole kronor, half away from zero.
std::int64_t ToKronor(std::int64_t millionths)
{
    const std::int64_t half = 500000;
    // Integer division cuts toward zero, so negative amounts are rounded as positive ones and
    // negated: -1500000 gives -2, just as 1500000 gives 2.
    return millionths >= 0 ? (millionths + half) / 1000000 : -((-millionths + half) / 1000000);
}

// x / y with `decimals` decimals, half away from zero, as a scaled integer.
std::int64_t RoundedQuotient(long double x, long double y, int decimals)
{
    long double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // y must not be zero; both callers deal with that case first. With x 1000, y 100 and one
    // decimal the result is 100, meaning 10.0.
    const long double value = x / y * scale;
    return static_cast<std::int64_t>(value >= 0 ? value + 0.5L : value - 0.5L);
}
} // namespace

// A divisor other than the four known units falls back to 1, that is, whole kronor.
CResultatAnalys::CResultatAnalys(int unitDivisor, const std::string& unitText, char decimalSign, char grouping)
    : m_divisor(unitDivisor == 100 || unitDivisor == 1000 || unitDivisor == 1000000 ? unitDivisor : 1),
      m_decimalSign(decimalSign), m_grouping(grouping)
{
    const std::vector<CLineDef> table = LineTable();
    for (size_t i = 0; i < table.size(); ++i)
    {
        CResultatAnalysRad& line = m_lines[i];
        line.heading = table[i].heading;
        if (i == 8)
            line.heading = "Förädlingsvärde (" + unitText + ")";
        line.rangeText = table[i].accounts;
        line.sumStyle = table[i].s;
        line.lineAbove = table[i].l;
        line.gapAfter = table[i].g;
        line.components = table[i].components;
        // GetAmountText reads components 0 and 1 of a ratio line without checking, hence the
        // demand for exactly two.
        line.isRatio = table[i].ratio && line.components.size() == 2;
        m_ranges[i] = ParseRanges(line.rangeText);
    }
}

std::int64_t CResultatAnalys::RoundToUnit(std::int64_t kronor) const
{
    if (m_divisor == 1)
        return kronor;
    const std::int64_t half = m_divisor / 2;
    // The half is added away from zero before the cut: with divisor 1000, 1500 gives 2, -1499
    // gives -1 and -1500 gives -2.
    return kronor >= 0 ? (kronor + half) / m_divisor : (kronor - half) / m_divisor;
}

int CResultatAnalys::FindLine(int baseAccount) const
{
    // The first matching line in table order wins, so overlapping ranges would be decided by row
    // position.
    for (int i = 0; i < kLineCount; ++i)
    {
        for (const auto& [low, high] : m_ranges[static_cast<size_t>(i)])
        {
            if (baseAccount >= low && baseAccount <= high)
                return i;
        }
    }
    return -1;
}

// The books keep income as credit (negative) balances; the lines show each
// amount's effect on the result instead, so income and a profit come out
// positive, costs and a loss negative, and a fall in income is a negative
// change.
void CResultatAnalys::Compute(const std::vector<CAnalysisAccount>& accounts)
{
    m_unplaced.clear();
    for (const CAnalysisAccount& account : accounts)
    {
        const CAnalysisAccount::CAmount* amounts[3] = {&account.thisYear, &account.lastYear, &account.budget};
        // Zero means zero after rounding to whole kronor, so 0.49 is skipped. An invalid amount
        // keeps the account in play, so that its line can show "#".
        bool allZero = true;
        for (const auto* amount : amounts)
            allZero = allZero && amount->valid && ToKronor(amount->millionths) == 0;
        if (allZero)
            continue;
        const int line = account.baseAccount >= 1000 && account.baseAccount <= 9999 ? FindLine(account.baseAccount) : -1;
        if (line < 0)
        {
            // Balance accounts such as 1930 belong to no line and are passed over silently. An
            // account at 8500 lies in the result interval but in no range, so it is listed as
            // unplaced.
            const bool resultAccount = account.baseAccount >= 3000 && account.baseAccount <= 8799;
            if (account.baseAccount < 1000 || account.baseAccount > 9999 || resultAccount)
                m_unplaced.push_back(account.number);
            continue;
        }
        for (size_t c = 0; c < 3; ++c)
        {
            CAnalysisAmount& target = m_lines[static_cast<size_t>(line)].amounts[c];
            if (!amounts[c]->valid)
                target.valid = false;
            else
                target.kronor -= ToKronor(amounts[c]->millionths);
        }
    }
    for (CResultatAnalysRad& line : m_lines)
    {
        if (line.sumStyle == 0 || line.isRatio)
            continue;
        for (int component : line.components)
        {
            const CResultatAnalysRad& part = m_lines[static_cast<size_t>(component)];
            // Components are added as rounded to the unit, so that a printed column adds up. With
            // unit 1000, two lines of 1400 print as 1 and 1 and their sum is 2000, printed as 2;
            // the exact 2800 would print as 3. One invalid component makes that column of the sum
            // invalid.
            for (size_t c = 0; c < 3; ++c)
            {
                if (!part.amounts[c].valid)
                    line.amounts[c].valid = false;
                else
                    line.amounts[c].kronor += RoundToUnit(part.amounts[c].kronor) * m_divisor;
            }
        }
        // The change compares this year with last year; the budget has no part in it.
        line.changeText = WithPercentSign(ChangeText(line.amounts[0], line.amounts[1], 1));
    }
}

std::string CResultatAnalys::FormatNumber(std::int64_t scaled, int decimals) const
{
    const bool negative = scaled < 0;
    std::string digits = std::to_string(negative ? -scaled : scaled);
    // Padding guarantees at least one digit before the decimal sign: 5 with two decimals becomes
    // "005" and then "0", sign, "05".
    while (static_cast<int>(digits.size()) <= decimals)
        digits.insert(digits.begin(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    const std::string fraction = digits.substr(whole.size());
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i)
    {
        // A separator goes in wherever a multiple of three digits remains: 1234567 is split before
        // the 2 and the 5. A zero grouping character turns grouping off.
        if (i > 0 && (whole.size() - i) % 3 == 0 && m_grouping)
            grouped += m_grouping;
        grouped += whole[i];
    }
    std::string text = (negative ? "-" : "") + grouped;
    if (decimals > 0)
        text += m_decimalSign + fraction;
    return text;
}

std::string CResultatAnalys::ChangeText(const CAnalysisAmount& p, const CAnalysisAmount& q, int decimals) const
{
    if (!p.valid || !q.valid)
        return "#";
    if (q.kronor == 0)
        return p.kronor == 0 ? std::string() : "*";
    // A change of sign has no meaningful percentage. Zero counts as positive here, so going from
    // 100 to 0 gives -100 per cent, but from -100 to 0 gives "*".
    if ((p.kronor >= 0) != (q.kronor >= 0))
        return "*";
    // Dividing by the absolute value keeps the sign tied to the effect on the result: costs going
    // from -100 to -120 give -20 per cent, income from 100 to 110 gives +10.
    const std::int64_t scaled =
        RoundedQuotient(static_cast<long double>(p.kronor - q.kronor) * 100, std::llabs(q.kronor), decimals);
    // The limit is 10 000 per cent in the scale of the number: with one decimal, 100000. So 9999.9
    // is still written out and 10000.0 becomes ">>".
    std::int64_t limit = 10000;
    for (int i = 0; i < decimals; ++i)
        limit *= 10;
    if (scaled >= limit)
        return ">>";
    if (scaled <= -limit)
        return "<<";
    return FormatNumber(scaled, decimals);
}

std::string CResultatAnalys::WithPercentSign(const std::string& text)
{
    // The markers stand for something other than a number and stay bare, as does the empty text.
    if (text.empty() || text == "<<" || text == ">>" || text == "#" || text == "+" || text == "-" || text == "*")
        return text;
    return text + " %";
}

std::string CResultatAnalys::GetAmountText(int index, int column) const
{
    const CResultatAnalysRad& line = m_lines[static_cast<size_t>(index)];
    if (line.isRatio)
    {
        const CAnalysisAmount& a = m_lines[static_cast<size_t>(line.components[0])].amounts[static_cast<size_t>(column)];
        const CAnalysisAmount& b = m_lines[static_cast<size_t>(line.components[1])].amounts[static_cast<size_t>(column)];
        if (!a.valid || !b.valid)
            return "#";
        // Testing for zero here also guards the division further down; zero over zero gives an
        // empty text.
        if (b.kronor == 0)
            return WithPercentSign(a.kronor == 0 ? std::string() : "*");
        if ((a.kronor >= 0) != (b.kronor >= 0))
            return "*";
        // The first component is expressed as a percentage of the second: 300 over 1200 gives
        // 2500, shown as 25.00 with the locale's decimal sign. The limit of 1000000 is again 10
        // 000 per cent, now with two decimals.
        const std::int64_t scaled = RoundedQuotient(static_cast<long double>(a.kronor) * 100, b.kronor, 2);
        if (scaled >= 1000000)
            return ">>";
        if (scaled <= -1000000)
            return "<<";
        return WithPercentSign(FormatNumber(scaled, 2));
    }
    const CAnalysisAmount& amount = line.amounts[static_cast<size_t>(column)];
    if (!amount.valid)
        return "#";
    // Amounts are stored in kronor and turned into units here. Sums built from components are
    // already multiples of the unit, so rounding them again changes nothing.
    return FormatNumber(RoundToUnit(amount.kronor), 0);
}

bool CResultatAnalys::IsPrinted(int index) const
{
    const CResultatAnalysRad& line = m_lines[static_cast<size_t>(index)];
    if (line.sumStyle != 0)
        return true;
    // The test looks at kronor before unit rounding, so a line holding 40 is shown even when unit
    // 1000 makes it "0". An invalid amount also brings the line out.
    for (const CAnalysisAmount& amount : line.amounts)
    {
        if (!amount.valid || amount.kronor != 0)
            return true;
    }
    return false;
}
