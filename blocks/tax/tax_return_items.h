#pragma once

#include <string>
#include <vector>

#include "blocks/tax/tax_return_fields.h"
#include "export/tax_blocks.h"

// A tax-return appendix whose fields the tax transfer file carries as the
// block's own items: the SRU code where the field has one, else the form's
// field code ("1.6a"), with the field's amount.
class CTaxReturnItems : public ITaxReturnFields, public ISruItemBlock
{
public:
    // The fields as the return of the company form has them.
    virtual std::vector<STaxReturnField> GetTaxReturnFieldsOfForm(int companyForm) const = 0;
    // The fields by the closing's company form.
    std::vector<STaxReturnField> GetTaxReturnFields() const override;
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;
};
