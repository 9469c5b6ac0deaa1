/*
 * Compares ledger balances with counted or stated amounts, driven by the table in Sections():
 * Table061 builds most cells from it, and recalculation, booking proposals and child handling walk
 * the same rows. A sub-appendix enters through MayLinkChild, which enters it in the section's
 * table in m_links; OnChildChanged then finds its row by type and id and copies amount and text
 * into it, and RemoveChildRow empties the row again. The link must therefore exist before a change
 * in the child can reach this block. The link tables are stored after the base data, in section
 * order.
 */
#include "blocks/vat/blk061.h"

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_accounts.h"
#include "blocks/blk_io.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"

namespace
{
const SListTable& Table061()
{
    static const SListTable table = [] {
        SListTable s;
        s.type = kBlk061Type;
        for (const CBlk061::SSection& section : CBlk061::Sections())
        {
            for (int cell : section.accounts)
                s.cells.push_back(SListColumn{cell, 1, EListCell::Long, 9999});
            for (int cell : section.shown)
                s.cells.push_back(SListColumn{cell, 1, EListCell::Long, 50});
            for (int cell : section.texts)
                s.cells.push_back(SListColumn{cell, 1, EListCell::Text, 50});
            for (int cell : section.amounts)
                s.cells.push_back(SListColumn{cell, 1, EListCell::Amount});
            s.cells.push_back(SListColumn{section.ledgerSum, 1, EListCell::Amount});
            s.cells.push_back(SListColumn{section.difference, 1, EListCell::Amount});
        }
        // "Konto nr" of the other banks, the notes and the correction voucher.
        for (int cell : {11100, 11101, 11102, 10083, 10084, 10089, 10090, 10095, 10096, 10105, 10106, 10107})
            s.cells.push_back(SListColumn{cell, 1, EListCell::Text, 50});
        // The account cells 10068-10077 and the account numbers at the head of the rows are not in
        // this list; Recalculate rewrites those numbers from the account cells.
        s.clearColumns = {11050, 11051, 11052, 11100, 11101, 11102, 11200, 11201, 11202, 10078, 10085, 10091,
                          10097, 12000, 11001, 11002, 11003, 11004, 11005, 11006, 10079, 10080, 10081, 10086,
                          10087, 10092, 10093, 10082, 10088, 10094, 10104, 10083, 10084, 10089, 10090, 10095,
                          10096, 10105, 10106, 10107};
        return s;
    }();
    return table;
}

constexpr int kLinkTablesFromVersion = 17;
} // namespace

const std::array<CBlk061::SSection, 4>& CBlk061::Sections()
{
    // Index i of the first four lists is one row, so they must be equally long within a section:
    // the code takes the length of accounts and indexes the others with it. That length also
    // bounds the stored link tables, so shortening a section makes ReadExtraData refuse files with
    // longer ones.
    static const std::array<SSection, 4> sections = {{
        {{10068, 10069, 10070}, {1000, 1010, 1020}, {12000, 11001, 11002}, {10079, 10080, 10081}, 10078, 10082, 11,
         10079},
        {{10071, 10072}, {1030, 1040}, {11003, 11004}, {10086, 10087}, 10085, 10088, 15, 10086},
        {{10073, 10074}, {1050, 1060}, {11005, 11006}, {10092, 10093}, 10091, 10094, 16, 10092},
        {{10075, 10076, 10077}, {1070, 1071, 1072}, {11050, 11051, 11052}, {11200, 11201, 11202}, 10097, 10104, 0, 0},
    }};
    return sections;
}

CBlk061::CBlk061() : CListBlock(Table061())
{
    for (std::size_t s = 0; s < 4; ++s)
        m_links[s].SetSize(static_cast<int>(Sections()[s].accounts.size()), false);
}

// Gives 0 when the cell is absent, of another field type or empty, so callers take 0 as "no
// account".
int CBlk061::AccountIn(int cell) const
{
    const auto* account = dynamic_cast<const CBlkLong*>(Field(cell));
    return account && !account->IsEmpty() ? account->GetValue() : 0;
}

void CBlk061::Recalculate(int /*calcKey*/, int cellId)
{
    for (const SSection& section : Sections())
    {
        CNum2 ledger(0);
        CNum2 difference(0);
        for (std::size_t i = 0; i < section.accounts.size(); ++i)
        {
            const int cell = section.accounts[i];
            // The question about a missing account belongs to the edit of
            // its cell; other recalculations (after reading, too) only
            // record the link.
            if (cellId == cell)
                CheckAccountCell(cell);
            else if (AccountIn(cell) != 0 && GetBlkAccounts())
                GetBlkAccounts()->RegisterKontoField(GetType(), GetId(), cell, AccountIn(cell));
            // Read again after the check above, so the sum uses the account the cell holds once
            // the check is done.
            const int account = AccountIn(cell);
            if (account != 0)
                ledger += GetSaldo(account);
            // The cast relies on Table061 declaring these cells as Long; with another kind the
            // pointer would be null.
            auto* shown = dynamic_cast<CBlkLong*>(Field(section.shown[i]));
            if (account != 0)
                shown->SetValue(account);
            else
                shown->SetEmpty();
        }
        Num(section.ledgerSum) = ledger;
        // Ledger less stated amounts: balances of 300 and 200 with amounts of 280 and 200 give a
        // sum of 500 and a difference of 20. Amounts count even in rows without an account.
        difference = ledger;
        for (int amount : section.amounts)
            difference.Subtract(Num(amount), difference);
        Num(section.difference) = difference;
    }
}

int CBlk061::CollectBookingProposals(BookingProposals& out)
{
    int n = 0;
    for (const SSection& section : Sections())
        for (std::size_t i = 0; i < section.accounts.size(); ++i)
        {
            // A row without an amount states nothing: it proposes no
            // booking of the account to zero.
            const CNum& amount = Num(section.amounts[i]);
            if (amount.IsEmpty())
                continue;
            // A row with an amount but no account is passed on too, with account 0.
            n += MakeAdjustProposal(GetKontoHanterare(), AccountIn(section.accounts[i]), amount, out);
        }
    return n;
}

void CBlk061::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageSaldoDiffCheck(list, *self);
}

void CBlk061::Clear()
{
    CListBlock::Clear();
    // OnChildChanged locks the texts it takes from a sub-appendix; after clearing they must be
    // open for typing again.
    for (const SSection& section : Sections())
        for (int text : section.texts)
            SetCellEditable(text, true);
    // Cell 0 is no account cell, so the sums are renewed without the question about missing
    // accounts.
    Recalculate(0, 0);
}

bool CBlk061::WriteExtraData(CBlkWriter& out)
{
    if (!CListBlock::WriteExtraData(out))
        return false;
    // No count goes in front: ReadExtraData relies on four tables in section order.
    for (const CBlkRowInfo& links : m_links)
        links.Write(out);
    return true;
}

bool CBlk061::ReadExtraData(CBlkReader& in, int version)
{
    if (!CListBlock::ReadExtraData(in, version))
        return false;
    // Files before version 17 have no link tables here, so the links stay as they are.
    if (version < kLinkTablesFromVersion)
        return true;
    for (std::size_t s = 0; s < 4; ++s)
    {
        // Read into a local first, so a damaged table does not replace the section's links.
        // Earlier sections have already been taken over by then.
        CBlkRowInfo table;
        // A table longer than its section has rows is damage, not data. A
        // shorter one is kept as stored and grows when a link needs a row.
        if (!table.Read(in) || table.GetCount() > static_cast<int>(Sections()[s].accounts.size()))
            return false;
        m_links[s] = table;
    }
    return true;
}

int CBlk061::SectionOfType(int type) const
{
    // The other banks have sub-block type 0; without the test against 0 a child type of 0 would
    // match them.
    for (std::size_t s = 0; s < 4; ++s)
        if (Sections()[s].subBlockType != 0 && Sections()[s].subBlockType == type)
            return static_cast<int>(s);
    return -1;
}

bool CBlk061::MayLinkChild(int childType, int /*childIndex*/, int childId)
{
    const int s = SectionOfType(childType);
    // Types that belong to no section may be filed without occupying a row.
    if (s < 0)
        return true;
    CBlkRowInfo& links = m_links[static_cast<std::size_t>(s)];
    const int rows = static_cast<int>(Sections()[static_cast<std::size_t>(s)].accounts.size());
    if (links.GetCount() < rows)
        links.SetSize(rows, true);
    return links.Add(childType, childId);
}

void CBlk061::OnChildChanged(int childType, int childIndex, int /*flag*/)
{
    const int s = SectionOfType(childType);
    if (s < 0 || childIndex < 0)
        return;
    CBlkData2* child = GetBlockAt(childType, childIndex);
    if (!child || child->GetId() < 0)
        return;
    // Links hold the child's type and id, not its index, hence the detour through the block. The
    // position found is the row: type 16 in row 1 fills amount 10093 and text 11006.
    const int row = m_links[static_cast<std::size_t>(s)].Find(childType, child->GetId());
    if (row < 0)
        return;
    const SSection& section = Sections()[static_cast<std::size_t>(s)];
    FetchReferencedAmount(childType, childIndex, Num(section.amounts[static_cast<std::size_t>(row)]),
                          section.requestCell);
    FetchReferencedText(childType, childIndex, Text(section.texts[static_cast<std::size_t>(row)]),
                        section.requestCell);
    SetCellEditable(section.texts[static_cast<std::size_t>(row)], false);
    Recalculate(0, 0);
}

void CBlk061::RemoveChildRow(int childType, int /*childIndex*/, int childId)
{
    const int s = SectionOfType(childType);
    if (s < 0)
        return;
    CBlkRowInfo& links = m_links[static_cast<std::size_t>(s)];
    // Looked up before the link is removed, since the link is what tells which cells to empty.
    const int row = links.Find(childType, childId);
    if (row < 0)
        return;
    const SSection& section = Sections()[static_cast<std::size_t>(s)];
    Num(section.amounts[static_cast<std::size_t>(row)]).SetEmpty();
    Text(section.texts[static_cast<std::size_t>(row)]).SetText("");
    SetCellEditable(section.texts[static_cast<std::size_t>(row)], true);
    links.Remove(childType, childId);
}

int CBlk061::ShowFocusAccount(int cellId)
{
    // The ten account cells of the four sections are numbered without a gap, so one range covers
    // them.
    return cellId >= 10068 && cellId <= 10077 ? AccountInCell(cellId) : 0;
}
