/*
 * Builds a list appendix from a table: the constructor creates a field for each cell the table's
 * columns describe, and the other methods find those fields by cell id. Recalculate handles the
 * account, then the lines, then the sums. The table also decides whether the block reconciles with
 * the ledger, proposes bookings and adds closing checks. It is held as m_table and read
 * throughout, so a table kept by reference must outlive the block.
 */
#include "blocks/lists/list_block.h"

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_accounts.h"
#include "blocks/lists/list_members.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"

namespace
{
// Binds the new field to its cell on `owner` and hands ownership to the caller. Dates and check
// boxes take no maximum; a kind outside the cases gives null, which the lookups treat as a missing
// cell.
std::unique_ptr<CBlkField> MakeField(CBlkData& owner, int cell, EListCell kind, int max)
{
    switch (kind)
    {
    case EListCell::Text:
    {
        auto f = std::make_unique<CBlkString>();
        f->Bind(owner, cell, 0, max);
        return f;
    }
    case EListCell::Amount:
    {
        auto f = std::make_unique<CBlkNum2E>();
        f->Bind(owner, cell, 0, max);
        return f;
    }
    case EListCell::Whole:
    {
        auto f = std::make_unique<CBlkNum0E>();
        f->Bind(owner, cell, 0, max);
        return f;
    }
    case EListCell::Six:
    {
        auto f = std::make_unique<CBlkNum6E>();
        f->Bind(owner, cell, 0, max);
        return f;
    }
    case EListCell::Date:
    {
        auto f = std::make_unique<CBlkDate>();
        f->Bind(owner, cell);
        return f;
    }
    case EListCell::Long:
    {
        auto f = std::make_unique<CBlkLongE>();
        f->Bind(owner, cell, 0, max);
        return f;
    }
    case EListCell::Int:
    {
        auto f = std::make_unique<CBlkIntE>();
        f->Bind(owner, cell, 0, max);
        return f;
    }
    case EListCell::Check:
    {
        auto f = std::make_unique<CBlkBoolF>();
        f->Bind(owner, cell);
        return f;
    }
    }
    return nullptr;
}

// Tries the field classes in turn, since each has its own way of being emptied; the CNum branch
// covers the amount kinds whatever their decimals. A null field is ignored, so callers can pass
// the result of Field unchecked.
void EmptyField(CBlkField* field)
{
    if (!field)
        return;
    if (auto* text = dynamic_cast<CBlkString*>(field))
        text->SetText("");
    else if (auto* number = dynamic_cast<CNum*>(field))
        number->SetEmpty();
    else if (auto* date = dynamic_cast<CBlkDate*>(field))
        *date = CPDate(EDateInit::Unset);
    else if (auto* account = dynamic_cast<CBlkLong*>(field))
        account->SetEmpty();
    else if (auto* number = dynamic_cast<CBlkInt*>(field))
        number->SetEmpty();
    else if (auto* check = dynamic_cast<CBlkBool*>(field))
        check->SetValue(false);
}
} // namespace

CListBlock::CListBlock(const SListTable& table) : m_table(table)
{
    SetType(table.type);
    for (const SListColumn& column : table.cells)
        for (int i = 0; i < column.count; ++i)
        {
            // Base 100, count 3 and step 2 give the cells 100, 102 and 104.
            const int cell = column.base + i * column.step;
            m_fields[cell] = MakeField(*this, cell, column.kind, column.max);
        }
    // Readers get a bare pointer, so an empty entry is added to mark the end. The vector is filled
    // only here, which keeps the pointer from GetRowTables valid for the life of the block.
    m_rowTables = table.rowTables;
    if (!m_rowTables.empty())
        m_rowTables.push_back(CBlkRowTable{});
}

CListBlock::~CListBlock()
{
    // The cells go before their values.
    UnregisterCells(-1);
}

CBlkField* CListBlock::Field(int cellId) const
{
    auto it = m_fields.find(cellId);
    return it == m_fields.end() ? nullptr : it->second.get();
}

CNum& CListBlock::Num(int cellId) const
{
    if (auto* number = dynamic_cast<CNum*>(Field(cellId)))
        return *number;
    // A member names only its own cells; a wrong id must not crash.
    static CNum2 none;
    // The object is shared by all such calls, so it is reset each time; otherwise a value written
    // through one wrong id would show up at the next.
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CListBlock::Text(int cellId) const
{
    if (auto* text = dynamic_cast<CBlkString*>(Field(cellId)))
        return *text;
    static CBlkString none;
    none.SetTextQuiet("");
    return none;
}

CBlkDate& CListBlock::Date(int cellId) const
{
    if (auto* date = dynamic_cast<CBlkDate*>(Field(cellId)))
        return *date;
    static CBlkDate none;
    return none;
}

// Sums are worked out in table order, so one may include the target of an earlier sum but would
// see the old value of a later one. Each total starts from 0, so a sum over no cells writes 0.
void CListBlock::ComputeSums()
{
    for (const SListSum& sum : m_table.sums)
    {
        CNum2 total(0);
        for (int i = 0; i < sum.count; ++i)
            total += Num(sum.first + i * sum.step);
        Num(sum.target) = total;
    }
}

void CListBlock::Recalculate(int calcKey, int cellId)
{
    if (m_table.checksAccount)
    {
        if (cellId == kCellAccount)
            CheckAccountCell(kCellAccount);
        else if (calcKey == 0 && cellId == 0 && GetBlkAccounts() && !Account().IsEmpty())
            // A full recalculation (after reading, too) records the link
            // without asking; the question belongs to the user's edit.
            GetBlkAccounts()->RegisterKontoField(GetType(), GetId(), kCellAccount, Account().GetValue());
    }
    // The lines come first because the sums may add up cells computed here.
    ComputeLines(cellId);
    ComputeSums();
}

void CListBlock::OnRowsShifted(int /*row*/, bool /*deleted*/)
{
    // Shifted lines keep their typed values; only what sums them follows.
    ComputeSums();
}

const CBlkRowTable* CListBlock::GetRowTables() const
{
    return m_rowTables.empty() ? nullptr : m_rowTables.data();
}

std::vector<std::uint8_t> CListBlock::GetBlockHiddenSections(bool forPrint)
{
    std::vector<std::uint8_t> shared = CBlkData2::GetBlockHiddenSections(forPrint);
    // The fixed list applies only when the base class names no sections.
    if (!shared.empty())
        return shared;
    return {255, 101, 255, 255};
}

// Comparing table addresses means that sharing a type number is not enough: the block must be
// built on the very table FindListTable returns.
int CListBlock::OnCellCommand(int cellId)
{
    // Members of the list family offer the ways to go on with the appendix
    // (the VAT lists share the class, not the choice). A single page:
    // "Lägg till sida" adds nothing.
    if (cellId == kCellNewPageChoice && FindListTable(GetType()) == &m_table)
        ShowBlkNewPageChoice();
    return 1;
}

// `base` is either the first cell of a column, and then the whole column is emptied, or the id of
// a single cell, handled by the last line. The search ends at the first column that matches.
void CListBlock::EmptyColumn(int base)
{
    for (const SListColumn& column : m_table.cells)
        if (column.base == base)
        {
            for (int i = 0; i < column.count; ++i)
                EmptyField(Field(column.base + i * column.step));
            return;
        }
    EmptyField(Field(base));
}

void CListBlock::Clear()
{
    // The base class clears its part first; cells outside clearColumns are not emptied by the loop
    // that follows.
    CBlkData2::Clear();
    for (int base : m_table.clearColumns)
        EmptyColumn(base);
}

CNum2 CListBlock::GetReconcileAmount() const
{
    // Cell 0 in the table means that the list has nothing to reconcile, so it adds 0 to the
    // account's sum.
    if (m_table.reconcileCell == 0)
        return CNum2(0);
    CNum2 amount;
    amount = Num(m_table.reconcileCell);
    return amount;
}

int CListBlock::CollectBookingProposals(BookingProposals& out)
{
    if (!m_table.proposes)
        return 0;
    const int account = ProposalAccount();
    // The total below spans the collection, so a block that is not the proposing one must add
    // nothing, or the same difference would be proposed more than once.
    if (account == 0 || !IsProposingBlockOfAccount(*this))
        return 0;
    CNum2 total(0);
    // With amounts of 300 and 200 in two blocks of the account, the proposal aims at a balance of
    // 500.
    if (GetCollection())
        total = SumReconcileAmountsForAccount(*GetCollection(), account);
    else if (const CNum2 own = GetReconcileAmount(); own.IsValue())
        total = own;
    return MakeAdjustProposal(GetKontoHanterare(), account, total, out);
}

void CListBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (!m_table.ledgerChecks)
        return;
    // Without an entry for this block in the context there is nothing to attach a finding to, and
    // no check is added.
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageKontoAndSaldoChecks(list, *self, ProposalAccount(), context);
}
