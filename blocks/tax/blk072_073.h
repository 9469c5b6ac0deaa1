#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "blocks/blk_data2_multi.h"
#include "blocks/tax/tax_return_items.h"

inline constexpr int kBlk072Type = 91;
inline constexpr int kBlk073Type = 92;

// The cells of one page of "072" (non-taxable income) or "073"
// (non-deductible costs): the field-code table of 28 rows with its SUMMA,
// the headings, the small free table of amounts booked elsewhere and the
// button to the tax calculation. 073 has them once per page.
class CFieldCodeCells
{
public:
    static constexpr int kRows = 28, kFreeRows = 3;
    static constexpr int kFieldNo = 1000, kAccount = 1050, kText = 1100, kBalance = 1150, kCodeTotal = 1200,
                         kSum = 1300, kKind = 1400, kBooked = 1450, kPart = 1500, kFreeSum = 1550, kPartSum = 1560,
                         kVatRate = 1600, kVatBasis = 1650, kVat = 1700, kButton = 1750, kHead1760 = 1760,
                         kHeadText = 1770, kTitle = 1780, kHeadField = 1790, kHeadAccount = 1800,
                         kHeadBalance = 1810, kHeadCodeTotal = 1820;

    // Registers the cells under `idOf(local id)`; `costs` adds 073's VAT
    // columns, its part sum and its own field-code heading.
    void Bind(CBlkData& block, const std::function<int(int)>& idOf, bool costs);
    // Rows 0-27 of the field-code table empty.
    void EmptyRows();
    // The sum of the non-empty code totals of the page into 1300.
    void SumCodeTotals();
    // The headings of the company form.
    void WriteHeadings(int companyForm, bool costs);
    // The account of the row of a table cell (local id), 0 for none.
    int AccountOfCell(int local) const;

    std::array<CBlkString, kRows> fieldNo, text;
    std::array<CBlkLongE, kRows> account;
    std::array<CBlkNum2E, kRows> balance, codeTotal;
    CBlkNum2E sum;
    std::array<CBlkString, kFreeRows> kind;
    std::array<CBlkNum2E, kFreeRows> booked, part, vatRate, vatBasis, vat;
    CBlkNum2E freeSum, partSum;
    CBlkNum0E button;
    // 1760: 072's field-code heading, 073's SUMMA label.
    CBlkString head1760, headText, title, headField, headAccount, headBalance, headCodeTotal;
};

// One field code the block lists: the SRU code and its row label.
struct SFieldCode
{
    int sru;
    const char* label;
};

// What 072 and 073 share: the field codes by company form, the code totals
// in the block's sign, the hand-over of the total and the return's fields.
//
// Sign contract: every amount of the two blocks is what the return adds or
// deducts, positive. 072 shows income booked in credit (negative balances)
// negated, so its total is the non-taxable income as a positive amount; 073
// shows costs as booked. The receivers take the total so: 060 and 015
// deduct 072's and add 073's, the tax calculation 074 takes 072's negated.
class CFieldCodeBlockLogic
{
public:
    virtual ~CFieldCodeBlockLogic() = default;
    virtual const std::vector<SFieldCode>& Codes(int companyForm) const = 0;
    // The block's total (empty without rows).
    virtual CNum2 Total() const = 0;
    // The amount of the free table added to the code of other booked items.
    virtual CNum2 FreeTableTotal() const = 0;
    virtual bool IsIncome() const = 0;

    // The sum of the accounts of a code in the block's sign; empty stays
    // empty, the free table added to the code of other booked items.
    CNum2 CodeTotal(int sru) const;
    CNum2 AccountAmount(const CNum2& balance) const;
    int OtherItemsCode() const { return IsIncome() ? 7754 : 7653; }
    // The field number of a code for the company form ("4.5.a").
    static const char* FieldNumber(int sru, int companyForm);
    // The rounded total in whole kronor for a receiver; negated for 074's
    // non-taxable income.
    CNum0 WholeTotal(bool negate) const;
    // The total into every 060, every 015 and the first 074.
    void PassTotalOn(CBlkData2& self, bool recalc) const;
    std::vector<STaxReturnField> FieldsOfForm(int companyForm) const;
};

// "072": the non-taxable income of the year's books by tax-return field
// code, each code with its accounts, and the free table's other income.
class CBlk072 : public CBlkData2, public CFieldCodeBlockLogic, public CTaxReturnItems
{
public:
    CBlk072();
    void Attach(CBlkCollection* collection, int index) override;
    // A new or opened block follows its accounts and hands its total on.
    void RefreshHeaderCells() override;
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    int ShowFocusAccount(int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    void Clear() override;

    const std::vector<SFieldCode>& Codes(int companyForm) const override;
    CNum2 Total() const override { return CNum2(m_cells.sum); }
    CNum2 FreeTableTotal() const override;
    bool IsIncome() const override { return true; }
    std::vector<STaxReturnField> GetTaxReturnFieldsOfForm(int companyForm) const override
    {
        return FieldsOfForm(companyForm);
    }

    // The field-code rows from the accounts, the links renewed and the total
    // handed on (the receivers recalculate with `recalc`).
    void RebuildRows(bool recalc);
    CFieldCodeCells& Cells072() { return m_cells; }

private:
    // False when the rows do not fit on the page.
    bool FillRows(bool withAccounts);

    CFieldCodeCells m_cells;
    bool m_bound = false;
};

class CBlk073;

// One page of "073".
class CBlk073Page : public CBlkVariabler
{
public:
    explicit CBlk073Page(CBlk073& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    // The non-deductible VAT and the sums of the free table; later pages
    // keep their free table closed to input.
    void ComputePage(int cellId, int page);
    // 1560 plus 1550 when 1550 holds an amount.
    CNum2 FreeTableTotal() const;
    CFieldCodeCells& Cells() { return m_cells; }

private:
    CFieldCodeCells m_cells;
    int m_index = 0;
};

// "073": the non-deductible costs by tax-return field code over as many
// pages as the accounts need; each page's SUMMA carries the pages before.
class CBlk073 : public CBlkData2Multi, public CFieldCodeBlockLogic, public CTaxReturnItems
{
public:
    CBlk073();
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CBlk073Page>(*this); }
    void RefreshHeaderCells() override;
    // The pages of a record being read, without rebuilding the rows from the
    // accounts between them (that would take the pages away again).
    void EnsurePages(int n) override;
    bool UsesAccountCell() const override { return false; }
    bool MayChangePages() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    int ShowFocusAccount(int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;

    const std::vector<SFieldCode>& Codes(int companyForm) const override;
    // The SUMMA of the last page.
    CNum2 Total() const override;
    CNum2 FreeTableTotal() const override;
    bool IsIncome() const override { return false; }
    std::vector<STaxReturnField> GetTaxReturnFieldsOfForm(int companyForm) const override
    {
        return FieldsOfForm(companyForm);
    }

    void Attach(CBlkCollection* collection, int index) override;
    void RebuildRows(bool recalc);
    CBlk073Page& PageAt(int index) const { return *static_cast<CBlk073Page*>(GetPage(index)); }

private:
    void FillRows();
    // A new last page that carries the SUMMA of the one before; false at the
    // page limit.
    bool NextPage(int& row);

    bool m_filling = false;
};
