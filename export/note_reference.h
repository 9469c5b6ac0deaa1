#pragma once

#include <string>

#include "report/model/rep_visitor.h"

class CArFieldMan;
class CRepTabell;
class CReportDoc;

// The section "ArsRedovisningKopplingsRefNot" of the XML export: per note
// heading a `Not` element with one `NotRad` per connected (or named) row or
// cell: its name, reference, this and last year's amount and whether it is a
// sum row. Pure ASCII, every value escaped.
struct CNoteReferenceInput
{
    CReportDoc* report = nullptr;  // the annual report's data document
    CArFieldMan* fields = nullptr; // computes the tables' values (null: the cells' values as they stand)
    int amountUnit = 0;            // the closing's amount-unit setting
    // A table shown in place of one of the report's (the connection dialog's
    // preview): `substituted` is replaced by `replacement`, mapped row by row
    // when `replacementRowLevel`.
    const CRepTabell* substituted = nullptr;
    CRepTabell* replacement = nullptr;
    bool replacementRowLevel = true;
};

std::string BuildNoteReferenceXml(const CNoteReferenceInput& input);

// "kr", "kkr", "Mkr", "SEK", "Euro", "H Euro", "T Euro", "Tkr" by setting.
std::string AmountUnitText(int setting);

// An amount cell's text as a whole number without grouping ("-" for a
// negative one); "#" when it is no number, empty when empty.
std::string WholeAmountText(const std::string& cellText);

