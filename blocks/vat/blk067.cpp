/*
 * Keeps a VAT reconciliation with six months to a page, one column per month, and return, payment
 * and check rows below each other. CBlk067Variabler binds the cells of one page and computes its
 * columns; CBlk067 runs the pages, reads the file and orders the layout. When reading, a page
 * count out of range is remembered by EnsurePages and makes ReadExtraData fail, and the file
 * version is kept until UpgradeHook has moved the rows of older files. The tables of column start
 * cells serve binding, locking and keyboard order alike, so a change to them affects all three.
 */
#include "blocks/vat/blk067.h"

#include "blocks/blk_layout.h"
#include "blocks/vat/vat_fiscal_year.h"

#include <algorithm>
#include "blocks/vat/vat_texts.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
constexpr int kReturnStarts[6] = {1160, 1260, 1360, 1460, 1560, 1660};
// The first two columns of the payment rows are stored out of order.
constexpr int kPaymentStarts[6] = {2050, 2020, 2080, 2180, 2280, 2380};
constexpr int kCheckStarts[6] = {2740, 2840, 2940, 3040, 3140, 3240};
constexpr int kLastOldFormatVersion = 57;

// Ordered like the running number LabelId takes: return rows, payment rows, check rows.
// ComputePage reads one entry for every label, so a new row needs its text inserted at the
// matching place.
const char* const kLabels[] = {
    "1. Utgående moms 25%", "2. Utgående moms 12%", "3. Utgående moms 6 %", "4. Utgående moms på förvärv från EU",
    "5. Utgående moms på tjänsteförvärv från utlandet", "6. Avdragsgill ingående moms (-)  ",
    "7. Skatt att betala eller få tillbaka", "Omsättning enligt momsdeklaration",
    "8. Skattepl. omsättning inom landet exkl moms", "9. Skattefri omsättning inom landet ", "10. Exportomsättning",
    "11. Värde av varuleveranser till EU", "12. Värde av varuförvärv från EU ", "Inbetalt (-)/återbetalt belopp(+)",
    "Differens (- fordran/+ skuld)", "Summa enligt kvartalsredovisning", "Differens momsdeklaration-kvartalsredovisning",
    "", "Bokförd omsättning", "Differens omsättning: momsdeklaration-bokförd", "Bokfört varuförvärv från EU ",
    "Diff varuförv. fr. EU: redovisad - bokförd"};

// Maps a running number to one of three separate id ranges, starting at 1060, 2000 and 2640.
int LabelId(int n)
{
    if (n < CBlk067Variabler::kReturnRows)
        return 1060 + n;
    n -= CBlk067Variabler::kReturnRows;
    if (n < CBlk067Variabler::kPaymentRows)
        return 2000 + n;
    return 2640 + n - CBlk067Variabler::kPaymentRows;
}

void Sum(CNum& target, std::initializer_list<const CNum*> plus, const CNum* minus = nullptr)
{
    // Collected in a local, so the target is written only once the total is complete.
    CNum0 total(0);
    for (const CNum* cell : plus)
        total.Add(*cell, total);
    if (minus)
        total.Subtract(*minus, total);
    target = total;
}
} // namespace

CBlk067Variabler::CBlk067Variabler(CBlk067& block) : CBlkVariabler(block) {}

void CBlk067Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    m_page = page;
    for (int c = 0; c < 6; ++c)
    {
        m_headings[c].Bind(m_block, Register(page, 1000 + 10 * c), 0, 99999999);
        for (int r = 0; r < kReturnRows; ++r)
            m_returns[r][c].Bind(m_block, Register(page, kReturnStarts[c] + r), 0, 99999999);
        for (int r = 0; r < kPaymentRows; ++r)
            m_payments[r][c].Bind(m_block, Register(page, kPaymentStarts[c] + r), 0, 99999999);
        for (int r = 0; r < kCheckRows; ++r)
            m_checks[r][c].Bind(m_block, Register(page, kCheckStarts[c] + r), 0, 99999999);
        m_paidDates[c].Bind(m_block, Register(page, 1760 + 10 * c));
        m_paidVouchers[c].Bind(m_block, Register(page, 1820 + 10 * c), 0, 20);
        m_differenceDates[c].Bind(m_block, Register(page, 2480 + 10 * c));
        m_differenceVouchers[c].Bind(m_block, Register(page, 2540 + 10 * c), 0, 20);
    }
    // Labels exist once per page, not once per month column.
    for (int n = 0; n < kReturnRows + kPaymentRows + kCheckRows; ++n)
        m_labels[n].Bind(m_block, Register(page, LabelId(n)), 0, 99999999);
    for (int n = 0; n < 4; ++n)
        m_notes[n].Bind(m_block, Register(page, 2600 + 10 * n), 0, 50);
}

void CBlk067Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int c = 0; c < 6; ++c)
    {
        for (auto& row : m_returns)
            row[c].SetEmpty();
        for (auto& row : m_payments)
            row[c].SetEmpty();
        for (auto& row : m_checks)
            row[c].SetEmpty();
        m_paidDates[c] = CPDate(EDateInit::Unset);
        m_differenceDates[c] = CPDate(EDateInit::Unset);
        m_paidVouchers[c].SetText("");
        m_differenceVouchers[c].SetText("");
    }
    for (CBlkString& note : m_notes)
        note.SetText("");
}

void CBlk067Variabler::AfterClearPage(int page)
{
    // ClearPage leaves the headings alone; they are written anew here from the fiscal year.
    SetPeriodHeadings(page);
}

void CBlk067Variabler::SetPeriodHeadings(int page)
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    // Without a fiscal year the months run from January.
    const int m = GetVatFiscalYear(start, end) ? start.GetMonth() : 1;
    const std::string names = LoadResString(kStrVatMonthNames);
    // Page 1 continues where page 0 ends: with a start in May its first column takes (4 + 6 + 0) %
    // 12 = 10, November.
    for (int c = 0; c < 6; ++c)
        m_headings[c].SetText(GetDelimitedField(names, (m - 1 + 6 * page + c) % 12, '\t'));
}

void CBlk067Variabler::ComputePage(int page)
{
    m_page = page;
    // Cells are locked through the block, which needs the id with the page's offset, whereas the
    // bound members already belong to their page.
    const int base = page * kPageIdStep;
    for (int c = 0; c < 6; ++c)
    {
        // Computed rows are closed to typing. Return row 7 and check row 2 are closed as well,
        // though no formula below fills them.
        for (int r : {6, 7})
            m_block.SetCellEditable(base + kReturnStarts[c] + r, false);
        m_block.SetCellEditable(base + kPaymentStarts[c] + 1, false);
        for (int r : {1, 2, 4, 6})
            m_block.SetCellEditable(base + kCheckStarts[c] + r, false);
    }
    for (int n = 0; n < kReturnRows + kPaymentRows + kCheckRows; ++n)
        m_labels[n].SetText(kLabels[n]);
    for (int c = 0; c < 6; ++c)
    {
        auto R = [&](int r) { return &m_returns[r][c]; };
        // Output tax less deductible input tax: 250, 120, 60, 0 and 0 less 300 give 130. This has
        // to run before the next line, which adds the payment to it; a payment entered as -130
        // then leaves a difference of 0.
        Sum(m_returns[6][c], {R(0), R(1), R(2), R(3), R(4)}, R(5));
        Sum(m_payments[1][c], {R(6), &m_payments[0][c]});
        Sum(m_checks[1][c], {R(11)}, &m_checks[0][c]);
        // The declared turnover of return rows 8 to 11 less the booked turnover typed in check row
        // 3.
        Sum(m_checks[4][c], {R(8), R(9), R(10), R(11)}, &m_checks[3][c]);
        Sum(m_checks[6][c], {R(12)}, &m_checks[5][c]);
    }
}

void CBlk067Variabler::ShiftRowsFromOldVersion()
{
    for (int c = 0; c < 6; ++c)
    {
        // Runs from the bottom up so that each row is copied before it is overwritten; the other
        // direction would spread old row 4 over all rows below. Rows 0 to 3 stay, old row 4 lands
        // in row 5, and row 4 is left empty for the row that older files lack.
        for (int r = kReturnRows - 1; r > 4; --r)
            m_returns[r][c] = m_returns[r - 1][c];
        m_returns[4][c].SetEmpty();
    }
}

CBlk067::CBlk067() : CBlkData2Multi(kBlk067Type)
{
    // Two pages of six columns cover twelve months.
    SetInitialPages(2);
}

std::unique_ptr<CBlkVariabler> CBlk067::CreatePage()
{
    return std::make_unique<CBlk067Variabler>(*this);
}

std::vector<int> CBlk067::GetPageLayoutList() const
{
    return {158, 179, 156, -1};
}

void CBlk067::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int p = 0; p < GetPageCount(); ++p)
        PageAt(p).ComputePage(p);
}

void CBlk067::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    for (int p = 0; p < GetPageCount(); ++p)
        PageAt(p).SetPeriodHeadings(p);
}

bool CBlk067::ReadExtraData(CBlkReader& in, int version)
{
    // Kept for UpgradeHook, which decides by it whether the rows must move.
    m_fileVersion = version;
    return !m_badPageCount && CBlkData2Multi::ReadExtraData(in, version);
}

void CBlk067::EnsurePages(int n)
{
    // No pages are created for such a count; the flag makes the later ReadExtraData return false.
    if (n < 0 || n > kMaxBlockPages)
        m_badPageCount = true;
    else
        CBlkData2Multi::EnsurePages(n);
}

void CBlk067::UpgradeHook(int flag)
{
    // The rows of older files move by the file's version, also when a new
    // closing is made from an earlier one: skipping it would leave amounts
    // under the wrong rows.
    if (m_fileVersion >= 0 && m_fileVersion <= kLastOldFormatVersion)
        for (int p = 0; p < GetPageCount(); ++p)
            PageAt(p).ShiftRowsFromOldVersion();
    // Forgetting the version keeps a second call from shifting the same rows again.
    m_fileVersion = -1;
    CBlkData2Multi::UpgradeHook(flag);
}

namespace
{
// The place of a value cell in the keyboard order: column by column, in
// each column the returns, the payment date and voucher, the payment rows,
// the difference date and voucher and the check rows; then the notes.
int ColumnOrder(int cell)
{
    for (int c = 0; c < 6; ++c)
    {
        // Each column gets a band of 1000 with sub-bands of 100 for its parts. Cell 2051, payment
        // row 1 of the first column, gives 1000 + 200 + 1 = 1201, while 2020 opens the payments of
        // the second column with 2200.
        const int base = 1000 * (c + 1);
        if (cell >= kReturnStarts[c] && cell < kReturnStarts[c] + CBlk067Variabler::kReturnRows)
            return base + cell - kReturnStarts[c];
        if (cell == 1760 + 10 * c)
            return base + 100;
        if (cell == 1820 + 10 * c)
            return base + 101;
        if (cell >= kPaymentStarts[c] && cell < kPaymentStarts[c] + CBlk067Variabler::kPaymentRows)
            return base + 200 + cell - kPaymentStarts[c];
        if (cell == 2480 + 10 * c)
            return base + 300;
        if (cell == 2540 + 10 * c)
            return base + 301;
        if (cell >= kCheckStarts[c] && cell < kCheckStarts[c] + CBlk067Variabler::kCheckRows)
            return base + 400 + cell - kCheckStarts[c];
    }
    // The notes get 9600 to 9630, which lies behind the sixth column's band.
    if (cell >= 2600 && cell <= 2630)
        return 7000 + cell;
    return -1;
}
} // namespace

void CBlk067::AdjustLayout(bool /*forPrint*/, int layout, BlkLayoutItem* items, int count, int /*page*/)
{
    if (layout != 179 || count < 30)
        return;
    // Labels, frames and headings keep their order in front; the value
    // cells follow in column order. No item is lost or added.
    std::stable_partition(items, items + count, [](const BlkLayoutItem& item) { return ColumnOrder(item.cell) < 0; });
    // With no value cell in the layout this is the end of the array, and the sort below has
    // nothing to do.
    BlkLayoutItem* firstCell =
        std::find_if(items, items + count, [](const BlkLayoutItem& item) { return ColumnOrder(item.cell) >= 0; });
    // Stable, so items that share a place keep their order among themselves.
    std::stable_sort(firstCell, items + count, [](const BlkLayoutItem& a, const BlkLayoutItem& b) {
        return ColumnOrder(a.cell) < ColumnOrder(b.cell);
    });
}
