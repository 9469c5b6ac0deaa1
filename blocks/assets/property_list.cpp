/*
 * Calculates the property fee or tax of the appendix types 127, 129 and 130, row by row over one
 * or more pages. The block keeps a single CFastighet as a prototype: RecalcPage loads each row
 * into it, computes, and writes the fee back to the page. Recalculate then links the pages'
 * carried sums and tells the summary block 126, which can collect fee and basis through
 * AddPropertyTotals. The kind number decides which prototype is used, so it must be set, by the
 * constructor, SetCreateParameter or ReadExtraData, before anything is calculated.
 */
#include "blocks/assets/property_list.h"

#include <cctype>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/column_page.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kLimit = 999999999;
const int kColumns[] = {CPropertyPage::kName,   CPropertyPage::kDwellings, CPropertyPage::kValueYear,
                        CPropertyPage::kShare,  CPropertyPage::kAssessed,  CPropertyPage::kBasis,
                        CPropertyPage::kFee};
} // namespace

// Maps an appendix code to a kind number from 0 to 12, or -1 when it has none. "127.H" and a lone
// "H" both give 9 for type 127, and "129.b" gives 4 because case is ignored. "127" has no full
// stop and is longer than one letter, so it gives -1, as does "127." with nothing after the stop.
// Type 130 has one kind and ignores the text.
int ParsePropertyKind(int type, const std::string& codeText)
{
    if (type == kBlk130Type)
        return 12;
    // The whole code ("127.H") or, as the appendix tree hands it over, the
    // letter after its full stop alone.
    const size_t dot = codeText.find('.');
    const size_t at = dot == std::string::npos ? (codeText.size() == 1 ? 0 : std::string::npos) : dot + 1;
    if (at == std::string::npos || at >= codeText.size())
        return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(codeText[at])));
    if (type == kBlk127Type)
    {
        static const char letters[] = "ABCDEFGHIJ";
        // Runs parallel to letters. Kinds 3 and 4 are left out because they belong to type 129, so
        // D continues at 5. GetKindCode holds the reverse mapping and must be kept in step.
        static const int kinds[] = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11};
        for (int i = 0; i < 10; ++i)
            if (letters[i] == letter)
                return kinds[i];
        return -1;
    }
    if (type == kBlk129Type)
        return letter == 'A' ? 3 : letter == 'B' ? 4 : -1;
    return -1;
}

CPropertyPage::CPropertyPage(CBlkData2Multi& block) : CBlkVariabler(block)
{
    for (int i = 0; i < kRows; ++i)
    {
        m_fields[kName + i] = std::make_unique<CBlkString>();
        m_fields[kDwellings + i] = std::make_unique<CBlkIntE>();
        m_fields[kValueYear + i] = std::make_unique<CBlkIntE>();
        m_fields[kShare + i] = std::make_unique<CBlkNum4E>();
        for (int column : {kAssessed, kBasis, kFee})
            m_fields[column + i] = std::make_unique<CBlkNum0E>();
    }
    m_fields[kTotal] = std::make_unique<CBlkNum0E>();
}

void CPropertyPage::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (auto& [local, field] : m_fields)
    {
        const int id = Register(page, local);
        if (auto* text = dynamic_cast<CBlkString*>(field.get()))
            text->Bind(m_block, id, 0, 50);
        else if (auto* whole = dynamic_cast<CBlkIntE*>(field.get()))
            whole->Bind(m_block, id, 0, 99999999);
        else if (auto* share = dynamic_cast<CBlkNum4E*>(field.get()))
            share->Bind(m_block, id, 0, kLimit);
        else if (auto* amount = dynamic_cast<CBlkNum0E*>(field.get()))
            amount->Bind(m_block, id, 0, kLimit);
    }
    // The fee column and the total are results of RecalcPage, so the user cannot edit them.
    for (int i = 0; i < kRows; ++i)
        m_block.SetCellEditable(page * kPageIdStep + kFee + i, false);
    m_block.SetCellEditable(page * kPageIdStep + kTotal, false);
}

void CPropertyPage::InitPage(int page)
{
    CBlkVariabler::InitPage(page);
    if (page == 0)
        return;
    // On later pages row 0 is taken by the sum carried from the page before, so its cell in every
    // column is locked. Property rows there start at row 1.
    for (int column : kColumns)
        m_block.SetCellEditable(page * kPageIdStep + column, false);
    Name(0).SetText(kCarriedRowText);
}

void CPropertyPage::CarryFrom(CBlkVariabler& previous)
{
    // kFee without a row offset is the fee cell of row 0, the carried row.
    Num(kFee) = static_cast<CPropertyPage&>(previous).Num(kTotal);
}

CBlkFastighetUB::CBlkFastighetUB(int type) : CBlkData2Multi(type)
{
    // Type 130 has no letter in its code, so its kind is known at once. The other types have no
    // prototype yet, and RecalcPage returns early until they get one.
    if (type == kBlk130Type)
    {
        m_kind = 12;
        CreatePrototype();
    }
    SetInitialPages(1);
}

std::vector<int> CBlkFastighetUB::GetPageLayoutList() const
{
    const int body = GetType() == kBlk129Type ? 245 : GetType() == kBlk130Type ? 246 : 244;
    return {158, body, 156, -1};
}

void CBlkFastighetUB::SetCreateParameter(const std::string& codeText)
{
    m_kind = ParsePropertyKind(GetType(), codeText);
    CreatePrototype();
}

void CBlkFastighetUB::CreatePrototype()
{
    const SPropertyType* type = PropertyTypeOfKind(m_kind);
    // An unknown kind, such as -1 from a code without a valid letter, is calculated as kind 0,
    // while m_kind itself keeps its value.
    if (!type)
        type = PropertyTypeOfKind(0);
    m_prototype = std::make_unique<CFastighet>(*type, &ProgramConstant);
}

std::string CBlkFastighetUB::GetKindCode() const
{
    // Indexed by kind, so kind 9 gives ".H". Kinds 3 and 4 start again at ".A" and ".B" because
    // they follow the code of type 129.
    static const char* const suffix[] = {".A", ".B", ".C", ".A", ".B", ".D", ".E", ".F", ".G", ".H", ".I", ".J", ""};
    return GetCode() + (m_kind >= 0 && m_kind <= 12 ? suffix[m_kind] : "");
}

// 0 means that no closing date is known; CheckEditedValue then leaves out its upper limit for the
// value year.
int CBlkFastighetUB::ClosingYear() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate end = info ? info->GetClosingDate() : CPDate(EDateInit::Unset);
    return end.HasValue() ? end.GetYear() : 0;
}

// Checks the edited cell alone. A refused value is reported and the cell emptied, so the
// calculation that follows does not use it; empty cells pass. For a closing in 2023, value year
// 2024 is refused and 2023 accepted; a share of exactly 100 is accepted.
bool CBlkFastighetUB::CheckEditedValue(CPropertyPage& page, int column, int row)
{
    const char* message = nullptr;
    std::string text;
    if (column == CPropertyPage::kDwellings)
    {
        const CBlkIntE& v = page.Int(column + row);
        if (!v.IsEmpty() && v.GetValue() < 0)
            message = "Ange ett tal större än 0.";
    }
    else if (column == CPropertyPage::kValueYear)
    {
        const CBlkIntE& v = page.Int(column + row);
        const int year = ClosingYear();
        if (!v.IsEmpty() && (v.GetValue() < 1000 || (year > 0 && v.GetValue() > year)))
            text = "Felaktigt byggår. Ange ett år mellan 1000 och " + std::to_string(year) + ".";
    }
    else if (column == CPropertyPage::kShare)
    {
        const CNum& v = page.Num(column + row);
        if (v.IsValue() && (v.GetRaw() < 0 || v.Compare(CNum4(100)) > 0))
            message = "Ange ett värde mellan 0 och 100.";
    }
    else if (column == CPropertyPage::kAssessed)
    {
        const CNum& v = page.Num(column + row);
        if (v.IsValue() && v.GetRaw() < 0)
            message = "Ange ett belopp större än 0.";
    }
    if (message)
        text = message;
    if (text.empty())
        return true;
    ShowWarningBox(text);
    if (column == CPropertyPage::kDwellings || column == CPropertyPage::kValueYear)
        page.Int(column + row).SetEmpty();
    else
        page.Num(column + row).SetEmpty();
    return false;
}

// Recalculates every row of one page, since the total needs them all; cellId only tells which cell
// was edited. Given basisSum, it works as a collecting pass: the bases are added up there, no
// message box is shown, and no derived basis is written to the page. Fees and the total are
// written in both modes.
void CBlkFastighetUB::RecalcPage(int cellId, int pageIndex, CNum* basisSum)
{
    if (!m_prototype || pageIndex >= GetPageCount())
        return;
    CPropertyPage& page = PageAt(pageIndex);
    const int c = cellId % kPageIdStep;
    int column = 0, row = -1;
    // Finds the column whose block of kRows cells holds the edited one: kShare + 2 gives column
    // kShare, row 2. A cell outside these columns, the total included, leaves row at -1 and ends
    // the call, and a name does not affect the fee.
    for (int base : kColumns)
        if (c >= base && c < base + CPropertyPage::kRows)
        {
            column = base;
            row = c - base;
        }
    if (row < 0 || column == CPropertyPage::kName)
        return;
    if (!basisSum)
        CheckEditedValue(page, column, row);
    const int year = ClosingYear();
    CNum0 total(0);
    for (int i = 0; i < CPropertyPage::kRows; ++i)
    {
        // The carried row is not a property and is not computed, but its fee still goes into the
        // page total below.
        if (!(pageIndex > 0 && i == 0))
        {
            CFastighet& p = *m_prototype;
            // The prototype is shared by all rows, so the previous row's result has to be cleared
            // before this row is loaded.
            p.ClearResult();
            const CBlkIntE& dwellings = page.Int(CPropertyPage::kDwellings + i);
            p.dwellings = CNum0(dwellings.IsEmpty() ? 0 : dwellings.GetValue());
            p.valueYear = page.Int(CPropertyPage::kValueYear + i);
            p.ownedShare = page.Num(CPropertyPage::kShare + i);
            p.assessedValue = page.Num(CPropertyPage::kAssessed + i);
            p.ownBasis = page.Num(CPropertyPage::kBasis + i);
            // Per row: the edited row derives its basis when an input of its
            // fee changed (share, assessed value, dwellings, value year: a
            // capped basis scales with the dwellings), as does a row without
            // a basis or with one that could not be told ("#": its cap was
            // unknown).
            const bool derive = i == row && (column == CPropertyPage::kShare || column == CPropertyPage::kAssessed ||
                                             column == CPropertyPage::kDwellings ||
                                             column == CPropertyPage::kValueYear);
            // After an edit of the share in row 2, row 2 gets a new basis while row 3 keeps the
            // one it shows. An edit of the basis cell itself is not a reason to derive, so the
            // typed value is used.
            p.basisGiven = !derive && page.Num(CPropertyPage::kBasis + i).IsValue();
            // One filled cell is enough for a row to count. Blank rows skip the calculation and so
            // cannot report a problem.
            const bool used = !page.Name(i).IsEmpty() || !dwellings.IsEmpty()
                              || !page.Int(CPropertyPage::kValueYear + i).IsEmpty()
                              || !page.Num(CPropertyPage::kShare + i).IsEmpty()
                              || !page.Num(CPropertyPage::kAssessed + i).IsEmpty()
                              || !page.Num(CPropertyPage::kBasis + i).IsEmpty();
            if (used)
            {
                // A year entered for a property type that does not use it must not influence the
                // result.
                if (!p.Type().usesValueYear)
                    p.valueYear.SetEmpty();
                p.ComputeResult(year);
                // Only the first problem is kept, prefixed with the property's name;
                // AddClosingChecks reports it.
                if (!p.problem.empty() && m_firstProblem.empty())
                    m_firstProblem = page.Name(i).GetText() + ": " + p.problem;
            }
            page.Num(CPropertyPage::kFee + i) = p.ownFee;
            // The derived basis is shown in the edited row, and in a row
            // whose basis was unknown until now.
            const bool shown = (i == row && column != CPropertyPage::kBasis && column != CPropertyPage::kFee)
                               || page.Num(CPropertyPage::kBasis + i).IsInvalid();
            if (shown && !p.ownBasis.IsEmpty() && !basisSum)
                page.Num(CPropertyPage::kBasis + i) = p.ownBasis;
            const bool feeType = m_kind == 0 || m_kind == 2 || m_kind == 12;
            // For kinds 0, 2 and 12 a basis is added only when the relief code for the year is 2;
            // the other kinds add every basis they have.
            if (basisSum && used && !p.ownBasis.IsEmpty() && !(feeType && p.GetReliefCode(year) != 2))
                basisSum->Add(p.ownBasis, *basisSum);
        }
        total.Add(page.Num(CPropertyPage::kFee + i), total);
    }
    page.Num(CPropertyPage::kTotal) = total;
}

void CBlkFastighetUB::Recalculate(int calcKey, int cellId)
{
    m_firstProblem.clear();
    // The total's cell stands for the whole block: every page is recalculated as if its first fee
    // cell had been edited. The fee column passes the column search but is not one that derives,
    // so bases already given stay as they are.
    if (cellId % kPageIdStep == CPropertyPage::kTotal)
        for (int p = 0; p < GetPageCount(); ++p)
            RecalcPage(p * kPageIdStep + CPropertyPage::kFee, p, nullptr);
    else
    {
        const int page = cellId / kPageIdStep;
        if (page < 0 || page >= GetPageCount())
            return;
        RecalcPage(cellId, page, nullptr);
    }
    // Page order matters, as each page's carried row depends on the finished total of the page
    // before. The totals are summed again because RecalcPage added them up before the link: with 5
    // 000 carried from page 0 and fees of 1 200 on page 1, page 1 ends at 6 200.
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        CPropertyPage& page = PageAt(p);
        CNum0 total(0);
        for (int i = 0; i < CPropertyPage::kRows; ++i)
            total.Add(page.Num(CPropertyPage::kFee + i), total);
        page.Num(CPropertyPage::kTotal) = total;
    }
    if ((calcKey != 0 || cellId != 0) && GetCollection() && GetCollection()->GetBlockCount(kBlk126Type) > 0)
        if (CBlkData* summary = GetCollection()->GetBlockData(kBlk126Type, 0))
            summary->OnChildChanged(GetType(), -1, 0);
}

void CBlkFastighetUB::AddPropertyTotals(CNum& total, CNum& basisSum)
{
    for (int p = 0; p < GetPageCount(); ++p)
        RecalcPage(p * kPageIdStep + CPropertyPage::kFee, p, &basisSum);
    // The last page's total already contains the earlier pages through the carried rows, so adding
    // every page's total would count them twice. The bases have no carried sum and are collected
    // from each page.
    if (GetPageCount() > 0)
        total.Add(PageAt(GetPageCount() - 1).Num(CPropertyPage::kTotal), total);
}

const CBlkRowTable* CBlkFastighetUB::GetRowTables() const
{
    const int cells = GetType() == kBlk127Type ? 8 : 7;
    // The offset points at the last page: with three pages it is 2 * kPageIdStep + 1576. The lower
    // bound of 1 keeps it from going negative when there are no pages. The returned array is a
    // member, overwritten by the next call.
    m_rowTables[0] = {1050, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1576, cells, {1790, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

bool CBlkFastighetUB::WriteExtraData(CBlkWriter& out)
{
    if (!CBlkData2Multi::WriteExtraData(out))
        return false;
    // The kind follows the base class's data; ReadExtraData must read in the same order.
    out.I32(m_kind);
    return true;
}

bool CBlkFastighetUB::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2Multi::ReadExtraData(in, version))
        return false;
    const int kind = in.I32();
    // -1 is accepted because a block whose code gave no kind is saved with it. Anything outside -1
    // to 12 fails the read before the kind or prototype is touched.
    if (!in.Ok() || kind < -1 || kind > 12)
        return false;
    m_kind = GetType() == kBlk130Type ? 12 : kind;
    CreatePrototype();
    return true;
}

void CBlkFastighetUB::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    // The problem text is not saved with the block, so all pages are recalculated first to find it
    // afresh. At most one check is added per block.
    Recalculate(0, CPropertyPage::kTotal);
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self || m_firstProblem.empty())
        return;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckError, 38, self->GetAppendixNumber() + "\tFastighetsavgift/fastighetsskatt kan inte beräknas: " + m_firstProblem,
        self->GetAppendixNumber() + " " + self->GetHeading(), 0, GetType(), GetIndex(), CPropertyPage::kFee, 2));
}

// Types 127 and 129 each cover several kinds, so finding a block of the type is not enough and its
// kind is compared too. Codes of other types, 130 included, answer false.
bool PropertyKindExists(const CBlkCollection& blocks, const std::string& code)
{
    const int type = FindBlockTypeByCode(code);
    if (type != kBlk127Type && type != kBlk129Type)
        return false;
    const int kind = ParsePropertyKind(type, code);
    for (int i = 0; i < blocks.GetBlockCount(type); ++i)
        if (const auto* list = dynamic_cast<const CBlkFastighetUB*>(blocks.GetBlockData(type, i));
            list && list->GetKind() == kind)
            return true;
    return false;
}
