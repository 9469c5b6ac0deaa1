/*
 * Works out the year's property fee and tax by going through a fixed category table, where each
 * category takes its amount either from property lists in the collection or from a typed basis
 * times a rate. Recalculate drives the flow: it computes the year's total, derives the closing
 * liability from it and passes the total on to the tax calculation. Rates depend on the closing
 * year, which is read anew at each use, so a header refresh renews both the rate texts and the
 * amounts. The computation also records the first reason for failure, which the closing checks
 * report.
 */
#include "blocks/assets/blk126.h"

#include <cmath>
#include <cstdio>

#include "blocks/assets/fastighet.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kLimit = 999999999;

// Year 0 stands for no closing information or an unset closing date; callers pass it on to the
// rate lookup as it is.
int ClosingYear()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate end = info ? info->GetClosingDate() : CPDate(EDateInit::Unset);
    return end.HasValue() ? end.GetYear() : 0;
}
} // namespace

// Each row holds the rate text cell, the basis cell, the rate constant, the list kinds (padded
// with -1) and the name used in messages. The cell numbers follow no fixed order: in the row with
// constant 40 the basis is 21015 and the rate text 21016. Each kind from 0 to 12 stands in exactly
// one row; a kind in two rows would have its list counted twice.
const CBlkFastighetSamling::SCategory CBlkFastighetSamling::kCategories[8] = {
    {32645, 32646, 33, {0, 2, -1}, "Småhus"},
    {2423, 2424, 35, {12, -1, -1}, "Hyreshus, bostäder"},
    {32643, 32644, 37, {1, 5, 3}, "Småhus/Ägarlägenhet: tomtmark, byggnad under uppförande"},
    {32649, 32650, 38, {6, 4, -1}, "Hyreshus: tomtmark, bostäder under uppförande"},
    {21013, 21014, 39, {7, -1, -1}, "Hyreshus: lokaler"},
    {21016, 21015, 40, {8, 9, -1}, "Industri/Elproduktionsenhet, värmekraftverk (utom vindkraftverk)"},
    {12124, 12125, 41, {10, -1, -1}, "Elproduktionsenhet, vattenkraftverk"},
    {32581, 32582, 42, {11, -1, -1}, "Elproduktionsenhet, vindkraftverk"}};

std::string FormatPropertyRate(int constantId, int year, bool machine)
{
    const std::optional<double> rate = ProgramConstant(constantId, year);
    if (!rate)
        return "#";
    // The rate is a fraction, so 0.0075 becomes 0.75 percent. Rounding to six decimals removes
    // binary noise, which could otherwise keep a whole percentage from passing the test below.
    const double percent = std::round(*rate * 100.0 * 1e6) / 1e6;
    char text[40];
    if (percent == std::trunc(percent))
    {
        std::snprintf(text, sizeof text, machine ? "%.0f.0" : "%.0f,0 %%", percent);
        return text;
    }
    std::snprintf(text, sizeof text, "%.6f", percent);
    std::string s = text;
    // Only fractional values get here, so a nonzero decimal stops the loop before it reaches the
    // point: "0.750000" ends as "0.75".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (machine)
        return s;
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s + " %";
}

CBlkFastighetSamling::CBlkFastighetSamling()
{
    SetType(kBlk126Type);
    for (const SCategory& category : kCategories)
    {
        m_cells[category.basis] = std::make_unique<CBlkNum0E>();
        m_cells[category.rateText] = std::make_unique<CBlkString>();
    }
    for (int cell : {kYearTotal, kLeftOver, kPaid, kLiability})
        m_cells[cell] = std::make_unique<CBlkNum0E>();
    for (int cell : {kCostAccount, kLiabilityAccount})
        m_cells[cell] = std::make_unique<CBlkLongE>();
}

namespace
{
// One finder is shared by all blocks of this class. Being a local static, it is constructed at
// first use and does not depend on the initialization order of other files.
BaseAccountFinder& Finder()
{
    static BaseAccountFinder finder;
    return finder;
}
} // namespace

void SetPropertyBaseAccountFinder(BaseAccountFinder finder) { Finder() = std::move(finder); }

// Only leaves a note for Attach, since the account cells are not bound yet. OnCreated therefore
// has to run before Attach for the defaults to be filled in then.
void CBlkFastighetSamling::OnCreated() { m_takeDefaultAccounts = true; }

void CBlkFastighetSamling::TakeDefaultAccounts()
{
    // Cleared before the finder is tested, so the defaults are tried once per creation, and a
    // later Attach does not overwrite accounts the user has changed or emptied.
    m_takeDefaultAccounts = false;
    if (!Finder())
        return;
    const std::pair<int, int> defaults[] = {{kCostAccount, 5191}, {kLiabilityAccount, 2513}};
    for (const auto& [cell, base] : defaults)
        if (const int account = Finder()(base); account > 0)
            dynamic_cast<CBlkLongE&>(*m_cells.at(cell)) = account;
}

void CBlkFastighetSamling::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (auto& [cell, field] : m_cells)
    {
        if (auto* text = dynamic_cast<CBlkString*>(field.get()))
            text->Bind(*this, cell, 0, 10);
        else if (auto* account = dynamic_cast<CBlkLongE*>(field.get()))
            account->Bind(*this, cell, 0, 9999);
        else if (auto* amount = dynamic_cast<CBlkNum0E*>(field.get()))
            amount->Bind(*this, cell, 0, kLimit);
    }
    // Rate texts, year total and liability are computed, so typed values would be lost at the next
    // refresh. The basis cells are left out because ComputeYearTotal opens or locks them according
    // to the lists it finds.
    for (const SCategory& category : kCategories)
        SetCellEditable(category.rateText, false);
    SetCellEditable(kYearTotal, false);
    SetCellEditable(kLiability, false);
    RefreshRateTexts();
    // Once the cells are bound: a new block's own accounts.
    if (m_takeDefaultAccounts)
        TakeDefaultAccounts();
}

int CBlkFastighetSamling::AccountIn(int cell) const
{
    const auto& value = dynamic_cast<const CBlkLongE&>(*m_cells.at(cell));
    return value.IsEmpty() ? 0 : value.GetValue();
}

int CBlkFastighetSamling::ShowFocusAccount(int cellId)
{
    if (cellId == kCellAccount)
        return CBlkData2::ShowFocusAccount(cellId);
    return cellId == kCostAccount || cellId == kLiabilityAccount ? AccountIn(cellId) : 0;
}

void CBlkFastighetSamling::RefreshRateTexts()
{
    const int year = ClosingYear();
    for (const SCategory& category : kCategories)
        Text(category.rateText).SetText(FormatPropertyRate(category.rateConstant, year));
}

void CBlkFastighetSamling::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    // Without a collection there are no lists to search and no tax block to update, so the refresh
    // stops after the base class's part.
    if (m_cells.empty() || !GetCollection())
        return;
    RefreshRateTexts();
    Recalculate(0, 0);
}

// Besides returning the total, this rewrites the failure reason, sets whether each basis cell can
// be edited, and overwrites the basis of categories that have lists. Calling it is therefore not a
// mere query.
CNum0 CBlkFastighetSamling::ComputeYearTotal()
{
    const int year = ClosingYear();
    m_problem.clear();
    m_problemCell = 0;
    CNum0 total(0);
    for (const SCategory& category : kCategories)
    {
        std::vector<CBlkFastighetUB*> lists;
        CBlkCollection* blocks = GetCollection();
        for (int kind : category.kinds)
        {
            if (kind < 0 || !blocks)
                continue;
            // Kinds 3 and 4 are held by one block type, kind 12 by another and the remaining kinds
            // by a third, so the type alone does not identify a list and its kind is compared too.
            // The first match ends the search; further lists of the same kind are not counted.
            const int type = kind == 3 || kind == 4 ? kBlk129Type : kind == 12 ? kBlk130Type : kBlk127Type;
            for (int i = 0; i < blocks->GetBlockCount(type); ++i)
                if (auto* list = dynamic_cast<CBlkFastighetUB*>(blocks->GetBlockData(type, i));
                    list && list->GetKind() == kind)
                {
                    lists.push_back(list);
                    break;
                }
        }
        CNum& basis = Num(category.basis);
        SetCellEditable(category.basis, lists.empty());
        CNum0 amount;
        if (lists.empty())
        {
            const std::optional<double> rate = ProgramConstant(category.rateConstant, year);
            // Tested before the rate, so a missing rate for the year matters only to a category
            // that has a basis.
            if (basis.IsEmpty() || basis.GetRaw() == 0)
                amount = CNum0(0);
            else if (!rate || basis.IsInvalid())
            {
                amount.SetInvalidWithoutHook(); // a missing rate is no 0
                // An earlier category's reason is kept, so the message and the cell it points to
                // belong to the same, first failure.
                if (m_problem.empty())
                {
                    m_problem = std::string(category.name) + ": " +
                                (basis.IsInvalid() ? std::string("underlaget är ogiltigt")
                                                   : "procentsatsen för " + std::to_string(year) + " saknas");
                    m_problemCell = category.basis;
                }
            }
            else
            {
                CNum exact;
                // A basis of 1000000 at a rate of 0.0075 gives 7500.
                exact = *rate * basis.ToDouble();
                amount.Assign(exact, true, 0);
            }
        }
        else
        {
            // With lists present the typed basis is discarded and replaced by the sum of the
            // lists' bases. Amount and sum start empty because each list adds its own totals to
            // both.
            basis.SetEmpty();
            amount.SetEmpty();
            CNum0 sum;
            sum.SetEmpty();
            for (CBlkFastighetUB* list : lists)
                list->AddPropertyTotals(amount, sum);
            basis = sum;
            if (amount.IsInvalid() && m_problem.empty())
            {
                m_problem = std::string(category.name) + ": fastighetsförteckningens belopp är ogiltigt";
                m_problemCell = category.basis;
            }
        }
        total.Add(amount, total);
    }
    return total;
}

// The header account mirrors the liability account and is emptied when none is set. A year's total
// of 12000 with 500 left over and 4000 paid gives a liability of 8500. The push comes last because
// it reads the year total cell just written.
void CBlkFastighetSamling::Recalculate(int /*calcKey*/, int cellId)
{
    if (cellId == kLiabilityAccount || cellId == kCostAccount)
    {
        CheckAccountCell(kLiabilityAccount);
        CheckAccountCell(kCostAccount);
    }
    if (AccountIn(kLiabilityAccount) != 0)
        Account() = AccountIn(kLiabilityAccount);
    else
        Account().SetEmpty();
    Num(kYearTotal) = ComputeYearTotal();
    CNum0 liability;
    Num(kYearTotal).Add(Num(kLeftOver), liability);
    liability.Subtract(Num(kPaid), liability);
    Num(kLiability) = liability;
    PushToTaxBlock();
}

// Sends the amount as if typed into the first tax block, as plain digits without separators. An
// empty total is sent as empty text and an invalid one as "#", so the tax calculation does not
// receive a 0 for an amount that could not be computed. Without a tax block nothing happens.
void CBlkFastighetSamling::PushToTaxBlock()
{
    CBlkCollection* blocks = GetCollection();
    if (!blocks || blocks->GetBlockCount(kTaxBlockType) == 0)
        return;
    CBlkData* tax = blocks->GetBlockData(kTaxBlockType, 0);
    if (!tax)
        return;
    const CNum& year = Num(kYearTotal);
    CNum0 whole;
    whole.Assign(year, false, 0);
    tax->OnCellChanged(kTaxBlockCell, year.IsEmpty() ? "" : year.IsInvalid() ? "#" : whole.FormatText(0, ',', kNumSepNone),
                       true);
    tax->Recalculate(0, kTaxBlockCell);
}

int CBlkFastighetSamling::CollectBookingProposals(BookingProposals& out)
{
    // Both accounts are needed, since the proposal is built for the pair; with one missing,
    // nothing is proposed at all.
    const int cost = AccountIn(kCostAccount), liability = AccountIn(kLiabilityAccount);
    if (cost <= 0 || liability <= 0)
        return 0;
    IBlkAccounts* accounts = GetBlkAccounts();
    if (!accounts)
        return 0;
    // The year's fee as a cost, the fee still owed as a debt; a line of no
    // amount, or of an amount that cannot be told, is left out.
    return MakeTwoAccountProposal(*accounts, cost, Num(kYearTotal), liability, Num(kLiability), out);
}

void CBlkFastighetSamling::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    // An amount that cannot be computed is reported, never taken as 0; the
    // reason as the rates and lists stand now.
    ComputeYearTotal();
    if (!m_problem.empty())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckError, 38,
            self->GetAppendixNumber() + "\tFastighetsavgift/fastighetsskatt kan inte beräknas: " + m_problem,
            self->GetAppendixNumber() + " " + self->GetHeading(), 0, GetType(), GetIndex(), m_problemCell, 2));
    // Both results are stored before they are tested, so the second account is checked even if the
    // first check returns 0. The balance comparisons below run only when both are nonzero.
    const int a = AddBilageKontoSaknasCheck(list, self, AccountIn(kCostAccount), kCostAccount, context);
    const int b = AddBilageKontoSaknasCheck(list, self, AccountIn(kLiabilityAccount), kLiabilityAccount, context);
    // Without a proposal the liability account is held against the
    // closing liability (a liability stands on the credit side).
    if (a && b && AddBilageSaldoDiffCheck(list, *self) != 0 && AccountIn(kLiabilityAccount) != 0)
    {
        SAppendixAmount appendix{self->GetName(), GetType(), CNum2(Num(kLiability)), self->GetAppendixNumber(),
                                 GetIndex()};
        AddBilageKontoDiffChecksNegated(list, AccountIn(kLiabilityAccount), appendix, context);
    }
}

// Empties only the left-over and paid amounts itself. The recalculation then derives the total
// again from the lists and remaining bases, and updates the tax block as well.
void CBlkFastighetSamling::Clear()
{
    CBlkData2::Clear();
    Num(kLeftOver).SetEmpty();
    Num(kPaid).SetEmpty();
    Recalculate(0, 0);
}
