/*
 * Computes two forms whose cells come from static tables handed to the list block. In the first,
 * an edit in one of two monthly columns renews that month's difference and then the three column
 * totals, while the month names are set on construction and on each header refresh. The second
 * ignores which cell changed and recomputes its four section differences from scratch.
 */
#include "blocks/vat/blk066_050.h"

#include "blocks/vat/vat_fiscal_year.h"
#include "blocks/vat/vat_texts.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
const SListTable& Table066()
{
    static const SListTable table = [] {
        SListTable s;
        s.type = kBlk066Type;
        // The totals entry has three rows ten apart, 1610, 1620 and 1630, one for each amount
        // column.
        s.cells = {SListColumn{1000, 12, EListCell::Text, 9},   SListColumn{1100, 12, EListCell::Whole},
                   SListColumn{1200, 12, EListCell::Whole},     SListColumn{1300, 12, EListCell::Whole},
                   SListColumn{1400, 12, EListCell::Date, 9999}, SListColumn{1500, 12, EListCell::Text, 35},
                   SListColumn{1610, 3, EListCell::Whole, 99999999, 10}, SListColumn{1640, 1, EListCell::Text, 999}};
        s.clearColumns = {1100, 1200, 1300, 1400, 1500, 1610, 1620, 1630, 1640};
        return s;
    }();
    return table;
}

const SListTable& Table050()
{
    static const SListTable table = [] {
        SListTable s;
        s.type = kBlk050Type;
        for (int cell : {1010, 1040, 1090, 1120, 1220, 1250, 1350, 1380})
            s.cells.push_back(SListColumn{cell, 1, EListCell::Int, 9999});
        for (int cell : {1020, 1050, 1100, 1130, 1160, 1170, 1190, 1200, 1230, 1260, 1290, 1300, 1320, 1330, 1360,
                         1390})
            s.cells.push_back(SListColumn{cell, 1, EListCell::Text});
        for (int cell : {1000, 1030, 1060, 1070, 1080, 1110, 1140, 1150, 1180, 1210, 1240, 1270, 1280, 1310, 1340,
                         1370, 1400, 1410})
            s.cells.push_back(SListColumn{cell, 1, EListCell::Amount});
        return s;
    }();
    return table;
}
} // namespace

// ---- 066 ------------------------------------------------------------------------------

CBlk066::CBlk066() : CListBlock(Table066())
{
    SetMonthLabels();
}

void CBlk066::SetMonthLabels()
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    const int first = GetVatFiscalYear(start, end) ? start.GetMonth() : 1;
    const std::string names = LoadResString(kStrVatMonthNames);
    // The modulo wraps into the next calendar year: with a start in May, row 0 takes name 4 (May)
    // and row 8 takes (4 + 8) % 12 = 0, January.
    for (int r = 0; r < 12; ++r)
        Text(1000 + r).SetText(GetDelimitedField(names, (first - 1 + r) % 12, '\t'));
}

void CBlk066::RefreshHeaderCells()
{
    CListBlock::RefreshHeaderCells();
    SetMonthLabels();
}

void CBlk066::ComputeLines(int cellId)
{
    int row = LineInColumn(cellId, 1100, 12);
    if (row < 0)
        row = LineInColumn(cellId, 1200, 12);
    // Edits outside the two input columns change neither differences nor totals.
    if (row < 0)
        return;
    CNum0 difference;
    // An edit of cell 1203 gives row 3, so 1103 less 1203 goes to 1303. This must come before the
    // totals, because the third one adds up the differences 1300-1311.
    Num(1100 + row).Subtract(Num(1200 + row), difference);
    Num(1300 + row) = difference;
    for (int column = 0; column < 3; ++column)
    {
        CNum0 total(0);
        for (int r = 0; r < 12; ++r)
            total.Add(Num(1100 + 100 * column + r), total);
        Num(1610 + 10 * column) = total;
    }
}

// ---- 050 ------------------------------------------------------------------------------

CBlk050::CBlk050() : CListBlock(Table050()) {}

void CBlk050::ComputeLines(int /*cellId*/)
{
    // Per section: the count or the statements less the ledger balances.
    struct
    {
        std::initializer_list<int> counted, ledger;
        int difference;
    } sections[] = {{{1000}, {1030, 1060}, 1070},
                    {{1080}, {1110, 1140}, 1150},
                    {{1180, 1210}, {1240, 1270}, 1280},
                    {{1310, 1340}, {1370, 1400}, 1410}};
    for (const auto& section : sections)
    {
        // Tells a section nobody has filled in from one that balances: the former gets an empty
        // difference, the latter 0.
        bool any = false;
        CNum2 total(0);
        for (int cell : section.counted)
        {
            any = any || !Num(cell).IsEmpty();
            total.Add(Num(cell), total);
        }
        for (int cell : section.ledger)
        {
            any = any || !Num(cell).IsEmpty();
            // With 300 and 200 in cells 1180 and 1210 against 450 and 20 in 1240 and 1270, cell
            // 1280 becomes 30. A positive result means more was counted than the ledger shows.
            total.Subtract(Num(cell), total);
        }
        if (any)
            Num(section.difference) = total;
        else
            Num(section.difference).SetEmpty();
    }
}
