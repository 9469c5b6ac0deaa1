/*
 * Computes two VAT tables whose cells are addressed by number. Block 131 sets two figures per box
 * against each other and carries the differences down to 1650. Block 132 adds a left column, a
 * right column and a further group of sums into 1300, which it offers for booking through the
 * helper of block 128. The entry lists feed both the tables and Clear, so a cell added to a list
 * is declared and emptied together. In block 132 a check box switches the left column off, and
 * Recalculate settles that state before it sums.
 */
#include "blocks/vat/blk131_132.h"

#include "blocks/vat/blk128.h"
#include "blocks/vat/vat_texts.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
void Sum(CListBlock& block, int target, std::initializer_list<int> plus, std::initializer_list<int> minus = {})
{
    CNum0 total(0);
    for (int cell : plus)
        total.Add(block.Num(cell), total);
    for (int cell : minus)
        total.Subtract(block.Num(cell), total);
    block.Num(target) = total;
}

SListColumn Whole(int cell)
{
    return SListColumn{cell, 1, EListCell::Whole, 999999999};
}

// ---- 131 ------------------------------------------------------------------------------

const std::vector<int>& Entries131()
{
    static const std::vector<int> cells = {
        1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1120, 1130, 1150, 1160, 1210, 1220, 1230,
        1240, 1250, 1260, 1270, 1280, 1290, 1300, 1310, 1320, 1340, 1350, 1370, 1390, 1392, 1393, 1401, 1402,
        1404, 1405, 1407, 1408, 1430, 1440, 1450, 1460, 1470, 1480, 1490, 1500, 1510, 1520, 1530, 1540, 1550,
        1560, 1570, 1580, 1590, 1600};
    return cells;
}

const SListTable& Table131()
{
    static const SListTable table = [] {
        SListTable s;
        s.type = kBlk131Type;
        s.cells = {SListColumn{1000, 1, EListCell::Text, 50}, SListColumn{1630, 1, EListCell::Date},
                   SListColumn{1660, 1, EListCell::Text, 99999}};
        for (int cell : Entries131())
            s.cells.push_back(Whole(cell));
        // Kept out of Entries131 because Recalculate writes these cells. 1640 is the exception: no
        // sum writes it, 1650 subtracts it, and Clear empties it by number.
        for (int cell : {1110, 1140, 1170, 1180, 1190, 1200, 1330, 1360, 1380, 1400, 1410, 1420, 1403, 1406, 1409,
                         1411, 1412, 1413, 1610, 1620, 1622, 1625, 1640, 1650})
            s.cells.push_back(Whole(cell));
        return s;
    }();
    return table;
}

// ---- 132 ------------------------------------------------------------------------------

const std::vector<int>& LeftColumn132()
{
    // Must stay a subset of Entries132, which declares the cells. The text cell 1010 follows the
    // same check box but is handled apart, since it is no number.
    static const std::vector<int> cells = {1030, 1050, 1070, 1140, 1160, 1180, 1211, 1221, 1231, 1220};
    return cells;
}

const std::vector<int>& Entries132()
{
    static const std::vector<int> cells = {1240, 1250, 1260, 1030, 1040, 1050, 1060, 1070, 1080, 1350, 1400,
                                           1450, 1140, 1150, 1160, 1170, 1180, 1190, 1511, 1521, 1531, 1211,
                                           1221, 1231, 1192, 1194, 1196, 1550, 1220, 1230};
    return cells;
}

const SListTable& Table132()
{
    static const SListTable table = [] {
        SListTable s;
        s.type = kBlk132Type;
        s.cells = {SListColumn{CBlkMomsSpec::kQuarterlyBox, 1, EListCell::Check},
                   SListColumn{1010, 1, EListCell::Text, 50}, SListColumn{1020, 1, EListCell::Text, 50}};
        for (int cell : Entries132())
            s.cells.push_back(Whole(cell));
        for (int cell : {1090, 1100, 1270, 1200, 1210, 1500, 1541, 1543, 1545, 1110, 1120, 1130, 1280, 1290, 1300})
            s.cells.push_back(Whole(cell));
        // The payment rows: period, date, amount, comment.
        for (int row = 0; row < 5; ++row)
        {
            // The rows start at 1310, 1360, 1410, 1460 and 1510 and use offsets 0 to 30. Offset 40
            // belongs to other cells: 1350, 1400, 1450, 1500 and 1550. Clear repeats this formula
            // and has to change with it.
            const int b = 1310 + 50 * row;
            s.cells.push_back(SListColumn{b, 1, EListCell::Text, 50});
            s.cells.push_back(SListColumn{b + 10, 1, EListCell::Date});
            s.cells.push_back(Whole(b + 20));
            s.cells.push_back(SListColumn{b + 30, 1, EListCell::Text, 200});
        }
        s.checksAccount = s.ledgerChecks = s.proposes = true;
        return s;
    }();
    return table;
}
} // namespace

CBlkMomsRettelse::CBlkMomsRettelse() : CListBlock(Table131()) {}

void CBlkMomsRettelse::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    // Everything is summed again whichever cell was edited. A difference is the second figure less
    // the first: 1090 = 100 and 1100 = 130 give 1110 = 30.
    Sum(*this, 1110, {1100}, {1090});
    Sum(*this, 1140, {1130}, {1120});
    Sum(*this, 1170, {1160}, {1150});
    Sum(*this, 1180, {1090, 1120, 1150});
    Sum(*this, 1190, {1100, 1130, 1160});
    Sum(*this, 1200, {1110, 1140, 1170});
    Sum(*this, 1330, {1320}, {1310});
    Sum(*this, 1360, {1350}, {1340});
    // The numbering breaks the pattern here: the second figure is 1390, and 1380 holds the
    // difference.
    Sum(*this, 1380, {1390}, {1370});
    Sum(*this, 1400, {1310, 1340, 1370});
    Sum(*this, 1410, {1320, 1350, 1390});
    Sum(*this, 1420, {1330, 1360, 1380});
    Sum(*this, 1403, {1402}, {1401});
    Sum(*this, 1406, {1405}, {1404});
    Sum(*this, 1409, {1408}, {1407});
    Sum(*this, 1411, {1401, 1404, 1407});
    Sum(*this, 1412, {1402, 1405, 1408});
    Sum(*this, 1413, {1403, 1406, 1409});
    // The order is turned because 1590 and 1600 are subtracted in 1622 and 1625. With 1090 = 100,
    // 1100 = 130, 1590 = 40, 1600 = 50 and the rest 0, 1610 is -10, 1622 is 60, 1625 is 80 and
    // 1620 is 20, which equals 1625 less 1622.
    Sum(*this, 1610, {1590}, {1600});
    Sum(*this, 1622, {1180, 1400, 1411}, {1590});
    Sum(*this, 1625, {1190, 1410, 1412}, {1600});
    Sum(*this, 1620, {1200, 1420, 1413, 1610});
    Sum(*this, 1650, {1620}, {1640});
}

void CBlkMomsRettelse::Clear()
{
    CBlkData2::Clear();
    for (int cell : Entries131())
        EmptyColumn(cell);
    for (int cell : {1630, 1640, 1660})
        EmptyColumn(cell);
}

CBlkMomsSpec::CBlkMomsSpec() : CListBlock(Table132()) {}

bool CBlkMomsSpec::LeftColumnOff() const
{
    // A field that is missing or is no CBlkBool counts as not ticked.
    const auto* box = dynamic_cast<const CBlkBool*>(Field(kQuarterlyBox));
    return box && box->Get();
}

void CBlkMomsSpec::UpdateLeftPeriodColumn()
{
    // Unticking the box opens the cells again but brings no figures back. The totals are not
    // touched here; Recalculate sums after this call.
    const bool off = LeftColumnOff();
    SetCellEditable(1010, !off);
    for (int cell : LeftColumn132())
        SetCellEditable(cell, !off);
    if (off)
    {
        Text(1010).SetText("");
        for (int cell : LeftColumn132())
            Num(cell).SetEmpty();
    }
    RedrawAll();
}

void CBlkMomsSpec::Recalculate(int calcKey, int cellId)
{
    if (cellId == kQuarterlyBox)
    {
        // The question comes first because the update discards typed figures. An answer other than
        // 1 takes the tick back and leaves the column as it was; unticking needs no question.
        auto* box = dynamic_cast<CBlkBool*>(Field(kQuarterlyBox));
        if (box->Get()
            && PMessageBoxQuestion(LoadResString(kStrVatAskEmptyLeftColumn), LoadResString(kStrVatContinueCancel), 2,
                                   2) != 1)
            box->SetValue(false);
        else
            UpdateLeftPeriodColumn();
    }
    // The account check of the list block; a full recalculation also puts
    // the left column in the state its box asks for.
    CListBlock::Recalculate(calcKey, cellId);
    if (calcKey == 0 && cellId == 0)
        UpdateLeftPeriodColumn();
    // These totals are left empty, not 0. 1110 has to be emptied before 1130 reads it, or an old
    // left total would stay in the result.
    if (LeftColumnOff())
        for (int cell : {1090, 1200, 1543, 1110})
            Num(cell).SetEmpty();
    else
    {
        Sum(*this, 1090, {1030, 1050, 1070});
        Sum(*this, 1200, {1140, 1160, 1180});
        Sum(*this, 1543, {1211, 1221, 1231});
        Sum(*this, 1110, {1090, 1200, 1543}, {1220});
    }
    Sum(*this, 1100, {1040, 1060, 1080});
    Sum(*this, 1210, {1150, 1170, 1190});
    Sum(*this, 1545, {1192, 1194, 1196});
    // With 1040 = 50 and 1230 = 20 this gives 30; if 1110 is 70, 1130 becomes 100. 1300 then adds
    // 1290 with its sign unchanged.
    Sum(*this, 1120, {1100, 1210, 1545}, {1230});
    Sum(*this, 1130, {1110, 1120});
    Sum(*this, 1270, {1240, 1250, 1260});
    Sum(*this, 1500, {1350, 1400, 1450});
    Sum(*this, 1541, {1511, 1521, 1531});
    Sum(*this, 1280, {1270, 1500, 1541}, {1550});
    Sum(*this, 1290, {1280});
    Sum(*this, 1300, {1130, 1290});
}

int CBlkMomsSpec::CollectBookingProposals(BookingProposals& out)
{
    return ProposeWholeKronaDifference(ProposalAccount(), Num(1300), out);
}

void CBlkMomsSpec::Clear()
{
    CBlkData2::Clear();
    for (int cell : Entries132())
        EmptyColumn(cell);
    EmptyColumn(kQuarterlyBox);
    EmptyColumn(1010);
    EmptyColumn(1020);
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < 4; ++k)
            EmptyColumn(1310 + 50 * row + 10 * k);
}
