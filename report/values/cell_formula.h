#pragma once

#include <string>
#include <vector>

#include "report/values/konto_buf.h"

class CArFieldMan;
class CSaldoFromRadID;

// The formula of a report cell: text with placeholders between two "#"
// ("#K1910..1979#-#KF2440#", "#Soliditet#"). Every placeholder is tried as a
// literal "#" ("##"), an account term, a named value and a report field;
// anything else stays as written. `formula` becomes the calculation text
// (account terms in whole kronor), `display` gets the same with two decimals.
// A "//" that is not part of "http://" or "https://" starts a comment.
bool EvaluateCellFormula(CSaldoFromRadID& values, CKontoBuf& accounts, CArFieldMan* fields, std::string& formula,
                         std::string& display, bool keepLineBreaks, std::vector<CARSparaInfo>* trace);
// The same without display text and trace.
bool ResolveCellFormula(CSaldoFromRadID& values, CKontoBuf& accounts, CArFieldMan* fields, std::string& formula,
                        bool keepLineBreaks);

// Position of the first comment "//" at or after `start`; -1 when none.
int FindFormulaComment(const std::string& text, int start);
// Removes every ".Belopp" (any case); true when there was one.
bool StripBeloppSuffix(std::string& name);
// An amount text divided by the report's unit and rounded to whole units;
// the zero text for zero.
std::string ScaleAmountTextToUnit(const std::string& text);
