#include "blocks/payroll_tax/payroll_tax_block.h"

#include <algorithm>

#include "blocks/blk_cell_map.h"
#include "blocks/blk_collection.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/rate_functions.h"

namespace
{
CNum0E& NoNumber()
{
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}
} // namespace

CNum& CPayrollTaxBlock::Num(int id)
{
    if (auto it = m_numbers.find(id); it != m_numbers.end())
        return *it->second;
    return NoNumber();
}

const CNum& CPayrollTaxBlock::Num(int id) const
{
    if (auto it = m_numbers.find(id); it != m_numbers.end())
        return *it->second;
    return NoNumber();
}

CBlkString& CPayrollTaxBlock::Text(int id)
{
    if (auto it = m_texts.find(id); it != m_texts.end())
        return *it->second;
    static CBlkString none;
    return none;
}

CBlkLongE& CPayrollTaxBlock::Long(int id)
{
    if (auto it = m_longs.find(id); it != m_longs.end())
        return *it->second;
    static CBlkLongE none;
    return none;
}

CBlkIntE& CPayrollTaxBlock::Int(int id)
{
    if (auto it = m_ints.find(id); it != m_ints.end())
        return *it->second;
    static CBlkIntE none;
    return none;
}

CBlkDate& CPayrollTaxBlock::Date(int id)
{
    if (auto it = m_dates.find(id); it != m_dates.end())
        return *it->second;
    static CBlkDate none;
    return none;
}

bool CPayrollTaxBlock::Flag(int id) const
{
    auto it = m_flags.find(id);
    return it != m_flags.end() && it->second->Get();
}

void CPayrollTaxBlock::SetFlag(int id, bool on)
{
    if (auto it = m_flags.find(id); it != m_flags.end())
        it->second->SetValue(on);
}

void CPayrollTaxBlock::BindCells(EKind kind, std::initializer_list<int> ids)
{
    for (int id : ids)
    {
        switch (kind)
        {
        case EKind::Kronor:
        {
            auto cell = std::make_unique<CBlkNum0E>();
            cell->Bind(*this, id, 0, 99999999);
            m_numbers[id] = std::move(cell);
            break;
        }
        case EKind::Percent2:
        {
            auto cell = std::make_unique<CBlkNum2E>();
            cell->Bind(*this, id, 0, 99999999);
            m_numbers[id] = std::move(cell);
            break;
        }
        case EKind::Percent3:
        {
            auto cell = std::make_unique<CBlkNum3E>();
            cell->Bind(*this, id, 0, 99999999);
            m_numbers[id] = std::move(cell);
            break;
        }
        case EKind::Percent4:
        {
            auto cell = std::make_unique<CBlkNum4E>();
            cell->Bind(*this, id, 0, 99999999);
            m_numbers[id] = std::move(cell);
            break;
        }
        case EKind::Count:
            // Real head counts: a company may have many more than 100.
            m_ints[id] = std::make_unique<CBlkIntE>();
            m_ints[id]->Bind(*this, id, 0, 9999999);
            break;
        case EKind::Text:
        case EKind::LongText:
            m_texts[id] = std::make_unique<CBlkString>();
            m_texts[id]->Bind(*this, id, 0, kind == EKind::Text ? 50 : 200);
            break;
        case EKind::Account:
            m_longs[id] = std::make_unique<CBlkLongE>();
            m_longs[id]->Bind(*this, id, 0, 9999);
            break;
        case EKind::Date:
            m_dates[id] = std::make_unique<CBlkDate>();
            m_dates[id]->Bind(*this, id);
            break;
        case EKind::Flag:
            m_flags[id] = std::make_unique<CBlkBoolF>();
            m_flags[id]->Bind(*this, id);
            break;
        }
        SetCellEditable(id, false);
    }
}

void CPayrollTaxBlock::OpenCells(std::initializer_list<int> ids)
{
    for (int id : ids)
        SetCellEditable(id, true);
}

void CPayrollTaxBlock::SetCellStatus(int id, int status)
{
    if (CBlkCellDesc* desc = Cells().Lookup(id))
    {
        desc->status = status;
        InvalidateCell(id);
    }
}

void CPayrollTaxBlock::NoteMissing(int kind, int year)
{
    const auto pair = std::make_pair(kind, year);
    if (std::find(m_missing.begin(), m_missing.end(), pair) == m_missing.end())
        m_missing.push_back(pair);
}

void CPayrollTaxBlock::FetchRate2(int cell, int kind, int year)
{
    const CNum2 rate = MakeRateNum2(kind, year);
    if (rate.IsValue())
    {
        Num(cell) = rate;
        SetCellEditable(cell, false);
        return;
    }
    if (!Num(cell).IsValue())
        Num(cell).SetInvalid();
    SetCellEditable(cell, true);
    NoteMissing(kind, year);
}

void CPayrollTaxBlock::FetchRate3(int cell, int kind, int year)
{
    const CNum3 rate = MakeRateNum3(kind, year);
    if (rate.IsValue())
    {
        Num(cell) = rate;
        SetCellEditable(cell, false);
        return;
    }
    if (!Num(cell).IsValue())
        Num(cell).SetInvalid();
    SetCellEditable(cell, true);
    NoteMissing(kind, year);
}

void CPayrollTaxBlock::AddMissingRateChecks(CCheckList& list, const ICheckedBlock& self)
{
    for (const auto& [kind, year] : m_missing)
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38,
            "\tProcentsats " + std::to_string(kind) + " för " + std::to_string(year) +
                " saknas i procentfilen. Skriv in den i bilagan.",
            self.GetAppendixNumber() + " " + self.GetName() + ": procentsats saknas", 0, GetType(), GetIndex(), 0, 1));
}

bool CPayrollTaxBlock::ReadExtraData(CBlkReader& in, int version)
{
    m_readVersion = version;
    return CBlkData2::ReadExtraData(in, version);
}

int CPayrollTaxBlock::BlockCount(int type) const
{
    return GetCollection() ? GetCollection()->GetBlockCount(type) : 0;
}

const CNum* CellNumberOf(CBlkData& block, int cellId)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
    return desc ? dynamic_cast<const CNum*>(desc->value) : nullptr;
}

bool CellFlagOf(CBlkData& block, int cellId)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
    const auto* flag = desc ? dynamic_cast<const CBlkBool*>(desc->value) : nullptr;
    return flag && flag->Get();
}
