/*
 * Builds one table per list type that names the form's cells, the totals among them, the block of
 * lines that can be shifted, the columns to clear and the checks that apply. The helpers Col, One,
 * Sum and Rows shape the entries, and each Table function fills one SListTable; types with a
 * common layout share a function that takes the type. SAllTables gathers the results, and
 * FindListTable builds that collection on its first call and searches it by type. Nothing is
 * calculated here: the tables are plain data, so a cell id has to agree across cells, sums,
 * rowTables, clearColumns and reconcileCell.
 */
#include "blocks/lists/list_members.h"

// The cell tables of the list family. Cell ids are stored in the closing's
// record file: never renumber a column.

namespace
{
using K = EListCell;
// Nine digits, one more than the default limit 99999999 that Col and One give a cell when none is
// passed.
constexpr int kMax9 = 999999999;

// Describes count cells at base, base + step and so on, the last being base + (count - 1) * step:
// Col(1180, 4, K::Amount, 99999999, 10) names 1180, 1190, 1200 and 1210. The step comes after max,
// so a column with a step of its own has to spell out the default limit too.
SListColumn Col(int base, int count, K kind, int max = 99999999, int step = 1)
{
    return SListColumn{base, count, kind, max, step};
}
SListColumn One(int cell, K kind, int max = 99999999)
{
    return SListColumn{cell, 1, kind, max, 1};
}
// The target is the total of count cells that start at first and lie step apart. It is an ordinary
// cell, so it needs its own entry in cells as well.
SListSum Sum(int target, int first, int count, int step = 1)
{
    return SListSum{target, first, count, step};
}
// first and last are the outermost cell ids of the block of lines, and perLine is the number of
// columns in a line. In Table003 four columns of 35 start at 1000, 1100, 1200 and 1300, so last is
// 1300 + 34 = 1334. A changed line count has to be carried into last by hand.
CBlkRowTable Rows(int first, int last, int perLine, int recalc)
{
    return CBlkRowTable{first, last, perLine, {recalc, 0, 0}};
}

SListTable Table003()
{
    SListTable s;
    s.type = list_type::k003;
    s.cells = {Col(1000, 35, K::Text, 50), Col(1100, 35, K::Text, 20), Col(1200, 35, K::Amount),
               Col(1300, 35, K::Amount), One(1040, K::Amount)};
    // The total 1040 fits behind the first column, which ends at 1034, and before 1100.
    s.sums = {Sum(1040, 1300, 35)};
    s.rowTables = {Rows(1000, 1334, 4, 1040)};
    // A total is listed with the columns it adds up, so that it does not outlive them. The text
    // columns 1000 and 1100 are left out.
    s.clearColumns = {1200, 1300, 1040};
    s.checksAccount = s.ledgerChecks = s.proposes = true;
    return s;
}

SListTable Table004()
{
    SListTable s;
    s.type = list_type::k004;
    s.cells = {Col(1000, 35, K::Text, 50),      Col(1100, 35, K::Six, kMax9),   Col(1200, 35, K::Amount, kMax9),
               Col(1300, 35, K::Amount, kMax9), Col(1400, 35, K::Whole, kMax9), Col(1500, 35, K::Whole, kMax9),
               One(1059, K::Whole),             One(1060, K::Whole)};
    // Both totals sit in the gap after 1034: 1059 adds 1400 to 1434 and 1060 adds 1500 to 1534.
    s.sums = {Sum(1059, 1400, 35), Sum(1060, 1500, 35)};
    // The recalculation after a shift names a total, so no line is redone.
    s.rowTables = {Rows(1000, 1534, 6, 1060)};
    s.clearColumns = {1100, 1200, 1300, 1400, 1500, 1059, 1060};
    s.reconcileCell = 1060;
    s.checksAccount = s.ledgerChecks = s.proposes = true;
    return s;
}

SListTable Table005()
{
    SListTable s;
    s.type = list_type::k005;
    s.cells = {Col(1000, 35, K::Text, 50),      Col(1100, 35, K::Amount, kMax9), Col(1200, 35, K::Amount, kMax9),
               Col(1300, 35, K::Whole, kMax9), Col(1400, 35, K::Whole, kMax9),  One(1050, K::Whole)};
    s.sums = {Sum(1050, 1400, 35)};
    s.rowTables = {Rows(1000, 1434, 5, 1050)};
    // Unlike in 004, the text column 1000 is in this list too.
    s.clearColumns = {1000, 1100, 1200, 1300, 1400, 1050};
    s.reconcileCell = 1050;
    s.checksAccount = s.ledgerChecks = s.proposes = true;
    return s;
}

// 011 and 029 share their cells.
SListTable TableBills(int type)
{
    // Only the cells and the three totals are set here. 029 takes the result as it stands, while
    // 011 adds its rows, clear list and checks on top, so a change here reaches both types.
    SListTable s;
    s.type = type;
    s.cells = {Col(1000, 35, K::Text, 50), Col(1100, 35, K::Date),   Col(1200, 35, K::Amount),
               Col(1300, 35, K::Amount),   Col(1400, 35, K::Amount), One(1500, K::Amount),
               One(1510, K::Amount),       One(1520, K::Amount)};
    s.sums = {Sum(1500, 1200, 35), Sum(1510, 1300, 35), Sum(1520, 1400, 35)};
    return s;
}

SListTable Table011()
{
    SListTable s = TableBills(list_type::k011);
    s.rowTables = {Rows(1000, 1434, 5, 1520)};
    s.clearColumns = {1000, 1100, 1200, 1300, 1400, 1500, 1510, 1520};
    // 1520 is the total of column 1400, the last of the three amount columns. ledgerChecks keeps
    // its default, unlike in 003, 004 and 005.
    s.reconcileCell = 1520;
    s.checksAccount = s.proposes = true;
    return s;
}

SListTable Table012()
{
    SListTable s;
    s.type = list_type::k012;
    s.cells = {One(500, K::Long, 9999),   One(550, K::Long, 9999),    Col(1000, 30, K::Text, 50),
               Col(1100, 30, K::Text, 20), Col(1200, 30, K::Date),     Col(1300, 30, K::Amount),
               Col(1400, 30, K::Amount),   Col(1450, 30, K::Amount),   Col(1700, 30, K::Amount),
               Col(1800, 30, K::Amount),   Col(2000, 30, K::Amount),   One(1600, K::Amount),
               One(1610, K::Amount),       One(1615, K::Amount),       One(1620, K::Amount),
               One(1910, K::Amount),       One(1920, K::Amount)};
    // The totals do not follow the order of the columns: 1615 adds 1450 to 1479 and 1620 adds 2000
    // to 2029. Columns 1300 and 1400 and the cells 1600 and 1610 have no part in any sum.
    s.sums = {Sum(1910, 1700, 30), Sum(1920, 1800, 30), Sum(1620, 2000, 30), Sum(1615, 1450, 30)};
    s.rowTables = {Rows(1000, 2029, 7, 1910)};
    // Holds seven of the line columns and the four summed totals; 1300 and 1400 are not among
    // them.
    s.clearColumns = {1000, 1100, 1200, 1700, 1800, 1450, 2000, 1910, 1920, 1615, 1620};
    return s;
}

SListTable TableLedger(int type, bool rows)
{
    // 042 and 043 differ only in the row table. Neither has sums, so 1220 is named for
    // recalculation and reconciling without this table saying how it is filled.
    SListTable s;
    s.type = type;
    s.cells = {One(1000, K::Amount), One(1010, K::Amount),      Col(900, 14, K::Check),
               Col(1020, 14, K::Text), Col(1120, 14, K::Amount), One(1220, K::Amount),
               One(1230, K::Amount),   One(1240, K::Text, 50)};
    if (rows)
        s.rowTables = {Rows(900, 1133, 3, 1220)};
    s.reconcileCell = 1220;
    s.checksAccount = s.ledgerChecks = s.proposes = true;
    return s;
}

SListTable Table030()
{
    SListTable s;
    s.type = list_type::k030;
    s.cells = {Col(1000, 29, K::Text, 50), Col(1100, 29, K::Text, 50), Col(1300, 29, K::Amount),
               Col(1380, 29, K::Amount),   Col(1415, 29, K::Amount),   Col(1450, 29, K::Amount)};
    // Ten single cells, of which eight are targets of the sums below; 1510 and 1520 are not.
    for (int total : {1495, 1497, 1498, 1499, 1500, 1505, 1510, 1520, 1521, 1530})
        s.cells.push_back(One(total, K::Amount));
    // The first four sums total the columns; the other four read those totals. 1500 is 1497 +
    // 1498, while a count of 1 just carries a value over: 1505 repeats 1495, 1521 repeats 1497 and
    // 1530 repeats 1498.
    s.sums = {Sum(1495, 1300, 29), Sum(1497, 1380, 29), Sum(1498, 1415, 29), Sum(1499, 1450, 29),
              Sum(1505, 1495, 1),  Sum(1500, 1497, 2),  Sum(1521, 1497, 1),  Sum(1530, 1498, 1)};
    // The columns are unevenly spaced, so last comes from the final one: 1450 + 28 = 1478. The
    // total 1495 lies beyond it and is not shifted with the lines.
    s.rowTables = {Rows(1000, 1478, 6, 1499)};
    s.clearColumns = {1300, 1380, 1415, 1450, 1495, 1497, 1498, 1499, 1505, 1500, 1521, 1530};
    s.checksAccount = s.ledgerChecks = s.proposes = true;
    return s;
}

SListTable Table039()
{
    SListTable s;
    s.type = list_type::k039;
    s.cells = {Col(1000, 35, K::Text, 50), Col(1100, 35, K::Text, 20), Col(1200, 35, K::Amount),
               One(1300, K::Amount)};
    s.sums = {Sum(1300, 1200, 35)};
    // The total of column 1200 is the amount to reconcile. There is no row table and no clear list
    // for this type.
    s.reconcileCell = 1300;
    s.proposes = true;
    return s;
}

SListTable Table013443e()
{
    SListTable s;
    s.type = list_type::k013443e;
    // 1350-1390 and 1410-1460 were shown on the form without being cells;
    // they are cells now, under ids of their own. The three descriptions of
    // the other fees are texts (older records stored them as amounts).
    s.cells = {Col(1000, 47, K::Amount, 99999999, 10), One(1480, K::Amount), One(1490, K::Amount),
               One(1500, K::Amount), Col(1520, 3, K::Amount, 99999999, 10), Col(1560, 6, K::Amount, 99999999, 10),
               One(1470, K::Text, 50), One(1510, K::Text, 50), One(1550, K::Text, 50)};
    return s;
}

SListTable Table014415()
{
    SListTable s;
    s.type = list_type::k014415;
    s.cells = {Col(1000, 35, K::Long),   Col(1100, 35, K::Text, 50), Col(1200, 35, K::Amount),
               Col(1300, 35, K::Amount), Col(1400, 35, K::Amount),   Col(1500, 35, K::Amount),
               Col(1600, 35, K::Amount), Col(1700, 35, K::Amount),   One(1800, K::Amount)};
    // Only column 1600 is totalled, 1600 to 1634; the other amount columns have no sum.
    s.sums = {Sum(1800, 1600, 35)};
    return s;
}

SListTable Table014425a()
{
    // No cells at all, yet the type still needs its entry: FindListTable then answers with an
    // empty table instead of null.
    SListTable s;
    s.type = list_type::k014425a;
    return s;
}

SListTable Table014425d()
{
    SListTable s;
    s.type = list_type::k014425d;
    s.cells = {Col(1000, 35, K::Text, 50), Col(1100, 35, K::Date), Col(1200, 35, K::Text, 50),
               Col(1300, 35, K::Amount), Col(1400, 35, K::Amount)};
    return s;
}

SListTable Table014445b()
{
    SListTable s;
    s.type = list_type::k014445b;
    s.cells = {Col(1000, 12, K::Amount),       Col(1100, 12, K::Text, 50), Col(1200, 12, K::Amount),
               Col(1310, 9, K::Amount),        Col(1410, 9, K::Text, 20),  Col(1510, 9, K::Amount),
               Col(1620, 6, K::Amount, kMax9), Col(1720, 6, K::Text, 50),  Col(1820, 6, K::Amount),
               One(1300, K::Amount),           One(1610, K::Amount),       One(1920, K::Amount),
               One(1930, K::Amount)};
    // The last sum adds the three section totals, which lie 310 apart: 1300, 1610 and 1920 give
    // 1930. Moving one of them breaks that step.
    s.sums = {Sum(1300, 1200, 12), Sum(1610, 1510, 9), Sum(1920, 1820, 6), Sum(1930, 1300, 3, 310)};
    return s;
}

SListTable Table014445c()
{
    SListTable s;
    s.type = list_type::k014445c;
    s.cells = {Col(1000, 35, K::Text, 50), Col(1100, 35, K::Whole), Col(1200, 35, K::Whole),
               Col(1300, 35, K::Whole),    Col(1400, 35, K::Amount), One(1500, K::Amount)};
    // 1500 adds 1400 to 1434; the three whole-number columns are not totalled.
    s.sums = {Sum(1500, 1400, 35)};
    return s;
}

SListTable Table035B()
{
    SListTable s;
    s.type = list_type::k035B;
    // Share capital: three lines of six cells, 60 apart.
    for (int k = 0; k < 6; ++k)
        s.cells.push_back(Col(1000 + 10 * k, 3, k == 0 ? K::Long : k == 1 ? K::Text : K::Amount,
                              k == 0 ? 9999 : 99999999, 60));
    // The first two cells of a line are a number and a text, so the four sums start at the third:
    // 1180 = 1020 + 1080 + 1140, and 1210 = 1050 + 1110 + 1170.
    for (int k = 0; k < 4; ++k)
        s.sums.push_back(Sum(1180 + 10 * k, 1020 + 10 * k, 3, 60));
    // The other sections: lines of four cells, 40 apart, then the two sums.
    struct Section
    {
        int first;
        int lines;
    };
    for (const Section& section :
         {Section{1220, 3}, Section{1360, 3}, Section{1500, 3}, Section{1640, 3}, Section{1780, 2}, Section{1880, 2}})
    {
        for (int k = 0; k < 4; ++k)
            s.cells.push_back(Col(section.first + 10 * k, section.lines,
                                  k == 0 ? K::Long : k == 1 ? K::Text : K::Amount, k == 0 ? 9999 : 99999999, 40));
        // The sums follow directly after the last line. For the section at 1220 with three lines
        // this is 1220 + 120 = 1340, which adds 1240, 1280 and 1320, and 1350 adds 1250, 1290 and
        // 1330. The next section starts 20 further on, at 1360.
        const int sum = section.first + 40 * section.lines;
        s.sums.push_back(Sum(sum, section.first + 20, section.lines, 40));
        s.sums.push_back(Sum(sum + 10, section.first + 30, section.lines, 40));
    }
    // The targets of the sums above are declared as cells only here. The single ids in the next
    // loop are the sum pairs of the six sections, so they have to change together with the section
    // list.
    s.cells.push_back(Col(1180, 4, K::Amount, 99999999, 10));
    for (int cell : {1340, 1350, 1480, 1490, 1620, 1630, 1760, 1770, 1860, 1870, 1960, 1970})
        s.cells.push_back(One(cell, K::Amount));
    s.cells.push_back(Col(1980, 6, K::Amount, 99999999, 10));
    // Restricted, free and all equity, this year and last.
    s.sums.push_back(Sum(1980, 1200, 4, 140));
    // 1200 and 1210 are share capital totals, and steps of 140 lead from there to the section
    // sums: 1980 adds 1200, 1340, 1480 and 1620. The sections with two lines are shorter, so 2000
    // steps by 100 over 1760, 1860 and 1960. 2020 is then 1980 + 2000.
    s.sums.push_back(Sum(1990, 1210, 4, 140));
    s.sums.push_back(Sum(2000, 1760, 3, 100));
    s.sums.push_back(Sum(2010, 1770, 3, 100));
    s.sums.push_back(Sum(2020, 1980, 2, 20));
    s.sums.push_back(Sum(2030, 1990, 2, 20));
    return s;
}

SListTable Table101()
{
    SListTable s;
    s.type = list_type::k101;
    s.cells = {One(1000, K::Text, 50), One(1010, K::Text, 50), One(1020, K::Text, 20), One(1030, K::Text, 50),
               One(1040, K::Text, 50), One(3220, K::Text, 50), One(3230, K::Text, 50)};
    // Each base opens twelve amounts and their total, 10 apart: 1050 to 1160 are added into 1170.
    // The total is the thirteenth cell of the column, so it needs no entry of its own.
    for (int base : {1050, 1180, 1310, 1440, 1570, 1700, 1830, 1960, 2090, 2220, 2350, 2720, 2850, 3390, 3520})
    {
        s.cells.push_back(Col(base, 13, K::Amount, 99999999, 10));
        s.sums.push_back(Sum(base + 120, base, 12, 10));
    }
    // The date and number columns also have twelve cells but no total, so the next base follows
    // 120 later instead of 130.
    for (int base : {2480, 2980})
        s.cells.push_back(Col(base, 12, K::Date, 99999999, 10));
    for (int base : {2600, 3100})
        s.cells.push_back(Col(base, 12, K::Long, 99999999, 10));
    for (int base : {3240, 3290, 3340})
        s.cells.push_back(Col(base, 5, K::Amount, 99999999, 10));
    return s;
}

SListTable Table103()
{
    SListTable s;
    s.type = list_type::k103;
    // January to March: six cells 60 apart (1150..1190 on March only).
    for (int month = 0; month < 3; ++month)
    {
        // January starts at 1000, February at 1060 and March at 1120. Each gets four amounts, then
        // a date and a text.
        const int b = 1000 + 60 * month;
        s.cells.push_back(Col(b, 4, K::Amount, 99999999, 10));
        s.cells.push_back(One(b + 40, K::Date));
        s.cells.push_back(One(b + 50, K::Text, 50));
    }
    // March has the residual tax paid and its difference besides; its date
    // and comment lie at 1180 and 1190.
    s.cells.pop_back();
    // The two removed entries are March's text at 1170 and date at 1160, which works only while
    // they are the last two pushed. Both ids come back at once as amounts.
    s.cells.pop_back();
    s.cells.push_back(Col(1160, 2, K::Amount, 99999999, 10));
    s.cells.push_back(One(1180, K::Date));
    s.cells.push_back(One(1190, K::Text, 50));
    for (int k = 0; k < 9; ++k)
    {
        // Nine blocks of five cells, 50 apart, from 1200 to 1640; the closing column then starts
        // at 1650.
        const int b = 1200 + 50 * k;
        s.cells.push_back(Col(b, 3, K::Amount, 99999999, 10));
        s.cells.push_back(One(b + 30, K::Date));
        s.cells.push_back(One(b + 40, K::Text, 50));
    }
    s.cells.push_back(Col(1650, 6, K::Amount, 99999999, 10));
    return s;
}

SListTable TablePledges(int type)
{
    SListTable s;
    s.type = type;
    s.cells = {Col(1000, 35, K::Text, 50), Col(1100, 35, K::Text, 20), Col(1200, 35, K::Amount),
               Col(1300, 35, K::Amount),   Col(1400, 35, K::Amount),   Col(1500, 35, K::Amount),
               Col(1600, 4, K::Amount, 99999999, 10)};
    // The four totals 1600 to 1630 belong to the amount columns 1200 to 1500 in that order.
    s.sums = {Sum(1600, 1200, 35), Sum(1610, 1300, 35), Sum(1620, 1400, 35), Sum(1630, 1500, 35)};
    return s;
}

SListTable Table901()
{
    SListTable s;
    s.type = list_type::k901;
    s.cells = {One(1000, K::Text, 50)};
    s.checksAccount = true;
    return s;
}

SListTable TableSumList(int type, int columns)
{
    SListTable s;
    s.type = type;
    s.cells = {One(900, K::Text, 50), One(902, K::Text, 50), Col(1000, 35, K::Text, 50), Col(1100, 35, K::Amount),
               One(1900, K::Amount)};
    s.sums = {Sum(1900, 1100, 35)};
    // Any value other than 2 gives the layout with one column. The second column brings its
    // heading cell 904, its lines from 1200 and its total 1901.
    if (columns == 2)
    {
        s.cells.push_back(One(904, K::Text, 50));
        s.cells.push_back(Col(1200, 35, K::Amount));
        s.cells.push_back(One(1901, K::Amount));
        s.sums.push_back(Sum(1901, 1200, 35));
    }
    return s;
}

SListTable TableL006()
{
    SListTable s;
    s.type = list_type::kL006;
    s.cells = {Col(1000, 5, K::Amount, 99999999, 10), Col(1650, 5, K::Amount, 99999999, 10)};
    for (int k = 0; k < 6; ++k)
        s.cells.push_back(Col(1050 + 100 * k, 31, K::Amount));
    // There are six columns but five totals: the column at 1050 is not summed, so 1650 adds 1150
    // to 1180 and 1690 adds 1550 to 1580.
    for (int k = 0; k < 5; ++k)
        s.sums.push_back(Sum(1650 + 10 * k, 1150 + 100 * k, 31));
    return s;
}

SListTable Table022PLAN2()
{
    SListTable s;
    s.type = list_type::k022PLAN2;
    s.cells = {One(1000, K::Text), One(1010, K::Amount), Col(1020, 3, K::Long, 9999, 10),
               Col(1050, 27, K::Text, 15), Col(1150, 27, K::Amount)};
    for (int k = 0; k < 6; ++k)
        s.cells.push_back(Col(1250 + 100 * k, 27, K::Whole));
    s.cells.push_back(Col(1850, 6, K::Whole, 99999999, 10));
    // Total k belongs to whole-number column k: 1850 adds 1250 to 1276 and 1900 adds 1750 to 1776.
    // The amounts from 1150 are not totalled.
    for (int k = 0; k < 6; ++k)
        s.sums.push_back(Sum(1850 + 10 * k, 1250 + 100 * k, 27));
    return s;
}

struct SAllTables
{
    // The order is free, because the search goes by type. More entries than the stated size do not
    // compile, so a new table means raising the number as well.
    SListTable tables[26] = {Table003(),
                            Table004(),
                            Table005(),
                            Table011(),
                            Table012(),
                            TableLedger(list_type::k042, false),
                            TableLedger(list_type::k043, true),
                            Table013443e(),
                            Table014415(),
                            Table014425a(),
                            Table014425d(),
                            Table014445b(),
                            Table014445c(),
                            TableBills(list_type::k029),
                            Table030(),
                            Table039(),
                            Table101(),
                            Table103(),
                            TablePledges(list_type::k201),
                            TablePledges(list_type::k202),
                            Table901(),
                            TableSumList(list_type::k902, 1),
                            TableSumList(list_type::k903, 2),
                            TableL006(),
                            Table035B(),
                            Table022PLAN2()};
};
} // namespace

const SListTable* FindListTable(int type)
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned pointer. An unknown type gives null.
    static const SAllTables all;
    for (const SListTable& table : all.tables)
        if (table.type == type)
            return &table;
    return nullptr;
}
