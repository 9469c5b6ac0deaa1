/*
 * Creates and binds the cells of a form from a table of slots, and gives derived blocks access to
 * them by id. DefineCells must run before Attach, which expects a field for each id in the table.
 * Sums and account lookups then go through the maps, one for each kind of cell.
 */
#include "blocks/ledger/cell_form.h"

namespace
{
constexpr int kLimit = 99999999;
} // namespace

// A slot stands for count cells, step apart: {1000, Account, 5, 10} makes 1000, 1010, 1020, 1030
// and 1040.
void CCellFormBlock::DefineCells(std::vector<CSlot> slots)
{
    m_slots = std::move(slots);
    for (const CSlot& slot : m_slots)
        for (int i = 0; i < slot.count; ++i)
        {
            const int id = slot.id + i * slot.step;
            switch (slot.kind)
            {
            case EKind::Account:
                m_accounts[id] = std::make_unique<CBlkLongE>();
                break;
            case EKind::Text:
                m_texts[id] = std::make_unique<CBlkString>();
                break;
            case EKind::Amount:
                m_amounts[id] = std::make_unique<CBlkNum2E>();
                break;
            case EKind::Whole:
                m_wholes[id] = std::make_unique<CBlkNum0E>();
                break;
            }
        }
}

void CCellFormBlock::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Walks the slots and not the maps, since the maps are split by kind and would lose the
    // table's order.
    for (const CSlot& slot : m_slots)
        for (int i = 0; i < slot.count; ++i)
        {
            const int id = slot.id + i * slot.step;
            switch (slot.kind)
            {
            case EKind::Account:
                m_accounts[id]->Bind(*this, id, 0, 9999);
                break;
            case EKind::Text:
                m_texts[id]->Bind(*this, id, 0, 50);
                break;
            case EKind::Amount:
                m_amounts[id]->Bind(*this, id, 0, kLimit);
                break;
            case EKind::Whole:
                // Cell 990 gets 0 as its upper limit, where other whole-unit cells get kLimit.
                m_wholes[id]->Bind(*this, id, 0, id == 990 ? 0 : kLimit);
                break;
            }
        }
}

CNum& CCellFormBlock::Amount(int id)
{
    const auto it = m_amounts.find(id);
    if (it != m_amounts.end())
        return *it->second;
    const auto whole = m_wholes.find(id);
    if (whole != m_wholes.end())
        return *whole->second;
    // An unknown id gets one shared dummy, made invalid again on each call: a value written to it
    // is lost, and a sum that includes it turns invalid.
    static CNum2 none;
    none.SetInvalidWithoutHook();
    return none;
}

// Unlike Amount, these two throw std::out_of_range for an id that is not in the table.
CBlkLongE& CCellFormBlock::Account(int id) { return *m_accounts.at(id); }
CBlkString& CCellFormBlock::Text(int id) { return *m_texts.at(id); }

int CCellFormBlock::AccountOf(int id)
{
    const auto it = m_accounts.find(id);
    if (it == m_accounts.end() || it->second->GetState() != VALUESTATE_VALUE)
        return 0;
    return static_cast<int>(it->second->GetValue());
}

CNum2 CCellFormBlock::Sum(std::initializer_list<int> ids)
{
    // Starts at 0, so a list of empty cells gives the value 0 and not an empty number.
    CNum2 sum(0);
    for (int id : ids)
        sum.Add(Amount(id), sum);
    return sum;
}
