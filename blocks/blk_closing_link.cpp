/*
 * Connects a closing object with a block collection for as long as the link lives, and answers the
 * blocks' questions by forwarding them to the closing. The constructor sets two hooks in the
 * closing and the global closing info; the destructor takes them back, so the closing must outlive
 * the link.
 */
#include "blocks/blk_closing_link.h"

#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "closing/bokf_data.h"

CBlkClosingLink::CBlkClosingLink(CBokfData& closing, CBlkCollection& blocks) : m_closing(closing), m_blocks(blocks)
{
    closing.Hooks().blocks = &blocks;
    closing.Hooks().blockCollection = &blocks;
    SetBlkClosingInfo(this);
}

CBlkClosingLink::~CBlkClosingLink()
{
    // Each pointer is cleared only while it still names this link's objects, so a link made later
    // keeps its own registration.
    if (m_closing.Hooks().blocks == &m_blocks)
        m_closing.Hooks().blocks = nullptr;
    if (m_closing.Hooks().blockCollection == &m_blocks)
        m_closing.Hooks().blockCollection = nullptr;
    if (GetBlkClosingInfo() == this)
        SetBlkClosingInfo(nullptr);
}

std::string CBlkClosingLink::GetCompanyName() const
{
    return m_closing.GetCompanyName();
}

CPDate CBlkClosingLink::GetClosingDate() const
{
    return m_closing.m_yearEnd[0];
}

CPDate CBlkClosingLink::GetPreviousClosingDate() const
{
    return m_closing.m_yearEnd[1];
}

CPDate CBlkClosingLink::GetFiscalYearStart() const
{
    const CPDate start = m_closing.m_yearStart[0];
    // The qualified call picks the base class's rule, the day after the previous closing date; an
    // unqualified one would call this method again.
    return start.HasValue() ? start : IBlkClosingInfo::GetFiscalYearStart();
}

void CBlkClosingLink::SetClosingModified()
{
    m_closing.SetModified(true);
}

bool CBlkClosingLink::ConfirmUnlockForChange()
{
    return m_closing.ConfirmUnlockForChange(CBokfData::kPartClosing);
}

bool CBlkClosingLink::IsClosingLocked() const
{
    return m_closing.IsLocked(CBokfData::kPartClosing);
}

bool CBlkClosingLink::FiscalYearChanged() const
{
    return m_closing.FiscalYearDatesChanged();
}
