#include "blocks/payroll_tax/blk_021nb_2008.h"

namespace
{
using Row = CBrokenYearYieldForm::SWorkerRow;

// Each part by age band: 66 to the upper limit, the lower limit to 65 and
// younger (rate kinds 1005, 1003, 1004 of the part's year).
constexpr Row kBandRows[] = {{2069, 2070, 2071, 1005, true},  {2008, 2009, 2010, 1003, true},
                             {2011, 2012, 2013, 1004, true},  {2072, 2073, 2074, 1005, false},
                             {2016, 2017, 2018, 1003, false}, {2019, 2020, 2061, 1004, false}};
} // namespace

CBlk021NB_2008::CBlk021NB_2008() : CBrokenYearYieldForm({kBlk021NB2008Type, kBandRows, true, true, true}) {}

CBlk021NB::CBlk021NB() : CBrokenYearYieldForm({kBlk021NBType, kBandRows, true, true, false}) {}
