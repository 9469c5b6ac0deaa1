#include "report/values/equity_changes_rounding.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "report/model/rep_tabell.h"
#include "report/print/cell_number_text.h"
#include "report/values/table_values.h"
#include "util/value/char_case.h"
#include "util/value/num.h"

namespace
{
using Amounts = std::vector<std::vector<std::optional<long long>>>; // [column][row], whole units

std::string Label(const CRepTabell& table, int row)
{
    std::string text = table.GetCellText(0, row);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

bool IsAmountColumn(const CRepTabell& table, int column)
{
    const int type = table.GetColumnType(column);
    return type == RepType::kAmount || type == RepType::kAmountSum;
}

// The whole units a cell shows; none for an empty cell or a text.
std::optional<long long> ShownAmount(const CRepTabell& table, int column, int row)
{
    const CRepTabellCell* cell = table.GetCell(column, row);
    if (!cell)
        return std::nullopt;
    const std::string text = FormatCellNumberText(cell->value);
    CNum value;
    if (text.empty() || !value.Parse(text, kNumSepLocale, kNumSepLocale) || !value.IsValue())
        return std::nullopt;
    value.Round(0);
    return value.GetRaw() / CNum::kMillion;
}

void Show(CRepTabell& table, int column, int row, long long amount)
{
    CRepTabellCell* cell = table.GetCell(column, row);
    if (!cell)
        return;
    if (amount == 0)
    {
        cell->value.clear();
        return;
    }
    CNum value;
    value.SetRaw(amount * CNum::kMillion, false, 0);
    std::string text = value.FormatText(1, kNumSepLocale, kNumSepLocale);
    FormatCellValueText(text, table.GetCellType(column, row), true);
    cell->value = text;
}

bool TextHas(const CRepTabell& table, int column, int row, const char* part)
{
    return FindNoCase(table.GetCellText(column, row), part) != std::string::npos;
}

// The part of a decrease of the share capital that the table shows as a
// new issue (the books have no debit turnover on the share capital) moves
// to the reduction row, into free equity beside it.
void ShowDecreaseAsReduction(CRepTabell& table, Amounts& amounts, int last)
{
    int issueRow = -1, reductionRow = -1, share = -1;
    for (int j = 1; j < last; ++j)
    {
        const std::string label = Label(table, j);
        if (TextEqualsNoCase(label, "Nyemission"))
            issueRow = j;
        else if (MatchPrefixNoCase(label, "Minskning av aktiekapitalet") != std::string::npos)
            reductionRow = j;
    }
    if (issueRow < 0 || reductionRow < 0)
        return;
    // Only the template's own formula is worked out again: a typed amount
    // is the user's split.
    for (int i = 1; i < table.GetColumnCount() && share < 0; ++i)
        if (TextHas(table, i, issueRow, "#Aktiekapital#"))
            share = i;
    if (share < 0)
        return;
    const auto at = [&](int row) { return amounts[share][row].value_or(0); };
    long long others = 0;
    for (int j = 1; j < last; ++j)
        if (j != issueRow && j != reductionRow)
            others += at(j);
    // What the share capital's change leaves beside the reduction shown
    // (the books' debits, or the amounts the user typed).
    long long issued = at(last) - at(0) - others - at(reductionRow);
    if (issued < 0 && TextHas(table, share, reductionRow, "#KD"))
    {
        amounts[share][reductionRow] = at(reductionRow) + issued;
        Show(table, share, reductionRow, *amounts[share][reductionRow]);
        for (int i = 1; i < table.GetColumnCount(); ++i)
            if (i != share && IsAmountColumn(table, i) && TextHas(table, i, reductionRow, "#KD"))
            {
                amounts[i][reductionRow] = amounts[i][reductionRow].value_or(0) - issued;
                Show(table, i, reductionRow, *amounts[i][reductionRow]);
                break;
            }
        issued = 0;
    }
    // A decrease the reduction does not explain is left for the closing
    // check to name; the new issue shows none of it.
    issued = std::max(issued, 0LL);
    // Every column that works the new issue out from the share capital (the
    // paper tables' total beside the share capital's own) shows the same.
    for (int i = share; i < table.GetColumnCount(); ++i)
        if ((i == share || (IsAmountColumn(table, i) && TextHas(table, i, issueRow, "#Aktiekapital#"))) &&
            amounts[i][issueRow].value_or(0) != issued)
        {
            amounts[i][issueRow] = issued;
            Show(table, i, issueRow, issued);
        }
}

// A column with a closing amount, which shows nothing when it is zero.
bool HasClosing(const CRepTabell& table, int column, int last)
{
    return table.GetCellText(column, last).find_first_not_of(" \r\n") != std::string::npos;
}

// The difference of a column between its closing amount and its rows.
long long ColumnDifference(const Amounts& amounts, int column, int last)
{
    long long sum = 0;
    for (int j = 0; j < last; ++j)
        sum += amounts[column][j].value_or(0);
    return amounts[column][last].value_or(0) - sum;
}

// A row between columns (a result carried on, a fund moved) that shows no
// more than one unit in any column, where a column adds up without it, is
// rounding of the amounts it is worked out from, not a change of the year:
// it is left empty.
void DropRowsOfRoundingAlone(CRepTabell& table, Amounts& amounts, int last)
{
    for (int j = 1; j < last; ++j)
    {
        bool small = true, shown = false, addsUpWithout = false;
        for (int i = 1; i < table.GetColumnCount(); ++i)
        {
            const long long amount = amounts[i][j].value_or(0);
            if (amount == 0)
                continue;
            shown = true;
            small = small && std::llabs(amount) <= 1;
            addsUpWithout = addsUpWithout || (HasClosing(table, i, last) && ColumnDifference(amounts, i, last) == -amount);
        }
        if (!shown || !small || !addsUpWithout || TextEqualsNoCase(Label(table, j), "Årets resultat"))
            continue;
        for (int i = 1; i < table.GetColumnCount(); ++i)
            if (amounts[i][j].value_or(0) != 0)
            {
                amounts[i][j].reset();
                Show(table, i, j, 0);
            }
    }
}

} // namespace

bool ReconcileEquityChanges(CRepTabell& table)
{
    const int last = table.GetRowCount() - 1;
    if (last < 1 || MatchPrefixNoCase(Label(table, 0), "Belopp vid årets ingång") == std::string::npos ||
        MatchPrefixNoCase(Label(table, last), "Belopp vid årets utgång") == std::string::npos)
        return false;
    Amounts amounts(static_cast<size_t>(table.GetColumnCount()));
    for (int i = 1; i < table.GetColumnCount(); ++i)
        for (int j = 0; j <= last; ++j)
            amounts[static_cast<size_t>(i)].push_back(IsAmountColumn(table, i) ? ShownAmount(table, i, j)
                                                                              : std::nullopt);
    ShowDecreaseAsReduction(table, amounts, last);
    DropRowsOfRoundingAlone(table, amounts, last);
    return true;
}
