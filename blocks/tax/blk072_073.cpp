/*
 * Fills two tax specifications from the ledger, one of income (072) and one of costs (073), and
 * sends their totals to the blocks that use them. Each recalculation first sums the small free
 * table, then rewrites the rows from the accounts of each field code, and last rounds the SUMMA
 * and writes it into the 074, 060 and 015 blocks. The free table has to be summed first, because
 * one code total includes it. 072 keeps to a single page and drops the account rows when they do
 * not fit, while 073 adds pages and carries the sum forward. CFieldCodeCells holds the cells of a
 * page, and CFieldCodeBlockLogic the signs, code totals and hand-over common to both.
 */
#include "blocks/tax/blk072_073.h"

#include <algorithm>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/tax_facts.h"

namespace
{
constexpr int kRows = CFieldCodeCells::kRows;
constexpr char kNoAccounts[] = "Inga konton finns kopplade till ovanstående Fältkod";
constexpr char kCarried[] = "TRANSPORTSUMMA";

// The starting value for sums that must stay empty when nothing is added; starting from 0 would
// turn an empty column into a zero amount.
CNum2 EmptyNum()
{
    CNum2 n;
    n.SetStateWithoutHook(VALUESTATE_EMPTY);
    return n;
}

// a + b where an empty operand is left out (both empty: empty).
CNum2 AddNonEmpty(const CNum2& a, const CNum& b)
{
    if (b.IsEmpty())
        return a;
    if (a.IsEmpty())
        return CNum2(b);
    CNum2 sum;
    a.Add(b, sum);
    return sum;
}

// Null when the block lacks the cell or the cell holds something other than a number; PassTotalOn
// then skips that receiver.
CNum* NumCell(CBlkData& block, int cellId)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}

void WriteCodeRow(CFieldCodeCells& cells, int row, const SFieldCode& code, int form, const CNum2& total)
{
    cells.fieldNo[row].SetText(CFieldCodeBlockLogic::FieldNumber(code.sru, form));
    cells.text[row].SetText(code.label);
    cells.codeTotal[row] = total;
}

// Stands under a code without accounts. The account cell stays empty, so AccountOfCell gives 0 for
// this row.
void WriteNoteRow(CFieldCodeCells& cells, int row)
{
    cells.text[row].SetText(kNoAccounts);
    cells.balance[row] = CNum2(0);
}

void OpenTaxCalculation(CBlkData2& block)
{
    const int type = FindBlockTypeByCode("074");
    if (type >= 0 && block.GetBlockAt(type, 0) && block.GetCollection())
        block.GetCollection()->OpenBlock(type, 0);
}

std::vector<int> CodesOf(const std::vector<SFieldCode>& codes)
{
    std::vector<int> list;
    for (const SFieldCode& code : codes)
        list.push_back(code.sru);
    return list;
}

// Accounts with an empty balance are included, although the row filling skips them, so they are
// linked without having a row.
std::vector<int> AccountsOf(const std::vector<SFieldCode>& codes)
{
    std::vector<int> list;
    for (const SFieldCode& code : codes)
        for (const CTaxSruAccount& account : TaxAccountsOfSru(code.sru))
            list.push_back(account.number);
    return list;
}
} // namespace

// ---- the cells of a page ------------------------------------------------------

void CFieldCodeCells::Bind(CBlkData& block, const std::function<int(int)>& idOf, bool costs)
{
    // All cells of the field-code table are computed and closed to input. In the free table the
    // text, booked, part and VAT input cells keep their input state; the computed VAT and the sums
    // are closed.
    const auto locked = [&](int local) { block.SetCellEditable(idOf(local), false); };
    for (int i = 0; i < kRows; ++i)
    {
        fieldNo[i].Bind(block, idOf(kFieldNo + i), 0, 9999);
        account[i].Bind(block, idOf(kAccount + i), 0, 9999);
        text[i].Bind(block, idOf(kText + i), 0, 50);
        balance[i].Bind(block, idOf(kBalance + i), 0, 100000000);
        codeTotal[i].Bind(block, idOf(kCodeTotal + i), 0, 100000000);
        for (int base : {kFieldNo, kAccount, kText, kBalance, kCodeTotal})
            locked(base + i);
    }
    sum.Bind(block, idOf(kSum), 0, 100000000);
    locked(kSum);
    for (int i = 0; i < kFreeRows; ++i)
    {
        kind[i].Bind(block, idOf(kKind + i), 0, 100);
        booked[i].Bind(block, idOf(kBooked + i), 0, 0);
        part[i].Bind(block, idOf(kPart + i), 0, 0);
        if (costs)
        {
            vatRate[i].Bind(block, idOf(kVatRate + i), 0, 0);
            vatBasis[i].Bind(block, idOf(kVatBasis + i), 0, 0);
            vat[i].Bind(block, idOf(kVat + i), 0, 0);
            locked(kVat + i);
        }
    }
    freeSum.Bind(block, idOf(kFreeSum), 0, 0);
    locked(kFreeSum);
    if (costs)
    {
        partSum.Bind(block, idOf(kPartSum), 0, 0);
        locked(kPartSum);
        headField.Bind(block, idOf(kHeadField), 0, 9999);
        locked(kHeadField);
    }
    button.Bind(block, idOf(kButton), 0, 0);
    head1760.Bind(block, idOf(kHead1760), 0, costs ? 100 : 9999);
    locked(kHead1760);
    for (auto [cell, local] : {std::pair{&headText, kHeadText}, {&title, kTitle}, {&headAccount, kHeadAccount},
                               {&headBalance, kHeadBalance}, {&headCodeTotal, kHeadCodeTotal}})
    {
        cell->Bind(block, idOf(local), 0, 9999);
        locked(local);
    }
}

// Leaves the SUMMA as it was; SumCodeTotals has to run after the rows are filled again.
void CFieldCodeCells::EmptyRows()
{
    for (int i = 0; i < kRows; ++i)
    {
        fieldNo[i].SetText("");
        text[i].SetText("");
        account[i].SetEmpty();
        balance[i].SetEmpty();
        codeTotal[i].SetEmpty();
    }
}

// Adds the code totals and not the balances, since each code total already contains the accounts
// listed below it. With no amount in the column the SUMMA is empty, not 0.
void CFieldCodeCells::SumCodeTotals()
{
    CNum2 total = EmptyNum();
    for (const CBlkNum2E& amount : codeTotal)
        total = AddNonEmpty(total, amount);
    sum = total;
}

// Company form 3 gets the partnership wording and field numbers, which must agree with
// FieldNumber. With `costs` the field-code heading goes to headField, because 073 uses cell 1760
// as its SUMMA label.
void CFieldCodeCells::WriteHeadings(int companyForm, bool costs)
{
    const bool partnership = companyForm == 3;
    (costs ? headField : head1760).SetText("Fältkod");
    headAccount.SetText("Konto");
    headText.SetText(partnership ? "Text på INK4 / Kontonamn" : "Text på INK2 / Kontonamn");
    headBalance.SetText("Saldo konto");
    headCodeTotal.SetText("Saldo Fältkod");
    if (costs)
        title.SetText(partnership ? "Specifikation av andra kostnader (Fältkod 4.3.b)"
                                  : "Specifikation av andra kostnader (Fältkod 4.3.c)");
    else
        title.SetText(partnership ? "Specifikation av andra intäkter (Fältkod 4.5.b)"
                                  : "Specifikation av andra intäkter (Fältkod 4.5.c)");
}

// Each column covers 28 ids from its base, so the offset is the row: cell 1105 is kText + 5 and
// gives the account of row 5. Code rows, note rows and cells outside the table give 0.
int CFieldCodeCells::AccountOfCell(int local) const
{
    for (int base : {kFieldNo, kAccount, kText, kBalance, kCodeTotal})
        if (local >= base && local < base + kRows)
        {
            const CBlkLongE& cell = account[local - base];
            return cell.GetState() == VALUESTATE_VALUE && cell.GetValue() > 0 ? cell.GetValue() : 0;
        }
    return 0;
}

// ---- what both blocks share ---------------------------------------------------

const char* CFieldCodeBlockLogic::FieldNumber(int sru, int companyForm)
{
    const bool partnership = companyForm == 3;
    switch (sru)
    {
    case 7752: return "4.5.a";
    case 7753: return "4.5.b";
    case 7754: return partnership ? "4.5.b" : "4.5.c";
    case 7652: return partnership ? "4.3.a" : "4.3.b";
    case 7653: return partnership ? "4.3.b" : "4.3.c";
    default: return "";
    }
}

// Income is booked in credit, so a balance of -1000 becomes 1000; costs pass through unchanged. An
// empty balance stays empty.
CNum2 CFieldCodeBlockLogic::AccountAmount(const CNum2& balance) const
{
    if (!IsIncome())
        return balance;
    CNum2 income;
    CNum::NegateKeepEmpty(balance, income);
    return income;
}

CNum2 CFieldCodeBlockLogic::CodeTotal(int sru) const
{
    // The free table is added after the sign change, as its amounts are already positive. For 072
    // a booked sum of -1000 and a free table of 200 give 1200; adding before the change would give
    // 800.
    CNum2 total = AccountAmount(TaxSumBySru(sru));
    if (sru == OtherItemsCode())
        total = AddNonEmpty(total, FreeTableTotal());
    return total;
}

CNum0 CFieldCodeBlockLogic::WholeTotal(bool negate) const
{
    const CNum2 total = Total();
    CNum0 whole(0);
    if (!total.IsValue())
    {
        // An empty or invalid total keeps its state, so a receiver can tell it from a real 0.
        whole.SetStateWithoutHook(total.GetState());
        return whole;
    }
    CNum2 signedTotal = total;
    if (negate)
        CNum::Negate(total, signedTotal);
    // Rounding works on the finished total, not on each row: 1234.50 becomes 1235, or -1235 when
    // negated.
    whole.Assign(signedTotal, false, 0); // half away from zero
    return whole;
}

// Writes straight into the receivers' cells. A missing block type, collection, block or number
// cell is skipped, so the total reaches whichever receivers exist.
void CFieldCodeBlockLogic::PassTotalOn(CBlkData2& self, bool recalc) const
{
    const bool income = IsIncome();
    const auto give = [&](const char* code, int cell, bool negate, bool firstOnly) {
        const int type = FindBlockTypeByCode(code);
        if (type < 0 || !self.GetCollection())
            return;
        const int count = self.GetCollection()->GetBlockCount(type);
        for (int i = 0; i < (firstOnly ? std::min(count, 1) : count); ++i)
        {
            CBlkData2* target = self.GetBlockAt(type, i);
            CNum* amount = target ? NumCell(*target, cell) : nullptr;
            if (!amount)
                continue;
            amount->Assign(WholeTotal(negate), false, amount->GetDecimals());
            // The state is copied as well as the amount, so an empty or invalid total shows as
            // such in the receiver.
            amount->SetStateWithoutHook(WholeTotal(negate).GetState());
            amount->OnValueChanged();
            // The cell number goes in as the calculation key. 074 compares that key with its
            // booked adjustment rows to see that its taxable result must be fetched again.
            if (recalc)
                target->Recalculate(cell, 0);
        }
    };
    // The cell numbers here are also the keys that GetReferenceAmount answers in both blocks. A
    // change to a number or a sign must be made in both places, or pushed and requested amounts
    // differ.
    give("074", income ? 12000 : 12001, income, true);
    give("060", income ? 10009 : 10011, false, false);
    give("015", income ? 2000 : 2070, false, false);
}

// Works from the code totals and not from the rows on the page, so it does not depend on whether
// the accounts fitted. An empty total is reported as 0, which gives every listed code a field.
std::vector<STaxReturnField> CFieldCodeBlockLogic::FieldsOfForm(int companyForm) const
{
    std::vector<STaxReturnField> fields;
    for (const SFieldCode& code : Codes(companyForm))
    {
        CNum2 amount = CodeTotal(code.sru);
        if (amount.IsEmpty())
            amount = CNum2(0);
        fields.push_back({FieldNumber(code.sru, companyForm), code.sru, 1, amount});
    }
    return fields;
}

// ---- 072 --------------------------------------------------------------------

CBlk072::CBlk072() { SetType(kBlk072Type); }

void CBlk072::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // The cells are members and are bound once, even if the block is attached again; the rows are
    // refilled at each attach, without handing the total on.
    if (!m_bound)
    {
        m_cells.Bind(*this, [](int local) { return local; }, false);
        m_bound = true;
    }
    m_cells.WriteHeadings(LedgerCompanyForm(), false);
    if (!FillRows(true))
        FillRows(false);
    m_cells.SumCodeTotals();
}

void CBlk072::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    Recalculate(0, 0);
}

// The reference stays valid because the lists are static. The row order follows the list order.
const std::vector<SFieldCode>& CBlk072::Codes(int companyForm) const
{
    static const std::vector<SFieldCode> codes{
        {7752, "Ackordsvinster"}, {7753, "Utdelning"}, {7754, "Andra bokförda intäkter"}};
    static const std::vector<SFieldCode> partnership{{7752, "Ackordsvinster"}, {7754, "Andra bokförda intäkter"}};
    return companyForm == 3 ? partnership : codes;
}

CNum2 CBlk072::FreeTableTotal() const { return CNum2(m_cells.freeSum); }

// Fills the page from the top and gives up as soon as a code group does not fit, leaving the rows
// written so far. The caller must then call again without accounts, which starts by emptying the
// table.
bool CBlk072::FillRows(bool withAccounts)
{
    m_cells.EmptyRows();
    const int form = LedgerCompanyForm();
    int row = 0;
    for (const SFieldCode& code : Codes(form))
    {
        const std::vector<CTaxSruAccount> accounts = TaxAccountsOfSru(code.sru);
        const int n = static_cast<int>(accounts.size());
        // A code group leaves the page's last row free; without its
        // accounts a code takes one row.
        const int needed = withAccounts ? (n > 0 ? n + 1 : 2) : 1;
        // Groups may fill rows 0-26, leaving row 27 for the free table's line. Groups of 10, 9 and
        // 5 accounts need 11 + 10 + 6 = 27 rows and fit; a sixth account in the last group makes
        // 28 and fails. Accounts with empty balances count here although they get no row.
        if (row + needed >= kRows)
            return false;
        WriteCodeRow(m_cells, row++, code, form, CodeTotal(code.sru));
        if (!withAccounts)
            continue;
        if (n == 0)
            WriteNoteRow(m_cells, row++);
        for (const CTaxSruAccount& account : accounts)
        {
            if (account.balance.IsEmpty())
                continue;
            m_cells.account[row] = account.number;
            m_cells.text[row].SetText(account.name);
            m_cells.balance[row] = AccountAmount(account.balance);
            ++row;
        }
    }
    m_cells.text[row].SetText("Andra intäkter enligt uppställning nedan");
    // Goes into the balance column alone, since code 7754 already includes this amount; a code
    // total here would count it twice in the SUMMA.
    m_cells.balance[row] = m_cells.freeSum;
    return true;
}

void CBlk072::RebuildRows(bool recalc)
{
    if (!m_bound)
        return;
    // Without room for the accounts the codes stand alone; they always fit,
    // so the SUMMA is the sum of every code.
    if (!FillRows(true))
        FillRows(false);
    // Accounts are linked under the block's id, so a block whose id is still negative skips this
    // step but still hands its total on.
    if (GetId() >= 0)
        TaxLinkAccounts(kBlk072Type, GetId(), CodesOf(Codes(LedgerCompanyForm())),
                        AccountsOf(Codes(LedgerCompanyForm())));
    m_cells.SumCodeTotals();
    PassTotalOn(*this, recalc);
}

// Any change rebuilds everything, so both arguments are ignored. freeSum must be set before
// RebuildRows, which reads it through FreeTableTotal.
void CBlk072::Recalculate(int, int)
{
    if (!m_bound)
        return;
    // The free table's total is shown only when it is not zero.
    CNum2 parts(0);
    for (const CBlkNum2E& part : m_cells.part)
        parts.Add(part, parts);
    // Parts of 100 and -100 leave the cell empty, and an empty free table does not turn an empty
    // code total into 0. An invalid sum is kept as it is.
    if (parts.IsValue() && parts == CNum2(0))
        parts.SetStateWithoutHook(VALUESTATE_EMPTY);
    m_cells.freeSum = parts;
    m_cells.WriteHeadings(LedgerCompanyForm(), false);
    RebuildRows(true);
}

int CBlk072::OnCellCommand(int cellId)
{
    // When the unlocking is declined the command ends with 0 before anything is opened. Without
    // closing information there is nothing to ask.
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == CFieldCodeCells::kButton)
        OpenTaxCalculation(*this);
    return 1;
}

int CBlk072::ShowFocusAccount(int cellId) { return m_cells.AccountOfCell(cellId); }

// The range runs from the first kKind cell, 1400, to the last kPart cell, 1500 + 2.
const CBlkRowTable* CBlk072::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1400, 1502, 3, {1500, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

// Answers with the same sign as PassTotalOn: positive for 2000 and 10009, negated for 12000. Other
// keys go to the base class.
void CBlk072::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if (key == 2000 || key == 10009)
        a = WholeTotal(false);
    else if (key == 12000)
        a = WholeTotal(true);
    else
        CBlkData2::GetReferenceAmount(requesterType, key, a);
}

void CBlk072::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < CFieldCodeCells::kFreeRows; ++i)
    {
        m_cells.kind[i].SetText("");
        m_cells.booked[i].SetEmpty();
        m_cells.part[i].SetEmpty();
    }
    m_cells.freeSum.SetEmpty();
    // The account rows come back from the ledger here, and the receivers get the total without the
    // free table.
    Recalculate(0, CFieldCodeCells::kPart);
}

// ---- 073 --------------------------------------------------------------------

CBlk073Page::CBlk073Page(CBlk073& block) : CBlkVariabler(block) {}

void CBlk073Page::RegisterCells(int page)
{
    m_index = page;
    CBlkVariabler::RegisterCells(page);
    m_cells.Bind(m_block, [this, page](int local) { return Register(page, local); }, true);
    // In 073 cell 1760 labels the SUMMA, so the base class is pointed to it.
    m_sumLabel = &m_cells.head1760;
}

// Recomputes the whole page whichever cell changed. FillRows relies on the sums set here for the
// first page, so this has to run before it.
void CBlk073Page::ComputePage(int, int page)
{
    m_cells.WriteHeadings(LedgerCompanyForm(), true);
    CNum2 parts(0);
    for (const CBlkNum2E& part : m_cells.part)
        parts.Add(part, parts);
    m_cells.partSum = parts;
    CNum2 vatTotal = EmptyNum();
    for (int i = 0; i < CFieldCodeCells::kFreeRows; ++i)
    {
        const CNum& rate = m_cells.vatRate[i];
        const CNum& basis = m_cells.vatBasis[i];
        // A missing rate or basis leaves the VAT empty, and an unreadable one makes it invalid. A
        // rate of 25 on a basis of 400 gives 25 / 100 * 400 = 100.
        if (rate.IsEmpty() || basis.IsEmpty())
            m_cells.vat[i].SetEmpty();
        else if (!rate.IsValue() || !basis.IsValue())
            m_cells.vat[i].SetInvalid();
        else
            m_cells.vat[i] = CNum2(rate.ToDouble() / 100.0 * basis.ToDouble());
        vatTotal = AddNonEmpty(vatTotal, m_cells.vat[i]);
    }
    m_cells.freeSum = vatTotal;
    // The free table is typed on the first page only.
    if (page > 0)
        for (int i = 0; i < CFieldCodeCells::kFreeRows; ++i)
            for (int base : {CFieldCodeCells::kKind, CFieldCodeCells::kBooked, CFieldCodeCells::kPart,
                             CFieldCodeCells::kVatRate, CFieldCodeCells::kVatBasis})
                m_block.SetCellEditable(page * kPageIdStep + base + i, false);
}

CNum2 CBlk073Page::FreeTableTotal() const { return AddNonEmpty(CNum2(m_cells.partSum), m_cells.freeSum); }

void CBlk073Page::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int i = 0; i < CFieldCodeCells::kFreeRows; ++i)
    {
        m_cells.kind[i].SetText("");
        for (CBlkNum2E* cell : {&m_cells.booked[i], &m_cells.part[i], &m_cells.vatRate[i], &m_cells.vatBasis[i]})
            cell->SetEmpty();
    }
    m_cells.partSum.SetEmpty();
    ComputePage(CFieldCodeCells::kVatRate, page);
}

CBlk073::CBlk073() : CBlkData2Multi(kBlk073Type) { SetInitialPages(1); }

void CBlk073::Attach(CBlkCollection* collection, int index)
{
    CBlkData2Multi::Attach(collection, index);
    // The page sums come first, because code 7653 takes the free table of page 0 into its total.
    for (int n = 0; n < GetPageCount(); ++n)
        PageAt(n).ComputePage(0, n);
    FillRows();
}

void CBlk073::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    Recalculate(0, 0);
}

void CBlk073::EnsurePages(int n)
{
    // The old value is put back instead of false, so a call made during a fill does not end the
    // protection of that fill.
    const bool filling = m_filling;
    m_filling = true;
    CBlkData2Multi::EnsurePages(n);
    m_filling = filling;
}

const std::vector<SFieldCode>& CBlk073::Codes(int) const
{
    static const std::vector<SFieldCode> codes{{7653, "Andra bokförda kostnader"},
                                               {7652, "Nedskrivning av finansiella tillgångar"}};
    return codes;
}

// Each page's first row carries the SUMMA before it, so the last page holds the whole total;
// adding the pages together would count the carried sums again.
CNum2 CBlk073::Total() const
{
    if (GetPageCount() == 0)
        return CNum2(0);
    return CNum2(PageAt(GetPageCount() - 1).Cells().sum);
}

CNum2 CBlk073::FreeTableTotal() const { return GetPageCount() > 0 ? PageAt(0).FreeTableTotal() : EmptyNum(); }

bool CBlk073::NextPage(int& row)
{
    const int last = GetPageCount() - 1;
    // The page is summed before the new one is added, since its SUMMA becomes the carried amount
    // in row 0 of the new page.
    PageAt(last).Cells().SumCodeTotals();
    if (!AddPage(false))
        return false;
    CFieldCodeCells& cells = PageAt(last + 1).Cells();
    PageAt(last + 1).ComputePage(0, last + 1);
    cells.text[0].SetText(kCarried);
    cells.codeTotal[0] = PageAt(last).Cells().sum;
    row = 1;
    return true;
}

void CBlk073::FillRows()
{
    if (m_filling || GetPageCount() == 0)
        return;
    // While this is set, Recalculate and a nested FillRows return at once, so page changes made
    // here cannot restart the fill.
    m_filling = true;
    for (int n = 0; n < GetPageCount(); ++n)
        PageAt(n).Cells().EmptyRows();
    while (GetPageCount() > 1)
        RemoveLastPage(false);
    const int form = LedgerCompanyForm();
    // Looks up the last page at every call, so rows written after a page break land on the new
    // page.
    const auto cells = [this]() -> CFieldCodeCells& { return PageAt(GetPageCount() - 1).Cells(); };
    int row = 0;
    bool room = true;
    // A row of its own needs a free row on the page, an account row leaves
    // the last row free; at the page limit the rows stop.
    const auto ensure = [&](int rowsLeft) { return row < kRows - rowsLeft || (room = NextPage(row)); };
    for (const SFieldCode& code : Codes(form))
    {
        if (!ensure(0))
            break;
        const std::vector<CTaxSruAccount> accounts = TaxAccountsOfSru(code.sru);
        WriteCodeRow(cells(), row++, code, form, CodeTotal(code.sru));
        if (accounts.empty())
        {
            if (!ensure(0))
                break;
            WriteNoteRow(cells(), row++);
        }
        for (const CTaxSruAccount& account : accounts)
        {
            if (account.balance.IsEmpty())
                continue;
            if (!ensure(1))
                break;
            cells().account[row] = account.number;
            cells().text[row].SetText(account.name);
            cells().balance[row] = account.balance;
            ++row;
        }
        // The break above leaves just the account loop; this one ends the codes too when no
        // further page could be added.
        if (!room)
            break;
    }
    const CNum2 freeTable = FreeTableTotal();
    if (room && !freeTable.IsEmpty() && ensure(0))
    {
        cells().text[row].SetText("Andra kostnader enligt uppställning");
        // A balance without a code total, because the amount is already part of code 7653.
        cells().balance[row] = freeTable;
    }
    // Runs from the first page so that each carried sum is final when it is copied. If page 0 sums
    // to 500 and page 1 has codes of 200, page 1 carries 500 and its SUMMA is 700.
    for (int n = 0; n < GetPageCount(); ++n)
    {
        if (n > 0)
            PageAt(n).Cells().codeTotal[0] = PageAt(n - 1).Cells().sum;
        PageAt(n).Cells().SumCodeTotals();
    }
    m_filling = false;
}

// The rows are filled before the hand-over, since the total is read from the last page. Codes
// ignores the company form here, so 0 serves as the argument.
void CBlk073::RebuildRows(bool recalc)
{
    FillRows();
    if (GetId() >= 0)
        TaxLinkAccounts(kBlk073Type, GetId(), CodesOf(Codes(0)), AccountsOf(Codes(0)));
    PassTotalOn(*this, recalc);
}

void CBlk073::Recalculate(int calcKey, int cellId)
{
    // Filling the rows or adding pages may lead back here; a rebuild at that point would remove
    // pages still in use.
    if (m_filling)
        return;
    for (int n = 0; n < GetPageCount(); ++n)
        PageAt(n).ComputePage(cellId, n);
    (void)calcKey;
    RebuildRows(true);
}

int CBlk073::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    // Every page's button opens the tax calculation.
    if (CBlkVariabler::PageLocalCellId(cellId) == CFieldCodeCells::kButton)
        OpenTaxCalculation(*this);
    return 1;
}

// Splits the id into page and local cell. A page beyond the present count gives 0, as pages come
// and go with the number of accounts.
int CBlk073::ShowFocusAccount(int cellId)
{
    const int page = cellId / kPageIdStep;
    if (page >= GetPageCount())
        return 0;
    return PageAt(page).Cells().AccountOfCell(cellId % kPageIdStep);
}

const CBlkRowTable* CBlk073::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1400, 1702, 6, {1450, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk073::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if (key == 2070 || key == 10011 || key == 12001)
        a = WholeTotal(false);
    else
        CBlkData2Multi::GetReferenceAmount(requesterType, key, a);
}
