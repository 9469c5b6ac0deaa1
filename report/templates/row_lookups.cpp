#include "report/templates/row_lookups.h"

#include <memory>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "util/value/char_case.h"

namespace
{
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

CBrRrTreeNodePtrList& ListForAccount(int account)
{
    return GetMainAccountNumber(account) < 3000 ? BrRr().balanceSheet : BrRr().incomeStatement;
}

bool LeadingDigitsEqual(const std::string& text, const std::string& digits)
{
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    return text.compare(0, n, digits) == 0 && n == digits.size();
}
} // namespace

CBrRrMallNodeInfo* FindRowForAccount(const CBrRrTreeNodePtrList& list, int account)
{
    if (account == 0)
        return nullptr;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = list.Row(i);
        if (row->IsHeading() && !row->m_intervals.empty() && IntervalsContainAccount(row->m_intervals, account))
            return row;
    }
    return nullptr;
}

bool FindRowTextAndIntervals(int account, std::string& text, std::string& intervals,
                             const CBrRrTreeNodePtrList* list)
{
    text.clear();
    intervals.clear();
    const CBrRrMallNodeInfo* row = nullptr;
    if (list)
        row = FindRowForAccount(*list, account);
    else
    {
        row = FindRowForAccount(BrRr().balanceSheet, account);
        if (!row)
            row = FindRowForAccount(BrRr().incomeStatement, account);
    }
    if (!row)
        return false;
    text = row->m_text;
    intervals = row->m_intervals;
    return true;
}

bool FindRowTextAndIntervalsForText(const std::string& accountText, std::string& text, std::string& intervals,
                                    const CBrRrTreeNodePtrList* list)
{
    if (accountText.empty())
    {
        text.clear();
        intervals.clear();
        return false;
    }
    return FindRowTextAndIntervals(LeadingNumber(accountText), text, intervals, list);
}

CBrRrMallNodeInfo* FindAccountRow(int account, bool notCreditOnly)
{
    const CBrRrTreeNodePtrList& list = ListForAccount(account);
    const std::string digits = std::to_string(account);
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = list.Row(i);
        if (row->m_kind != kNodeDocument || (row->m_signCondition == 2) == notCreditOnly)
            continue;
        if (LeadingDigitsEqual(row->m_text, digits))
            return row;
    }
    return nullptr;
}

CBrRrMallNodeInfo* FindAccountRowParent(int account, bool notCreditOnly)
{
    CBrRrMallNodeInfo* row = FindAccountRow(account, notCreditOnly);
    if (!row)
        return nullptr;
    return static_cast<CBrRrMallNodeInfo*>(ListForAccount(account).GetParent(row));
}

void UpdateAccountIncludedMarks(const std::string& oldText, const std::string& newText)
{
    if (oldText == newText)
        return;
    CKontoHanterare* accounts = BrRr().accounts;
    if (!accounts)
        return;
    if (!oldText.empty())
        if (CKonto* konto = accounts->FindKonto(LeadingNumber(oldText)))
            konto->m_ingarBrRr = false;
    if (!newText.empty())
        if (CKonto* konto = accounts->FindKonto(LeadingNumber(newText)))
            konto->m_ingarBrRr = true;
}

bool ForgetAccountRow(CBrRrMallNodeInfo* row)
{
    if (!row)
        return false;
    CBrRrState& s = BrRr();
    UpdateAccountIncludedMarks(row->m_text, std::string());
    const CNodeInfo* parent = s.balanceSheet.IndexOf(row) >= 0 ? s.balanceSheet.GetParent(row) : nullptr;
    if (parent && s.balanceSheet.IndexOf(parent) >= 0)
    {
        if (s.refreshAppendixLinks)
            s.refreshAppendixLinks(parent->m_id);
    }
    else
    {
        RebuildAccountRows(s.balanceSheet);
        RebuildAccountRows(s.incomeStatement);
    }
    if (s.onChanged)
        s.onChanged();
    return true;
}

void ForgetAccount(const std::string& accountText)
{
    const int account = LeadingNumber(accountText);
    if (CBrRrMallNodeInfo* row = FindAccountRow(account, true))
        ForgetAccountRow(row);
    if (CBrRrMallNodeInfo* row = FindAccountRow(account, false))
        ForgetAccountRow(row);
}

void MoveSectionToList(CBrRrTreeNodePtrList& target, CBrRrTreeNodePtrList& source, CBrRrMallNodeInfo* row)
{
    const int start = source.IndexOf(row);
    if (start < 0 || row->m_kind == kNodeEnd)
        return;
    int end = start + 1;
    while (end < source.GetCount() && source.GetAt(end)->m_kind != kNodeRoot &&
           source.GetAt(end)->m_kind != kNodeEnd)
        ++end;
    // A target that already ends in its end row gets the rows before it.
    std::unique_ptr<CNodeInfo> targetEnd;
    if (!target.IsEmpty() && target.GetLast()->m_kind == kNodeEnd)
        target.RemoveNode(target.GetLast(), false, &targetEnd);
    std::vector<std::unique_ptr<CNodeInfo>> all = source.TakeAll();
    for (size_t i = 0; i < all.size(); ++i)
    {
        if (static_cast<int>(i) >= start && static_cast<int>(i) < end)
            target.Append(std::move(all[i]));
        else
            source.Append(std::move(all[i]));
    }
    if (targetEnd)
        target.Append(std::move(targetEnd));
}

bool MoveIncomeStatementSection(CBrRrTreeNodePtrList& source, CBrRrTreeNodePtrList& target)
{
    for (int i = 0; i < source.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = source.Row(i);
        if (row->m_kind == kNodeRoot && TextEqualsNoCase(row->m_text, "Resultaträkning"))
        {
            row->m_text = "RESULTAT";
            MoveSectionToList(target, source, row);
            return true;
        }
    }
    return false;
}
