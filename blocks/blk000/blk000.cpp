/*
 * Fills an appendix with accounts picked by the template rows linked to it, each account followed
 * by its typed specification lines, a possible difference line and sums. SetLinkedRows selects the
 * accounts, reads their balances, splits each stored account comment into lines in m_rows and
 * hands over to LayOut, which spreads m_rows over the page cells. Typed changes travel the other
 * way: WriteCommentsBack joins the cells into account comments in the store, from which the rows
 * are built again. The store is thus the lasting home of the text, while m_rows and the cells are
 * rebuilt at will. Links, template rows and accounts come from an IBlk000Context, and without one
 * no rows are built.
 */
#include "blocks/blk000/blk000.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000_texts.h"
#include "blocks/blk_accounts.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "blocks/blk_texts.h"
#include "blocks/ready_mark_text.h"
#include "util/file/xml_writer.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

// ---- row links ---------------------------------------------------------------

bool CBlk000RowLinks::Add(int rowId)
{
    // -1 marks a free slot, and the first one takes the id. False means that every slot was taken
    // and nothing was stored.
    for (int& id : ids)
        if (id == -1)
        {
            id = rowId;
            return true;
        }
    return false;
}

// Frees the first matching slot and closes the gap. A gap in the first slot would make
// SetLinkedRows treat the whole list as empty.
void CBlk000RowLinks::Remove(int rowId)
{
    for (int& id : ids)
        if (id == rowId)
        {
            id = -1;
            break;
        }
    Pack();
}

// Moves the used ids to the front and keeps their order, which is the order of the groups on the
// page. Four slots {-1, 12, -1, 7} become {12, 7, -1, -1}.
void CBlk000RowLinks::Pack()
{
    std::stable_partition(std::begin(ids), std::end(ids), [](int id) { return id != -1; });
}

// Searches every slot, so the ids need not be packed first. Asking for -1 answers whether a slot
// is free.
bool CBlk000RowLinks::Contains(int rowId) const
{
    return std::find(std::begin(ids), std::end(ids), rowId) != std::end(ids);
}

bool CBlk000RowLinks::IsEmpty() const
{
    return std::all_of(std::begin(ids), std::end(ids), [](int id) { return id == -1; });
}

namespace
{
// The run of leading decimal digits of an interval text; 0 when none.
int LeadingAccount(const std::string& text)
{
    // The bound on n ends the loop after at most nine significant digits, so the int cannot
    // overflow. "1930-1939" gives 1930 and "-1930" gives 0. The cast is needed because isdigit is
    // undefined for negative char values.
    int n = 0;
    size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 100000000)
        n = n * 10 + (text[i++] - '0');
    return n;
}

// Start value of the sums. Empty differs from zero: a sum that nothing was added to shows as blank
// text.
CNum2 Empty2()
{
    CNum2 n;
    n.SetStateWithoutHook(VALUESTATE_EMPTY);
    return n;
}

// Adds a value to a sum unless it is empty (an invalid value makes the sum
// invalid; an empty sum takes the value).
void AddToSum(CNum2& sum, const CNum2& value)
{
    if (value.IsEmpty())
        return;
    // Only a sum that gets a non-empty value becomes a number. If every value of a group is empty,
    // the sum stays empty as well.
    if (sum.IsEmpty())
        sum = CNum2(0);
    sum.Add(value, sum);
}

// The form in which an amount is stored in an account comment. BuildTextRows reads it back, so "#"
// for invalid and no text for empty must agree with the cases tested there.
std::string AmountText(const CNum& amount)
{
    if (amount.IsInvalid())
        return "#";
    if (amount.IsEmpty())
        return {};
    return amount.FormatText(0, kNumSepLocale, kNumSepNone);
}

// Text of spaces only counts as blank, as does empty text. HandleInsertRow opens a row by writing
// one space, and such a row must not pass for a filled one.
bool IsBlankText(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}
} // namespace

// ---- the page -------------------------------------------------------------------

CBlk000Variabler::CBlk000Variabler(CBlk000& block) : CBlkVariabler(block) {}

// Row i of a column gets the local id column + i, which LocateCell and SetRowKind rely on. The
// page number is kept because LayOut builds cell ids from it.
void CBlk000Variabler::RegisterCells(int p)
{
    page = p;
    CBlkVariabler::RegisterCells(p);
    for (int i = 0; i < kBlk000RowsPerPage; ++i)
    {
        account[i].Bind(m_block, Register(p, kBlk000AccountCol + i), 0, 999999);
        text[i].Bind(m_block, Register(p, kBlk000TextCol + i), 0, 50);
        amount[i].Bind(m_block, Register(p, kBlk000AmountCol + i), 0, 50);
        thisYear[i].Bind(m_block, Register(p, kBlk000BalanceCol + i), 0, 30);
        previousYear[i].Bind(m_block, Register(p, kBlk000PreviousCol + i), 0, 30);
        heading[i].Bind(m_block, Register(p, kBlk000HeadingCol + i), 0, 50);
    }
    orgNo.Bind(m_block, Register(p, kBlk000OrgNoCell), 0, 13);
    status.Bind(m_block, Register(p, kBlk000StatusCell), 0, 50);
    date.Bind(m_block, Register(p, kBlk000DateCell), 10);
    previousDate.Bind(m_block, Register(p, kBlk000PreviousDateCell), 10);
}

void CBlk000Variabler::ClearPage(int p)
{
    CBlkVariabler::ClearPage(p);
    ClearRows();
}

// Empties the row columns but leaves the organisation number, dates and status, so a rebuild of
// the rows does not have to set the header cells again.
void CBlk000Variabler::ClearRows()
{
    for (int i = 0; i < kBlk000RowsPerPage; ++i)
    {
        account[i].SetEmpty();
        text[i].SetText("");
        amount[i].SetEmpty();
        thisYear[i].SetText("");
        previousYear[i].SetText("");
        heading[i].SetText("");
    }
}

// ---- the block ---------------------------------------------------------------------

namespace
{
// Not owned. A block reads it once, in its constructor, so it has to be set before blocks are
// created through the factory; a later change does not reach existing blocks.
IBlk000Context* g_defaultContext = nullptr;
}

void SetDefaultBlk000Context(IBlk000Context* context) { g_defaultContext = context; }

void RegisterBlk000Class()
{
    RegisterBlockFactory(kBlk000Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk000>(); });
}

// A context given by the caller goes before the default one. The grand total starts out empty so
// that it cannot be mistaken for a computed zero.
CBlk000::CBlk000(IBlk000Context* context)
    : CBlkData2Multi(kBlk000Type), m_context(context ? context : g_defaultContext)
{
    m_grandTotal.SetStateWithoutHook(VALUESTATE_EMPTY);
    SetInitialPages(1);
}

CBlk000::~CBlk000() = default;

std::unique_ptr<CBlkVariabler> CBlk000::CreatePage() { return std::make_unique<CBlk000Variabler>(*this); }

// The cast holds because CreatePage makes pages of this one type only.
CBlk000Variabler* CBlk000::GetBlkPage(int index) const { return static_cast<CBlk000Variabler*>(GetPage(index)); }

std::string CBlk000::FormatBalance(const CNum& value)
{
    if (value.IsInvalid())
        return "#";
    if (value.IsEmpty())
        return {};
    return value.FormatText(1, kNumSepLocale, kNumSepLocale);
}

// Rebuilds the rows from the links kept in the context. Packing comes first because SetLinkedRows
// takes -1 in the first slot as no links. When the context has no links for this block, the null
// pointer makes SetLinkedRows return at once and the present rows stay.
void CBlk000::RefreshLinkedRows()
{
    CBlk000RowLinks* links = m_context ? m_context->GetRowLinks(*this) : nullptr;
    if (!links)
    {
        SetLinkedRows(nullptr, 0);
        return;
    }
    links->Pack();
    SetLinkedRows(links->ids, kMaxRowLinks);
}

// Builds the rows on first use. SetLinkedRows sets m_rowsBuilt even when no account qualifies, so
// an appendix without rows is not built again on each call.
bool CBlk000::HasAccountRows()
{
    if (!m_rowsBuilt)
        RefreshLinkedRows();
    return !m_rows.empty();
}

bool CBlk000::LinksRow(int rowId) const
{
    CBlk000RowLinks* links = m_context ? m_context->GetRowLinks(*this) : nullptr;
    return links && links->Contains(rowId);
}

// Changes the link list held by the context and rebuilds straight away, so that m_rows and the
// pages follow the links.
void CBlk000::LinkRow(int rowId)
{
    if (CBlk000RowLinks* links = m_context ? m_context->GetRowLinks(*this) : nullptr)
    {
        links->Add(rowId);
        RefreshLinkedRows();
    }
}

void CBlk000::UnlinkRow(int rowId)
{
    if (CBlk000RowLinks* links = m_context ? m_context->GetRowLinks(*this) : nullptr)
    {
        links->Remove(rowId);
        RefreshLinkedRows();
    }
}

// Reads one year's balance and tests it against the item's sign condition: 0 takes any value, 1
// positive ones, 2 negative ones, and a zero passes whatever the condition. On failure out becomes
// 0, so the caller can still add it to the sums. Condition 1 with a balance of -500 gives false
// and 0.
bool CBlk000::GetItemAmount(const CBlk000TemplateItem& item, bool previousYear, CNum2& out)
{
    const int account = LeadingAccount(item.intervalText);
    out = previousYear ? GetFgSaldo(account) : GetSaldo(account);
    const bool zero = out.IsValue() && out.GetRaw() == 0;
    bool passes = zero;
    if (!passes)
    {
        switch (item.signCondition)
        {
        case 0: passes = true; break;
        case 1: passes = out.IsValue() && out.GetRaw() > 0; break;
        case 2: passes = out.IsValue() && out.GetRaw() < 0; break;
        default: passes = false; break;
        }
    }
    if (!passes)
        out = CNum2(0);
    return passes;
}

// Decides whether an account gets a row. One year with a suitable balance is enough: under
// condition 1, an account with 0 now and 300 last year is listed.
bool CBlk000::IncludeAccount(const CBlk000TemplateItem& item, int account)
{
    if (!m_context)
        return false;
    const CKontoHanterare& store = m_context->Accounts();
    const CNum2 now = store.GetSaldo(account, true);
    const CNum2 before = store.GetFgSaldo(account);
    // The range of the untaxed reserves is tested on the base account found for the item, not on
    // the account number itself.
    const int base = store.GetBaskontoOfItem(item.intervalText, item.signCondition);
    // An empty balance counts as zero, an invalid one does not. An account with an invalid balance
    // therefore never reaches the question about sub-appendices.
    auto isZero = [](const CNum2& n) { return !n.IsInvalid() && (n.IsEmpty() || n.GetRaw() == 0); };
    // Zero in both years: listed only while a sub-appendix still reconciles
    // the account (never for the untaxed reserves 2110-2140).
    if (!(base >= 2110 && base <= 2140) && isZero(now) && isZero(before))
        return m_context->IsAccountLinkedBelow(*this, account);
    auto has = [&](const CNum2& n) {
        if (!n.IsValue())
            return false;
        switch (item.signCondition)
        {
        case 0: return n.GetRaw() != 0;
        case 1: return n.GetRaw() > 0;
        case 2: return n.GetRaw() < 0;
        default: return false;
        }
    };
    if (base >= 2110 && base <= 2140 && isZero(now) && isZero(before))
        return false;
    return has(now) || has(before);
}

// Answers for the block as a whole: true as soon as one item of a linked template row has the sign
// condition. The account is not looked at, since CrossReferenceText has already matched it through
// the store's links.
bool CBlk000::IsLinkedWithSign(int /*account*/, int sign) const
{
    CBlk000RowLinks* links = m_context ? m_context->GetRowLinks(*this) : nullptr;
    if (!links)
        return false;
    for (int id : links->ids)
    {
        const CBlk000TemplateRow* row = id == -1 ? nullptr : m_context->FindTemplateRow(id);
        if (!row)
            continue;
        for (const CBlk000TemplateItem& item : row->items)
            if (item.signCondition == sign)
                return true;
    }
    return false;
}

// Gives the text that stands in for a balance whose sign belongs elsewhere. It looks for an
// appendix that the account is linked to and that has an item of the opposite condition: sign 1
// seeks 2, and 2 seeks 1. Condition 0 has no opposite and gives empty text.
std::string CBlk000::CrossReferenceText(int account, int sign) const
{
    if ((sign != 1 && sign != 2) || !m_context)
        return {};
    const int wanted = sign == 1 ? 2 : 1;
    const std::vector<CBlk000*> blocks = m_context->GetMainAppendices();
    for (const CDtUnikIdo& link : m_context->Accounts().GetLinks().GetItems())
    {
        if (link.m_kind != CDtUnikIdo::kFieldLink || link.m_konto != account
            || link.m_blockType != kBlk000Type)
            continue;
        for (CBlk000* block : blocks)
        {
            if (block->GetId() != link.m_blockId || !block->IsLinkedWithSign(account, wanted))
                continue;
            // The opposite sign is handled in this same appendix, so a reference would only point
            // back to itself.
            if (block == this)
                return {};
            const std::string number = block->AppendixNumber().GetText();
            return number.empty() ? LoadResString(kStrBlk000SeeOther)
                                  : LoadResString(kStrBlk000SeeAppendix) + " " + number;
        }
    }
    return {};
}

// Splits the account's stored comment into lines. Fields are separated by tabs, and within a field
// a line feed parts the text from the amount. "Bank", line feed, "100", tab, "Cash", line feed,
// "50" gives two lines and the sum 150.
void CBlk000::BuildTextRows(CBlk000RadKonto& row)
{
    const std::string comment = m_context->Accounts().GetKontoKommentar(row.account);
    CNum2 sum(0);
    bool anyAmount = false;
    size_t start = 0;
    while (start <= comment.size() && !comment.empty())
    {
        size_t end = comment.find('\t', start);
        if (end == std::string::npos)
            end = comment.size();
        const std::string field = comment.substr(start, end - start);
        // An empty field ends the reading, so whatever writes comments must not leave two tabs in
        // a row. WriteCommentsBack meets this by leaving out lines with neither text nor amount.
        if (field.empty())
            break;
        auto text = std::make_unique<CBlk000RadText>();
        const size_t lf = field.find('\n');
        text->text = field.substr(0, lf);
        const std::string amountText = lf == std::string::npos ? std::string() : field.substr(lf + 1);
        if (!amountText.empty())
        {
            CNum2 amount;
            // An amount that cannot be read becomes invalid instead of zero. It then makes the sum
            // invalid, and no difference line is built on a partial sum.
            if (amountText == "#" || !amount.Parse(amountText, kNumSepLocale, kNumSepLocale))
                amount.SetStateWithoutHook(VALUESTATE_INVALID);
            text->amount = amount;
            sum.Add(amount, sum);
            anyAmount = true;
        }
        row.textRows.push_back(std::move(text));
        start = end + 1;
    }
    row.textRows.push_back(std::make_unique<CBlk000RadText>()); // the entry line
    // Lines with text alone are not reconciled; at least one amount is needed. With a balance of
    // 200 and lines adding up to 150, the difference is 50. A balance that failed its sign
    // condition was set invalid by the caller and so gets no difference line.
    if (anyAmount && sum.IsValue() && row.thisYearBalance.IsValue() && sum != row.thisYearBalance)
    {
        auto diff = std::make_unique<CBlk000RadText>();
        diff->kind = kBlk000DiffRow;
        diff->text = "Diff";
        CNum2 d = row.thisYearBalance;
        d.Subtract(sum, d);
        diff->amount = d;
        // A plain pointer into textRows, which owns the line. It survives growth of the vector
        // because the elements are unique_ptr, but not the erasing of the line.
        row.diffLine = diff.get();
        row.textRows.push_back(std::move(diff));
    }
}

// Rebuilds m_rows and the pages from the given template row ids. Returns 1 when the rows were
// built or a rebuild is already under way, and 0 when there was nothing to build from. A null
// rowIds changes nothing, while an empty list clears the rows.
int CBlk000::SetLinkedRows(const int* rowIds, int count)
{
    if (!rowIds)
        return 0;
    if (m_inRebuild)
        return 1;
    m_inRebuild = true;
    // Resets the flag on every way out, including an exception. If it stayed set, all later
    // rebuilds would be turned away by the test above.
    struct Guard
    {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m_inRebuild};

    m_grandTotal.SetStateWithoutHook(VALUESTATE_EMPTY);
    m_rowsBuilt = 1;
    m_rows.clear();
    count = std::min(count, kMaxRowLinks);
    if (count <= 0 || rowIds[0] == -1 || !m_context)
    {
        for (int p = 0; p < GetPageCount(); ++p)
            GetBlkPage(p)->ClearRows();
        SetFreeRowsFrom(0);
        return 0;
    }
    CBlkData2::SetLinkedRows(rowIds, count);
    CKontoHanterare& store = m_context->Accounts();
    // The old links go before new ones are registered. Otherwise a cell that now shows another
    // account, or none, would stay linked to its former account.
    store.RemoveLinks(kBlk000Type, GetId(), -1);
    for (int p = 0; p < GetPageCount(); ++p)
        GetBlkPage(p)->ClearRows();

    // Counts the template rows with at least one account to list. This has to be known before any
    // line is built, because headings and the grand total appear only when there are two groups or
    // more.
    int listed = 0;
    for (int i = 0; i < count; ++i)
    {
        const CBlk000TemplateRow* row = rowIds[i] == -1 ? nullptr : m_context->FindTemplateRow(rowIds[i]);
        if (!row)
            continue;
        for (const CBlk000TemplateItem& item : row->items)
            if (IncludeAccount(item, LeadingAccount(item.intervalText)))
            {
                ++listed;
                break;
            }
    }

    CNum2 totalNow = Empty2();
    CNum2 totalBefore = Empty2();
    int negativeIndex = -1;
    for (int i = 0; i < count; ++i)
    {
        const CBlk000TemplateRow* row = rowIds[i] == -1 ? nullptr : m_context->FindTemplateRow(rowIds[i]);
        if (!row)
            continue;
        CNum2 groupNow = Empty2();
        CNum2 groupBefore = Empty2();
        int rowsOfGroup = 0;
        for (const CBlk000TemplateItem& item : row->items)
        {
            const int account = LeadingAccount(item.intervalText);
            if (!IncludeAccount(item, account))
            {
                // An account left out of the list is still registered for this block. The ids -1,
                // -2 and so on are distinct and cannot be the id of a laid-out cell.
                store.RegisterKontoField(kBlk000Type, GetId(), negativeIndex--, account);
                continue;
            }
            auto line = std::make_unique<CBlk000RadKonto>();
            if (listed >= 2 && rowsOfGroup == 0)
                line->heading = std::make_unique<std::string>(row->text);
            ++rowsOfGroup;
            line->account = account;
            line->name = store.GetKontoNamn(account);
            CNum2 now;
            CNum2 before;
            if (GetItemAmount(item, false, now))
            {
                line->thisYearText = FormatBalance(now);
                line->thisYearBalance = now;
            }
            else
            {
                // The balance belongs to the other sign, so the row shows a reference or blank
                // text instead. GetItemAmount has set now to 0, which keeps the sums right, and
                // the invalid balance stops BuildTextRows from making a difference line.
                line->thisYearText = CrossReferenceText(account, item.signCondition);
                line->thisYearBalance.SetStateWithoutHook(VALUESTATE_INVALID);
            }
            line->previousYearText = GetItemAmount(item, true, before)
                                         ? FormatBalance(before)
                                         : CrossReferenceText(account, item.signCondition);
            AddToSum(groupNow, now);
            AddToSum(totalNow, now);
            AddToSum(groupBefore, before);
            AddToSum(totalBefore, before);
            BuildTextRows(*line);
            m_rows.push_back(std::move(line));
        }
        // The sum hangs on the last account line of the group, so that LayOut places it after that
        // line's text rows. At least two lines were added here, so back() exists.
        if (rowsOfGroup >= 2 && !m_rows.back()->groupSum)
            m_rows.back()->groupSum = std::make_unique<CBlk000SumLine>(
                CBlk000SumLine{LoadResString(kStrBlk000GroupSum) + " " + row->text, groupNow, groupBefore});
    }
    m_grandTotal = totalNow;
    // Attached to the last line of all. LayOut takes groupSum before grandTotal, so the total ends
    // the list even when the last group has a sum of its own.
    if (listed >= 2 && !m_rows.empty())
        m_rows.back()->grandTotal = std::make_unique<CBlk000SumLine>(
            CBlk000SumLine{LoadResString(kStrBlk000GrandTotal), totalNow, totalBefore});
    LayOut();
    return 1;
}

// Turns a row number running over all pages into a page and a row on it. If a page had 40 rows,
// number 85 would be row 5 of page 2, both counted from 0. With addPages, pages are added until
// the row fits. On false, page and row are left as they were.
bool CBlk000::PlaceRow(int globalRow, CBlk000Variabler*& page, int& row, bool addPages)
{
    const int p = globalRow / kBlk000RowsPerPage;
    while (addPages && GetPageCount() <= p)
        if (!AddPage(false))
            break;
    if (p >= GetPageCount())
        return false;
    page = GetBlkPage(p);
    row = globalRow % kBlk000RowsPerPage;
    return true;
}

// Sets which cells of a row can be used. The four states stand for account, text, amount and
// heading, in that order, and the initial values apply to a kind that none of the tests below
// matches. Text rows open text and amount for typing; sum and heading rows show only the heading
// cell.
void CBlk000::SetRowKind(int globalRow, int kind)
{
    const int p = globalRow / kBlk000RowsPerPage;
    const int base = p * kPageIdStep + globalRow % kBlk000RowsPerPage;
    int states[4] = {kCellStatusNormal, kCellStatusReadOnly, kCellStatusReadOnly, kCellStatusHidden};
    if (kind == kBlk000TextRow)
        states[0] = kCellStatusHidden, states[1] = kCellStatusNormal, states[2] = kCellStatusNormal;
    else if (kind == 3 || kind == 4)
        states[0] = states[1] = states[2] = kCellStatusHidden, states[3] = kCellStatusNormal;
    else if (kind == -1) // heading line
        states[0] = states[1] = states[2] = kCellStatusHidden, states[3] = kCellStatusNormal;
    const int cols[4] = {kBlk000AccountCol, kBlk000TextCol, kBlk000AmountCol, kBlk000HeadingCol};
    for (int c = 0; c < 4; ++c)
        if (CBlkCellDesc* desc = Cells().Lookup(base + cols[c]))
        {
            desc->status = states[c];
            InvalidateCell(base + cols[c]);
        }
}

// Locks the text and amount cells after the last used row. No text line has its pageRow there, so
// WriteCommentsBack would not pick up anything typed in them.
void CBlk000::SetFreeRowsFrom(int globalRow)
{
    const int end = GetPageCount() * kBlk000RowsPerPage;
    for (int r = globalRow; r < end; ++r)
    {
        const int base = (r / kBlk000RowsPerPage) * kPageIdStep + r % kBlk000RowsPerPage;
        for (int col : {kBlk000TextCol, kBlk000AmountCol})
            if (CBlkCellDesc* desc = Cells().Lookup(base + col))
                desc->status = kCellStatusReadOnly;
    }
}

// Places each entry of m_rows as heading, account line, text rows, group sum and grand total, one
// page row apiece, and adds pages as needed. Once a page cannot be added, the remaining rows are
// only counted, and the user is warned with that number.
void CBlk000::LayOut()
{
    int r = 0;
    m_rowsPastCapacity = 0;
    CBlk000Variabler* page = nullptr;
    int i = 0;
    bool full = false;
    // Finds the place for row r but does not advance it; the caller raises r after writing. Once
    // full is set it stays set, so no further attempts are made to add pages.
    auto next = [&]() {
        if (!full && !PlaceRow(r, page, i, true))
            full = true;
        return !full;
    };
    for (auto& line : m_rows)
    {
        if (line->heading)
        {
            if (next())
            {
                page->heading[i].SetText(*line->heading);
                SetRowKind(r, -1);
                ++r;
            }
            else
                ++m_rowsPastCapacity;
        }
        if (next())
        {
            page->account[i].SetValue(line->account);
            page->text[i].SetText(line->name);
            page->thisYear[i].SetText(line->thisYearText);
            page->previousYear[i].SetText(line->previousYearText);
            const int cell = page->page * kPageIdStep + kBlk000AccountCol + i;
            if (m_context)
                m_context->Accounts().RegisterKontoField(kBlk000Type, GetId(), cell, line->account);
            SetRowKind(r, 0);
            ++r;
        }
        else
            ++m_rowsPastCapacity;
        for (auto& text : line->textRows)
        {
            // Cleared first, so that a line without room keeps -1 and WriteCommentsBack takes its
            // text from memory instead of from a cell of another row.
            text->pageRow = -1;
            if (!next())
            {
                ++m_rowsPastCapacity;
                continue;
            }
            page->text[i].SetText(text->text);
            page->amount[i] = text->amount;
            SetRowKind(r, text->kind);
            text->pageRow = r++;
        }
        for (CBlk000SumLine* sum : {line->groupSum.get(), line->grandTotal.get()})
        {
            if (!sum)
                continue;
            if (!next())
            {
                ++m_rowsPastCapacity;
                continue;
            }
            if (sum == line->grandTotal.get())
                page->heading[i].SetText(sum->label);
            page->thisYear[i].SetText(FormatBalance(sum->thisYear));
            page->previousYear[i].SetText(FormatBalance(sum->previousYear));
            SetRowKind(r, 3);
            ++r;
        }
    }
    SetFreeRowsFrom(r);
    if (m_rowsPastCapacity > 0 && m_context)
        m_context->Warn(FormatResArgs(kStrBlk000RowsPastCapacity, m_rowsPastCapacity));
}

// The reverse of BuildTextRows. Difference lines are skipped because they are computed anew, and
// lines without text and amount are dropped, which removes the entry line and closes gaps. An
// account with no line left gets an empty comment.
void CBlk000::WriteCommentsBack()
{
    if (!m_context)
        return;
    CKontoHanterare& store = m_context->Accounts();
    for (auto& line : m_rows)
    {
        std::string comment;
        for (auto& text : line->textRows)
        {
            if (text->kind != kBlk000TextRow)
                continue;
            std::string t = text->text;
            std::string a = AmountText(text->amount);
            CBlk000Variabler* page = nullptr;
            int i = 0;
            // Rows that found no room on the pages keep what they held.
            if (text->pageRow >= 0 && PlaceRow(text->pageRow, page, i, false))
            {
                t = page->text[i].GetText();
                a = AmountText(page->amount[i]);
            }
            if (t.empty() && a.empty())
                continue;
            if (!comment.empty())
                comment += '\t';
            comment += t + "\n" + a;
        }
        store.SetKontoKommentar(line->account, comment);
    }
}

void CBlk000::UpdateStatusCells()
{
    const std::string text = GetStatusText(Status());
    for (int p = 0; p < GetPageCount(); ++p)
        GetBlkPage(p)->status.SetText(text);
}

// A change in the text or amount column stores the comments and rebuilds the rows; any other cell
// only refreshes the status. Writing back has to come before RefreshLinkedRows, which clears the
// cells. The flag stops a nested call while this method itself changes cells.
void CBlk000::Recalculate(int /*itemIndex*/, int cellId)
{
    if (m_inRecalculate)
        return;
    m_inRecalculate = true;
    const int local = CBlkVariabler::PageLocalCellId(cellId);
    if (((local >= kBlk000TextCol && local < kBlk000TextCol + 100)
         || (local >= kBlk000AmountCol && local < kBlk000AmountCol + 100))
        && GetPageCount() > 0)
    {
        WriteCommentsBack();
        RefreshLinkedRows();
        RedrawAll();
    }
    UpdateStatusCells();
    m_inRecalculate = false;
}

// A ready mark (state 1) turns into changed. The rows are refreshed here as well because
// Recalculate rebuilds them only for text and amount cells.
void CBlk000::ClearReadyMarkAndRecalc(int arg)
{
    if (Status().GetState() == 1)
        Status().SetChanged();
    Recalculate(0, arg);
    RefreshLinkedRows();
}

// After clearing, carries out a one-time exchange of template rows if it was requested and this
// block links row 47. Under regime 2, row 155 joins row 47; otherwise 146 and 147 replace it. A
// block without row 47 leaves rowFixupDone unset, so the block that has the row can still do it.
void CBlk000::Clear()
{
    CBlkData2Multi::Clear();
    RefreshLinkedRows();
    if (!m_context)
        return;
    CBlk000ClosingFlags& flags = m_context->ClosingFlags();
    if (!flags.rowFixupRequested || flags.rowFixupDone || !LinksRow(47))
        return;
    if (m_context->GetRegime() == 2)
        LinkRow(155);
    else
    {
        UnlinkRow(47);
        LinkRow(146);
        LinkRow(147);
    }
    flags.rowFixupDone = true;
}

void CBlk000::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    if (!m_context)
        return;
    for (int p = 0; p < GetPageCount(); ++p)
    {
        CBlk000Variabler* page = GetBlkPage(p);
        page->orgNo.SetText(m_context->GetOrganisationNumber());
        page->date = m_context->GetClosingEndDate();
        page->previousDate = m_context->GetPreviousEndDate();
    }
}

bool CBlk000::WriteExtraData(CBlkWriter& out)
{
    if (!CBlkData2Multi::WriteExtraData(out))
        return false;
    out.I16(static_cast<std::int16_t>(m_keepWhenEmpty));
    return true;
}

// Must read in the order WriteExtraData writes: the base class data, then one 16-bit value. Data
// before version 14 lacks that value, and reading it would consume bytes that belong to what
// follows, so 0 is used.
bool CBlk000::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2Multi::ReadExtraData(in, version))
        return false;
    m_keepWhenEmpty = version >= 14 ? in.I16() : 0;
    return in.Ok();
}

// Passes on base accounts, not the account numbers of the items. Items whose interval text does
// not start with a non-zero number are skipped, and the same base account can be reported more
// than once.
void CBlk000::CollectAccountsForActions(const std::function<void(int)>& add) const
{
    CBlk000RowLinks* links = m_context ? m_context->GetRowLinks(*this) : nullptr;
    if (!links || !add)
        return;
    for (int id : links->ids)
    {
        const CBlk000TemplateRow* row = id == -1 ? nullptr : m_context->FindTemplateRow(id);
        if (!row)
            continue;
        for (const CBlk000TemplateItem& item : row->items)
            if (std::atoi(item.intervalText.c_str()) != 0)
                add(m_context->Accounts().GetBaskontoOfItem(item.intervalText, item.signCondition));
    }
}

// The comments belong to the accounts in the store, not to this block. Only those of accounts that
// no other main appendix lists are cleared, since another appendix would otherwise lose its
// specification lines.
void CBlk000::OnBeforeDelete()
{
    if (!m_context)
        return;
    const std::vector<CBlk000*> blocks = m_context->GetMainAppendices();
    for (auto& line : m_rows)
    {
        bool shared = false;
        for (CBlk000* other : blocks)
        {
            if (other == this)
                continue;
            // Called for its side effect: it builds the other block's rows if that has not been
            // done, so that GetAccountRows has something to compare with.
            other->HasAccountRows();
            for (auto& theirs : other->GetAccountRows())
                shared = shared || theirs->account == line->account;
        }
        if (!shared)
            m_context->Accounts().ClearKontoKommentar(line->account);
    }
}

// Splits a cell id into page, column and row. Columns start at whole thousands, so local id 2007
// is row 7 of column 2000. The output values may have been changed even when the result is false.
bool CBlk000::LocateCell(int cellId, int& page, int& column, int& row) const
{
    page = cellId / kPageIdStep;
    const int local = cellId % kPageIdStep;
    if (page >= GetPageCount() || local < kBlk000AccountCol || local >= kBlk000HeadingCol + 100)
        return false;
    column = local / 1000 * 1000;
    row = local % 1000;
    return row < kBlk000RowsPerPage;
}

int CBlk000::GetCellAccount(int cellId) const
{
    int page = 0, column = 0, row = 0;
    if (!LocateCell(cellId, page, column, row))
        return 0;
    if (column != kBlk000AccountCol && column != kBlk000TextCol && column != kBlk000BalanceCol
        && column != kBlk000PreviousCol)
        return 0;
    // The account cell is filled only on account lines, so a cell in a typed text row gives 0.
    const CBlkLongE& cell = GetBlkPage(page)->account[row];
    return cell.IsEmpty() ? 0 : cell.GetValue();
}

// Reads the page cells, not m_rows, so the list holds the accounts in page order, for example
// "1910,1930", and leaves out accounts that found no room.
std::string CBlk000::GetAccountListText() const
{
    std::string out;
    for (int p = 0; p < GetPageCount(); ++p)
        for (int i = 0; i < kBlk000RowsPerPage; ++i)
        {
            const CBlkLongE& cell = GetBlkPage(p)->account[i];
            if (cell.IsEmpty())
                continue;
            if (!out.empty())
                out += ',';
            out += std::to_string(cell.GetValue());
        }
    return out;
}

// Spreads the block's ready mark to the accounts on its pages. While MarkReadyIfAllAccountsReady
// sets the mark, m_busy is set and nothing is done here, as those accounts are ready already.
void CBlk000::OnMarkedReady()
{
    if (m_busy || !m_context)
        return;
    CKontoHanterare& store = m_context->Accounts();
    for (int p = 0; p < GetPageCount(); ++p)
        for (int i = 0; i < kBlk000RowsPerPage; ++i)
        {
            const CBlkLongE& cell = GetBlkPage(p)->account[i];
            if (cell.IsEmpty())
                continue;
            if (CKonto* konto = store.FindKonto(cell.GetValue()))
                konto->m_status = kStatusReady;
        }
    Recalculate(0, 0);
}

// The opposite direction: the block becomes ready once all accounts on its pages are. An account
// that the store does not find counts as not ready. With no account on the pages, nothing holds
// the mark back.
void CBlk000::MarkReadyIfAllAccountsReady()
{
    if (Status().GetState() == 1 || !m_context)
        return;
    CKontoHanterare& store = m_context->Accounts();
    for (int p = 0; p < GetPageCount(); ++p)
        for (int i = 0; i < kBlk000RowsPerPage; ++i)
        {
            const CBlkLongE& cell = GetBlkPage(p)->account[i];
            if (cell.IsEmpty())
                continue;
            const CKonto* konto = store.FindKonto(cell.GetValue());
            if (!konto || konto->m_status != kStatusReady)
                return;
        }
    m_busy = 1;
    Status().SetReady();
    m_busy = 0;
    Recalculate(0, 0);
}

// Appends one proposal for each valid, non-zero difference and returns how many were added;
// entries already in out are kept.
int CBlk000::CollectBookingProposals(BookingProposals& out)
{
    int n = 0;
    for (auto& line : m_rows)
    {
        if (!line->diffLine)
            continue;
        const CNum2 d = line->diffLine->amount;
        // An invalid or zero difference proposes nothing.
        if (!d.IsValue() || d.GetRaw() == 0)
            continue;
        IBlkAccounts* accounts = GetBlkAccounts();
        const int main =
            SignMainAccount(accounts, line->account, accounts ? accounts->GetSaldo(line->account) : CNum2(0));
        int side = 0;
        // The difference is the balance minus the specified sum. For main accounts 3000-3999, or
        // when GetSignRule gives false, a positive difference goes to debit; otherwise it goes to
        // credit. With the rule on, a difference of 50 is credit for main account 1930 and debit
        // for 3010.
        if ((main >= 3000 && main <= 3999) || !GetSignRule())
            side = d.GetRaw() < 0 ? kSideCredit : kSideDebit;
        else
            side = d.GetRaw() > 0 ? kSideCredit : kSideDebit;
        out.push_back({line->account, d, side});
        ++n;
    }
    return n;
}

void CBlk000::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageSaldoDiffCheck(list, *self);
}

// Finds the typed line behind a text or amount cell by comparing pageRow with the running row
// number. Account lines, sums and difference lines give false. The index counts within the
// textRows of that account.
bool CBlk000::FindTextRow(int cellId, CBlk000RadKonto*& account, int& index)
{
    int page = 0, column = 0, row = 0;
    if (!LocateCell(cellId, page, column, row) || (column != kBlk000TextCol && column != kBlk000AmountCol))
        return false;
    const int global = page * kBlk000RowsPerPage + row;
    for (auto& line : m_rows)
        for (size_t t = 0; t < line->textRows.size(); ++t)
            if (line->textRows[t]->pageRow == global && line->textRows[t]->kind == kBlk000TextRow)
            {
                account = line.get();
                index = static_cast<int>(t);
                return true;
            }
    return false;
}

bool CBlk000::HandleDeleteRow(int cellId)
{
    CBlk000RadKonto* line = nullptr;
    int index = 0;
    if (!FindTextRow(cellId, line, index))
        return false;
    // The page row goes with it: later rows of the account take its place
    // in the comment that the recalculation writes back.
    CBlk000Variabler* page = nullptr;
    int i = 0;
    if (PlaceRow(line->textRows[index]->pageRow, page, i, false))
    {
        page->text[i].SetText("");
        page->amount[i].SetEmpty();
    }
    // The pointer must go before the line is erased, since it does not own the line and would be
    // left dangling.
    if (line->diffLine == line->textRows[index].get())
        line->diffLine = nullptr;
    line->textRows.erase(line->textRows.begin() + index);
    // The cell id lies in the text or amount column, so this stores the comment without the erased
    // line and rebuilds. The rebuild clears m_rows, so line must not be used afterwards.
    Recalculate(cellId, cellId);
    return true;
}

// Opens a blank row at the clicked line. If some line of the account is filled, the comment is put
// together again with a blank field in it; if none is, a space in the clicked cell is enough.
bool CBlk000::HandleInsertRow(int cellId)
{
    CBlk000RadKonto* line = nullptr;
    int index = 0;
    if (!FindTextRow(cellId, line, index))
        return false;
    bool anyFilled = false;
    for (auto& text : line->textRows)
    {
        if (text->kind != kBlk000TextRow || text->pageRow < 0)
            continue;
        CBlk000Variabler* page = nullptr;
        int i = 0;
        if (PlaceRow(text->pageRow, page, i, false)
            && (!IsBlankText(page->text[i].GetText()) || !page->amount[i].IsEmpty()))
            anyFilled = true;
    }
    if (anyFilled)
    {
        // Take the page texts first, then open a blank row at the clicked one.
        WriteCommentsBack();
        std::string comment;
        int k = 0;
        for (auto& text : line->textRows)
        {
            if (text->kind != kBlk000TextRow)
                continue;
            CBlk000Variabler* page = nullptr;
            int i = 0;
            std::string t = text->text, a = AmountText(text->amount);
            if (text->pageRow >= 0 && PlaceRow(text->pageRow, page, i, false))
                t = page->text[i].GetText(), a = AmountText(page->amount[i]);
            // The blank field is a space and a line feed. Being non-empty, it does not end the
            // reading in BuildTextRows, and its space keeps it from being dropped as an empty
            // line. A click on the second of lines A and B gives A, blank, B. Here k agrees with
            // index because the difference line comes last in textRows.
            if (k == index)
                comment += (comment.empty() ? "" : "\t") + std::string(" \n");
            if (!t.empty() || !a.empty())
                comment += (comment.empty() ? "" : "\t") + t + "\n" + a;
            ++k;
        }
        m_context->Accounts().SetKontoKommentar(line->account, comment);
        // Rebuilt directly, not through Recalculate, which would first write the old cells back
        // over the comment just stored.
        RefreshLinkedRows();
        RedrawAll();
        UpdateStatusCells();
        return true;
    }
    CBlk000Variabler* page = nullptr;
    int i = 0;
    // Without the space the row would count as empty and be dropped when Recalculate writes the
    // comment back.
    if (PlaceRow(line->textRows[index]->pageRow, page, i, false))
        page->text[i].SetText(" ");
    Recalculate(cellId, cellId);
    return true;
}

// Appends to out, and only when the block has action items. The accounts are taken from m_rows,
// which this const method does not build, so the rows must have been built before the export.
void CBlk000::WriteExportXml(std::string& out) const
{
    if (!m_context)
        return;
    const std::vector<CBlk000ActionItem> actions = m_context->GetActionItems(GetId());
    if (actions.empty())
        return;
    CXmlWriter xml;
    xml.StartElement("Bilaga");
    xml.CloseStartTag();
    xml.WriteElement("Namn", GetAppendixName());
    for (const auto& line : m_rows)
        xml.WriteIntElement("Konto", line->account);
    if (const CBlk000RowLinks* links = m_context->GetRowLinks(*this))
        for (int id : links->ids)
            if (const CBlk000TemplateRow* row = id == -1 ? nullptr : m_context->FindTemplateRow(id))
                xml.WriteElement("BasKontoIntervall", row->intervals);
    for (const CBlk000ActionItem& item : actions)
    {
        xml.StartElement("Atgard");
        xml.CloseStartTag();
        xml.WriteElement("Kontroll", item.check);
        xml.WriteElement("Klar", item.ready ? "Ja" : "Nej");
        xml.WriteElement("Datum", item.readyDate.HasValue() ? item.readyDate.ToText(2, '-') : std::string());
        xml.WriteElement("Sign", item.signature);
        xml.WriteElement("Hanvisning", item.comment);
        xml.WriteElement("Anmarkning", item.reference);
        xml.WriteElement("HanvisningFgAr", item.previousComment);
        xml.WriteElement("AnmarkningFgAr", item.previousReference);
        xml.EndElement("Atgard");
    }
    xml.WriteElement("Kommentar", GetComment());
    xml.EndElement("Bilaga");
    out += xml.GetBuffer();
}

std::vector<CBlkMenuEntry> CBlk000::AddContextMenuItems(int cellId)
{
    std::vector<CBlkMenuEntry> entries;
    const CBlkCellDesc* desc = Cells().Lookup(cellId);
    const bool textCell = (cellId >= kBlk000TextCol && cellId <= kBlk000TextCol + 100)
                          || (cellId >= kBlk000AmountCol && cellId <= kBlk000AmountCol + 100);
    // The row commands are offered only in cells open for typing, which SetRowKind and
    // SetFreeRowsFrom decide.
    if (desc && desc->status == kCellStatusNormal && textCell)
    {
        entries.push_back({LoadResString(kStrBlk000MenuInsertRow), 506});
        entries.push_back({LoadResString(kStrBlk000MenuDeleteRow), 505});
    }
    // The block's own entries come first. The base class entries fill what is left up to
    // kMaxContextEntries, and the surplus is dropped.
    for (CBlkMenuEntry& entry : CBlkData2Multi::AddContextMenuItems(cellId))
        if (static_cast<int>(entries.size()) < kMaxContextEntries)
            entries.push_back(std::move(entry));
    return entries;
}

// ---- free functions ------------------------------------------------------------------

CBlk000* FindMainAppendixForRow(IBlk000Context& context, int rowId)
{
    for (CBlk000* block : context.GetMainAppendices())
        if (block->LinksRow(rowId))
            return block;
    return nullptr;
}

// Compares the class of the account, not its number, with the intervals of the template rows. The
// first row that contains it decides: if no appendix links that row, the result is null and later
// rows are not tried.
CBlk000* FindMainAppendixForAccount(IBlk000Context& context, int account)
{
    const int n = GetAccountClass(context.Accounts(), account);
    for (const CBlk000TemplateRow* row : context.GetTemplateRows())
    {
        if (!row || LeadingAccount(row->intervals) == 0)
            continue;
        std::vector<int> numbers;
        ParseKontoIntervals(numbers, row->intervals);
        if (std::find(numbers.begin(), numbers.end(), n) != numbers.end())
            return FindMainAppendixForRow(context, row->id);
    }
    return nullptr;
}

// Rebuilds the main appendices that link the given template row, or all of them when rowId is -1.
void RefreshMainAppendixLinks(IBlk000Context& context, int rowId)
{
    // A shown control balance sheet takes the accounts anew as well.
    context.Accounts().GetEnvironment().OnStatementAccountsChanged();
    for (CBlk000* block : context.GetMainAppendices())
        if (rowId == -1 || block->LinksRow(rowId))
            block->RefreshLinkedRows();
}

// These methods pass the block routines' account questions on to the store, so the routines need
// only the IBlkAccounts interface. The two base account lookups go through free functions that
// take the store as an argument.
bool CKontoBlkAccounts::KontoExists(int account) const { return m_store.KontoExists(account); }
int CKontoBlkAccounts::GetEffectiveBaseAccount(int account) const { return GetAccountClass(m_store, account); }
int CKontoBlkAccounts::GetCreditBaseAccount(int account) const { return GetAccountCreditClass(m_store, account); }
CNum2 CKontoBlkAccounts::GetSaldo(int account) const { return m_store.GetSaldo(account, false); }
CNum2 CKontoBlkAccounts::GetFgSaldo(int account) const { return m_store.GetFgSaldo(account); }
CNum2 CKontoBlkAccounts::GetBokfSaldo(int account) const { return m_store.GetBokfSaldo(account); }
void CKontoBlkAccounts::GetSaldoForBlock(int account, std::string& name, CNum2& balance) const
{
    m_store.GetSaldoForBlock(account, name, balance);
}
void CKontoBlkAccounts::RegisterKontoField(int blockType, int blockId, int cellId, int account)
{
    m_store.RegisterKontoField(blockType, blockId, cellId, account);
}
