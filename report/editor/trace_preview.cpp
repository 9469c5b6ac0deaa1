/*
 * Evaluates a formula for the trace dialog, writes the outcome as "@"-marked text, and handles the
 * dialog's "from" and "to" account boxes. EvaluateTraceFormula yields one record per placeholder;
 * NameTracedAccounts fills in missing names and should run before BuildTracePreviewText, which
 * prints the names as they stand in the records. The box functions exchange plain text whose
 * leading number identifies the account. TraceIntervalOfBoxes relies on OrderTraceAccountBoxes
 * having put the boxes in order.
 */
#include "report/editor/trace_preview.h"

#include <cstdlib>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "print/ml_dc.h"
#include "report/print/cell_number_text.h"
#include "report/values/cell_formula.h"
#include "report/values/key_ratios.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
constexpr int kNotUsableId = 30410;     // "Ej godkänd formel"
constexpr int kPartNotUsableId = 30411; // "Ej godkänd formeldel"
constexpr int kPropertiesId = 30412;    // "Egenskaper för kontointervall:"
constexpr int kFlagLinesId = 30413;     // the six property lines, one a line
constexpr int kAccountTextsId = 30414;  // the account list's texts, one a line
constexpr int kFormulaLabelId = 27290;  // "Beräkningsrad:"

// The values are line indexes into the text of kFlagLinesId, so the order here must match the
// order of its lines.
enum EFlagLine
{
    kBaseLine,
    kCustomerLine,
    kPreviousLine,
    kCurrentLine,
    kReverseLine,
    kKeepLine,
};

// Indexes into the lines of kAccountTextsId, under the same rule.
enum EAccountText
{
    kNoAccounts,
    kNoUsedAccounts,
    kNumberHeading,
    kBalanceHeading,
    kBaseHeading,
    kTotalLabel,
};

std::string FlagLine(EFlagLine line)
{
    return GetDelimitedField(CTextOrId(kFlagLinesId), line, '\n');
}

std::string AccountText(EAccountText text)
{
    return GetDelimitedField(CTextOrId(kAccountTextsId), text, '\n');
}

std::string Grouped(const CNum& value)
{
    return value.FormatText(1, kNumSepLocale, kNumSepLocale);
}

// A line that moves on with "@v" ends with "@n": the drawing keeps a tab as
// the start of the following lines until "@n", and the next line belongs at
// the left margin.
constexpr const char* kTabbedLineEnd = "@n@R";
// Where an account's number and name are cut, left of the widest balance.
constexpr const char* kNameColumnEnd = "@35";

bool IsZeroOrEmpty(const CNum& value)
{
    // A number that is neither empty nor a value is not treated as zero, so such an account stays
    // in the list of used ones.
    return value.IsEmpty() || (value.IsValue() && value.GetRaw() == 0);
}

void AppendAccounts(std::string& text, const CARSparaInfo& record, bool onlyUsed)
{
    // A term without any accounts gets its own message and no column headings, unlike a term whose
    // accounts are all filtered out further down.
    if (record.accounts.empty())
    {
        text += EscapeMLText(AccountText(kNoAccounts)) + "@R";
        return;
    }
    text += "@f" + EscapeMLText(AccountText(kNumberHeading)) + "@h" + EscapeMLText(AccountText(kBalanceHeading)) +
            "@53@v55" + EscapeMLText(AccountText(kBaseHeading)) + "@n@R";
    // Counts the rows written, so that a list emptied by `onlyUsed` can say so below its headings.
    int shown = 0;
    for (const CARSparaKontoInfo& account : record.accounts)
    {
        if (onlyUsed && IsZeroOrEmpty(account.balance))
            continue;
        ++shown;
        // The account and its name are cut where the balance column begins.
        text += "@j00" + std::to_string(account.account) + " " + EscapeMLText(account.accountName) + kNameColumnEnd;
        // An empty balance shows as "-", which sets it apart from a real zero.
        text += "@h" + (account.balance.IsEmpty() ? std::string("-") : Grouped(account.balance)) + "@53";
        text += "@v55" + std::to_string(account.base) + " " + EscapeMLText(account.baseName) + kTabbedLineEnd;
    }
    if (onlyUsed && shown == 0)
        text += EscapeMLText(AccountText(kNoUsedAccounts)) + "@R";
}
} // namespace

bool IsMappingTableLoaded(const CKopplingsTabellData* mapping)
{
    return mapping && mapping->GetBaskontoCount() > 0;
}

CTraceEvaluation EvaluateTraceFormula(const std::string& formula, CKontoBuf* accounts)
{
    CTraceEvaluation result;
    CSaldoFromRadID values;
    CKontoBuf ownBuffer;
    // The local buffer is used only when the caller gives none. A caller's buffer is worked on
    // directly, not copied.
    CKontoBuf& buffer = accounts ? *accounts : ownBuffer;
    std::string calculation = formula;
    std::string display;
    EvaluateCellFormula(values, buffer, nullptr, calculation, display, false, &result.records);
    // The total is read back from the display text, with the same separators for formatting and
    // parsing. Text that is not a number makes the total invalid, but `usable` does not depend on
    // that.
    const std::string number = FormatCellNumberText(display);
    if (!result.total.Parse(number, kNumSepLocale, kNumSepLocale))
        result.total.SetInvalid();
    // The loop alone would leave a formula without placeholders usable, so the empty case is
    // settled first. One record that is not an account term then makes the result false for good.
    result.usable = !result.records.empty();
    for (const CARSparaInfo& record : result.records)
        result.usable = result.usable && record.isAccountTerm != 0;
    return result;
}

void NameTracedAccounts(std::vector<CARSparaInfo>& records, const CKontoHanterare& store,
                        const CKopplingsTabellData* mapping)
{
    const bool mapped = IsMappingTableLoaded(mapping);
    for (CARSparaInfo& record : records)
    {
        for (CARSparaKontoInfo& account : record.accounts)
        {
            // One existing name is enough to skip the account, so an account that has only its own
            // name gets no base name here.
            if (!account.accountName.empty() || !account.baseName.empty())
                continue;
            account.accountName = store.GetKontoNamn(account.account);
            CKopplingsKontoInfo base;
            // `mapped` also covers a null table, so it must be tested before the pointer is used.
            if (mapped && mapping->FindBaskonto(account.base, &base))
                account.baseName = base.m_namn;
        }
    }
}

std::string BuildTracePreviewText(const std::vector<CARSparaInfo>& records, const CNum2& total, bool onlyUsed)
{
    std::string text;
    // Without records only this message and the total line are written.
    if (records.empty())
        text += "@f" + EscapeMLText(LoadResString(kNotUsableId)) + "@n";
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        const CARSparaInfo& record = records[i];
        if (record.isAccountTerm == 0)
        {
            text += EscapeMLText(record.placeholder) + "@R@f" + EscapeMLText(LoadResString(kPartNotUsableId)) +
                    "@n@R@R";
        }
        else
        {
            // The operator joins a term to the one before it, so that of the first record is not
            // printed.
            if (i > 0)
                text += EscapeMLText(record.op) + "@R";
            text += "@f" + EscapeMLText(LoadResString(kFormulaLabelId)) + "@n " + EscapeMLText(record.placeholder) +
                    "@R";
            text += "@f" + EscapeMLText(LoadResString(kPropertiesId)) + "@n@R";
            text += "@v10" + EscapeMLText(FlagLine(record.baseAccounts ? kBaseLine : kCustomerLine)) + kTabbedLineEnd;
            text +=
                "@v10" + EscapeMLText(FlagLine(record.previousYear ? kPreviousLine : kCurrentLine)) + kTabbedLineEnd;
            // The account kind and the year each print one of two lines, while the sign lines
            // appear only when their flag is set.
            if (record.negate)
                text += "@v10" + EscapeMLText(FlagLine(kReverseLine)) + kTabbedLineEnd;
            if (record.keepSign)
                text += "@v10" + EscapeMLText(FlagLine(kKeepLine)) + kTabbedLineEnd;
            AppendAccounts(text, record, onlyUsed);
        }
        text += "@R";
    }
    // An empty total shows as an empty balance does: a right-aligned text
    // must not be empty, or its closing position would be read as text.
    text += "@f" + EscapeMLText(AccountText(kTotalLabel)) + " @h" +
            (total.IsEmpty() ? std::string("-") : Grouped(total)) + "@53@n";
    return text;
}

std::vector<CTraceAccountChoice> TraceAccountChoices(bool baseAccounts, const CKontoHanterare& store,
                                                     const CKopplingsTabellData* mapping)
{
    std::vector<CTraceAccountChoice> choices;
    if (baseAccounts)
    {
        // Without a loaded table the list stays empty; the store's own accounts are not offered in
        // place of base accounts.
        if (!IsMappingTableLoaded(mapping))
            return choices;
        CKopplingsKontoInfo base;
        // The loop ends at the first index for which GetBaskontoAt returns false.
        for (int i = 0; mapping->GetBaskontoAt(i, &base); ++i)
            choices.push_back({base.m_nummer, base.m_namn});
        return choices;
    }
    for (const auto& konto : store.GetKonton())
        choices.push_back({konto->m_nummer, konto->m_namn});
    return choices;
}

std::string TraceAccountName(int number, bool baseAccounts, const CKontoHanterare& store,
                             const CKopplingsTabellData* mapping)
{
    if (!baseAccounts)
        return store.GetKontoNamn(number);
    CKopplingsKontoInfo base;
    if (IsMappingTableLoaded(mapping) && mapping->FindBaskonto(number, &base))
        return base.m_namn;
    return std::string();
}

std::string TraceAccountBoxText(int number, const std::string& name)
{
    return name.empty() ? std::to_string(number) : std::to_string(number) + " - " + name;
}

int TraceAccountNumber(const std::string& boxText)
{
    std::size_t i = boxText.find_first_not_of(' ');
    // "  3010 - Kassa" gives 3010, since atoi stops at the first character that is not a digit.
    // Text that starts with a letter gives 0, as an empty box does.
    if (i == std::string::npos || boxText[i] < '0' || boxText[i] > '9')
        return 0;
    return std::atoi(boxText.c_str() + i);
}

int TraceListSelection(const std::vector<CTraceAccountChoice>& offered, const std::string& boxText)
{
    // A single offered line is selected without comparing its text. With several, the full box
    // text must match, so "3010" alone does not select a line that also has a name.
    if (offered.size() == 1)
        return 0;
    for (std::size_t i = 0; i < offered.size(); ++i)
    {
        if (TextEqualsNoCase(TraceAccountBoxText(offered[i].number, offered[i].name), boxText))
            return static_cast<int>(i);
    }
    return -1;
}

void OrderTraceAccountBoxes(bool fromCommitted, std::string& from, std::string& to)
{
    const int low = TraceAccountNumber(from);
    const int high = TraceAccountNumber(to);
    // With "to" at 3999, committing 4000 in "from" sets both boxes to 4000; committing 3999 in
    // "to" would instead pull "from" down. A committed box without a number changes nothing.
    if (fromCommitted && low != 0 && (high == 0 || high < low))
        to = from;
    else if (!fromCommitted && high != 0 && (low == 0 || low > high))
        from = to;
}

std::string TraceIntervalOfBoxes(const std::string& from, const std::string& to)
{
    const int low = TraceAccountNumber(from);
    const int high = TraceAccountNumber(to);
    if (low == 0)
        return std::string();
    // An empty "to" box means the single account in "from". The two numbers are not put in order
    // here.
    if (high == 0 || high == low)
        return std::to_string(low);
    return std::to_string(low) + ".." + std::to_string(high);
}
