#pragma once

#include <string>
#include <vector>

#include "util/value/num_types.h"

// One field of a tax return as an appendix fills it: the form's field code
// ("4.7.a"), the SRU code of the field where the form has one (0 none), the
// sign the field adds with in the appendix's total and the amount.
struct STaxReturnField
{
    std::string fieldCode;
    int sru = 0;
    int sign = 1;
    CNum2 amount;
};

// The tax-return appendices (064 and its variants, and later the
// itemising and payroll-tax appendices) give their fields through this
// one interface, for the tax transfer file and the blocks that read them.
class ITaxReturnFields
{
public:
    virtual ~ITaxReturnFields() = default;
    // The fields in form order; empty amounts included.
    virtual std::vector<STaxReturnField> GetTaxReturnFields() const = 0;
};
