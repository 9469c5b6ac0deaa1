#pragma once

#include <string>

#include "util/value/date.h"

class CCheckList;

// The basic data a digital filing needs.
struct SBasicDataFacts
{
    bool digitalFiling = false;
    std::string companyName;
    std::string reportCompanyName;
    // Start and end of the current year and the three before it.
    CPDateEx yearStart[4], yearEnd[4];
    CPDateEx closingDate;
};

bool CheckCompanyName(CCheckList& list, const SBasicDataFacts& facts);
bool CheckCompanyNameForReports(CCheckList& list, const SBasicDataFacts& facts);
bool CheckFiscalYearLength(CCheckList& list, const SBasicDataFacts& facts);
bool CheckFiscalYearDates(CCheckList& list, const SBasicDataFacts& facts);

// Longer than 18 months; false unless both dates are set and valid.
bool IsFiscalYearTooLong(const CPDate& start, const CPDate& end);
// dates: current start, current end, year -1 start, year -1 end, … year -3 end.
bool HasFiscalYearDateProblems(const CPDate* const dates[8]);
// Not 1 January to 31 December.
bool IsBrokenFiscalYear(const CPDate& yearStart, const CPDate& closingDate);
bool IsClosingFrom20240701(const CPDate& yearStart);
// The regime decides first: a K3 closing never counts as before.
bool IsClosingBefore20240701(const CPDate& yearStart, int regime, bool digitalTemplate, int templateVersion);
