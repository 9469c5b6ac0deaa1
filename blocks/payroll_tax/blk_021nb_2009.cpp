#include "blocks/payroll_tax/blk_021nb_2009.h"

namespace
{
using Row = CBrokenYearYieldForm::SWorkerRow;

// Up to and over 7.5 income base amounts: rate kinds 15 and 16.
constexpr Row kSplitRows[] = {{2069, 2070, 2071, 15, true},
                              {2008, 2009, 2010, 16, true},
                              {2072, 2073, 2074, 15, false},
                              {2016, 2017, 2018, 16, false}};
// The first calendar-year part by age band (66 to the upper limit, the lower
// limit to 65, younger: kinds 1005, 1003, 1004), the second split at 7.5
// income base amounts.
constexpr Row kBandRows[] = {{2069, 2070, 2071, 1005, true},
                             {2008, 2009, 2010, 1003, true},
                             {2011, 2012, 2013, 1004, true},
                             {2072, 2073, 2074, 15, false},
                             {2016, 2017, 2018, 16, false}};
} // namespace

CBlk021NB_2009::CBlk021NB_2009()
    : CBrokenYearYieldForm({kBlk021NB2009Type, kBandRows, true, false, true})
{
}

CBlk021NB_2009_2::CBlk021NB_2009_2()
    : CBrokenYearYieldForm({kBlk021NB2009_2Type, kSplitRows, false, false, true})
{
}
