#include "report/values/table_values.h"

#include <functional>

#include "report/ctrl/report_ctrl.h"
#include "report/elements/note_sums.h"
#include "report/fields/amount_unit.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_closing.h"
#include "report/print/cell_number_text.h"
#include "report/values/equity_changes_rounding.h"
#include "report/values/report_formula.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/num_types.h"

namespace
{
constexpr int kStrFormulaCycle = 20769;
constexpr const char* kPerShareElement = "SpecifikationForslagUtdelningAktieslagTuple#ForslagUtdelningBeloppAktie";

std::string g_processedHeading;
CReportDoc* g_dataDoc = nullptr;
bool g_evaluating = false;
bool g_tracing = false;

std::string TrimRight(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return text.substr(0, end);
}

bool IsMarker(const std::string& text, const char* marker) { return TextEqualsNoCase(text, marker); }
bool IsSumMarker(const std::string& text) { return IsMarker(text, "#SUM#") || IsMarker(text, "#DELSUM#"); }

// Reads a number text (locale signs); false when it is empty or no number.
bool ReadNumber(const std::string& text, CNum& value)
{
    if (text.empty())
        return false;
    value.Parse(text, kNumSepLocale, kNumSepLocale);
    return !value.IsEmpty() && !value.IsInvalid();
}

std::string Grouped(const CNum& value, int style = 3)
{
    return value.FormatText(style, kNumSepLocale, kNumSepLocale);
}

// The exact value written by a type: whole units, one or two decimals, or
// six decimals with trailing zeros cut; "#" invalid, "" empty.
std::string WriteByType(const CNum& value, int type)
{
    if (value.IsInvalid())
        return "#";
    if (value.IsEmpty())
        return std::string();
    CNum rounded = value;
    switch (type)
    {
    case RepType::kAmount:
    case RepType::kAmountSum:
    case RepType::kNumber0: return Grouped(rounded.Round(0));
    case RepType::kNumber1:
    {
        // Always the one decimal, so ratios beside each other read alike
        // ("51,0" beside "16,7").
        CNum1 one;
        one.Assign(value, false, 1);
        return Grouped(one, 1);
    }
    case RepType::kNumber2:
    {
        CNum2 two;
        two.Assign(value, false, 2);
        return Grouped(two, 1);
    }
    default: return Grouped(value);
    }
}

// The zero rule: "0" becomes the zero text, any other zero "0".
bool ZeroRule(std::string& text, const CNum& value)
{
    if (!(value.IsValue() && value.GetRaw() == 0))
        return false;
    text = text == "0" ? GetZeroText() : "0";
    return true;
}

std::string Evaluate(const std::string& text, CArFieldMan& fields)
{
    std::string copy = text;
    GetReportFormulaEvaluator().EvaluateInPlace(copy, fields);
    return copy;
}

// What a cell contributes to a column sum or the rounding search: a row-sum
// cell its row's sum (its value), any other cell its evaluated text.
std::string EvaluateCell(const CRepTabellCell& cell, CArFieldMan& fields)
{
    if (IsMarker(TrimRight(cell.text), "#RADSUM#"))
        return cell.value;
    return Evaluate(cell.text, fields);
}

bool DigitalNoteSumsOn()
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    if (version.GetRegime() == 0)
    {
        if (version.IsDigital())
            version.SetDigital(false);
        return false;
    }
    if (!version.IsDigital())
        return false;
    const int v = version.GetStoredVersion();
    return version.GetRegime() == 3 || v == 21 || v == 33;
}

bool ReadsAsNumberText(const std::string& text)
{
    CNum value;
    if (ReadNumber(text, value))
        return true;
    value.Parse(text, '-', kNumSepLocale);
    return !text.empty() && value.IsValue();
}
} // namespace

std::string& ProcessedHeadingDocId() { return g_processedHeading; }

void FormatAmountText(std::string& text, bool unscaled)
{
    CNum value;
    if (text == "#")
        return;
    if (!ReadNumber(text, value))
        return;
    value.Round(0);
    if (ZeroRule(text, value))
        return;
    if (!unscaled)
        value = DivideByAmountUnit0(value);
    text = value.IsInvalid() ? "#" : Grouped(value);
}

void FormatAmountPerShareText(std::string& text, bool unscaled)
{
    CNum value;
    if (text == "#")
        return;
    if (!ReadNumber(text, value))
        return;
    value.Round(2);
    if (ZeroRule(text, value))
        return;
    if (!unscaled)
        value = ScaleAmountToReportUnit(value);
    text = value.IsInvalid() ? "#" : Grouped(value);
}

void FormatCellValueText(std::string& text, int type, bool unscaled)
{
    if (type != RepType::kText && type != RepType::kNumberText && type != RepType::kDate &&
        type != RepType::kChoiceList)
        text = FormatCellNumberText(text);
    CNum value;
    switch (type)
    {
    case RepType::kNumber:
    case RepType::kNumberSum:
    case RepType::kNumber0:
    case RepType::kNumber1:
    case RepType::kNumber2:
        if (!ReadNumber(text, value))
            return;
        if (ZeroRule(text, value))
            return;
        text = WriteByType(value, type == RepType::kNumberSum ? RepType::kNumber : type);
        return;
    case RepType::kAmount:
    case RepType::kAmountSum: FormatAmountText(text, unscaled); return;
    case RepType::kAmountPerShare: FormatAmountPerShareText(text, unscaled); return;
    case RepType::kNoteRef:
        if (text.empty())
            return;
        if (g_dataDoc)
        {
            CRepVisitorGetNotSiffra visitor(text);
            visitor.VisitDoc(*g_dataDoc);
            text = visitor.GetResult();
        }
        else
            text.clear();
        return;
    case RepType::kDate:
    {
        if (text.empty())
            return;
        CPDate date;
        text = date.Parse(text) && date.HasValue() ? date.ToText(2, '-') : "#";
        return;
    }
    default: return;
    }
}

void FormatCellValue(const CRepTabell& table, const std::string& elementName, std::string& text, int column, int row,
                     bool unscaled)
{
    FormatCellValueText(text, TextEqualsNoCase(elementName, kPerShareElement) ? RepType::kAmountPerShare
                                                                                : table.GetCellType(column, row),
                        unscaled);
}

std::string FormatColumnNumber(const CRepTabell& table, const std::string& text, int column, bool localeSign)
{
    const char32_t sign = localeSign ? kNumSepLocale : U'.';
    CNum value;
    value.Parse(text, sign, kNumSepLocale);
    if (value.IsInvalid())
        return text.empty() ? std::string() : "0";
    if (value.IsEmpty())
        return std::string();
    CNum rounded = value;
    switch (table.GetColumnType(column))
    {
    case RepType::kAmount:
    case RepType::kAmountSum:
    case RepType::kNumber0: return rounded.Round(0).FormatText(3, sign, kNumSepLocale);
    case RepType::kNumber1:
    {
        CNum1 one;
        one.Assign(value, false, 1);
        return one.FormatText(1, sign, kNumSepLocale);
    }
    case RepType::kNumber2:
    {
        CNum2 two;
        two.Assign(value, false, 2);
        return two.FormatText(1, sign, kNumSepLocale);
    }
    default: return value.FormatText(3, sign, kNumSepLocale);
    }
}

bool ColumnSum(CRepTabell& table, CArFieldMan& fields, int column, int from, int to, std::string& difference,
               std::string& result)
{
    CNum6E exact;
    CNum6E shown;
    for (int j = from < 0 ? 0 : from; j < to && j < table.GetRowCount(); ++j)
    {
        CRepTabellRad* row = table.GetRow(j);
        if (!row || row->m_notInSum == 1)
            continue;
        CRepTabellCell* cell = table.GetCell(column, j);
        if (!cell)
            continue;
        const std::string text = TrimRight(cell->text);
        if (text.empty() || IsSumMarker(text))
            continue;
        std::string evaluated = EvaluateCell(*cell, fields);
        std::string present = cell->value;
        const int type = table.GetCellType(column, j);
        if (type != RepType::kText && type != RepType::kNumberText)
        {
            evaluated = FormatCellNumberText(evaluated);
            present = FormatCellNumberText(present);
        }
        CNum value;
        if (ReadNumber(evaluated, value))
        {
            if (type == RepType::kAmount)
                value = ScaleAmountToReportUnit6(value);
            if (exact.IsEmpty())
                exact = value;
            else
                exact += value;
        }
        if (ReadNumber(present, value))
        {
            if (shown.IsEmpty())
                shown = value;
            else
                shown += value;
        }
    }
    const int resultType = to > from && to - 1 < table.GetRowCount() ? table.GetCellType(column, to - 1)
                                                                       : table.GetColumnType(column);
    result = WriteByType(exact, resultType);
    CNum back;
    back.Parse(result, kNumSepLocale, kNumSepLocale);
    if (result == "#")
        back.SetInvalid();
    CNum diff;
    back.Subtract(shown, diff);
    if (diff.IsValue() && diff.GetRaw() == 0)
    {
        difference.clear();
        return false;
    }
    difference = diff.IsInvalid() ? "#" : Grouped(diff, 1);
    return true;
}

bool RowSum(CRepTabell& table, CArFieldMan& fields, int rowIndex, std::string& difference, std::string& result)
{
    CNum6E exact;
    CNum6E shown;
    const int last = table.GetColumnCount() - 1;
    for (int i = 1; i <= last; ++i)
    {
        CRepTabellCell* cell = table.GetCell(i, rowIndex);
        if (!cell)
            continue;
        const std::string text = TrimRight(cell->text);
        // The row-sum cell itself adds nothing.
        if (text.empty() || IsMarker(text, "#RADSUM#"))
            continue;
        std::string evaluated = Evaluate(IsSumMarker(text) ? cell->value : cell->text, fields);
        std::string present = cell->value;
        const int type = table.GetCellType(i, rowIndex);
        if (type != RepType::kText && type != RepType::kNumberText)
        {
            evaluated = FormatCellNumberText(evaluated);
            present = FormatCellNumberText(present);
        }
        CNum value;
        if (ReadNumber(evaluated, value))
        {
            if (type == RepType::kAmount && !IsSumMarker(text))
                value = ScaleAmountToReportUnit6(value);
            if (exact.IsEmpty())
                exact = value;
            else
                exact += value;
        }
        if (ReadNumber(present, value))
        {
            if (shown.IsEmpty())
                shown = value;
            else
                shown += value;
        }
    }
    result = WriteByType(exact, table.GetCellType(last, rowIndex));
    CNum back;
    back.Parse(result, kNumSepLocale, kNumSepLocale);
    CNum diff;
    back.Subtract(shown, diff);
    difference = diff.IsInvalid() ? "#" : Grouped(diff, 1);
    return !(diff.IsValue() && diff.GetRaw() == 0);
}

bool IsRoundingAdjustableRow(const CRepTabellCell* cell, const CRepTabellRad* row)
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    if (version.GetRegime() == 0)
    {
        if (version.IsDigital())
            version.SetDigital(false);
        return true;
    }
    if (!version.IsDigital() || !cell || !row)
        return true;
    const std::string label = row->GetCellCount() > 0 && row->GetCell(0) ? row->GetCell(0)->text : std::string();
    if (MatchPrefixNoCase(label, "Ingående ") != std::string::npos)
        return false;
    for (const char* text : {"Belopp vid årets ingång", "Rörelseresultat", "Likvida medel vid årets början",
                             "Årets resultat", "Utdelning"})
    {
        if (TextEqualsNoCase(label, text))
            return false;
    }
    return true;
}

CRepTabellCell* FindRoundingCell(CRepTabell& table, CArFieldMan& fields, int column, int sumRow)
{
    if (TextEqualsNoCase(g_processedHeading, "MedelDisponeraAbstract"))
        return nullptr;
    for (int k = sumRow - 1; k >= 0; --k)
    {
        CRepTabellCell* cell = table.GetRow(k) ? table.GetCell(column, k) : nullptr;
        if (!cell)
            return nullptr;
        const std::string text = TrimRight(cell->text);
        if (text.empty())
            continue;
        if (IsSumMarker(text))
            break;
        if (cell->roundingCell > 0)
            return cell;
    }
    for (int k = sumRow - 1; k >= 0; --k)
    {
        CRepTabellRad* row = table.GetRow(k);
        CRepTabellCell* cell = row ? table.GetCell(column, k) : nullptr;
        if (!cell)
            return nullptr;
        const std::string text = TrimRight(cell->text);
        if (text.empty())
            continue;
        if (IsSumMarker(text))
            return nullptr;
        const std::string value = FormatCellNumberText(EvaluateCell(*cell, fields));
        if (value.empty() || value == "-" || value == "0")
            continue;
        if (IsRoundingAdjustableRow(cell, row))
            return cell;
    }
    return nullptr;
}

void CalculateValues(CRepTabell& table, CArFieldMan& fields, bool swedish)
{
    // One snapshot of the balances for every cell of the table.
    CReportValuesRun run;
    int blockStart = 0;
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        CRepTabellRad* row = table.GetRow(j);
        if (!row)
            continue;
        if (row->m_newSum == 1)
            blockStart = j;
        for (int i = 0; i < table.GetColumnCount() && i < row->GetCellCount(); ++i)
        {
            CRepTabellCell* cell = row->GetCell(i);
            if (!cell)
                continue;
            const int type = table.GetCellType(i, j);
            std::string chosen = cell->text;
            if (!swedish && type != RepType::kNoteRef)
            {
                const bool keepSwedish = ReadsAsNumberText(cell->text) ||
                                         (cell->text.find('#') != std::string::npos && cell->english.empty());
                if (!keepSwedish)
                    chosen = cell->english;
            }
            chosen = TrimRight(chosen);

            std::string elementName;
            if (!table.GetColumnPeriod(i).empty())
            {
                elementName = !row->m_elementName.empty() ? row->m_elementName
                              : !cell->elementName.empty() ? cell->elementName
                                                           : table.GetColumn(i)->m_tupleElementName;
                std::string copy = Evaluate(chosen, fields);
                FormatCellValueText(copy, TextEqualsNoCase(elementName, kPerShareElement) ? RepType::kAmountPerShare
                                                                                            : type,
                                    true);
                if (DigitalNoteSumsOn())
                    ProcessNoteSumCell(elementName, copy, TextEqualsNoCase(table.GetColumnPeriod(i), "Aktuellt"),
                                       chosen);
            }
            if (chosen.empty())
            {
                cell->value.clear();
                continue;
            }
            std::string value;
            std::string difference;
            bool adjust = false;
            bool marker = true;
            if (IsMarker(chosen, "#SUM#"))
                adjust = ColumnSum(table, fields, i, blockStart, j, difference, value);
            else if (IsMarker(chosen, "#RADSUM#"))
                RowSum(table, fields, j, difference, value);
            else if (IsMarker(chosen, "#DELSUM#"))
            {
                int from = blockStart;
                for (int k = j - 1; k >= blockStart; --k)
                {
                    const CRepTabellRad* above = table.GetRow(k);
                    const bool interestBoundary =
                        above && table.IsSubHeadingRow(k) &&
                        (TextEqualsNoCase(above->m_elementName,
                                          "ResultatOvrigaFinansiellaAnlaggningstillgangarRanteintakterAbstract") ||
                         TextEqualsNoCase(above->m_elementName,
                                          "OvrigaRanteintakterLiknandeResultatposterRanteintakterAbstract"));
                    const std::string stored = table.GetCellText(i, k);
                    if (interestBoundary || IsSumMarker(stored))
                    {
                        from = k + 1;
                        break;
                    }
                }
                adjust = ColumnSum(table, fields, i, from, j, difference, value);
            }
            else
            {
                marker = false;
                value = chosen;
                GetReportFormulaEvaluator().EvaluateInPlace(value, fields);
                if (value == "0-0")
                    value.clear();
            }
            if (TextEqualsNoCase(elementName, kPerShareElement))
                FormatCellValueText(value, RepType::kAmountPerShare, true);
            else
                FormatCellValueText(value, type, marker);
            if (adjust)
            {
                CRepTabellCell* target = FindRoundingCell(table, fields, i, j);
                CNum base;
                CNum diff;
                diff.Parse(difference, kNumSepLocale, kNumSepLocale);
                CNum adjusted;
                if (target)
                {
                    base.Parse(FormatCellNumberText(target->value), kNumSepLocale, kNumSepLocale);
                    base.Add(diff, adjusted);
                }
                else
                {
                    base.Parse(FormatCellNumberText(value), kNumSepLocale, kNumSepLocale);
                    base.Subtract(diff, adjusted);
                }
                std::string text = adjusted.IsInvalid() ? "#" : adjusted.IsEmpty() ? "" : Grouped(adjusted, 1);
                FormatCellValueText(text, type, true);
                if (target)
                    target->value = text;
                else
                {
                    cell->value = text;
                    continue;
                }
            }
            cell->value = value;
        }
    }
    ReconcileEquityChanges(table);
}

std::string EvaluateFormulaText(CReportCtrl& ctrl, const std::string& text)
{
    if (g_evaluating)
    {
        PMessageBoxWarning(FormatResArgs(kStrFormulaCycle, text), std::string("OK"));
        return std::string();
    }
    g_evaluating = true;
    CArFieldMan& fields = ctrl.RefreshFieldManager();
    std::string result;
    const std::string trimmed = TrimRight(text);
    if (!trimmed.empty())
    {
        result = Evaluate(trimmed, fields);
        for (size_t at = result.find("@@"); at != std::string::npos; at = result.find("@@", at + 1))
            result.replace(at, 2, "@");
    }
    g_evaluating = false;
    return FormatCellNumberText(result);
}

namespace
{
bool TracedAny(CReportCtrl& ctrl, const std::string& text, const std::function<bool(const std::string&)>& match)
{
    const std::string trimmed = TrimRight(text);
    if (trimmed.empty())
        return false;
    if (g_tracing)
    {
        PMessageBoxWarning(FormatResArgs(kStrFormulaCycle, text), std::string("OK"));
        return false;
    }
    g_tracing = true;
    bool found = false;
    for (const std::string& account : GetReportFormulaEvaluator().TracedAccounts(trimmed, ctrl.RefreshFieldManager()))
    {
        if (match(account))
        {
            found = true;
            break;
        }
    }
    g_tracing = false;
    return found;
}
} // namespace

bool FormulaUsesAccountTexts(CReportCtrl& ctrl, const std::string& text, const std::vector<std::string>& accounts)
{
    return TracedAny(ctrl, text, [&](const std::string& account) {
        for (const std::string& wanted : accounts)
        {
            if (TextEqualsNoCase(account, wanted))
                return true;
        }
        return false;
    });
}

bool FormulaUsesAccountNumbers(CReportCtrl& ctrl, const std::string& text, const std::vector<int>& accounts)
{
    return TracedAny(ctrl, text, [&](const std::string& account) {
        for (int wanted : accounts)
        {
            if (account == std::to_string(wanted))
                return true;
        }
        return false;
    });
}

