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
};
CConditionFacts ConditionFactsOf(const CBaseBokfData& closing, int regime);

// Whether a condition of the template applies: words separated by single
// blanks ("ÅR", "ÅB", "DELÅR", "LITET", "STORT", "TIOTJUGOFYRA",
// "KONCERNMODER", "KONCERNDOTTER", "KONCERNBOLAG", "KTVÅ", "KTRE"); a word
// with a digit is a list of base-account intervals that decides at once by
// whether one of them holds a balance.
bool IsConditionMet(const CConditionFacts& facts, CSaldoFromRadID* values, CKontoBuf* accounts,
                    const std::string& condition);
// The same for the open closing.
bool IsConditionMet(CSaldoFromRadID* values, CKontoBuf* accounts, const std::string& condition);

// Whether the closing uses the latest digital template (version 21 or 33).
bool IsLatestDigitalTemplate();
// Whether the annual report may have English texts.
bool IsEnglishTranslationAvailable();
