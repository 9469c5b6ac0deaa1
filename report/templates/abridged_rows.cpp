/*
 * Picks the rows an abridged income statement folds into one gross result, adds them up and
 * supplies the result's labels. CollectAbridgedRows gathers pointers to rows of a list,
 * SumAbridgedRows totals their amounts and note numbers, and IsAbridgedRow tells whether a row is
 * among them. Regime, account register, fallback lists and note lookup come from the shared BrRr()
 * state, which must be filled first.
 */
#include "report/templates/abridged_rows.h"

#include <algorithm>

#include "accounts/konto_hanterare.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/str_fields.h"
#include "util/value/str_search.h"

namespace
{
// "3010 Sales" gives 3010, and a text without leading digits gives 0. The bound on n stops at nine
// digits, before the int can overflow.
int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9' || n > 99999999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

void SetAbridgedDefaults(CBrRrMallNodeInfo& row)
{
    row.m_text = "Bruttovinst\tBruttoförlust";
    row.m_english = "Gross profit\tGross loss";
    row.m_intervals = "3000-3799,4940-4959,4970-4979,4990-4999,3800-3899,3900-3999,4000-4599,4910-4939,"
                      "4960-4969,4980-4989,4600-4799,5000-6999";
    row.m_kind = kNodeFolder;
    row.m_level = 1;
    row.m_hasValues = 1;
    row.m_elementName.clear();
    // -1 means not set: WriteTemplateRow then writes no font or height line for the row.
    row.m_fontSize = row.m_rowHeight = row.m_bold = row.m_italic = -1;
}

std::string GetGrossResultText(const CBrRrMallNodeInfo& definition, bool profit, bool english)
{
    if (BrRr().regime == 2)
    {
        if (!english)
            return "Bruttoresultat";
        return profit ? "Gross profit" : "Gross loss";
    }
    return GetDelimitedField(english ? definition.m_english : definition.m_text, profit ? 0 : 1, '\t');
}

std::string JoinGrossResultTexts(const std::string& profit, const std::string& loss)
{
    // GetGrossResultText splits at the tab, so one left inside the profit label would push the
    // loss label out of field 1.
    return ReplaceText(profit, "\t", " ", true) + "\t" + ReplaceText(loss, "\t", " ", true);
}

int CollectAbridgedRows(const std::string& intervals, bool withAccountRows, bool balanceSheet,
                        const CBrRrTreeNodePtrList* list, std::vector<CBrRrMallNodeInfo*>& rows)
{
    rows.clear();
    const CBrRrState& s = BrRr();
    if (!list)
        list = balanceSheet ? &s.balanceSheet : &s.incomeStatement;
    std::vector<int> numbers;
    ParseKontoIntervals(numbers, intervals);
    // binary_search below needs ascending order, which the interval text need not have: the
    // defaults list 4990-4999 before 3800-3899.
    std::sort(numbers.begin(), numbers.end());
    CBrRrMallNodeInfo* heading = nullptr;
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = list->Row(i);
        // A heading waits here until an account below it matches; if another heading comes first,
        // it is dropped.
        if (row->m_kind == kNodeFolder)
            heading = row;
        else if (row->m_kind == kNodeDocument && s.accounts)
        {
            const int base = s.accounts->GetBaskonto(LeadingNumber(row->m_text), row->m_signCondition);
            if (base == 0 || !std::binary_search(numbers.begin(), numbers.end(), base))
                continue;
            if (heading)
            {
                rows.push_back(heading);
                // Cleared so that the next matching account under this heading does not add it
                // again.
                heading = nullptr;
            }
            if (withAccountRows)
                rows.push_back(row);
        }
    }
    return static_cast<int>(rows.size()) - 1;
}

int CollectAbridgedDefinitionRows(const CBrRrTreeNodePtrList* list, std::vector<CBrRrMallNodeInfo*>& rows)
{
    return CollectAbridgedRows(BrRr().abridged.m_intervals, false, false, list, rows);
}

void SumAbridgedRows(const std::vector<CBrRrMallNodeInfo*>& rows, std::string& noteRefs, CNum2& current,
                     CNum2& previous)
{
    noteRefs.clear();
    current.SetEmpty();
    previous.SetEmpty();
    const auto add = [](CNum2& sum, const CNum2& amount) {
        if (amount.IsEmpty())
            return;
        CNum2 result;
        sum.Add(amount, result);
        sum = result;
    };
    std::string last;
    for (const CBrRrMallNodeInfo* row : rows)
    {
        add(current, row->m_current);
        add(previous, row->m_previous);
        const auto notes = BrRr().noteNumbersForId;
        const std::string numbers = notes ? notes(row->m_id) : std::string();
        if (!numbers.empty() && numbers != last)
        {
            if (!noteRefs.empty())
                noteRefs += ", ";
            noteRefs += numbers;
        }
        // Set even when the row has no numbers, which ends a run: "1", "1", "2" gives "1, 2", but
        // "1", none, "1" gives "1, 1".
        last = numbers;
    }
}

bool IsAbridgedRow(const std::vector<CBrRrMallNodeInfo*>& rows, const CBrRrMallNodeInfo& row)
{
    return std::any_of(rows.begin(), rows.end(), [&](const CBrRrMallNodeInfo* r) { return r->m_id == row.m_id; });
}
