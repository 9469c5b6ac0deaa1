#pragma once

#include <string>

class CBaseBokfData;
class CKontoBuf;
class CSaldoFromRadID;

// The facts of the closing that the condition words of the annual-report
// template test.
struct CConditionFacts
{
    bool settingsSet = true; // false: every condition is met
    int reportType = 0;      // 0 annual report (ÅR), 1 annual closing (ÅB), 2 interim (DELÅR)
    bool larger = false;     // a larger company (STORT)
    bool parent = false;     // KONCERNMODER
    bool subsidiary = false; // KONCERNDOTTER
    int regime = 2;          // 2 K2 (KTVÅ), 3 K3 (KTRE)
    int fiscalYearStart = 0; // the year the fiscal year begins (0 unknown)
};
CConditionFacts ConditionFactsOf(const CBaseBokfData& closing, int regime);

// Whether a condition of the template applies: words separated by single
// blanks ("ÅR", "ÅB", "DELÅR", "LITET", "STORT", "TIOTJUGOFYRA",
// "KONCERNMODER", "KONCERNDOTTER", "KONCERNBOLAG", "KTVÅ", "KTRE",
// "ÄLDREKTVÅ"); a word
// with a digit is a list of base-account intervals that decides at once by
// whether one of them holds a balance. "ÄLDREKTVÅ" (a fiscal year beginning
// before 2016, when K2 followed BFNAR 2008:1) holds for such a year only:
// a condition that has it fails for any other year or an unknown one,
// whatever its other words say, even before the settings are made.
bool IsConditionMet(const CConditionFacts& facts, CSaldoFromRadID* values, CKontoBuf* accounts,
                    const std::string& condition);
// The same for the open closing.
bool IsConditionMet(CSaldoFromRadID* values, CKontoBuf* accounts, const std::string& condition);

// Whether the closing uses the latest digital template (version 21 or 33).
bool IsLatestDigitalTemplate();
// Whether the annual report may have English texts.
bool IsEnglishTranslationAvailable();
