#pragma once

#include "blocks/payroll_tax/broken_year_yield_form.h"

inline constexpr int kBlk021NB2009Type = 113;
inline constexpr int kBlk021NB2009_2Type = 114;

// "021NB_2009", the first broken-year form of 2009: the workers of the first
// calendar-year part by age band, those of the second part split at 7.5
// income base amounts.
class CBlk021NB_2009 : public CBrokenYearYieldForm
{
public:
    CBlk021NB_2009();
};

// "021NB_2009_2", the second form of 2009: the workers of both parts split
// at 7.5 income base amounts; the age limits are kept but not shown.
class CBlk021NB_2009_2 : public CBrokenYearYieldForm
{
public:
    CBlk021NB_2009_2();
};
