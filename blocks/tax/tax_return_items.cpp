/*
 * Derives both the plain field list and the transfer file's items from the one list that a block
 * gives for a company form.
 */
#include "blocks/tax/tax_return_items.h"

#include "blocks/ledger/ledger_facts.h"

std::vector<STaxReturnField> CTaxReturnItems::GetTaxReturnFields() const
{
    return GetTaxReturnFieldsOfForm(LedgerCompanyForm());
}

std::vector<CSruItem> CTaxReturnItems::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    std::vector<CSruItem> items;
    // A field with sru 7654 goes out as "7654", one with 0 under its fieldCode; the sign is not
    // passed on.
    for (const STaxReturnField& field : GetTaxReturnFieldsOfForm(companyForm))
        items.push_back({field.sru ? std::to_string(field.sru) : field.fieldCode, field.amount});
    return items;
}
