#pragma once

#include <optional>
#include <string>

class CBlkData2;
class CCheckList;
class IAppendixRuleContext;

// The rates the family's appendices take from the constants store, for the
// year of the block's closing date; no value when the store has none (the
// appendix shows the derived amounts as invalid and the check lists it).
int RateYearOf(CBlkData2& block);
std::optional<double> BlockVatRate(CBlkData2& block);

// A finding that the rates file has no value of `what` for the year.
void AddMissingRateCheck(CBlkData2& block, CCheckList& list, const IAppendixRuleContext& context,
                         const std::string& what, int year);
