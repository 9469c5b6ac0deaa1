/*
 * Builds the pages of a multi-page list from a definition of columns, single cells and an optional
 * label, and gives the list block its reconciliation and account lookups on top of them. The
 * constructor creates the fields, RegisterCells binds them to a page's ids, InitPage locks the
 * carried rows and CarryFrom brings amounts over from the page before. Within a page, cells go by
 * local id; in the block, the page number times kPageIdStep is added. The block takes its
 * reconcile amount from the last page.
 */
#include "blocks/ledger/column_page.h"

#include "blocks/ledger/reconcile.h"

namespace
{
// The kind fixes the field's class, and BindField casts by the same kind without a check. A new
// kind needs a case in both switches.
std::unique_ptr<CBlkField> MakeField(EPageCellKind kind)
{
    switch (kind)
    {
    case EPageCellKind::Text:
        return std::make_unique<CBlkString>();
    case EPageCellKind::Amount2:
        return std::make_unique<CBlkNum2E>();
    case EPageCellKind::Whole0:
        return std::make_unique<CBlkNum0E>();
    case EPageCellKind::Date:
        return std::make_unique<CBlkDate>();
    case EPageCellKind::Account:
        return std::make_unique<CBlkLongE>();
    }
    return nullptr;
}

void BindField(CBlkField& field, EPageCellKind kind, CBlkData& block, int id, int max)
{
    switch (kind)
    {
    case EPageCellKind::Text:
        static_cast<CBlkString&>(field).Bind(block, id, 0, max);
        break;
    case EPageCellKind::Amount2:
        static_cast<CBlkNum2E&>(field).Bind(block, id, 0, max);
        break;
    case EPageCellKind::Whole0:
        static_cast<CBlkNum0E&>(field).Bind(block, id, 0, max);
        break;
    case EPageCellKind::Date:
        static_cast<CBlkDate&>(field).Bind(block, id);
        break;
    case EPageCellKind::Account:
        static_cast<CBlkLongE&>(field).Bind(block, id, 0, max);
        break;
    }
}
} // namespace

// Slots are stored as columns, then cells, then the label. RegisterCells counts through them in
// that order, so the two must change together.
CColumnPage::CColumnPage(CBlkData2Multi& block, const CColumnPageDef& def) : CBlkVariabler(block), m_def(def)
{
    for (const CPageColumn& column : def.columns)
    {
        Slot slot{column.base, def.rows, column.kind, {}};
        for (int i = 0; i < def.rows; ++i)
            slot.fields.push_back(MakeField(column.kind));
        m_slots.push_back(std::move(slot));
    }
    for (const CPageCell& cell : def.cells)
    {
        Slot slot{cell.id, 1, cell.kind, {}};
        slot.fields.push_back(MakeField(cell.kind));
        m_slots.push_back(std::move(slot));
    }
    if (def.label)
    {
        Slot slot{def.label, 1, EPageCellKind::Text, {}};
        slot.fields.push_back(MakeField(EPageCellKind::Text));
        m_slots.push_back(std::move(slot));
        // The slot owns the label through a pointer, so this address stays valid when m_slots
        // moves its elements.
        m_sumLabel = static_cast<CBlkString*>(m_slots.back().fields.front().get());
    }
}

void CColumnPage::RegisterCells(int page)
{
    m_pageIndex = page;
    CBlkVariabler::RegisterCells(page);
    // s moves on by one for each column and each cell, and so points at the label's slot when both
    // loops are done.
    size_t s = 0;
    for (const CPageColumn& column : m_def.columns)
    {
        Slot& slot = m_slots[s++];
        for (int i = 0; i < slot.count; ++i)
            BindField(*slot.fields[i], slot.kind, m_block, Register(page, column.base + i), column.max);
    }
    for (const CPageCell& cell : m_def.cells)
    {
        Slot& slot = m_slots[s++];
        const int id = Register(page, cell.id);
        BindField(*slot.fields[0], slot.kind, m_block, id, cell.max);
        if (!cell.editable)
            m_block.SetCellEditable(id, false);
    }
    if (m_def.label)
    {
        const int id = Register(page, m_def.label);
        BindField(*m_slots[s].fields[0], EPageCellKind::Text, m_block, id, 50);
        m_block.SetCellEditable(id, false);
    }
}

void CColumnPage::InitPage(int page)
{
    CBlkVariabler::InitPage(page);
    // The first page has no page before it, so its first rows stay open.
    if (page == 0)
        return;
    for (const CPageColumn& column : m_def.columns)
    {
        if (column.carriedFrom == 0)
            continue;
        // On later pages the first row of a carried column is locked. With -1 it gets a fixed
        // text, so that column must be of kind Text; a positive carriedFrom names the cell that
        // CarryFrom reads.
        m_block.SetCellEditable(page * kPageIdStep + column.base, false);
        if (column.carriedFrom == -1)
            Text(column.base)->SetText(kCarriedRowText);
    }
}

void CColumnPage::CarryFrom(CBlkVariabler& previous)
{
    // The cast is unchecked: the previous page must be a CColumnPage too.
    auto& before = static_cast<CColumnPage&>(previous);
    for (const CPageColumn& column : m_def.columns)
    {
        if (column.carriedFrom <= 0)
            continue;
        // With base 300 and carriedFrom 900, cell 900 of the previous page goes into cell 300
        // here, the column's first row. The target keeps its own number of decimals, and the pair
        // is skipped if either cell is not a number.
        CNum* target = Num(column.base);
        const CNum* source = before.Num(column.carriedFrom);
        if (target && source)
        {
            target->Assign(*source, false, target->GetDecimals());
            target->OnValueChanged();
        }
    }
}

void CColumnPage::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    // ClearPageValues belongs to CColumnListBlock; a page in another kind of block gets the base
    // class's clearing only.
    if (auto* block = dynamic_cast<CColumnListBlock*>(&m_block))
        block->ClearPageValues(*this);
}

// A column id stands for all its rows, a cell id for itself alone. Ids that are missing or hold no
// number are passed over.
void EmptyPageNumbers(CColumnPage& page, std::initializer_list<int> columns, std::initializer_list<int> cells)
{
    for (int base : columns)
        for (int i = 0; i < page.Rows(); ++i)
            if (CNum* n = page.Num(base + i))
                n->SetEmpty();
    for (int id : cells)
        if (CNum* n = page.Num(id))
            n->SetEmpty();
}

// offset is set only on a hit. For a column at 100 with 20 rows, local id 107 gives offset 7 and
// 120 is outside. The first match wins, so the id ranges must not overlap.
CColumnPage::Slot* CColumnPage::FindSlot(int local, int& offset)
{
    for (Slot& slot : m_slots)
        if (local >= slot.id && local < slot.id + slot.count)
        {
            offset = local - slot.id;
            return &slot;
        }
    return nullptr;
}

CBlkField* CColumnPage::Field(int local)
{
    int offset = 0;
    Slot* slot = FindSlot(local, offset);
    return slot ? slot->fields[offset].get() : nullptr;
}

// These four give null both for an unknown id and for a field of another type, so callers have to
// test the result.
CNum* CColumnPage::Num(int local) { return dynamic_cast<CNum*>(Field(local)); }
CBlkString* CColumnPage::Text(int local) { return dynamic_cast<CBlkString*>(Field(local)); }
CBlkDate* CColumnPage::Date(int local) { return dynamic_cast<CBlkDate*>(Field(local)); }
CBlkLongE* CColumnPage::Account(int local) { return dynamic_cast<CBlkLongE*>(Field(local)); }

CNum2 CColumnPage::ColumnSum(int base)
{
    // Includes the first row, so on a later page an amount carried into it counts: 400 carried and
    // 100 typed give 500.
    CNum2 sum(0);
    for (int i = 0; i < m_def.rows; ++i)
        if (const CNum* cell = Num(base + i))
            sum.Add(*cell, sum);
    return sum;
}

CNum* CColumnListBlock::NumCell(int cellId)
{
    // Splits a block-wide id into page and local id; a page that does not exist gives null.
    const int page = cellId / kPageIdStep;
    if (page < 0 || page >= GetPageCount())
        return nullptr;
    return PageAt(page).Num(cellId % kPageIdStep);
}

CNum2 CColumnListBlock::GetReconcileAmount() const
{
    // The result stays empty, not 0, when there are no pages or the last one lacks the reconcile
    // cell.
    CNum2 amount;
    amount.SetEmpty();
    if (GetPageCount() == 0)
        return amount;
    if (const CNum* cell = PageAt(GetPageCount() - 1).Num(ReconcileCell()))
        amount = *cell;
    return amount;
}

int CColumnListBlock::GetAccount() const { return GetHeaderAccount(*this); }

int CColumnListBlock::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetAccount();
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CColumnListBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    // A list without pages adds no checks.
    if (GetPageCount() > 0)
        AddAccountAndBalanceChecks(*this, list, context);
}

void CColumnListBlock::CheckAccountOnChange(int calcKey, int cellId)
{
    // The remainder drops the page number, so the account cell of any page matches, as does a full
    // pass where both arguments are 0. What gets checked is always kCellAccount itself.
    if (cellId % kPageIdStep == kCellAccount || (calcKey == 0 && cellId == 0))
        CheckAccountCell(kCellAccount);
}

int CColumnListBlock::AccountOfRow(int cellId, int accountBase)
{
    const int page = cellId / kPageIdStep;
    const int local = cellId % kPageIdStep;
    if (page < 0 || page >= GetPageCount())
        return -1;
    for (const CPageColumn& column : m_def.columns)
    {
        if (local >= column.base && local < column.base + m_def.rows)
            return AccountInCell(page * kPageIdStep + accountBase + local - column.base);
    }
    // Cells outside the columns, such as sums, belong to no row and give -1, as a missing page
    // does.
    return -1;
}
