#pragma once

#include "blocks/ledger/imported_invoice_block.h"

// An invoice appendix whose rows are typed with a VAT split: a typed net or
// gross amount is split at the VAT rate of the closing year, a typed VAT
// stays as typed (12 % and 6 % rows keep theirs). Only the edited row is
// split; the same row of the later pages holds its own typed amounts. An
// imported block asks before its first edit; "Avbryt" is that question's
// default unless `cancelIsDefault` is off ("OK" then).
class CVatInvoiceBlock : public CImportedInvoiceBlock
{
public:
    CVatInvoiceBlock(int type, const CInvoicePageLayout& layout, bool cancelIsDefault = true)
        : CImportedInvoiceBlock(type, layout), m_cancelIsDefault(cancelIsDefault)
    {
    }

    // The edited row is split, then every page from the edited one gets its
    // gross amounts and totals.
    void Recalculate(int calcKey, int cellId) override;
    // Confirmed, the block is a manual block from then on.
    bool MayEdit(int cellId, int flag) override;
    // One entry over the eight cells of a row on every page.
    const CBlkRowTable* GetRowTables() const override;
    // The account checks, and the year's missing VAT rate.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

private:
    void SplitVat(int page, int local);
    bool m_cancelIsDefault = true;
    mutable CBlkRowTable m_rowTables[2];
};
