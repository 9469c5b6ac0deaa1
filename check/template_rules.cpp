/*
 * Looks for faults in the mapping of accounts to base accounts and in the row templates of the
 * balance sheet and income statement, and adds findings to a CCheckList. The account checks
 * receive accounts through a callback, while the level and interval checks walk a template's flat
 * row list, where m_level gives the depth. For overlaps, the rows' interval texts are parsed into
 * one set sorted by first account and compared in a single pass. That parsing gives no messages;
 * ValidateAccountInterval explains a bad text.
 */
#include "check/template_rules.h"

#include <cstdlib>
#include <memory>

#include "accounts/konto.h"
#include "check/account_rules.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
std::string Reference(int textId)
{
    return "\t" + LoadResString(textId);
}

// There is always at least one field: an empty text gives one empty field, and "1910," gives
// "1910" and an empty one, so callers must handle empty fields.
std::vector<std::string> Fields(const std::string& text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma = text.find(','); ; comma = text.find(',', start))
    {
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

// The decimal number at the start of four characters (0 when none).
int FourDigits(const std::string& text, size_t at)
{
    // atoi stops at the first character that is no digit: "19x0" gives 19, which fails the lower
    // bound in ValidateAccountInterval.
    return std::atoi(text.substr(at, 4).c_str());
}

std::string OneLine(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            out += ' ';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}

const CBrRrTreeNodePtrList& Template(bool balanceSheet)
{
    return balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement;
}

// ---- the interval sweep -----------------------------------------------------------------

struct SInterval
{
    int rowId;
    int start;
    int end;
    std::string rowText;
};

class CBaseAccountIntervalSet
{
public:
    void Add(SInterval interval)
    {
        auto at = m_records.begin();
        // Equal starts keep their order of insertion, which decides the record that counts as the
        // earlier one and so the choice between codes 30 and 31.
        while (at != m_records.end() && at->start <= interval.start)
            ++at;
        m_records.insert(at, std::move(interval));
    }
    void AddDefinition(const std::string& definition, int rowId, const std::string& rowText)
    {
        for (const std::string& raw : Fields(definition))
        {
            // An empty field hides none of the fields after it.
            const std::string field = TrimWhite(raw);
            if (field.empty())
                continue;
            // A field of any other length ends the reading of this definition: "1910,19,1920" adds
            // 1910 and nothing more.
            if (field.size() != 4 && field.size() < 10)
                break;
            const int start = FourDigits(field, 0);
            // The end is read from the last four characters, so "1910..1919" and "1910 .. 1919"
            // both give 1910 to 1919.
            const int end = field.size() == 4 ? start : FourDigits(field, field.size() - 4);
            Add({rowId, start, end, rowText});
        }
    }
    void AddTemplateRows(const CBrRrTreeNodePtrList& list, int skipId)
    {
        for (int i = 0; i < list.GetCount(); ++i)
        {
            const CBrRrMallNodeInfo& row = *list.Row(i);
            // The edited row's stored intervals are left out, or they would be swept together with
            // its new definition. The empty name makes RowName look it up by id.
            if (row.m_id != skipId && !row.m_intervals.empty())
                AddDefinition(row.m_intervals, row.m_id, std::string());
        }
    }
    // Needs the records sorted by start: `reach` is the one that extends furthest so far, and when
    // it ends before the next start, so do all before it. With 1000-1999, 1100-1199 and 1500-1599
    // the second does not replace `reach`, so the third is compared with 1000-1999. A record gives
    // at most one finding as the later part.
    void ReportOverlaps(CCheckList& list, int filter) const
    {
        const SInterval* reach = nullptr;
        for (const SInterval& record : m_records)
        {
            if (reach && reach->end >= record.start)
                Report(list, *reach, record, filter);
            // Must come after the comparison, or a record would be compared with itself.
            if (!reach || record.end >= reach->end)
                reach = &record;
        }
    }

private:
    static std::string RowName(const SInterval& record)
    {
        if (!record.rowText.empty())
            return record.rowText;
        // The balance sheet is searched first, down to its kNodeEnd row, then the whole income
        // statement. An id in neither gives an empty name.
        for (bool balance : {true, false})
        {
            const CBrRrTreeNodePtrList& list = Template(balance);
            for (int i = 0; i < list.GetCount(); ++i)
            {
                if (balance && list.Row(i)->m_kind == kNodeEnd)
                    break;
                if (list.Row(i)->m_id == record.rowId)
                    return list.Row(i)->m_text;
            }
        }
        return std::string();
    }
    static std::string IntervalText(const SInterval& record)
    {
        return record.start == record.end ? FormatArgs("%d", record.start)
                                          : FormatArgs("%d..%d", record.start, record.end);
    }
    static void Report(CCheckList& list, const SInterval& earlier, const SInterval& later, int filter)
    {
        if (earlier.rowId == later.rowId)
            return;
        std::string text;
        int code = 0;
        int index = -1;
        if (filter == -1)
        {
            // The later record starts inside the earlier one, so the shared accounts run from its
            // start to the smaller end: 1900-1950 and 1930-1960 give "1930-1950". A single shared
            // account is written alone.
            const int end = std::min(earlier.end, later.end);
            text = end != later.start ? FormatArgs("%d-%d", later.start, end) : FormatArgs("%d", later.start);
            text += FormatArgs(LoadResString(check_text::kOverlapRows), RowName(earlier), RowName(later));
            code = 32;
        }
        else if (filter == later.rowId)
        {
            // The edited row starts at the same account or later, so the text and `index` point
            // out the other row. Code 31 is the mirrored case.
            text = IntervalText(earlier) + " " + RowName(earlier);
            code = 30;
            index = earlier.rowId;
        }
        else if (filter == earlier.rowId)
        {
            text = IntervalText(later) + " " + RowName(later);
            code = 31;
            index = later.rowId;
        }
        else
            return;
        list.AddCheck(std::make_unique<CBrRrCheck>(kCheckError, code, Reference(check_text::kOverlap), text,
                                                   check_text::kAdviceOverlap, 11, index));
    }

    std::vector<SInterval> m_records;
};
} // namespace

int CheckBaseAccountSides(CCheckList& list, IAccountCheckFacts& facts)
{
    facts.ForEachAccount([&](const IAccountCheckFacts::SAccount& account) {
        const int main = GetMainAccountNumber(account.number);
        // Unmapped accounts (base account 0), numbers below 1000 and main numbers 9000-9999 are
        // passed over before the sides are compared.
        if (account.number < 1000 || (main >= 9000 && main <= 9999) || account.baseAccount == 0)
            return;
        if (IsSameStatementSide(account.number, account.baseAccount))
            return;
        list.AddCheck(std::make_unique<CKopplingsCheck>(
            kCheckError, 9, Reference(check_text::kWrongSideMapping),
            FormatArgs(LoadResString(check_text::kWrongSideMappingText), account.number, account.name,
                       account.baseAccount),
            check_text::kAdviceWrongSideMapping, 12));
    });
    return 1;
}

int CheckPartnershipEquitySru(CCheckList& list, IAccountCheckFacts& facts)
{
    facts.ForEachAccount([&](const IAccountCheckFacts::SAccount& account) {
        // The range is tested on the mapped base account, not on the account's own number: account
        // 2990 mapped to 2010 is reported if currentNonZero is set.
        if (account.baseAccount < 2010 || account.baseAccount > 2069 || !account.currentNonZero)
            return;
        list.AddCheck(std::make_unique<CKopplingsCheck>(
            kCheckWarning, 10, Reference(check_text::kPartnershipEquity),
            FormatArgs(LoadResString(check_text::kPartnershipEquityText), account.number, account.baseAccount),
            check_text::kAdvicePartnershipEquity, 19));
    });
    return 1;
}

// The rows after a heading belong to it until one at its own level or higher up, or kNodeEnd. Rows
// exactly one level down count; deeper ones are judged under their own heading. A folder and a
// document both directly below give one finding, but a document inside that folder does not.
bool CheckRowsWithAccountsAndSubrows(bool balanceSheet, CCheckList& list)
{
    const CBrRrTreeNodePtrList& rows = Template(balanceSheet);
    for (int i = 0; i < rows.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& heading = *rows.Row(i);
        if (heading.m_kind != kNodeFolder)
            continue;
        bool subHeading = false;
        bool account = false;
        for (int j = i + 1; j < rows.GetCount(); ++j)
        {
            const CBrRrMallNodeInfo& row = *rows.Row(j);
            if (row.m_level <= heading.m_level || row.m_kind == kNodeEnd)
                break;
            if (row.m_level != heading.m_level + 1)
                continue;
            subHeading = subHeading || row.m_kind == kNodeFolder;
            account = account || row.m_kind == kNodeDocument;
            if (subHeading && account)
            {
                list.AddCheck(std::make_unique<CBrRrCheck>(
                    kCheckError, balanceSheet ? 11 : 37,
                    Reference(balanceSheet ? check_text::kBalanceMixedLevels : check_text::kIncomeMixedLevels),
                    OneLine(heading.m_text), check_text::kAdviceMixedLevels, balanceSheet ? 13 : 22, -1));
                break;
            }
        }
    }
    return true;
}

bool CheckHeadingIntervals(bool balanceSheet, CCheckList& list)
{
    const CBrRrTreeNodePtrList& rows = Template(balanceSheet);
    for (int i = 0; i < rows.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& heading = *rows.Row(i);
        if (heading.m_kind != kNodeFolder)
            continue;
        std::string message;
        if (!ValidateAccountInterval(true, heading.m_intervals, message))
            list.AddCheck(std::make_unique<CBrRrCheck>(kCheckError, 12, Reference(check_text::kBadHeadingInterval),
                                                       FormatArgs("\t%s %s", heading.m_text, message),
                                                       check_text::kAdviceBadHeadingInterval, 14, -1));
    }
    return true;
}

// Empty fields are looked for in the whole text first, then the fields are judged from left to
// right. The first fault sets the message, which stays empty when the answer is true.
bool ValidateAccountInterval(bool shortMessages, const std::string& text, std::string& message)
{
    message.clear();
    std::string compact;
    // Without the spaces, "1910, ,1920" is caught as ",,". The message still shows the text as it
    // was given.
    for (char c : text)
        if (c != ' ')
            compact += c;
    if (!compact.empty() &&
        (compact.front() == ',' || compact.back() == ',' || compact.find(",,") != std::string::npos))
    {
        message = FormatArgs(LoadResString(check_text::kIntervalEmptyField), text);
        return false;
    }
    for (const std::string& raw : Fields(text))
    {
        const std::string field = TrimWhite(raw);
        // An empty text, or one of spaces alone, arrives here as a single empty field and is
        // valid, so a heading without intervals passes.
        if (field.empty())
            return true;
        if (field.size() == 4)
        {
            const int account = FourDigits(field, 0);
            if (account < 1000 || account > 9998)
            {
                message = FormatArgs(LoadResString(check_text::kIntervalBadAccount), field);
                return false;
            }
            continue;
        }
        if (field.size() == 10)
        {
            if (field.compare(4, 2, "..") != 0)
            {
                message = FormatArgs(LoadResString(check_text::kIntervalBadRange), field);
                return false;
            }
            const int from = FourDigits(field, 0);
            const int to = FourDigits(field, 6);
            // A `to` that is too low is left to the next test: "1910..0900" passes here and is
            // stopped there as reversed. Equal ends, as in "1910..1910", are valid.
            if (from < 1000 || to >= 9999)
            {
                message = FormatArgs(LoadResString(check_text::kIntervalBadRangeAccounts), field);
                return false;
            }
            if (from > to)
            {
                message = FormatArgs(LoadResString(check_text::kIntervalReversed), from, to);
                return false;
            }
            continue;
        }
        message = FormatArgs(LoadResString(shortMessages ? check_text::kIntervalHintShort : check_text::kIntervalHintLong),
                             field);
        return false;
    }
    return true;
}

int CheckRowDefinitionOverlaps(const std::string& definition, bool balanceSheet, bool incomeStatement,
                               CCheckList& list, int rowId)
{
    // The definition goes in last, under the row's own id, so at an equal start it counts as the
    // later record. Both templates share one set, so with both flags on, overlaps between the two
    // statements are found as well.
    CBaseAccountIntervalSet intervals;
    if (balanceSheet)
        intervals.AddTemplateRows(BrRr().balanceSheet, rowId);
    if (incomeStatement)
        intervals.AddTemplateRows(BrRr().incomeStatement, rowId);
    intervals.AddDefinition(definition, rowId, std::string());
    intervals.ReportOverlaps(list, rowId);
    return 1;
}

void CheckBaseAccountOverlaps(CCheckList& list, bool balanceSheet, bool incomeStatement)
{
    CheckRowDefinitionOverlaps(std::string(), balanceSheet, incomeStatement, list, -1);
}

void AppendFindingsToMessages(std::vector<std::string>& messages, const CCheckList& list, bool withHeading)
{
    const auto spaced = [](const std::string& text) {
        std::string out;
        for (char c : text)
            out += c == '\t' ? std::string("   ") : std::string(1, c);
        return out;
    };
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const CCheck* item = list.GetAt(i);
        if (item->IsHeader())
            continue;
        // `withHeading` is a local copy used as a flag: it is cleared after the first item that is
        // no header, so one reference line is written even if later findings have other
        // references. The tab that begins such a reference becomes spaces and is trimmed away; the
        // finding texts keep their indentation.
        if (withHeading)
        {
            messages.push_back(TrimWhite(spaced(item->GetReferens())));
            withHeading = false;
        }
        for (const CCheck* finding = item; finding; finding = finding->GetNext())
            messages.push_back(spaced(finding->GetText()));
    }
}
