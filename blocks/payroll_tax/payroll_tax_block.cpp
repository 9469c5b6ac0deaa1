/*
 * Holds the typed cells of the payroll-tax forms and the services the forms build on: access by
 * cell id, rate lookup, header copies, sums and closing checks. A form first binds its ids with
 * BindCells(), which files each cell in the map of its type, and then opens those meant for
 * typing. FetchRate2() and FetchRate3() fill rate cells and note what they could not find, which
 * AddMissingRateChecks() turns into warnings. Changes to the header cells, the appendix number or
 * the status lead to RefreshPageHeaders(), where a form can use CopyPageHeader() to bring its page
 * copies up to date.
 */
#include "blocks/payroll_tax/payroll_tax_block.h"

#include <algorithm>

#include "blocks/blk_cell_map.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "closing/constants/rate_functions.h"

namespace
{
// One spare number answers for every unbound id. It is made invalid again at each call, so a value
// written through one lookup is not read back by the next. References obtained this way all point
// to the same object.
CNum0E& NoNumber()
{
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}
} // namespace

// An unbound id gives an invalid number, not 0, so a test with IsValue() fails on it and
// IsInvalid() is true.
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
    // An id not bound as text ends in a spare string shared by all such ids, so a caller can write
    // through the result without asking whether the form has the cell. Long(), Int() and Date()
    // work the same way.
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
    // An unbound flag reads as false, and SetFlag() on one does nothing.
    auto it = m_flags.find(id);
    return it != m_flags.end() && it->second->Get();
}

void CPayrollTaxBlock::SetFlag(int id, bool on)
{
    if (auto it = m_flags.find(id); it != m_flags.end())
        it->second->SetValue(on);
}

// The maps own the cells. Binding an id a second time would destroy the first object while
// references to it may still be held, so the forms call this once, behind a HasCells() test.
void CPayrollTaxBlock::BindCells(EKind kind, std::initializer_list<int> ids)
{
    for (int id : ids)
    {
        switch (kind)
        {
        case EKind::Kronor:
        {
            // The number kinds differ in their cell class but share m_numbers, so Num() serves
            // them all through CNum.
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
        // Both text kinds use the same class and map; only the upper limit differs, 50 for Text
        // and 200 for LongText.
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
        // Every cell starts closed, whatever its kind. OpenCells() must therefore come after the
        // binding, which would otherwise close the cell again.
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
    // Several cells may ask for the same rate, so a pair of kind and year is stored once and gives
    // one warning.
    const auto pair = std::make_pair(kind, year);
    if (std::find(m_missing.begin(), m_missing.end(), pair) == m_missing.end())
        m_missing.push_back(pair);
}

// A rate that is found overwrites the cell and closes it. When none is found the cell is opened
// for typing and the gap is noted; a valid value already there stays, while an empty cell becomes
// invalid, so that the missing rate is not taken for 0.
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

// Follows the same rules as FetchRate2() for a rate of type CNum3; a change to one of the two
// normally belongs in both.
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
            MissingRateCheckText(kind, year),
            MissingRateCheckHeading(self.GetAppendixNumber() + " " + self.GetName(), kind, year), 0, GetType(), GetIndex(), 0, 1));
}

bool CPayrollTaxBlock::ReadExtraData(CBlkReader& in, int version)
{
    // Stored before the base class reads, so the version is known even if that read fails.
    m_readVersion = version;
    return CBlkData2::ReadExtraData(in, version);
}

int CPayrollTaxBlock::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    // The base class handles the change first and its result is what the caller gets. The copies
    // follow only after a real change in one of the form's source cells, so other typing does not
    // touch the header.
    const int result = CBlkData2::OnCellChanged(cellId, text, changed);
    if (changed && HasCells())
    {
        const std::span<const int> sources = HeaderSourceCells();
        if (std::find(sources.begin(), sources.end(), cellId) != sources.end())
            RefreshPageHeaders();
    }
    return result;
}

void CPayrollTaxBlock::SetAppendixNumber(const std::string& text)
{
    CBlkData2::SetAppendixNumber(text);
    if (HasCells())
        RefreshPageHeaders();
}

void CPayrollTaxBlock::ShowStatus()
{
    CBlkData2::ShowStatus();
    // A form that answers false here shows the new status in its copies only at the next header
    // refresh.
    if (HasCells() && StatusCopiedAtOnce())
        RefreshPageHeaders();
}

void CPayrollTaxBlock::CopyPageHeader(const SPageHeaderCopy& copy)
{
    Text(copy.company).SetText(CompanyName().GetText());
    Date(copy.closingDate) = ClosingDate();
    Text(copy.appendixNumber).SetText(AppendixNumber().GetText());
    Text(copy.heading).SetText(Heading().GetText());
    // The copy stands on the following page: page 3 gives 4 and page 0 gives 1. An empty, invalid
    // or negative page number leaves the copy empty instead of counting from it.
    if (Page().GetState() != VALUESTATE_VALUE || Page().GetValue() < 0)
        Long(copy.page).SetEmpty();
    else
        Long(copy.page) = Page().GetValue() + 1;
    // The forms have no single account: the header account stays empty.
    Long(copy.account).SetEmpty();
    Text(copy.closingBalance).SetText(BalanceLabel(ClosingDate()));
    // Without closing info the label is made from an unset date.
    IBlkClosingInfo* info = GetBlkClosingInfo();
    Text(copy.previousBalance).SetText(BalanceLabel(info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset)));
    Text(copy.status).SetText(StatusText().GetText());
}

CPDate CPayrollTaxBlock::FiscalStart() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
}

bool CPayrollTaxBlock::ClosingLocked() const
{
    // With no closing info the closing counts as unlocked, so the forms go on fetching their
    // rates.
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}

CNum0 CPayrollTaxBlock::CellSum(std::initializer_list<int> plus, std::initializer_list<int> minus)
{
    // Pass only ids bound as numbers: an unbound one brings an invalid number into the sum, not 0.
    CNum0 sum(0);
    for (int id : plus)
        sum = Plus(sum, Num(id));
    for (int id : minus)
        sum = Minus(sum, Num(id));
    return sum;
}

CNum0 CPayrollTaxBlock::GroupLifePremium(int employeesCell, int monthsCell, const CNum& premium)
{
    const CBlkIntE& employees = Int(employeesCell);
    const CBlkIntE& months = Int(monthsCell);
    // Empty or invalid counts are taken as 0. The product is formed in 64 bits, since two cells at
    // their limit of 9999999 give about 10 to the power of 14, far beyond 32 bits.
    const long long heads = employees.GetState() == VALUESTATE_VALUE ? employees.GetValue() : 0;
    const long long count = months.GetState() == VALUESTATE_VALUE ? months.GetValue() : 0;
    const double each = premium.IsValue() ? premium.ToDouble() : 0.0;
    CNum0 out;
    // An invalid premium spoils the result only when there is something to multiply. With 10
    // employees, 12 months and a premium of 5.50 the result is 660; with no employees it is 0,
    // whatever the premium.
    if (premium.IsInvalid() && heads * count != 0)
        out.SetInvalidWithoutHook();
    else
        out.SetFromDouble(true, 0, static_cast<double>(heads * count) * each);
    return out;
}

void CPayrollTaxBlock::EmptyFormCells(int firstCell, std::span<const int> kept)
{
    // Only ids from firstCell up to 29999 are emptied, except the kept ones. The type of the value
    // object decides how: numbers, texts, counts, accounts and dates lose their value, and flags
    // become false.
    Cells().ForEach([&](int id, CBlkCellDesc& desc) {
        if (id < firstCell || id >= 30000 || std::find(kept.begin(), kept.end(), id) != kept.end())
            return;
        if (auto* number = dynamic_cast<CNum*>(desc.value))
            number->SetEmpty();
        else if (auto* text = dynamic_cast<CBlkString*>(desc.value))
            text->SetText("");
        else if (auto* count = dynamic_cast<CBlkIntE*>(desc.value))
            count->SetEmpty();
        else if (auto* account = dynamic_cast<CBlkLongE*>(desc.value))
            account->SetEmpty();
        else if (auto* date = dynamic_cast<CBlkDate*>(desc.value))
            *date = CPDate(EDateInit::Unset);
        else if (auto* flag = dynamic_cast<CBlkBool*>(desc.value))
            flag->SetValue(false);
    });
}

void CPayrollTaxBlock::AddInvalidBaseChecks(CCheckList& list, const ICheckedBlock& self,
                                            std::initializer_list<int> cells)
{
    // Empty and zero cells pass. The ids must be bound as numbers, because an unbound one reads as
    // invalid and would be reported too.
    for (int cell : cells)
        if (Num(cell).IsInvalid())
            list.AddCheck(std::make_unique<CBilageCheck>(
                kCheckWarning, 38,
                "\tEtt beskattningsunderlag är inte ett giltigt belopp och lämnas inte till deklarationen.",
                self.GetAppendixNumber() + " " + self.GetName() + ": ogiltigt beskattningsunderlag", 0, GetType(),
                GetIndex(), cell, 1));
}

int CPayrollTaxBlock::BlockCount(int type) const
{
    // A block that is not attached to a collection counts no blocks of any type.
    return GetCollection() ? GetCollection()->GetBlockCount(type) : 0;
}

const CNum* CellNumberOf(CBlkData& block, int cellId)
{
    // Gives null both for an unknown cell and for one that holds no number, so the caller must
    // test the pointer. The number stays owned by the block.
    const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
    return desc ? dynamic_cast<const CNum*>(desc->value) : nullptr;
}

bool CellFlagOf(CBlkData& block, int cellId)
{
    // A missing cell and one of another type both read as false, the same as a flag that is off.
    const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
    const auto* flag = desc ? dynamic_cast<const CBlkBool*>(desc->value) : nullptr;
    return flag && flag->Get();
}
