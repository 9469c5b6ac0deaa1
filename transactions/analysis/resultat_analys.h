#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The result analysis: the year's result sorted into 48 fixed lines by base
// account ranges, with this year, last year, the budget and the change in
// per cent. This is the computation; the printout lays out its texts.

// One account as the analysis takes it.
struct CAnalysisAccount
{
    int number = 0;
    int baseAccount = 0;   // 0: the account has no base account
    // Balances in kronor (öre allowed); `valid` false for an amount that is
    // not a valid value.
    struct CAmount
    {
        std::int64_t millionths = 0;
        bool valid = true;
    };
    CAmount thisYear;      // after the closing transactions
    CAmount lastYear;
    CAmount budget;
};

// A whole-kronor amount that may be invalid.
struct CAnalysisAmount
{
    std::int64_t kronor = 0;
    bool valid = true;
};

struct CResultatAnalysRad
{
    std::string heading;
    int sumStyle = 0;
    std::string rangeText;
    bool isRatio = false;
    int lineAbove = 0;
    int gapAfter = 0;
    std::vector<int> components;
    // Columns: 0 this year, 1 last year, 2 budget.
    std::array<CAnalysisAmount, 3> amounts;
    std::string changeText; // sum lines: the change in per cent, sign added
};

class CResultatAnalys
{
public:
    static constexpr int kLineCount = 48;

    // `unitDivisor` 1, 100, 1000 or 1000000; `unitText` names the unit in the
    // heading of the value-added line. Decimal sign and grouping character
    // are the locale's.
    CResultatAnalys(int unitDivisor, const std::string& unitText, char decimalSign, char grouping);

    // Reads the accounts (balances in the books' sign) and computes every
    // line in the result's sign: income and profit positive, costs negative.
    void Compute(const std::vector<CAnalysisAccount>& accounts);

    const CResultatAnalysRad& GetLine(int index) const { return m_lines[static_cast<size_t>(index)]; }
    // The printed amount of a line's column ("#" invalid), or for a ratio
    // line its ratio text.
    std::string GetAmountText(int line, int column) const;
    // Whether the printout shows the line (plain lines only when they hold
    // an amount).
    bool IsPrinted(int line) const;
    // Accounts with amounts that no line took: those without a base account
    // in 1000-9999 and result accounts (3000-8799) outside every range.
    const std::vector<int>& GetUnplacedAccounts() const { return m_unplaced; }

    // Change text of p against q with `decimals` decimals ("", "*", ">>",
    // "<<" or the number); no per-cent sign.
    std::string ChangeText(const CAnalysisAmount& p, const CAnalysisAmount& q, int decimals) const;
    // " %" after a text that is a number.
    static std::string WithPercentSign(const std::string& text);
    // An amount rounded to the unit, as a count of units (half away from zero).
    std::int64_t RoundToUnit(std::int64_t kronor) const;

private:
    int FindLine(int baseAccount) const;
    std::string FormatNumber(std::int64_t scaled, int decimals) const;

    int m_divisor;
    char m_decimalSign;
    char m_grouping;
    std::array<CResultatAnalysRad, kLineCount> m_lines;
    std::array<std::vector<std::pair<int, int>>, kLineCount> m_ranges;
    std::vector<int> m_unplaced;
};
