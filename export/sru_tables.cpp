/*
 * Maps block cells to SRU codes and picks the block types to export by company form, in output
 * order. A group with cells is summed by the export, while one without leaves the items to the
 * block. The INK2S table depends on the closing's period, and the VAT table also serves to
 * recognise the codes the account section leaves out.
 */
#include "export/sru_tables.h"

#include <algorithm>

namespace {

// Own items: one group without cells.
CSruTable Own(int code = 0) { return {{code, {}}}; }

// Groups keep the order given by the caller, which is also the order the codes are exported in.
CSruTable Pairs(std::initializer_list<std::pair<int, int>> pairs)
{
    CSruTable table;
    for (const auto& [code, cell] : pairs)
        table.push_back({code, {cell}});
    return table;
}

// The INK2S rows every period shares, up to 7655 <- 10182.
CSruTable Ink2sCommonHead()
{
    return Pairs({{7755, 10148}, {7658, 10150}, {7656, 10152}, {7757, 10154}, {7756, 10156}, {7657, 10158},
                  {7662, 10160}, {7661, 10162}, {7760, 10164}, {7758, 10166}, {7659, 10168}, {7660, 10170},
                  {7759, 10172}, {7663, 10178}, {7762, 10180}, {7655, 10182}});
}

CSruTable Joined(CSruTable head, const CSruTable& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// These tables are built during static initialization, so TaxBlockList must not be called from
// another file's static initializer.
const CSruTable kBlk021Table = Pairs({{71, 1350}, {72, 1460}});
const CSruTable kStiftTable = Pairs({{8691, 10160}, {8687, 10205}, {8788, 10505}, {8692, 10182}, {8689, 10184},
                                     {8690, 10207}, {8789, 10209}, {8790, 10188}, {8693, 803}});
const CSruTable kHbTable = Pairs({{7766, 10150}, {7662, 10160}, {7741, 10166}, {7642, 10168}, {7641, 10170},
                                  {7742, 10172}, {7666, 10174}, {7765, 10176}, {7665, 10182}, {7764, 10184},
                                  {7761, 10188}, {7668, 803}});

// Block types of the income-tax blocks with their own items.
constexpr int kNhTypes[] = {94, 107, 112, 117, 122, 139};
constexpr int kNbTypes[] = {95, 108, 113, 114, 119, 123};

} // namespace

// The part is a single digit from 1 to 4, so codes sort by date and can be compared with <:
// September 2018 gives 20184, January 2019 gives 20191.
int TaxPeriodCode(int year, int month)
{
    const int part = month <= 4 ? 1 : month <= 6 ? 2 : month <= 8 ? 3 : 4;
    return year * 10 + part;
}

const CSruTable& VatSruTable()
{
    static const CSruTable table =
        Pairs({{6021, 1010}, {6022, 1020}, {6023, 1030}, {6050, 1050}, {6051, 1060}, {6052, 1070},
               {6030, 1100}, {6031, 1110}, {6032, 1120}, {6033, 1130}, {6034, 1140}, {6060, 1150},
               {6061, 1160}, {6062, 1170}, {6040, 1200}, {6041, 1210}, {6042, 1220}, {6043, 1230},
               {6044, 1240}, {6045, 1250}, {6046, 1260}, {6047, 1270}, {48, 1280}});
    return table;
}

// From 20184, 7665 moves to cell 10212, 7671 replaces 7664 on cell 10192 and 7672 is added. From
// 20194, 7667 is gone, 7665 is back on cell 10203 and 7673 is added.
const CSruTable& Ink2sSruTable(int periodCode)
{
    static const CSruTable before20184 =
        Joined(Ink2sCommonHead(), Pairs({{7667, 11182}, {7665, 10203}, {7751, 10184}, {7764, 10205}, {7666, 10207},
                                         {7765, 10209}, {7761, 10188}, {7664, 10192}, {7668, 803}}));
    static const CSruTable from20184 =
        Joined(Ink2sCommonHead(), Pairs({{7667, 11182}, {7665, 10212}, {7751, 10184}, {7764, 10205}, {7666, 10207},
                                         {7765, 10209}, {7761, 10188}, {7671, 10192}, {7672, 10196}, {7668, 803}}));
    static const CSruTable from20194 =
        Joined(Ink2sCommonHead(), Pairs({{7665, 10203}, {7673, 10211}, {7751, 10184}, {7764, 10205}, {7666, 10207},
                                         {7765, 10209}, {7761, 10188}, {7671, 10192}, {7672, 10196}, {7668, 803}}));
    // Each limit belongs to the newer table: 20183 still gets the oldest one, 20184 to 20193 the
    // middle one.
    if (periodCode < 20184)
        return before20184;
    if (periodCode < 20194)
        return from20184;
    return from20194;
}

std::vector<CTaxBlockEntry> TaxBlockList(int companyForm, bool restrictByForm, int periodCode)
{
    std::vector<CTaxBlockEntry> list;
    const auto add = [&list](int type, const CSruTable& table) { list.push_back({type, table}); };
    // Form 2 is finished here, before restrictByForm is looked at. Types 28 and 101 give it the
    // codes 8787 and 8688, where form 1 uses 7763 and the block's own items.
    if (companyForm == 2)
    {
        add(34, kBlk021Table);
        for (int type : kNhTypes)
            add(type, Own());
        for (int type : kNbTypes)
            add(type, Own());
        add(121, Own());
        add(128, VatSruTable());
        add(133, kStiftTable);
        add(28, Pairs({{8787, 2141}}));
        add(101, Pairs({{8688, 1120}}));
        return list;
    }
    if (restrictByForm && companyForm != 1 && companyForm != 3)
        return list;
    add(34, kBlk021Table);
    for (int type : kNhTypes)
        add(type, Own());
    add(121, Own());
    for (int type : kNbTypes)
        add(type, Own());
    // Only reached with restrictByForm off, by forms such as 0 and 4. The block is handed 720 as
    // the code for its items.
    if (companyForm != 1 && companyForm != 3)
        add(90, Own(720));
    if (companyForm != 1)
        add(37, Pairs({{891, 1550}}));
    if (companyForm == 1)
    {
        add(75, Ink2sSruTable(periodCode));
        add(28, Pairs({{7763, 2141}}));
        add(128, VatSruTable());
    }
    if (companyForm == 3)
        add(110, kHbTable);
    add(91, Own());
    add(92, Own());
    if (companyForm != 3)
        add(101, Own());
    return list;
}

bool IsVatSruCode(int code)
{
    const CSruTable& vat = VatSruTable();
    return std::any_of(vat.begin(), vat.end(), [code](const CSruGroup& group) { return group.code == code; });
}
