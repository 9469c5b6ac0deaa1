/*
 * Binds, heads and sums a monthly VAT reconciliation whose pages hold six months and a running
 * "Summa" column. The block object picks two or three pages from the length of the fiscal year,
 * while the page object binds the cells, writes the month headings and computes the rows. Amounts
 * go down each month column into the sum rows and then across into "Summa", which starts from the
 * previous page's value, so pages must be computed in ascending order. The page count has to be
 * settled before the headings are written.
 */
#include "blocks/vat/blk111.h"

#include "blocks/routines/blk_routines.h"
#include "blocks/vat/vat_fiscal_year.h"
#include "blocks/vat/vat_texts.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
// Period cells of each row, then its "Summa" cell; the ids are the stored
// keys of the form and follow no pattern.
constexpr int kIds[CBlk111Variabler::kRows][7] = {
    {1110, 1120, 1130, 1140, 1150, 1160, 1170}, {1230, 1760, 1970, 2180, 2740, 2890, 1490},
    {1240, 1770, 1980, 2190, 2750, 2900, 1500}, {1250, 1780, 1990, 2200, 2760, 2910, 1510},
    {1260, 1790, 2000, 2210, 2770, 2920, 1520}, {1270, 1800, 2010, 2220, 2780, 2930, 1530},
    {1280, 1810, 2020, 2230, 2790, 2940, 1540}, {1290, 1820, 2030, 2240, 2800, 2950, 1550},
    {1300, 1830, 2040, 2250, 2810, 2960, 1560}, {1310, 1840, 2050, 2260, 2820, 2970, 1570},
    {1320, 1850, 2060, 2270, 2830, 2980, 1580}, {1330, 1860, 2070, 2280, 2840, 2990, 1590},
    {1340, 1870, 2080, 2290, 2850, 3000, 1600}, {1350, 1880, 2090, 2300, 2860, 3010, 1610},
    {1360, 1890, 2100, 2310, 2870, 3020, 1620}, {1180, 1900, 2110, 2320, 2880, 3030, 1630},
    {1370, 1910, 2120, 2330, 2680, 3040, 1640}, {1380, 1920, 2130, 2340, 2690, 3050, 1650},
    {1390, 1930, 2140, 2350, 2700, 3060, 1660}, {1400, 1940, 2150, 2360, 2710, 3070, 1670},
    {1410, 1950, 2160, 2370, 2720, 3080, 1680}, {1420, 1960, 2170, 2380, 2730, 3090, 1690},
    {1430, 2390, 2450, 2510, 2560, 2620, 1700}, {1440, 2400, 2460, 2520, 2570, 2630, 1710},
    {1450, 2410, 2470, 2530, 2580, 2640, 1720}, {3160, 2420, 2480, 1460, 2590, 2650, 1730},
    {1470, 2430, 2490, 2540, 2600, 2660, 1740}, {1480, 2440, 2500, 2550, 2610, 2670, 1750}};

// Rows 16, 17, 20 and 21 hold dates and voucher numbers in their periods.
int TextRowIndex(int row)
{
    switch (row)
    {
    case 16: return 0;
    case 17: return 0;
    case 20: return 1;
    case 21: return 1;
    default: return -1;
    }
}

bool IsDateRow(int row)
{
    return row == 16 || row == 20;
}

// Adds up in a local total and writes the target last, so a target that is also an operand is read
// with its old value. A null `minus` subtracts nothing.
void Sum(CNum& target, std::initializer_list<const CNum*> plus, const CNum* minus = nullptr)
{
    CNum0 total(0);
    for (const CNum* cell : plus)
        total.Add(*cell, total);
    if (minus)
        total.Subtract(*minus, total);
    target = total;
}

// Counts both end months: July 2023 to June 2024 gives 12 + 6 - 7 + 1 = 12. SetHeadings and
// AdjustPageCount treat the 0 as an unknown year, not as a short one.
int FiscalMonths(CPDate& start, CPDate& end)
{
    if (!GetVatFiscalYear(start, end))
        return 0;
    return (end.GetYear() - start.GetYear()) * 12 + end.GetMonth() - start.GetMonth() + 1;
}
} // namespace

// The row must be 0 to 27 and the column 0 to 6; neither is checked.
int CBlk111Variabler::CellOf(int row, int column)
{
    return kIds[row][column];
}

CBlk111Variabler::CBlk111Variabler(CBlk111& block) : CBlkVariabler(block), m_owner(block) {}

void CBlk111Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 7; ++column)
        {
            const int id = Register(page, kIds[row][column]);
            const int text = TextRowIndex(row);
            // The "Summa" cell of a date or voucher row is still bound as an amount, so the text
            // arrays need just six columns.
            if (column == 6 || text < 0)
                m_amounts[row][column].Bind(m_block, id, 0, 99999999);
            else if (IsDateRow(row))
                m_dates[text][column].Bind(m_block, id);
            else
                m_vouchers[text][column].Bind(m_block, id, 0, 20);
        }
    // Headings take ids 3100 to 3150 and notes 1190 to 1220, which kIds leaves free; a row added
    // to the table must not reuse them.
    for (int c = 0; c < 6; ++c)
        m_headings[c].Bind(m_block, Register(page, 3100 + 10 * c), 0, 20);
    for (int n = 0; n < 4; ++n)
        m_notes[n].Bind(m_block, Register(page, 1190 + 10 * n), 0, 50);
}

void CBlk111Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (CBlkString& heading : m_headings)
        heading.SetText("");
    for (CBlkString& note : m_notes)
        note.SetText("");
    for (auto& row : m_amounts)
        for (auto& cell : row)
            cell.SetEmpty();
    for (auto& row : m_dates)
        for (auto& date : row)
            date = CPDate(EDateInit::Unset);
    for (auto& row : m_vouchers)
        for (auto& voucher : row)
            voucher.SetText("");
}

void CBlk111Variabler::AfterClearPage(int page)
{
    if (page == 0)
        m_owner.AdjustPageCount();
    SetHeadings(page);
}

void CBlk111Variabler::SetHeadings(int page)
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    if (FiscalMonths(start, end) == 0)
    {
        const CPDate today;
        start = CPDate(today.GetYear(), 1, 1);
        end = CPDate(today.GetYear(), 12, 31);
    }
    // The month labels of the newer form, with no limit at the year's end.
    int m = page < 2 ? start.GetMonth() + 6 * page : start.GetMonth();
    // On pages 1 and 2 this is the year for the next January heading. For September 2022 to
    // February 2024 the January on page 2 is start year + 2; for January 2022 to June 2023 page 2
    // opens with January of start year + 1.
    int year = page == 0 ? start.GetYear()
               : page == 1 ? start.GetYear() + 1
                           : start.GetYear() + (end.GetYear() - start.GetYear() != 1 ? 2 : 1);
    const std::string names = LoadResString(kStrVatMonthNames);
    for (int k = 1; k <= 6; ++k)
    {
        std::string yearText;
        // The year stands on the block's first month and on each January, where 13 is January
        // counted on from December. A year starting in September 2023 shows 2023 in the first
        // column and 2024 in the fifth.
        if ((k == 1 && page == 0) || m == 1 || m == 13)
            yearText = std::to_string(year++);
        // The counter runs past 12 to 13 before it wraps; the label is the one before it.
        const int label = AdvancePeriodCounter(m) - 1;
        m_headings[k - 1].SetText(GetDelimitedField(names, label, '\t') + " " + yearText);
    }
}

void CBlk111Variabler::ComputePage(int page)
{
    for (int c = 0; c < 6; ++c)
    {
        auto A = [&](int row) { return &m_amounts[row][c]; };
        // Row 15 must come before row 19, which adds it. The other sum rows read entered rows
        // alone.
        Sum(m_amounts[15][c], {A(8), A(9), A(10), A(11), A(12), A(13)}, A(14));
        Sum(m_amounts[19][c], {A(15), A(18)});
        Sum(m_amounts[23][c], {A(0), A(5), A(6), A(7)}, A(22));
        Sum(m_amounts[25][c], {A(2)}, A(24));
        Sum(m_amounts[27][c], {A(5)}, A(26));
    }
    CBlk111Variabler* previous = page > 0 ? &m_owner.PageAt(page - 1) : nullptr;
    for (int row = 0; row < kRows; ++row)
    {
        // With 600 in the months of page 0 and 700 in those of page 1, page 1 shows 1300.
        CNum0 total;
        total.SetEmpty();
        if (previous)
            previous->Amount(row, 6).Add(total, total);
        if (TextRowIndex(row) < 0)
        {
            // Date and voucher rows skip this block, so their "Summa" on the first page is stored
            // empty and not as a sum.
            total.Add(CNum0(0), total);
            for (int c = 0; c < 6; ++c)
                total.Add(m_amounts[row][c], total);
        }
        m_amounts[row][6] = total;
    }
}

CBlk111::CBlk111() : CBlkData2Multi(kBlk111Type)
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    // An unknown fiscal year counts as 0 months and so starts with two pages.
    SetInitialPages(FiscalMonths(start, end) > 12 ? 3 : 2);
}

std::unique_ptr<CBlkVariabler> CBlk111::CreatePage()
{
    return std::make_unique<CBlk111Variabler>(*this);
}

std::vector<int> CBlk111::GetPageLayoutList() const
{
    return {158, 206, 156, -1};
}

// Changes the count by one page at most per call, and keeps the pages as they are while the fiscal
// year is unknown.
void CBlk111::AdjustPageCount()
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    const int months = FiscalMonths(start, end);
    if (months == 0)
        return;
    if (months > 12 && GetPageCount() < 3)
        AddPage(false);
    else if (months <= 12 && GetPageCount() > 2)
        RemoveLastPage(false);
}

void CBlk111::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int p = 0; p < GetPageCount(); ++p)
        PageAt(p).ComputePage(p);
}

void CBlk111::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    // Comes before the loop so that a page added here gets its headings in the same pass.
    AdjustPageCount();
    for (int p = 0; p < GetPageCount(); ++p)
        PageAt(p).SetHeadings(p);
}

// Nothing can be returned from here, so a bad count is kept in the flag until ReadExtraData fails
// the record. The base class is then not asked for pages.
void CBlk111::EnsurePages(int n)
{
    if (n < 0 || n > kMaxBlockPages)
        m_badPageCount = true;
    else
        CBlkData2Multi::EnsurePages(n);
}

bool CBlk111::ReadExtraData(CBlkReader& in, int version)
{
    return !m_badPageCount && CBlkData2Multi::ReadExtraData(in, version);
}
