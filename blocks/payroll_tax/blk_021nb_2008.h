#pragma once

#include "blocks/payroll_tax/broken_year_yield_form.h"

inline constexpr int kBlk021NB2008Type = 108;
inline constexpr int kBlk021NBType = 95;

// "021NB_2008", the broken-year form of 2008: the workers of both
// calendar-year parts by age band.
class CBlk021NB_2008 : public CBrokenYearYieldForm
{
public:
    CBlk021NB_2008();
};

// "021NB", the first broken-year form: the cells and rules of "021NB_2008";
// its page-2 status copy follows at the next header refresh.
class CBlk021NB : public CBrokenYearYieldForm
{
public:
    CBlk021NB();
};
