/*
 * Supplies the 2007 and 2008 employer-contribution layouts almost entirely as data: a table for
 * each gives the rate ids, row captions and layout numbers, and the split-layout base classes work
 * from it. A block's constructor hands its table to the base, and CreatePage hands the same table
 * to each new page, so block and pages agree on rows and cell ids. The 2008 block also chooses its
 * own hidden sections, which depend on the page count and on whether it is being printed.
 */
#include "blocks/employer_contributions/blk070_2007.h"

#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
// Both tables take their deduction captions from here, so a changed text shows in both layouts.
// The asterisk in 3110 answers the one in the "Företagsstöd (-)*" caption, cell 2465 in 2007 and
// 2466 in 2008. The tables read this vector when they are first built, so Table() must not be
// called before this file's globals are initialised.
const std::vector<SCaptionText> kDeductionTexts = {
    {3110, "*) I en koncern ska avdraget i första hand göras av moderföretaget"},
    {3111, "Avdrag för företagsstöd görs med"},
    {3112, "%, max"},
    {3113, "kr."},
    {3127, ""},
    {3121, "Avdrag för utvidgat företagsstöd görs med"},
    {3123, "%, max"},
    {3125, "kr."},
    {3128, ""}};
} // namespace

// The table is built on the first call and lives until the program ends, so a reference to it
// stays valid for blocks and pages alike. There is one caption more among the categories
// (1760-1764) than among the rates (1100-1103): staff sent abroad have no rate row.
const SSplitLayout& CBlk070_2007::Table()
{
    // Rates: full (8), the old-age pension fee of those born 1938-1941 (10),
    // special payroll tax (7), no permanent establishment (12).
    static const SSplitLayout kTable{
        kBlk070_2007Type,
        207,
        {8, 10, 7, 12},
        4,
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {0, 3, 4},
        {{1100, "Full arbetsgivaravgift %"},
         {1101, "Ålderspensionsavgift för födda 1938 - 1941 %"},
         {1102, "Särskild löneskatt för födda t o m 1937 %"},
         {1103, "Arbetsgivaravg. utan fast driftsställe i Sv."},
         {1350, "Avgiftspliktig bruttolön utom förmåner"},
         {1351, "Avgiftspliktiga förmåner"},
         {1352, "Kostnadsavdrag (-)"},
         {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
         {1355, "och särskild löneskatt"},
         {1680, "Underlag för beräkning av arbetsgivaravg."},
         {1760, "Full arbetsgivaravgift för födda fr o m 1942"},
         {1761, "Ålderspensionsavgift för födda 1938-1941"},
         {1762, "Särskild löneskatt för födda t o m 1937"},
         {1763, "Företag/ambassader utan fast driftsställe i Sv."},
         {1764, "Personal utsänd till/från USA, Kanada, Quebec"},
         {2400, "Underlag för avdrag från arbetsgivaravg."},
         {4200, "Företagsstöd"},
         {4201, "Utvidgat företagsstöd"},
         {2370, "Uträkning av arbetsgivaravgift"},
         {2460, "Full arbetsgivaravgift"},
         {2461, "Ålderspensionsavgift för födda 1938-1941"},
         {2462, "Särskild löneskatt för födda t o m 1937"},
         {2463, "Företag/ambassader utan fast driftställe i Sv."},
         {2464, "Personal utsänd till/från USA, Kanada, Quebec"},
         {2465, "Företagsstöd (-)*"},
         {2466, "Utvidgat företagsstöd (-)"},
         {2467, "Summa redovisade arbetsgivaravgifter"},
         {2468, "Inbetalt"},
         {2469, "Differens"},
         {3000, "Betalningsdag"}},
        kDeductionTexts,
        250,
        1545,
        1000,
        7100,
        false};
    return kTable;
}

// Table() is static, so it can be called here, before the base class and the object itself exist.
CBlk070_2007::CBlk070_2007() : CSplitLayoutBlock(Table()) {}

std::unique_ptr<CBlkVariabler> CBlk070_2007::CreatePage()
{
    return std::make_unique<CBlk070_2007Variabler>(*this, Table());
}

// The row for those born 1982-1988 comes second, which moves the later captions down one id
// compared with 2007: the old-age pension fee goes from 1761 to 1762 and from 2461 to 2462, and
// the reported sum from 2467 to 2468. Code that names a row by id therefore can't be shared
// between the two layouts without a check.
const SSplitLayout& CBlk070_2008::Table()
{
    // Rates: full (8), those born 1982-1988 (9), the old-age pension fee of
    // those born 1938-1941 (10), special payroll tax (7), no permanent
    // establishment (12).
    static const SSplitLayout kTable{
        kBlk070_2008Type,
        209,
        {8, 9, 10, 7, 12},
        5,
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
        {0, 1, 4, 5},
        {{1100, "Full arbetsgivaravgift %"},
         {1101, "Arbetsgivaravgift för födda 1982-1988 %"},
         {1102, "Ålderspensionsavg för födda 1938-1941%"},
         {1103, "Särskild löneskatt för födda t o m 1937 %"},
         {1104, "Arbetsgivaravg. utan fast driftsställe i Sv."},
         {1350, "Avgiftspliktig bruttolön utom förmåner"},
         {1351, "Avgiftspliktiga förmåner"},
         {1352, "Kostnadsavdrag (-)"},
         {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
         {1355, "och särskild löneskatt"},
         {1680, "Underlag för beräkning av arbetsgivaravg."},
         {1760, "Full arbetsgivaravgift för födda fr o m 1942"},
         {1761, "Arbetsgivaravgift för födda 1982-1988"},
         {1762, "Ålderspensionsavgift för födda 1938-1941"},
         {1763, "Särskild löneskatt för födda t o m 1937"},
         {1764, "Företag/ambassader utan fast driftsställe i Sv."},
         {1765, "Personal utsänd till/från USA, Kanada, Quebec"},
         {2400, "Underlag för avdrag från arbetsgivaravg."},
         {4200, "Företagsstöd"},
         {4201, "Utvidgat företagsstöd"},
         {2370, "Uträkning av arbetsgivaravgift"},
         {2460, "Full arbetsgivaravgift"},
         {2461, "Arbetsgivaravgift för födda 1982-1988"},
         {2462, "Ålderspensionsavgift för födda 1938-1941"},
         {2463, "Särskild löneskatt för födda t o m 1937"},
         {2464, "Företag/ambassader utan fast driftställe i Sv."},
         {2465, "Personal utsänd till/från USA, Kanada, Quebec"},
         {2466, "Företagsstöd (-)*"},
         {2467, "Utvidgat företagsstöd (-)"},
         {2468, "Summa redovisade arbetsgivaravgifter"},
         {2469, "Inbetalt"},
         {2470, "Differens"},
         {3000, "Betalningsdag"}},
        kDeductionTexts,
        250,
        1545,
        1000,
        7100,
        true};
    return kTable;
}

CBlk070_2008::CBlk070_2008() : CSplitLayoutBlock(Table()) {}

std::unique_ptr<CBlkVariabler> CBlk070_2008::CreatePage()
{
    return std::make_unique<CBlk070_2008Variabler>(*this, Table());
}

std::vector<std::uint8_t> CBlk070_2008::GetBlockHiddenSections(bool /*forPrint*/)
{
    return ContributionLayoutStyle(GetPageCount());
}

std::vector<std::uint8_t> CBlk070_2008::GetHiddenSections(bool forPrint, int selector)
{
    // The screen, and selectors 1000-1999 even in print, take the layout style. With three pages,
    // printing selector 1500 gives the layout style, while selector 2000 falls through to the
    // print style below.
    if (!forPrint || (selector >= 1000 && selector <= 1999))
        return ContributionLayoutStyle(GetPageCount());
    // A single printed page needs no style that depends on its place among several, so the general
    // block rule decides.
    if (GetPageCount() == 1)
        return CBlkData2::GetHiddenSections(forPrint, selector);
    return ContributionPrintStyle(GetPageCount(), PrintCentreRunning);
}
