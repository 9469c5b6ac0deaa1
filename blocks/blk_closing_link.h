#pragma once

#include <string>

#include "blocks/blk_closing_info.h"

class CBlkCollection;
class CBokfData;

// Plugs a block collection into a closing object: the collection becomes
// the closing's block section and its block collection, and the common
// blocks take company name, closing dates and the modified mark from it.
// The link lasts as long as the object.
class CBlkClosingLink : public IBlkClosingInfo
{
public:
    CBlkClosingLink(CBokfData& closing, CBlkCollection& blocks);
    ~CBlkClosingLink() override;
    CBlkClosingLink(const CBlkClosingLink&) = delete;
    CBlkClosingLink& operator=(const CBlkClosingLink&) = delete;

    std::string GetCompanyName() const override;
    CPDate GetClosingDate() const override;
    CPDate GetPreviousClosingDate() const override;
    // The closing's own first day, where it has one.
    CPDate GetFiscalYearStart() const override;
    std::string GetUserName() const override { return m_userName; }
    void SetClosingModified() override;
    // The closing's own question: a locked closing is unlocked when the user
    // says yes; a read-only one refuses.
    bool ConfirmUnlockForChange() override;
    bool IsClosingLocked() const override;
    bool FiscalYearChanged() const override;
    // The prepared-by name of new entries (the user of the start data).
    void SetUserName(const std::string& name) { m_userName = name; }

private:
    CBokfData& m_closing;
    CBlkCollection& m_blocks;
    std::string m_userName;
};
