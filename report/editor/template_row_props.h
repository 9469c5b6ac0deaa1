#pragma once

#include <string>

#include "report/editor/properties_model.h"
#include "report/templates/row_text_format.h"

class CBrRrMallNodeInfo;

// The print format of a balance-sheet or income-statement template row as
// its properties dialog shows and stores it: size, row height, bold and
// italic (each with the row's standard value as the item that leaves it
// unset) and the row's four print flags.
struct CTemplateRowPropsForm
{
    std::string face; // shown only
    CPropCombo size, rowHeight, bold, italic;
    bool headingRow = false;
    bool printWithoutAmounts = false;
    bool hideAtZero = false;
    bool amountsBold = false;
};

class CTemplateRowProps
{
public:
    // `format`: the row's format from its template list (face, current and
    // standard values, which of them are the standard ones, the flags).
    CTemplateRowProps(CBrRrMallNodeInfo* row, const RowTextFormat& format, bool balanceSheet);

    // "Egenskaper rad i balansräkningen" or "... i resultaträkningen".
    std::string Title() const;
    CTemplateRowPropsForm MakeForm() const;
    // OK: false without a row (nothing stored, `error` empty) or with
    // "Storlek på font saknas." for a size that is 0 or below -1. The
    // template is not marked changed here; the caller does that.
    bool Store(const CTemplateRowPropsForm& form, std::string& error) const;

private:
    CBrRrMallNodeInfo* m_row;
    RowTextFormat m_format;
    bool m_balanceSheet;
};
