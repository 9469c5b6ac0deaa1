#include "blocks/ledger/asset_movement_block.h"

#include <memory>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_texts.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
// A page whose start takes the first page's import mark.
class CAssetMovementPage : public CColumnPage
{
public:
    using CColumnPage::CColumnPage;
    void InitPage(int page) override
    {
        CColumnPage::InitPage(page);
        if (page == 0)
            return;
        auto& block = static_cast<CAssetMovementBlock&>(m_block);
        *Num(kAssetImportMarkCell) = CNum0(block.IsImported() ? 1 : 0);
        Text(kAssetImportNoteCell)->SetText(block.IsImported() ? kAssetImportedNote : "");
    }
};

bool IsOne(const CNum* n) { return n && n->IsValue() && n->GetRaw() == CNum::kMillion; }

std::string DateText(const CPDate& date) { return date.ToText(2, '-'); }
} // namespace

CClosingDates ClosingPeriodDates()
{
    CClosingDates dates;
    if (IBlkClosingInfo* info = GetBlkClosingInfo())
    {
        dates.fiscalStart = info->GetFiscalYearStart();
        dates.periodEnd = info->GetClosingDate();
    }
    return dates;
}

CAssetMovementBlock::CAssetMovementBlock(int type, const CColumnPageDef& def, int textColumn, int amountColumn)
    : CColumnListBlock(type, def), m_textColumn(textColumn), m_amountColumn(amountColumn)
{
}

std::unique_ptr<CBlkVariabler> CAssetMovementBlock::CreatePage()
{
    return std::make_unique<CAssetMovementPage>(*this, m_def);
}

bool CAssetMovementBlock::IsImported() const
{
    return GetPageCount() > 0 && IsOne(PageAt(0).Num(kAssetImportMarkCell));
}

void CAssetMovementBlock::SetImported(bool imported)
{
    for (int p = 0; p < GetPageCount(); ++p)
        *PageAt(p).Num(kAssetImportMarkCell) = CNum0(imported ? 1 : 0);
    ShowImportNotes();
}

void CAssetMovementBlock::CopyImportMark()
{
    const bool imported = IsImported();
    for (int p = 1; p < GetPageCount(); ++p)
        *PageAt(p).Num(kAssetImportMarkCell) = CNum0(imported ? 1 : 0);
}

void CAssetMovementBlock::ShowImportNotes()
{
    for (int p = 0; p < GetPageCount(); ++p)
    {
        CColumnPage& page = PageAt(p);
        const bool imported = IsOne(page.Num(kAssetImportMarkCell));
        page.Text(kAssetImportNoteCell)->SetText(imported ? kAssetImportedNote : "");
        SetCellEditable(CellId(p, kAssetImportMarkCell), false);
        SetCellEditable(CellId(p, kAssetImportNoteCell), false);
    }
}

int CAssetMovementBlock::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    CColumnListBlock::OnCellCommand(cellId);
    PrepareRowList(0);
    return 1;
}

bool CAssetMovementBlock::MayEdit(int cellId, int flag)
{
    if (!CColumnListBlock::MayEdit(cellId, flag))
        return false;
    if (CBlkVariabler::IsHeaderCellId(cellId) || !IsImported())
        return true;
    if (PMessageBox(kAssetImportedEditQuestion, LoadResString(kStrBlkOkCancel), kIconQuestion) != 1)
        return false;
    SetImported(false);
    Recalculate(0, 0);
    return true;
}

void CAssetMovementBlock::PrepareRowList(int cellId)
{
    const int rows = RowsPerPage();
    if (RowInfo().GetCount() != GetPageCount() * rows)
        RowInfo().SetSize(GetPageCount() * rows, true);
    for (int p = 1; p < GetPageCount(); ++p)
        RowInfo().Reserve(p * rows);
    if (cellId <= 0)
        return;
    const int page = cellId / kPageIdStep, local = cellId % kPageIdStep;
    for (const CPageColumn& column : m_def.columns)
        if (local >= column.base && local < column.base + rows)
            RowInfo().Reserve(page * rows + local - column.base);
}

bool CAssetMovementBlock::MayLinkChild(int childType, int /*childIndex*/, int childId)
{
    if (childType != kProjectBlockType)
        return false;
    PrepareRowList(0);
    // The first free row that nothing was typed into either.
    for (int i = 0; i < RowInfo().GetCount(); ++i)
    {
        if (RowInfo().IsUsed(i))
            continue;
        CColumnPage& page = PageAt(i / RowsPerPage());
        const int row = i % RowsPerPage();
        if (!page.Text(m_textColumn + row)->IsEmpty() || !page.Num(m_amountColumn + row)->IsEmpty())
        {
            RowInfo().Reserve(i);
            continue;
        }
        break;
    }
    return RowInfo().Add(childType, childId);
}

void CAssetMovementBlock::OnChildChanged(int childType, int childIndex, int /*flag*/)
{
    if (childType != kProjectBlockType)
        return;
    CBlkData2* child = GetBlockAt(childType, childIndex);
    const int at = child ? RowInfo().Find(childType, child->GetId()) : -1;
    if (at < 0 || at / RowsPerPage() >= GetPageCount())
        return;
    const int p = at / RowsPerPage(), row = at % RowsPerPage();
    CColumnPage& page = PageAt(p);
    child->GetReferenceText(GetType(), m_textColumn, *page.Text(m_textColumn + row));
    child->GetReferenceAmount(GetType(), m_amountColumn, *page.Num(m_amountColumn + row));
    Recalculate(0, CellId(p, m_amountColumn + row));
}

void CAssetMovementBlock::ClearChildRow(int /*childType*/, int /*childIndex*/, int at)
{
    const int p = at / RowsPerPage(), row = at % RowsPerPage();
    if (at < 0 || p >= GetPageCount() || (p > 0 && row == 0))
        return;
    CColumnPage& page = PageAt(p);
    for (const CPageColumn& column : m_def.columns)
    {
        CBlkField* field = page.Field(column.base + row);
        if (auto* text = dynamic_cast<CBlkString*>(field))
            text->SetText("");
        else if (auto* date = dynamic_cast<CBlkDate*>(field))
            *date = CPDate(EDateInit::Unset);
        else if (auto* number = dynamic_cast<CNum*>(field))
            number->SetEmpty();
    }
    Recalculate(0, CellId(p, m_amountColumn + row));
}

void CAssetMovementBlock::OnRowsShifted(int row, bool deleted)
{
    PrepareRowList(0);
    RowInfo().ShiftRows(row, deleted, RowsPerPage());
    Recalculate(0, 0);
}

void CAssetMovementBlock::OnLoaded()
{
    PrepareRowList(0);
    ShowImportNotes();
}

void CAssetMovementBlock::Clear()
{
    CColumnListBlock::Clear();
    NotifyParent(false);
}

bool CAssetMovementBlock::FindFreeRow(int& page, int& row)
{
    PrepareRowList(0);
    for (int i = 0; i < RowInfo().GetCount(); ++i)
    {
        page = i / RowsPerPage();
        row = i % RowsPerPage();
        if (RowInfo().IsUsed(i))
            continue;
        CColumnPage& p = PageAt(page);
        if (p.Text(m_textColumn + row)->IsEmpty() && p.Num(m_amountColumn + row)->IsEmpty())
            return true;
    }
    return false;
}

int CAssetMovementBlock::ImportAssetRows(int account, const std::vector<CAssetMovementRecord>& records,
                                         int position, std::vector<std::string>& refused)
{
    for (int i = std::max(position, 0); i < static_cast<int>(records.size()); ++i)
    {
        const CAssetMovementRecord& record = records[static_cast<std::size_t>(i)];
        if (record.kind != GetType() || record.account != account)
            continue;
        int page = 0, row = 0;
        if (!FindFreeRow(page, row))
        {
            if (!AddPage(false) || !FindFreeRow(page, row))
            {
                Recalculate(0, 0);
                return i;
            }
        }
        std::string refusal;
        if (!WriteRecord(record, refusal))
            refused.push_back("Tillgång " + record.number + " " + record.name + ": " + refusal);
        else
            RowInfo().Reserve(page * RowsPerPage() + row);
    }
    Recalculate(0, 0);
    return -1;
}

void CAssetMovementBlock::WarnDateOutsidePeriod(int cellId, std::initializer_list<int> dateColumns)
{
    const int p = cellId / kPageIdStep, local = cellId % kPageIdStep;
    if (cellId <= 0 || p >= GetPageCount())
        return;
    for (int base : dateColumns)
        if (local >= base && local < base + RowsPerPage())
            if (const CBlkDate* date = PageAt(p).Date(local); date && !IsDateInClosingPeriod(ClosingPeriodDates(), *date))
                PMessageBox("Felaktigt datum.\n\nDatum ska ligga inom räkenskapsåret/perioden", "OK", 0);
}

void CAssetMovementBlock::AddDateChecks(CCheckList& list, const IAppendixRuleContext& context,
                                        std::initializer_list<int> dateColumns)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    const CClosingDates period = ClosingPeriodDates();
    for (int p = 0; p < GetPageCount(); ++p)
        for (int base : dateColumns)
            for (int row = 0; row < RowsPerPage(); ++row)
            {
                const CBlkDate* date = PageAt(p).Date(base + row);
                if (!date || IsDateInClosingPeriod(period, *date))
                    continue;
                list.AddCheck(std::make_unique<CBilageCheck>(
                    kCheckError, 38,
                    self->GetAppendixNumber() + "\tDatumet måste ligga inom räkenskapsåret/perioden",
                    "Datumet " + DateText(*date) + " måste ligga inom räkenskapsåret/perioden", 61161, GetType(),
                    GetIndex(), CellId(p, base + row), 2));
            }
}
