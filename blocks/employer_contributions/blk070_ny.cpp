/*
 * Supplies the table of rates, cell ids and captions that turns the general split-layout page and
 * block into this layout. The constructor and CreatePage both pass on the same table, and the
 * calculation itself is left to the base classes. Loading an older file also resets two deduction
 * values on page 0.
 */
#include "blocks/employer_contributions/blk070_ny.h"

// The initialiser is read by position, so an entry put in or moved shifts the meaning of all that
// follow. In the caption lists each pair is a local cell id and its text.
const SSplitLayout& CBlk070Ny::Table()
{
    // Rates: full (8), those born 1938-1940 (10), special payroll tax (7),
    // no permanent establishment (12), the old-age pension fee (1002).
    static const SSplitLayout kTable{
        kBlk070NyType,
        203,
        {8, 10, 7, 12, 1002},
        5,
        {{0, 0}, {4, 1}, {1, 2}, {2, 3}, {3, 4}},
        {0, 1, 2, 4, 5},
        {{1100, "Full arbetsgivaravgift %"},
         {1101, "Arbetsgivaravgift för födda 1938 - 1940 %"},
         {1102, "Särskild löneskatt för födda t o m 1937 %"},
         {1103, "Arbetsgivaravg. utan fast driftsställe i Sv."},
         {1104, "Ålderspensionsavgift"},
         {1350, "Avgiftspliktig bruttolön utom förmåner"},
         {1351, "Avgiftspliktiga förmåner"},
         {1352, "Kostnadsavdrag (-)"},
         {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
         {1355, "och särskild löneskatt"},
         {1680, "Underlag för beräkning av arbetsgivaravg."},
         {1760, "Full arbetsgivaravgift för födda fr o m 1941"},
         {1761, "Endast ålderspensionsavgift"},
         {1762, "Arbetsgivaravgift för födda 1938-1940"},
         {1763, "Särskild löneskatt för födda t o m 1937"},
         {1764, "Företag/ambassader utan fast driftsställe i Sv."},
         {1765, "Personal utsänd till/från USA, Kanada, Quebec"},
         {2400, "Underlag för avdrag från arbetsgivaravg."},
         {4200, "Företagsstöd"},
         {4201, "Utvidgat företagsstöd"},
         {2370, "Uträkning av arbetsgivaravgift"},
         {2460, "Full arbetsgivaravgift"},
         {2461, "Endast ålderspensionsavgift"},
         {2462, "Arbetsgivaravgift för födda 1938-1940"},
         {2463, "Särskild löneskatt för födda t o m 1937"},
         {2464, "Företag/ambassader utan fast driftställe i Sv."},
         {2465, "Personal utsänd till/från USA, Kanada, Quebec"},
         {2466, "Företagsstöd (-)*"},
         {2467, "Utvidgat företagsstöd (-)"},
         {2468, "Summa redovisade arbetsgivaravgifter"},
         {2469, "Inbetalt"},
         {2470, "Differens"},
         {3000, "Betalningsdag"}},
        {{3110, "*) I en koncern ska avdraget i första hand göras av moderföretaget"},
         {3111, "Avdrag för företagsstöd görs med"},
         {3112, "%, max"},
         {3113, "kr."},
         {3127, ""},
         {3121, "Avdrag för utvidgat företagsstöd görs med"},
         {3123, "%, max"},
         {3125, "kr."},
         {3128, ""}},
        500,
        3090,
        1000,
        7100,
        false};
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid for every block and page.
    return kTable;
}

// Table is static, so it can be called here before any part of the object exists.
CBlk070Ny::CBlk070Ny() : CSplitLayoutBlock(Table()) {}

std::unique_ptr<CBlkVariabler> CBlk070Ny::CreatePage()
{
    return std::make_unique<CBlk070NyVariabler>(*this, Table());
}

void CBlk070Ny::UpgradeFromVersion(int version)
{
    // Versions 0 to 68 are upgraded; a negative version and 69 onwards leave the cells alone. The
    // page count is checked because PageOf(0) needs a page to work on.
    if (version >= 0 && version <= 68 && GetPageCount() > 0)
    {
        // Whatever the two cells held after reading is replaced, and only on page 0. The maximum
        // 7100 also stands in Table().
        PageOf(0).Num(CSplitLayoutPage::kExtendedPercent) = CNum2(10);
        PageOf(0).Num(CSplitLayoutPage::kExtendedMax) = CNum0(7100);
    }
}
